#include "batch/BatchProject.h"

#include "calc/MemberFormulas.h"
#include "calc/SteelSp16.h"
#include "calc/SteelTable.h"
#include "common/FileWriter.h"
#include "common/InputFile.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStringDecoder>
#include <thread>

namespace batch {

const char* const kNormsSnip = "СНиП II-23-81*";
const char* const kNormsSp = "СП 53-102-2004";
const char* const kNormsSp16 = "СП 16.13330.2017";

namespace {

InputMessage membersMessage(InputCode code, QStringList args = {}) {
    InputMessage m;
    m.code = code;
    m.subject = Subject::Members;
    m.args = std::move(args);
    return m;
}

InputMessage tooManyMembers() {
    return membersMessage(InputCode::TooManyMembers, {QString::number(kMaxMembers)});
}

} // namespace

namespace {

// Field lengths of the windows: the member name, the passport's file name and
// its code, author and organisation.
constexpr int kNameLength = 50;
constexpr int kFileLength = 10;
constexpr int kPassportTextLength = 50;

// Limits of the member input dialog's masked fields: five digits and two
// decimals for the force, the length and the lattice force, one digit and
// three decimals for the effective-length factors; no sign.
constexpr double kForceMax = 99999.99;  // kN, also the lattice force
constexpr double kLengthMax = 99999.99; // mm
constexpr double kMuMax = 9.999;

// Limits of the additional-data dialog: its spin edits and up-down control,
// and the largest γc of its choices.
constexpr double kGammaNMin = 0.5, kGammaNMax = 1.5;
constexpr double kGammaCMax = 1.05;
constexpr int kTypedRyMin = 200, kTypedRyMax = 400;
constexpr int kTypedLimitMin = 120, kTypedLimitMax = 400;
constexpr int kAssumedSlendernessMax = 200;
constexpr int kDefaultAssumedSlenderness = 90;

const QStringList kMemberFields = {QStringLiteral("name"),    QStringLiteral("force"),
                                   QStringLiteral("length"),  QStringLiteral("mu_x"),
                                   QStringLiteral("mu_y"),    QStringLiteral("kind"),
                                   QStringLiteral("gamma_n"), QStringLiteral("gamma_c"),
                                   QStringLiteral("steel"),   QStringLiteral("assumed_slenderness"),
                                   QStringLiteral("limit"),   QStringLiteral("lattice_force"),
                                   QStringLiteral("section")};
const QStringList kPassportFields = {QStringLiteral("norms"), QStringLiteral("file"),
                                     QStringLiteral("shifr"), QStringLiteral("author"),
                                     QStringLiteral("organisation")};
const QStringList kSectionFields = {QStringLiteral("type"), QStringLiteral("variant"),
                                    QStringLiteral("tees"), QStringLiteral("designation")};

// A message about member `number`, named when its name is a text.
InputMessage memberMessage(int number, const QJsonValue& name) {
    InputMessage m;
    m.subject = Subject::Member;
    m.member = number;
    if (name.isString())
        m.memberName = name.toString();
    return m;
}

// Collects the problems of one object (a member, the passport).
class Checker {
public:
    Checker(InputMessage subject, InputMessages& errors)
        : subject_(std::move(subject)), errors_(errors) {}

    void fail(const QString& field, InputCode code, QStringList args = {}) {
        InputMessage m = subject_;
        m.field = field;
        m.code = code;
        m.args = std::move(args);
        errors_.push_back(std::move(m));
        ok_ = false;
    }
    bool ok() const { return ok_; }

    void unknownFields(const QJsonObject& o, const QStringList& known, const QString& prefix = {}) {
        for (const QString& key : o.keys())
            if (!known.contains(key))
                fail(prefix + key, InputCode::UnknownField);
    }

    std::optional<double> number(const QJsonObject& o, const QString& key, const QString& field,
                                 bool required = true) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || (!required && v.isNull())) {
            if (required)
                fail(field, InputCode::Missing);
            return std::nullopt;
        }
        if (!v.isDouble()) {
            fail(field, InputCode::NotANumber);
            return std::nullopt;
        }
        return v.toDouble();
    }

    // A number within [min, max] (above min, not at it, with `aboveMin`):
    // the limits of the field in the windows.
    std::optional<double> bounded(const QJsonObject& o, const QString& key, double min,
                                  bool aboveMin, double max, bool required = true) {
        const std::optional<double> v = number(o, key, key, required);
        if (!v)
            return std::nullopt;
        if (!((aboveMin ? *v > min : *v >= min) && *v <= max)) {
            fail(key, aboveMin ? InputCode::NotAboveAndAtMost : InputCode::NotWithin,
                 {num::general(min), num::general(max)});
            return std::nullopt;
        }
        return v;
    }

    std::optional<int> whole(const QJsonObject& o, const QString& key, const QString& field,
                             int min, int max, bool required = true) {
        const std::optional<double> v = number(o, key, field, required);
        if (!v)
            return std::nullopt;
        if (*v != std::floor(*v) || *v < min || *v > max) {
            fail(field, InputCode::NotWhole, {QString::number(min), QString::number(max)});
            return std::nullopt;
        }
        return int(*v);
    }

