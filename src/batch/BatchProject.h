#pragma once
// A truss project for the batch design: the passport and the members, read
// from a JSON project file (the members also from a CSV file), and checked
// against the limits of the windows' own fields before anything is designed.

#include "batch/Messages.h"
#include "catalogue/LightestSection.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace batch {

// The design codes of the passport's list.
extern const char* const kNormsSnip; // "СНиП II-23-81*", NormIndex 0
extern const char* const kNormsSp;   // "СП 53-102-2004", NormIndex 1
extern const char* const kNormsSp16; // "СП 16.13330.2017", NormIndex 2

struct Passport {
    int normIndex = 0;
    QString norms;
    QString file = QStringLiteral("Noname"); // as typed; the passport rules add ".txt"
    QString shifr, author, organisation;
};

struct Member {
    int number = 0; // 1-based, as in the messages
    QString name;
    double force = 0;  // kN, magnitude
    double length = 0; // mm
    double muX = 0, muY = 0;
    bool tension = false;
    double gammaN = 1, gammaC = 1;
    QString steelName; // empty for a typed-in Ry
    double ry = 0;     // the steel's Ry as the additional data store it (its first row's), MPa
    int assumedSlenderness = 90;
    int landaType = 0; // 1 … 4, 66 (typed compression limit) or 5 (tension)
    double landaU = 0; // the typed limit (66 and 5)
    std::optional<double> latticeForce;
    int sechType = 0;
    int sortVariant = 0;
    TeeSeries tees = TeeSeries::All;
    bool lightest = false;
    QString designation; // as given
    int row = -1;        // the row of an explicit designation

    GridList grid() const { return memberGrid(sechType, sortVariant, tees); }
};

struct Project {
    Passport passport;
    std::vector<Member> members;
};

// The largest project or members file read (a pipe or a device is read up
// to it and refused beyond).
constexpr qint64 kMaxInputBytes = qint64(256) * 1024 * 1024;

// The most members a project holds. The program is measured up to it (a
// 100,000-member project is designed in under 64 MiB); a larger list is
// refused as a whole, before its members are kept.
constexpr int kMaxMembers = 100000;

// Reads a whole input file of at most `maxBytes`. The size of a regular file
// is checked before reading; anything else is read until its end or past the
// limit. False with `error` (about the file) when it cannot be read or is
// larger.
bool readInputFile(const QString& name, QByteArray& bytes, InputMessage& error,
                   qint64 maxBytes = kMaxInputBytes);

// The grades a project may name under a design code (NormIndex): those of
// SNiP II-23-81* table 51* under codes 0 and 1, those SP 16.13330.2017 offers
// under code 2, in the additional-data dialog's order.
QStringList gradesOfCode(int normIndex);

struct Loaded {
    Project project;
    InputMessages errors; // empty when the project can be designed
};

// A project file. Every numeric field must lie within the limits of its field
// in the windows; a key given twice in one object is an error. With
// `membersGiven` the members come from elsewhere (a CSV file) and the project
// file must not list any. A large project's members are read on up to `jobs`
// threads; what is read and said does not depend on their number.
Loaded loadProjectJson(const QByteArray& json, bool membersGiven = false, int jobs = 1);

// The members of a CSV file: the first line names the columns by the field
// names of the project file, nested ones with a point ("section.type",
// "limit.rule", "limit.value", "steel.ry"); an empty cell leaves the field
// out. Comma or semicolon separated; UTF-8 or Windows-1251. A column named
// twice and a quote left open are errors. Appends the members (checked) to
// `project`, errors to `errors`.
void loadMembersCsv(const QByteArray& csv, Project& project, InputMessages& errors);

// The CSV rows as JSON member objects (numbers of numeric fields converted),
// before they are checked.
std::vector<QJsonObject> csvMembers(const QByteArray& csv, InputMessages& errors);

// The same one row at a time: `take` gets each member's number (from 1) and
// object as its row is read, so that no list of every row is ever made.
void forEachCsvMember(const QByteArray& csv, InputMessages& errors,
                      const std::function<void(int, const QJsonObject&)>& take);

} // namespace batch
