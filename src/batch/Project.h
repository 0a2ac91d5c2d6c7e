#pragma once
// A truss project for the batch design: the passport and the members, as the
// project file and the CSV members give them once checked.

#include "batch/Messages.h"
#include "catalogue/LightestSection.h"
#include "core/SectionType.h"

#include <optional>
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace batch {

// The design codes of the passport's list.
extern const char* const kNormsSnip; // "СНиП II-23-81*", designCode 0
extern const char* const kNormsSp;   // "СП 53-102-2004", designCode 1
extern const char* const kNormsSp16; // "СП 16.13330.2017", designCode 2

struct Passport {
    int designCode = 0;
    QString norms;
    QString file = QStringLiteral("Noname"); // as typed; the passport rules add ".txt"
    QString projectCode, author, organisation;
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
    int limitRule = 0;      // 1 … 4, 66 (typed compression limit) or 5 (tension)
    double lambdaLimit = 0; // the typed limit (66 and 5)
    std::optional<double> latticeForce;
    core::SectionType sectionType = core::SectionType::None;
    int catalogueVariant = 0;
    catalogue::TeeSeries tees = catalogue::TeeSeries::All;
    bool lightest = false;
    QString designation; // as given
    int row = -1;        // the row of an explicit designation

    catalogue::GridList grid() const {
        return catalogue::memberGrid(sectionType, catalogueVariant, tees);
    }
};

struct Project {
    Passport passport;
    std::vector<Member> members;
    // The project file's "truss" object as given, when it has one: the truss
    // layer makes its members (truss/TrussBuild.h) and puts them before the
    // members listed.
    std::optional<QJsonObject> truss;
};

// The most members a project holds. The program is measured up to it (a
// 100,000-member project is designed in under 64 MiB); a larger list is
// refused as a whole, before its members are kept.
constexpr int kMaxMembers = 100000;

// The grades a project may name under a design code (designCode): those of
// SNiP II-23-81* table 51* under codes 0 and 1, those SP 16.13330.2017 offers
// under code 2, in the additional-data dialog's order.
QStringList gradesOfCode(int designCode);

// Where a value stands in a project file's text: its first byte and length.
struct TextSpan {
    qsizetype start = 0;
    qsizetype size = 0;
};

struct Loaded {
    Project project;
    InputMessages errors; // empty when the project can be designed
    // Of a project file: the passport object as written, and where the text
    // of each member read stands (beside project.members), for the project
    // window, which keeps what was written.
    QJsonObject passportJson;
    std::vector<TextSpan> memberTexts;
};

} // namespace batch