    // A text that the report can carry: a single line, writable in
    // Windows-1251, within the field's length (a longer text is not cut).
    std::optional<QString> text(const QJsonObject& o, const QString& key, const QString& field,
                                int maxLength, bool required = true) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(field, InputCode::Missing);
            return std::nullopt;
        }
        if (!v.isString()) {
            fail(field, InputCode::NotAText);
            return std::nullopt;
        }
        const QString s = v.toString();
        if (s.size() > maxLength) {
            fail(field, InputCode::TooLong, {QString::number(maxLength)});
            return std::nullopt;
        }
        for (const QChar c : s)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                fail(field, InputCode::ControlCharacters);
                return std::nullopt;
            }
        if (!fitsWindows1251(s)) {
            fail(field, InputCode::NotWindows1251);
            return std::nullopt;
        }
        return s;
    }

private:
    InputMessage subject_;
    InputMessages& errors_;
    bool ok_ = true;
};

// Steel grades are written with Latin letters; the Cyrillic look-alikes an
// engineer types on a Russian keyboard name the same grade.
QString latinGrade(const QString& text) {
    QString s = text;
    s.replace(QChar(u'С'), QLatin1Char('C')).replace(QChar(u'К'), QLatin1Char('K'));
    return s;
}

// The grade as one shared text: a project of many members names a few grades,
// and each member then holds no copy of its own.
QString sharedGrade(const QString& grade) {
    static const QStringList known = [] {
        QStringList all = gradesOfCode(calc::CodeSnip);
        for (const QString& g : gradesOfCode(calc::CodeSp16))
            if (!all.contains(g))
                all << g;
        return all;
    }();
    const qsizetype i = known.indexOf(grade);
    return i >= 0 ? known[i] : grade;
}

// The Ry the additional data store for a grade of the code: its first row's.
std::optional<double> gradeRy(int normIndex, const QString& grade) {
    if (normIndex == calc::CodeSp16)
        return sp16FirstRowRy(grade);
    for (const SteelChoice& c : steelChoices())
        if (grade == QString::fromUtf8(c.name))
            return c.ry;
    return std::nullopt;
}

QString normsName(int normIndex) {
    return QString::fromUtf8(normIndex == calc::CodeSp16 ? kNormsSp16
                             : normIndex == calc::CodeSp ? kNormsSp
                                                         : kNormsSnip);
}

void readSteel(const QJsonObject& o, Checker& check, Member& m, int normIndex) {
    const QJsonValue v = o.value(QStringLiteral("steel"));
    if (v.isUndefined()) {
        check.fail(QStringLiteral("steel"), InputCode::Missing);
        return;
    }
    if (v.isObject()) {
        const QJsonObject s = v.toObject();
        check.unknownFields(s, {QStringLiteral("ry")}, QStringLiteral("steel."));
        if (const auto ry = check.whole(s, QStringLiteral("ry"), QStringLiteral("steel.ry"),
                                        kTypedRyMin, kTypedRyMax)) {
            m.steelName.clear(); // a typed-in Ry has no grade
            m.ry = *ry;
        }
        return;
    }
    if (!v.isString()) {
        check.fail(QStringLiteral("steel"), InputCode::SteelNotGradeOrRy,
                   {QString::number(kTypedRyMin), QString::number(kTypedRyMax)});
        return;
    }
    const QString grade = latinGrade(v.toString().trimmed());
    if (const std::optional<double> ry = gradeRy(normIndex, grade)) {
        m.steelName = sharedGrade(grade);
        m.ry = *ry;
        return;
    }
    const QString grades = gradesOfCode(normIndex).join(QStringLiteral(", "));
    // A grade of the other codes' list is named as such.
    const int otherCode = normIndex == calc::CodeSp16 ? calc::CodeSnip : calc::CodeSp16;
    if (gradeRy(otherCode, grade)) {
        check.fail(QStringLiteral("steel"), InputCode::SteelOfOtherCode,
                   {v.toString(), normsName(normIndex), grades, QString::number(kTypedRyMin),
                    QString::number(kTypedRyMax)});
        return;
    }
    check.fail(QStringLiteral("steel"), InputCode::UnknownSteel,
               {v.toString(), grades, QString::number(kTypedRyMin),
                QString::number(kTypedRyMax)});
}

void readLimit(const QJsonObject& o, Checker& check, Member& m) {
    const QJsonValue v = o.value(QStringLiteral("limit"));
    if (v.isUndefined()) {
        check.fail(QStringLiteral("limit"), InputCode::Missing);
        return;
    }
    const QJsonObject l = v.toObject();
    const bool hasRule = l.contains(QStringLiteral("rule"));
    const bool hasValue = l.contains(QStringLiteral("value"));
    if (!v.isObject() || hasRule == hasValue) {
        check.fail(QStringLiteral("limit"),
                   m.tension ? InputCode::LimitValueOnly : InputCode::LimitRuleOrValue,
                   {QString::number(kTypedLimitMin), QString::number(kTypedLimitMax)});
        return;
    }
    check.unknownFields(l, {QStringLiteral("rule"), QStringLiteral("value")},
                        QStringLiteral("limit."));
    if (hasRule) {
        if (m.tension) {
            check.fail(QStringLiteral("limit.rule"), InputCode::LimitRuleInTension,
                       {QString::number(kTypedLimitMin), QString::number(kTypedLimitMax)});
            return;
        }
        if (const auto rule =
                check.whole(l, QStringLiteral("rule"), QStringLiteral("limit.rule"), 1, 4))
            m.landaType = *rule;
        return;
    }
    if (const auto value = check.whole(l, QStringLiteral("value"), QStringLiteral("limit.value"),
                                       kTypedLimitMin, kTypedLimitMax)) {
        m.landaType = m.tension ? 5 : 66;
        m.landaU = *value;
    }
}

void readSection(const QJsonObject& o, Checker& check, Member& m) {
    const QJsonValue v = o.value(QStringLiteral("section"));
    if (v.isUndefined() || !v.isObject()) {
        check.fail(QStringLiteral("section"),
                   v.isUndefined() ? InputCode::Missing : InputCode::NotAnObject);
        return;
    }
    const QJsonObject s = v.toObject();
    check.unknownFields(s, kSectionFields, QStringLiteral("section."));
    const auto type = check.whole(s, QStringLiteral("type"), QStringLiteral("section.type"), 1, 9);
    if (!type)
        return;
    m.sechType = *type;

    if (const auto variant = check.whole(s, QStringLiteral("variant"),
                                         QStringLiteral("section.variant"), 0, 4, false)) {
        const bool allowed = *variant == 0 || (m.sechType == 1 && *variant == 1) ||
                             (m.sechType == 9 && *variant >= 2);
        if (!allowed) {
            check.fail(QStringLiteral("section.variant"),
                       m.sechType == 1   ? InputCode::VariantOfAngles
                       : m.sechType == 9 ? InputCode::VariantOfPipes
                                         : InputCode::VariantOnlyZero,
                       {QString::number(m.sechType)});
            return;
        }
        m.sortVariant = *variant;
    }

    if (const auto tees = check.text(s, QStringLiteral("tees"), QStringLiteral("section.tees"),
                                     kNameLength, false)) {
        static const QStringList names = {QStringLiteral("all"), QStringLiteral("beam"),
                                          QStringLiteral("column"), QStringLiteral("wide")};
        if (m.sechType != 5) {
            check.fail(QStringLiteral("section.tees"), InputCode::TeesOfOtherType);
            return;
        }
        const int i = int(names.indexOf(*tees));
        if (i < 0) {
            check.fail(QStringLiteral("section.tees"), InputCode::TeesNotASeries);
            return;
        }
        m.tees = TeeSeries(i);
    }

    const auto designation = check.text(s, QStringLiteral("designation"),
                                        QStringLiteral("section.designation"), kNameLength);
    if (!designation)
        return;
    m.lightest = designation->trimmed() == QStringLiteral("lightest");
    static const QString lightest = QStringLiteral("lightest");
    m.designation = *designation == lightest ? lightest : *designation; // shared when the same
    if (!m.lightest) {
        m.row = findDesignation(m.grid(), *designation);
        if (m.row < 0)
            check.fail(QStringLiteral("section.designation"), InputCode::NoSuchRow,
                       {*designation, QString::number(m.sechType),
                        QString::number(m.sortVariant)});
    }
}

std::optional<Member> readMember(int number, const QJsonValue& value, int normIndex,
                                 InputMessages& errors) {
    const QJsonObject o = value.toObject();
    Checker check(memberMessage(number, o.value(QStringLiteral("name"))), errors);
    if (!value.isObject()) {
        check.fail(QStringLiteral("member"), InputCode::NotAnObject);
        return std::nullopt;
    }
    Member m;
    m.number = number;
    check.unknownFields(o, kMemberFields);
    if (const auto name =
            check.text(o, QStringLiteral("name"), QStringLiteral("name"), kNameLength))
        m.name = *name;
    const auto positive = [&](const char* key, double max, double& target) {
        if (const auto v = check.bounded(o, QString::fromLatin1(key), 0, true, max))
            target = *v;
    };
    if (const auto f = check.bounded(o, QStringLiteral("force"), 0, false, kForceMax))
        m.force = *f;
    positive("length", kLengthMax, m.length);
    positive("mu_x", kMuMax, m.muX);
    positive("mu_y", kMuMax, m.muY);

    const QJsonValue kind = o.value(QStringLiteral("kind"));
    if (kind.isUndefined())
        check.fail(QStringLiteral("kind"), InputCode::Missing);
    else if (kind == QStringLiteral("tension"))
        m.tension = true;
    else if (kind != QStringLiteral("compression"))
        check.fail(QStringLiteral("kind"), InputCode::NotAKind);

    if (const auto g = check.bounded(o, QStringLiteral("gamma_n"), kGammaNMin, false, kGammaNMax))
        m.gammaN = *g;
    positive("gamma_c", kGammaCMax, m.gammaC);
    readSteel(o, check, m, normIndex);
    readLimit(o, check, m);
    m.assumedSlenderness = kDefaultAssumedSlenderness;
    if (const auto a =
            check.whole(o, QStringLiteral("assumed_slenderness"),
                        QStringLiteral("assumed_slenderness"), 0, kAssumedSlendernessMax, false))
        m.assumedSlenderness = *a;
    if (const auto lattice =
            check.bounded(o, QStringLiteral("lattice_force"), 0, false, kForceMax, false))
        m.latticeForce = *lattice;
    readSection(o, check, m);
    if (!check.ok())
        return std::nullopt;
    return m;
}

void readPassport(const QJsonObject& root, Project& project, InputMessages& errors) {
    InputMessage passport;
    passport.subject = Subject::Passport;
    Checker check(passport, errors);
    const QJsonValue v = root.value(QStringLiteral("passport"));
    if (!v.isObject()) {
        check.fail({}, v.isUndefined() ? InputCode::Missing : InputCode::NotAnObject);
        return;
    }
    const QJsonObject p = v.toObject();
    check.unknownFields(p, kPassportFields);
    Passport& out = project.passport;
    if (const auto norms = check.text(p, QStringLiteral("norms"), QStringLiteral("norms"), 20)) {
        if (*norms == QString::fromUtf8(kNormsSnip))
            out.normIndex = 0;
        else if (*norms == QString::fromUtf8(kNormsSp))
            out.normIndex = 1;
        else if (*norms == QString::fromUtf8(kNormsSp16))
            out.normIndex = 2;
        else
            check.fail(QStringLiteral("norms"), InputCode::NotANorms,
                       {QString::fromUtf8(kNormsSnip), QString::fromUtf8(kNormsSp),
                        QString::fromUtf8(kNormsSp16)});
        out.norms = *norms;
    }
    if (const auto file =
            check.text(p, QStringLiteral("file"), QStringLiteral("file"), kFileLength, false)) {
        // The files are written beside each other in one folder.
        if (file->contains(QLatin1Char('/')) || file->contains(QLatin1Char('\\')) ||
            *file == QStringLiteral(".") || *file == QStringLiteral(".."))
            check.fail(QStringLiteral("file"), InputCode::FileIsAPath);
        out.file = *file;
    }
    const auto passportText = [&](const char* key, QString& target) {
        const QString k = QString::fromLatin1(key);
        if (const auto t = check.text(p, k, k, kPassportTextLength, false))
            target = *t;
    };
    passportText("shifr", out.shifr);
    passportText("author", out.author);
    passportText("organisation", out.organisation);
}

// One step of the way from the root to a value: an object's key or an
// array's index.
struct PathStep {
    QString key;
    int index = -1;
};

struct DuplicateKey {
    std::vector<PathStep> path; // of the object that holds the key twice
    QString key;
    int line = 0; // of its second appearance
};

// The text of the JSON string starting at json[i] (its opening quote); i is
// left after the closing quote. The text has passed QJsonDocument; nothing is
// read beyond its end whatever it holds.
QString jsonString(const QByteArray& json, qsizetype& i) {
    QString out;
    qsizetype run = ++i; // start of the run of characters without escapes
    const auto flush = [&] { out += QString::fromUtf8(json.constData() + run, i - run); };
    while (i < json.size() && json[i] != '"') {
        if (json[i] != '\\') {
            ++i;
            continue;
        }
        flush();
        const char e = i + 1 < json.size() ? json[i + 1] : '\0';
        i += 2;
        switch (e) {
        case 'b':
            out += QLatin1Char('\b');
            break;
        case 'f':
            out += QLatin1Char('\f');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'u': { // one UTF-16 unit; a pair joins in the QString
            const ushort unit = json.mid(i, 4).toUShort(nullptr, 16);
            out += QChar(unit);
            i += 4;
            break;
        }
        default: // the quote, the backslash, the slash
            out += QLatin1Char(e);
            break;
        }
        run = i;
    }
    flush();
    ++i;
    return out;
}

// Moves `i` from the opening quote of a string past its closing quote.
void skipJsonString(const QByteArray& json, qsizetype& i) {
    for (++i; i < json.size() && json[i] != '"'; ++i)
        if (json[i] == '\\')
            ++i; // the escaped character is never the end of the string
    ++i;
}

// The keys given twice in one object of a JSON text that QJsonDocument has
// accepted (it keeps the last of them without a word). Iterative: nesting
// depth costs no stack.
std::vector<DuplicateKey> duplicateKeys(const QByteArray& json) {
    struct Frame {
        bool object = false;
        PathStep step; // from the enclosing container to this one
        // An object has a handful of keys: a list searched from its start is
        // quicker than a hash set built for every object of a large project.
        std::vector<QString> keys;
        QString lastKey;
        int count = 0; // values so far (arrays)
    };
    std::vector<DuplicateKey> found;
    std::vector<Frame> stack;
    bool expectKey = false;
    int line = 1;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            Frame frame;
            frame.object = c == '{';
            if (!stack.empty()) {
                if (stack.back().object)
                    frame.step.key = stack.back().lastKey;
                else
                    frame.step.index = stack.back().count;
            }
            stack.push_back(std::move(frame));
            expectKey = c == '{';
            ++i;
        } else if (c == '}' || c == ']') {
            if (!stack.empty())
                stack.pop_back();
            expectKey = false;
            ++i;
        } else if (c == ',') {
            if (!stack.empty()) {
                expectKey = stack.back().object;
                ++stack.back().count;
            }
            ++i;
        } else if (c == '"') {
            if (!expectKey || stack.empty()) {
                skipJsonString(json, i); // a value: its text does not matter here
                continue;
            }
            const QString text = jsonString(json, i);
            {
                Frame& frame = stack.back();
                if (std::find(frame.keys.begin(), frame.keys.end(), text) != frame.keys.end()) {
                    DuplicateKey d;
                    for (std::size_t f = 1; f < stack.size(); ++f)
                        d.path.push_back(stack[f].step);
                    d.key = text;
                    d.line = line;
                    found.push_back(std::move(d));
                } else {
                    frame.keys.push_back(text);
                }
                frame.lastKey = text;
                expectKey = false;
            }
        } else {
            if (c == '\n')
                ++line;
            ++i;
        }
    }
    return found;
}

// "member 3 ("В1"): section.type: given more than once (line 12)", the
// member or the passport named as in the other messages.
InputMessage duplicateMessage(const DuplicateKey& d, const QJsonObject& root) {
    InputMessage m;
    std::size_t first = 0;
    if (d.path.size() >= 2 && d.path[0].key == QStringLiteral("members") && d.path[1].index >= 0) {
        const QJsonObject member =
            root.value(QStringLiteral("members")).toArray().at(d.path[1].index).toObject();
        m = memberMessage(d.path[1].index + 1, member.value(QStringLiteral("name")));
        first = 2;
    } else if (!d.path.empty() && d.path[0].key == QStringLiteral("passport")) {
        m.subject = Subject::Passport;
        first = 1;
    }
    QString field;
    for (std::size_t s = first; s < d.path.size(); ++s)
        field += d.path[s].index >= 0 ? QStringLiteral("[%1].").arg(d.path[s].index)
                                      : d.path[s].key + QLatin1Char('.');
    field += d.key;
    // The root's own lists given twice read as their objects' messages do.
    if (d.path.empty() && (d.key == QStringLiteral("passport") || d.key == QStringLiteral("members")))
        m.subject = d.key == QStringLiteral("passport") ? Subject::Passport : Subject::Members;
    else
        m.field = field;
    m.code = InputCode::GivenTwice;
    m.args = {QString::number(d.line)};
    return m;
}

} // namespace

bool readInputFile(const QString& name, QByteArray& bytes, InputMessage& error,
                   qint64 maxBytes) {
    const InputRead read = readWholeInput(name, bytes, maxBytes, InputSources::AlsoStreams);
    error = InputMessage();
    error.subject = Subject::File;
    error.file = name;
    switch (read.failure) {
    case InputRead::Failure::None:
        return true;
    case InputRead::Failure::TooLarge:
        error.code = InputCode::InputTooLarge;
        error.args = {inputLimitText(maxBytes)};
        return false;
    case InputRead::Failure::NotRegular: // not asked for here
    case InputRead::Failure::CannotOpen:
    case InputRead::Failure::CannotRead:
        break;
    }
    error.code = InputCode::InputUnreadable;
    error.args = {read.systemText};
    return false;
}

namespace {

// The members list of a project text cut out of it: the text with an empty
// list in its place, and the range of each member's text. A large project is
// then parsed a member at a time instead of as one document of every member.
struct MemberTexts {
    QByteArray rest;                                      // the project with "members": []
    std::vector<std::pair<qsizetype, qsizetype>> members; // start, length
};

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Empty when the text does not have a top-level "members" list (written
// plainly, once): the caller then parses the text whole.
std::optional<MemberTexts> memberTexts(const QByteArray& json) {
    const qsizetype n = json.size();
    int depth = 0;
    qsizetype listStart = -1, listEnd = -1, itemStart = -1;
    MemberTexts out;
    const auto endItem = [&](qsizetype end) {
        while (itemStart < end && isJsonSpace(json[itemStart]))
            ++itemStart;
        while (end > itemStart && isJsonSpace(json[end - 1]))
            --end;
        out.members.emplace_back(itemStart, end - itemStart);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        if (c == '"') {
            const qsizetype start = i;
            for (++i; i < n && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (i >= n)
                return std::nullopt;
            if (depth != 1 || json.mid(start, i + 1 - start) != QByteArrayLiteral("\"members\""))
                continue;
            qsizetype j = i + 1;
            while (j < n && isJsonSpace(json[j]))
                ++j;
            if (j >= n || json[j] != ':')
                continue; // a text value, not the key
            for (++j; j < n && isJsonSpace(json[j]);)
                ++j;
            if (j >= n || json[j] != '[' || listStart >= 0)
                return std::nullopt; // not a list, or given twice
            listStart = j;
            itemStart = j + 1;
            depth = 2;
            i = j;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 2 && listStart >= 0 && listEnd < 0 && c == ']') {
                listEnd = i;
                // An empty list holds no member; anything else is one more.
                qsizetype k = itemStart;
                while (k < i && isJsonSpace(json[k]))
                    ++k;
                if (k < i || !out.members.empty())
                    endItem(i);
            }
            --depth;
        } else if (c == ',' && depth == 2 && listStart >= 0 && listEnd < 0) {
            endItem(i);
            itemStart = i + 1;
        }
    }
    if (listStart < 0 || listEnd < 0)
        return std::nullopt;
    out.rest = json.left(listStart + 1) + json.mid(listEnd);
    return out;
}

// One member's text as a JSON value, at the depth it has in the project (an
// object within a list), so that the parser's limits are the same; nothing
// when it is not one valid value.
std::optional<QJsonValue> memberValue(const QByteArray& json, qsizetype start, qsizetype size) {
    QByteArray text;
    text.reserve(size + 4);
    text += "[[";
    text.append(json.constData() + start, size);
    text += "]]";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    const QJsonArray outer = doc.array();
    const QJsonArray inner = outer.size() == 1 ? outer[0].toArray() : QJsonArray();
    if (inner.size() != 1)
        return std::nullopt;
    return inner[0];
}

} // namespace

// The root object's fields but the members: unknown ones and the passport.
void readRoot(const QJsonObject& root, Loaded& loaded) {
    for (const QString& key : root.keys())
        if (key != QStringLiteral("passport") && key != QStringLiteral("members")) {
            InputMessage m;
            m.code = InputCode::UnknownField;
            m.field = key;
            loaded.errors.push_back(std::move(m));
        }
    readPassport(root, loaded.project, loaded.errors);
}

// The project parsed as one document: every message of the input as it is.
Loaded loadWholeProjectJson(const QByteArray& json, bool membersGiven) {
    Loaded loaded;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        InputMessage m;
        m.code = InputCode::NotValidJson;
        m.subject = Subject::Project;
        m.args = {QString::number(error.offset), error.errorString()};
        loaded.errors.push_back(std::move(m));
        return loaded;
    }
    if (!doc.isObject()) {
        InputMessage m;
        m.code = InputCode::ProjectNotAnObject;
        m.subject = Subject::Project;
        loaded.errors.push_back(std::move(m));
        return loaded;
    }
    const QJsonObject root = doc.object();
    for (const DuplicateKey& d : duplicateKeys(json))
        loaded.errors.push_back(duplicateMessage(d, root));
    readRoot(root, loaded);

    const QJsonValue members = root.value(QStringLiteral("members"));
    if (membersGiven) {
        if (!members.isUndefined())
            loaded.errors.push_back(membersMessage(InputCode::MembersInBothFiles));
        return loaded;
    }
    if (members.isUndefined()) {
        loaded.errors.push_back(membersMessage(InputCode::Missing));
        return loaded;
    }
    if (!members.isArray() || members.toArray().isEmpty()) {
        loaded.errors.push_back(membersMessage(InputCode::MembersEmpty));
        return loaded;
    }
    const QJsonArray list = members.toArray();
    if (list.size() > kMaxMembers) {
        loaded.errors.push_back(tooManyMembers());
        return loaded;
    }
    for (int i = 0; i < list.size(); ++i)
        if (auto m = readMember(i + 1, list[i], loaded.project.passport.normIndex, loaded.errors))
            loaded.project.members.push_back(std::move(*m));
    return loaded;
}

QStringList gradesOfCode(int normIndex) {
    if (normIndex == calc::CodeSp16)
        return sp16Grades();
    QStringList names;
    for (const SteelChoice& c : steelChoices())
        names << QString::fromUtf8(c.name);
    return names;
}

Loaded loadProjectJson(const QByteArray& json, bool membersGiven, int jobs) {
    // Members listed in the file are parsed one at a time; whatever is not
    // plainly valid that way (a text that is no valid JSON, a key given twice)
    // is parsed whole again for the messages, which name the whole text.
    // Keys given twice are looked for in the text without the members and in
    // each member's own text (on the threads below).
    if (membersGiven)
        return loadWholeProjectJson(json, membersGiven);
    std::optional<MemberTexts> texts = memberTexts(json);
    if (!texts || texts->members.empty())
        return loadWholeProjectJson(json, membersGiven);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(texts->rest, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        !duplicateKeys(texts->rest).empty())
        return loadWholeProjectJson(json, membersGiven);

    Loaded loaded;
    const QJsonObject root = doc.object();
    readRoot(root, loaded);
    const int normIndex = loaded.project.passport.normIndex;

    // The members are read in consecutive slices, one per job, straight into
    // their places in the project (no second list of every member); the
    // messages of each slice are joined in order, so members and messages
    // are those of a reading from first to last.
    struct Slice {
        std::size_t begin = 0, end = 0;
        InputMessages errors;
        bool plain = true; // every member parsed on its own, no key given twice
    };
    const std::size_t count = texts->members.size();
    if (count > std::size_t(kMaxMembers)) {
        loaded.errors.push_back(tooManyMembers());
        return loaded;
    }
    constexpr std::size_t kLeastPerJob = 2000; // a thread pays off from here
    const std::size_t sliceCount =
        std::clamp<std::size_t>(count / kLeastPerJob, 1, std::size_t(std::max(1, jobs)));
    std::vector<Slice> slices(sliceCount);
    for (std::size_t k = 0; k < sliceCount; ++k) {
        slices[k].begin = count * k / sliceCount;
        slices[k].end = count * (k + 1) / sliceCount;
    }
    std::vector<Member>& members = loaded.project.members;
    members.resize(count);
    std::vector<char> read(count, 0); // members[i] holds member i + 1
    const auto readSlice = [&](Slice& slice) {
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const auto [start, size] = texts->members[i];
            const std::optional<QJsonValue> value = memberValue(json, start, size);
            if (!value ||
                !duplicateKeys(QByteArray::fromRawData(json.constData() + start, size)).empty()) {
                slice.plain = false;
                return;
            }
            if (auto m = readMember(int(i) + 1, *value, normIndex, slice.errors)) {
                members[i] = std::move(*m);
                read[i] = 1;
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < sliceCount; ++k)
        threads.emplace_back(readSlice, std::ref(slices[k]));
    readSlice(slices[0]);
    for (std::thread& t : threads)
        t.join();

    for (Slice& slice : slices) {
        if (!slice.plain)
            return loadWholeProjectJson(json, membersGiven);
        std::move(slice.errors.begin(), slice.errors.end(), std::back_inserter(loaded.errors));
    }
    // The members with a fault leave their places.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (read[i]) {
            if (kept != i)
                members[kept] = std::move(members[i]);
            ++kept;
        }
    members.resize(kept);
    return loaded;
}

namespace {

// The cells of one record (a row's text, its quoted line breaks included, its
// own line break not): quotes as in RFC 4180. Empty when the record is blank.
QStringList splitCsvRecord(const QString& text, QChar separator) {
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            row << cell;
            cell.clear();
            any = true;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any || !cell.isEmpty())
        row << cell;
    return row;
}

// The records of CSV bytes one after another, without copying the file: a
// record ends at a line break (CR LF, LF or a lone CR) outside quotes. The
// quotes, the separators and the line breaks are the same bytes in UTF-8 and
// in Windows-1251 and never part of another character, so the records are
// found in the bytes and only each record is decoded.
class CsvRecords {
public:
    CsvRecords(const QByteArray& bytes, qsizetype start) : bytes_(bytes), at_(start) {}

    // The next record's bytes; false at the end.
    bool next(QByteArrayView& record) {
        const qsizetype n = bytes_.size();
        const char* const data = bytes_.constData();
        if (at_ >= n)
            return false;
        bool quoted = false;
        qsizetype i = at_;
        for (; i < n; ++i) {
            const char c = data[i];
            if (c == '"') {
                if (quoted && i + 1 < n && data[i + 1] == '"')
                    ++i;
                else
                    quoted = !quoted;
            } else if (!quoted && (c == '\n' || c == '\r')) {
                break;
            }
        }
        record = QByteArrayView(data + at_, i - at_);
        if (i < n && data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        at_ = i + 1;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_;
};

// The line (from 1) where a quote opens that is never closed, 0 when every
// quote is closed. Such a quote would take the rest of the file into one cell.
int openQuoteLine(const QByteArray& bytes) {
    bool quoted = false;
    int line = 1, opened = 0;
    const qsizetype n = bytes.size();
    const char* const data = bytes.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c == '\n' || (c == '\r' && (i + 1 == n || data[i + 1] != '\n')))
            ++line;
        if (c == '"') {
            if (quoted && i + 1 < n && data[i + 1] == '"') {
                ++i;
            } else {
                quoted = !quoted;
                if (quoted)
                    opened = line;
            }
        }
    }
    return quoted ? opened : 0;
}

const QStringList kNumericCsvFields = {
    QStringLiteral("force"),          QStringLiteral("length"),
    QStringLiteral("mu_x"),           QStringLiteral("mu_y"),
    QStringLiteral("gamma_n"),        QStringLiteral("gamma_c"),
    QStringLiteral("steel.ry"),       QStringLiteral("assumed_slenderness"),
    QStringLiteral("limit.rule"),     QStringLiteral("limit.value"),
    QStringLiteral("lattice_force"),  QStringLiteral("section.type"),
    QStringLiteral("section.variant")};

} // namespace

void forEachCsvMember(const QByteArray& csv, InputMessages& errors,
                      const std::function<void(int, const QJsonObject&)>& take) {
    // UTF-8 unless the bytes are not valid UTF-8: then a spreadsheet saved
    // in the Russian code page. A byte-order mark is skipped.
    const bool utf8 = QByteArrayView(csv).isValidUtf8();
    qsizetype start = 0;
    const QByteArrayView bom("\xEF\xBB\xBF");
    if (utf8)
        while (start < 2 * bom.size() && QByteArrayView(csv).sliced(start).startsWith(bom))
            start += bom.size();
    QStringDecoder windows1251("windows-1251", QStringConverter::Flag::Stateless);
    const auto decode = [&](QByteArrayView bytes) {
        return utf8 || !windows1251.isValid() ? QString::fromUtf8(bytes)
                                              : QString(windows1251.decode(bytes));
    };

    const qsizetype firstEnd = csv.indexOf('\n', start);
    const QByteArrayView firstLine =
        QByteArrayView(csv).sliced(start, (firstEnd < 0 ? csv.size() : firstEnd) - start);
    const QChar separator =
        firstLine.contains(';') && !firstLine.contains(',') ? QLatin1Char(';') : QLatin1Char(',');
    if (const int line = openQuoteLine(csv); line > 0) {
        InputMessage m = membersMessage(InputCode::QuoteNotClosed);
        m.line = line;
        errors.push_back(std::move(m));
        return;
    }
    CsvRecords records(csv, start);
    QByteArrayView record;
    QStringList heads;
    bool haveHeads = false;
    while (!haveHeads && records.next(record)) {
        heads = splitCsvRecord(decode(record), separator);
        haveHeads = !heads.isEmpty();
    }
    if (!haveHeads) {
        errors.push_back(membersMessage(InputCode::CsvNoHeader));
        return;
    }
    for (QString& h : heads)
        h = h.trimmed();
    // Two columns of one field: which one counts would be a guess.
    bool twice = false;
    for (int c = 0; c < heads.size(); ++c) {
        const int first = heads[c].isEmpty() ? c : int(heads.indexOf(heads[c]));
        if (first < c) {
            InputMessage m = membersMessage(InputCode::ColumnGivenTwice,
                                            {QString::number(first + 1), QString::number(c + 1)});
            m.field = heads[c];
            errors.push_back(std::move(m));
            twice = true;
        }
    }
    if (twice)
        return;
    const QStringList groups = {QStringLiteral("section"), QStringLiteral("limit"),
                                QStringLiteral("steel")};
    const int nameColumn = int(heads.indexOf(QStringLiteral("name")));
    int number = 0;
    while (records.next(record)) {
        const QStringList cells = splitCsvRecord(decode(record), separator);
        if (cells.isEmpty())
            continue; // a blank line
        if (++number > kMaxMembers) {
            errors.push_back(tooManyMembers());
            return;
        }
        QJsonObject member, nested[3];
        if (cells.size() > heads.size()) {
            InputMessage m = memberMessage(number, nameColumn >= 0 && nameColumn < cells.size()
                                                       ? QJsonValue(cells[nameColumn].trimmed())
                                                       : QJsonValue());
            m.code = InputCode::CsvMoreCells;
            errors.push_back(std::move(m));
        }
        for (int c = 0; c < heads.size() && c < cells.size(); ++c) {
            const QString cell = cells[c].trimmed();
            if (cell.isEmpty())
                continue;
            QJsonValue value = cell;
            double parsed = 0;
            if (kNumericCsvFields.contains(heads[c]) && tryTextToReal(cell, parsed))
                value = parsed;
            const int dot = int(heads[c].indexOf(QLatin1Char('.')));
            const int group = dot > 0 ? int(groups.indexOf(heads[c].left(dot))) : -1;
            if (group >= 0)
                nested[group].insert(heads[c].mid(dot + 1), value);
            else
                member.insert(heads[c], value);
        }
        for (int g = 0; g < 3; ++g)
            if (!nested[g].isEmpty()) {
                if (member.contains(groups[g])) {
                    InputMessage m = memberMessage(number, member.value(QStringLiteral("name")));
                    m.code = InputCode::CsvCellAndGroup;
                    m.field = groups[g];
                    m.args = {groups[g]};
                    errors.push_back(std::move(m));
                } else
                    member.insert(groups[g], nested[g]);
            }
        take(number, member);
    }
    if (number == 0)
        errors.push_back(membersMessage(InputCode::CsvNoMember));
}

std::vector<QJsonObject> csvMembers(const QByteArray& csv, InputMessages& errors) {
    std::vector<QJsonObject> members;
    forEachCsvMember(csv, errors,
                     [&members](int, const QJsonObject& member) { members.push_back(member); });
    return members;
}

void loadMembersCsv(const QByteArray& csv, Project& project, InputMessages& errors) {
    // Each row is checked as it is read and only the member kept. The rows'
    // own problems come first and the members' after them, as when every row
    // was read before any member was checked.
    InputMessages memberErrors;
    forEachCsvMember(csv, errors, [&](int number, const QJsonObject& member) {
        if (auto m = readMember(number, member, project.passport.normIndex, memberErrors))
            project.members.push_back(std::move(*m));
    });
    std::move(memberErrors.begin(), memberErrors.end(), std::back_inserter(errors));
}

} // namespace batch
