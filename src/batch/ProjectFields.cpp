/*
 * Turns a project file's JSON into a checked Project. readRoot keeps the root's truss object,
 * reports unknown root keys and reads the passport. readMember checks one member object field by
 * field against the input windows' limits. Each object is read through a Checker, which stamps
 * every problem with the object's subject (the passport, or the member's number and name) and
 * appends it to a shared error list, so all of an object's problems are reported, not only the
 * first. A member comes back only when none of its fields failed, and its steel grade is looked up
 * in the grade list of the design code passed in.
 */
#include "batch/ProjectFields.h"

#include "calc/SteelSp16.h"
#include "calc/SteelTable.h"
#include "common/FileWriter.h"
#include "common/NumberFormat.h"

#include <cmath>
#include <QJsonObject>

namespace batch {

// readPassport compares the passport's "norms" text exactly, byte for byte, with these three, and
// which one matches sets designCode 0, 1 or 2.
const char* const kNormsSnip = "СНиП II-23-81*";
const char* const kNormsSp = "СП 53-102-2004";
const char* const kNormsSp16 = "СП 16.13330.2017";

// The only keys a member object may have: unknownFields reports any other top-level key as
// UnknownField. The list is built once, on first use.
const QStringList& memberKeys() {
    static const QStringList keys = {
        QStringLiteral("name"),    QStringLiteral("force"),
        QStringLiteral("length"),  QStringLiteral("mu_x"),
        QStringLiteral("mu_y"),    QStringLiteral("kind"),
        QStringLiteral("gamma_n"), QStringLiteral("gamma_c"),
        QStringLiteral("steel"),   QStringLiteral("assumed_slenderness"),
        QStringLiteral("limit"),   QStringLiteral("lattice_force"),
        QStringLiteral("section")};
    return keys;
}

// "shifr" is read into Passport::projectCode; the other keys keep their own names.
const QStringList& passportKeys() {
    static const QStringList keys = {QStringLiteral("norms"), QStringLiteral("file"),
                                     QStringLiteral("shifr"), QStringLiteral("author"),
                                     QStringLiteral("organisation")};
    return keys;
}

// Keys of the "section" object; an unknown one is reported with the "section." prefix.
const QStringList& sectionKeys() {
    static const QStringList keys = {QStringLiteral("type"), QStringLiteral("variant"),
                                     QStringLiteral("tees"), QStringLiteral("designation")};
    return keys;
}

// A limit object must hold exactly one of these; readLimit checks that before it looks at unknown
// keys.
const QStringList& limitKeys() {
    static const QStringList keys = {QStringLiteral("rule"), QStringLiteral("value")};
    return keys;
}

// A message about the members list as a whole: it carries no member number and no field.
InputMessage membersMessage(InputCode code, QStringList args) {
    InputMessage m;
    m.code = code;
    m.subject = Subject::Members;
    m.args = std::move(args);
    return m;
}

// The single argument is the limit as text, "100000", which the message shows.
InputMessage tooManyMembers() {
    return membersMessage(InputCode::TooManyMembers, {QString::number(kMaxMembers)});
}

namespace {

// Field lengths of the windows: the member name, the passport's file name and
// its code, author and organisation.
constexpr int kNameLength = 50;
// The file name is checked without the ".txt" that the passport rules add.
constexpr int kFileLength = 10;
constexpr int kPassportTextLength = 50;

// Limits of the member input dialog's masked fields: five digits and two
// decimals for the force, the length and the lattice force, one digit and
// three decimals for the effective-length factors; no sign.
constexpr double kForceMax = 99999.99;  // kN, also the lattice force
constexpr double kLengthMax = 99999.99; // mm
// The force may be 0, while length and both factors must be above 0, because readMember reads
// those three through its positive() helper.
constexpr double kMuMax = 9.999;

// Limits of the additional-data dialog: its spin edits and up-down control,
// and the largest γc of its choices.
constexpr double kGammaNMin = 0.5, kGammaNMax = 1.5;
// γn may take both of its ends, 0.5 and 1.5; γc must be above 0 and at most 1.05.
constexpr double kGammaCMax = 1.05;
// A typed-in Ry and a typed-in slenderness limit must be whole numbers, 200 … 400 MPa and 120 …
// 400.
constexpr int kTypedRyMin = 200, kTypedRyMax = 400;
constexpr int kTypedLimitMin = 120, kTypedLimitMax = 400;
// Assumed slenderness is a whole number from 0 to 200; 90 is used when the key is absent or null.
constexpr int kAssumedSlendernessMax = 200;
constexpr int kDefaultAssumedSlenderness = 90;

} // namespace

// A message about member `number`, named when its name is a text.
InputMessage memberMessage(int number, const QJsonValue& name) {
    // The template that every message of this member copies. The number is always set, and the
    // name only when it is a JSON string, so a member named by a number is shown by its number
    // alone.
    InputMessage m;
    m.subject = Subject::Member;
    m.member = number;
    if (name.isString())
        m.memberName = name.toString();
    return m;
}

namespace {

// Collects the problems of one object (a member, the passport).
class Checker {
public:
    // The Checker keeps a reference to the caller's error list, which must outlive it; the subject
    // is copied once and reused for each message.
    Checker(InputMessage subject, InputMessages& errors)
        : subject_(std::move(subject)), errors_(errors) {}

    // Each message starts from a copy of the subject, so the member's number and name go with
    // every field problem. Once a failure is recorded, ok() stays false for the rest of the
    // object.
    void fail(const QString& field, InputCode code, QStringList args = {}) {
        InputMessage m = subject_;
        m.field = field;
        m.code = code;
        m.args = std::move(args);
        errors_.push_back(std::move(m));
        ok_ = false;
    }
    bool ok() const { return ok_; }

    // Reports each unrecognised key as its own message, with the prefix making nested names such
    // as "steel.x". Reading goes on afterwards, so known fields are still checked.
    void unknownFields(const QJsonObject& o, const QStringList& known, const QString& prefix = {}) {
        for (const QString& key : o.keys())
            if (!known.contains(key))
                fail(prefix + key, InputCode::UnknownField);
    }

    // An absent required key gives Missing. An absent or null optional key gives nullopt with no
    // message. A null required key reaches the isDouble test and gives NotANumber, and so does a
    // numeric string such as "12": no text is converted.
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
        // The key is also used as the field name, so this helper serves only top-level member
        // keys. For example, length 0 with aboveMin fails as NotAboveAndAtMost with the args "0"
        // and the formatted maximum, while force 0 without aboveMin passes.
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

    // Both the fraction and the range are tested on the double before the int cast, so the cast
    // always gets a value within min … max. For example, 90.5 or 1e12 fails as NotWhole with the
    // args min and max.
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
        // Only an absent key counts as omitted here: an explicit null fails as NotAText, even for
        // an optional field.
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
        // The checks run in a fixed order (length, then control characters, then Windows-1251),
        // and only the first one that fails is reported. Length is counted in UTF-16 code units.
        if (s.size() > maxLength) {
            fail(field, InputCode::TooLong, {QString::number(maxLength)});
            return std::nullopt;
        }
        // Tab, CR and LF are below 0x20, so they are refused too, which keeps each text to a
        // single line.
        for (const QChar c : s)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                fail(field, InputCode::ControlCharacters);
                return std::nullopt;
            }
        if (!common::fitsWindows1251(s)) {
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
    // Only the Cyrillic С and К are mapped: a typed "С245" written in Cyrillic becomes the Latin
    // "C245". Any other Cyrillic letter stays as it is and will not match a grade.
    QString s = text;
    s.replace(QChar(u'С'), QLatin1Char('C')).replace(QChar(u'К'), QLatin1Char('K'));
    return s;
}

// The grade as one shared text: a project of many members names a few grades,
// and each member then holds no copy of its own.
QString sharedGrade(const QString& grade) {
    // The SNiP list comes first, then those SP 16 grades it lacks, each name once. The list is
    // computed on the first call only.
    static const QStringList known = [] {
        QStringList all = gradesOfCode(calc::CodeSnip);
        for (const QString& g : gradesOfCode(calc::CodeSp16))
            if (!all.contains(g))
                all << g;
        return all;
    }();
    const qsizetype i = known.indexOf(grade);
    // A grade missing from the list is returned unchanged.
    return i >= 0 ? known[i] : grade;
}

// The Ry the additional data store for a grade of the code: its first row's.
std::optional<double> gradeRy(int normIndex, const QString& grade) {
    // Code 2 asks the SP 16 table. Any other code searches the steelChoices names in order and
    // returns the first match's Ry. An unknown grade gives nullopt.
    if (normIndex == calc::CodeSp16)
        return calc::sp16FirstRowRy(grade);
    for (const calc::SteelChoice& c : calc::steelChoices())
        if (grade == QString::fromUtf8(c.name))
            return c.ry;
    return std::nullopt;
}

// Any code other than SP 16 or SP 53 gives the SNiP name.
QString normsName(int normIndex) {
    return QString::fromUtf8(normIndex == calc::CodeSp16 ? kNormsSp16
                             : normIndex == calc::CodeSp ? kNormsSp
                                                         : kNormsSnip);
}

// Steel comes in two accepted forms: an object {"ry": n} for a typed-in Ry, or a grade name. Any
// other JSON type fails with the allowed Ry range as its args. A failed typed Ry leaves steelName
// and ry untouched.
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
    // The grade is trimmed and made Latin before the lookup, but the messages below quote
    // v.toString(), the text exactly as given.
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
               {v.toString(), grades, QString::number(kTypedRyMin), QString::number(kTypedRyMax)});
}

// The kind must already be read, because the message and the rule chosen here depend on m.tension;
// readMember calls this after reading "kind".
void readLimit(const QJsonObject& o, Checker& check, Member& m) {
    const QJsonValue v = o.value(QStringLiteral("limit"));
    if (v.isUndefined()) {
        check.fail(QStringLiteral("limit"), InputCode::Missing);
        return;
    }
    // toObject on a non-object gives an empty object, so a non-object, an empty object and an
    // object holding both keys all fail together through the hasRule == hasValue test.
    const QJsonObject l = v.toObject();
    const bool hasRule = l.contains(QStringLiteral("rule"));
    const bool hasValue = l.contains(QStringLiteral("value"));
    if (!v.isObject() || hasRule == hasValue) {
        check.fail(QStringLiteral("limit"),
                   m.tension ? InputCode::LimitValueOnly : InputCode::LimitRuleOrValue,
                   {QString::number(kTypedLimitMin), QString::number(kTypedLimitMax)});
        return;
    }
    // Unknown keys of the limit are reported only once exactly one of rule and value is present.
    check.unknownFields(l, limitKeys(), QStringLiteral("limit."));
    if (hasRule) {
        if (m.tension) {
            check.fail(QStringLiteral("limit.rule"), InputCode::LimitRuleInTension,
                       {QString::number(kTypedLimitMin), QString::number(kTypedLimitMax)});
            return;
        }
        if (const auto rule =
                check.whole(l, QStringLiteral("rule"), QStringLiteral("limit.rule"), 1, 4))
            m.limitRule = *rule;
        return;
    }
    if (const auto value = check.whole(l, QStringLiteral("value"), QStringLiteral("limit.value"),
                                       kTypedLimitMin, kTypedLimitMax)) {
        // For example, a compressed member with {"value": 150} gets limitRule 66 and lambdaLimit
        // 150, and a tension member with the same object gets limitRule 5.
        m.limitRule = m.tension ? 5 : 66;
        m.lambdaLimit = *value;
    }
}

// Checks go in the order type, variant, tees, designation. A failed type, variant or tees returns
// early, so the fields after it are not checked and report nothing.
void readSection(const QJsonObject& o, Checker& check, Member& m) {
    const QJsonValue v = o.value(QStringLiteral("section"));
    if (v.isUndefined() || !v.isObject()) {
        check.fail(QStringLiteral("section"),
                   v.isUndefined() ? InputCode::Missing : InputCode::NotAnObject);
        return;
    }
    const QJsonObject s = v.toObject();
    check.unknownFields(s, sectionKeys(), QStringLiteral("section."));
    const auto type = check.whole(s, QStringLiteral("type"), QStringLiteral("section.type"), 1, 9);
    if (!type)
        return;
    m.sectionType = *core::sectionTypeOfNumber(*type); // 1 … 9, checked above

    if (const auto variant = check.whole(s, QStringLiteral("variant"),
                                         QStringLiteral("section.variant"), 0, 4, false)) {
        // Variant 0 suits every type; 1 is allowed only for EqualAnglesT, and 2 … 4 only for Pipe.
        // For example, type 9 with variant 1 fails as VariantOfPipes with the arg "9".
        const bool allowed = *variant == 0 ||
                             (m.sectionType == core::SectionType::EqualAnglesT && *variant == 1) ||
                             (m.sectionType == core::SectionType::Pipe && *variant >= 2);
        if (!allowed) {
            check.fail(QStringLiteral("section.variant"),
                       m.sectionType == core::SectionType::EqualAnglesT ? InputCode::VariantOfAngles
                       : m.sectionType == core::SectionType::Pipe       ? InputCode::VariantOfPipes
                                                                  : InputCode::VariantOnlyZero,
                       {QString::number(*type)});
            return;
        }
        m.catalogueVariant = *variant;
    }

    if (const auto tees = check.text(s, QStringLiteral("tees"), QStringLiteral("section.tees"),
                                     kNameLength, false)) {
        // An index in this list becomes the TeeSeries value, so the order must match the enum:
        // "all" gives 0 and "wide" gives 3.
        static const QStringList names = {QStringLiteral("all"), QStringLiteral("beam"),
                                          QStringLiteral("column"), QStringLiteral("wide")};
        // A tees value on any type other than Tee is refused, even when the name is valid.
        if (m.sectionType != core::SectionType::Tee) {
            check.fail(QStringLiteral("section.tees"), InputCode::TeesOfOtherType);
            return;
        }
        const int i = int(names.indexOf(*tees));
        if (i < 0) {
            check.fail(QStringLiteral("section.tees"), InputCode::TeesNotASeries);
            return;
        }
        m.tees = catalogue::TeeSeries(i);
    }

    const auto designation = check.text(s, QStringLiteral("designation"),
                                        QStringLiteral("section.designation"), kNameLength);
    if (!designation)
        return;
    // "lightest" is recognised after trimming, so " lightest " selects the lightest section.
    // m.designation still keeps the untrimmed text unless it is exactly "lightest".
    m.lightest = designation->trimmed() == QStringLiteral("lightest");
    static const QString lightest = QStringLiteral("lightest");
    m.designation = *designation == lightest ? lightest : *designation; // shared when the same
    if (!m.lightest) {
        // The grid depends on the type, variant and tees set above, so these must be read before
        // the designation is looked up. A negative row means the text was not found.
        m.row = catalogue::findDesignation(m.grid(), *designation);
        if (m.row < 0)
            check.fail(QStringLiteral("section.designation"), InputCode::NoSuchRow,
                       {*designation, QString::number(core::sectionTypeNumber(m.sectionType)),
                        QString::number(m.catalogueVariant)});
    }
}

} // namespace

std::optional<Member> readMember(int number, const QJsonValue& value, int normIndex,
                                 InputMessages& errors) {
    // toObject runs before the object check, so a non-object value still gives a message, numbered
    // but unnamed, with the field "member".
    const QJsonObject o = value.toObject();
    Checker check(memberMessage(number, o.value(QStringLiteral("name"))), errors);
    if (!value.isObject()) {
        check.fail(QStringLiteral("member"), InputCode::NotAnObject);
        return std::nullopt;
    }
    Member m;
    m.number = number;
    check.unknownFields(o, memberKeys());
    if (const auto name =
            check.text(o, QStringLiteral("name"), QStringLiteral("name"), kNameLength))
        m.name = *name;
    // positive() accepts values strictly above 0 and at most max; a failure leaves the member's
    // default value in place.
    const auto positive = [&](const char* key, double max, double& target) {
        if (const auto v = check.bounded(o, QString::fromLatin1(key), 0, true, max))
            target = *v;
    };
    if (const auto f = check.bounded(o, QStringLiteral("force"), 0, false, kForceMax))
        m.force = *f;
    positive("length", kLengthMax, m.length);
    positive("mu_x", kMuMax, m.muX);
    positive("mu_y", kMuMax, m.muY);

    // Comparing with a QString compares JSON strings, so a number or null here fails as NotAKind,
    // and so does any text other than "tension" or "compression".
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
    // The default is set before the optional read, so an absent or null field leaves 90.
    m.assumedSlenderness = kDefaultAssumedSlenderness;
    if (const auto a =
            check.whole(o, QStringLiteral("assumed_slenderness"),
                        QStringLiteral("assumed_slenderness"), 0, kAssumedSlendernessMax, false))
        m.assumedSlenderness = *a;
    if (const auto lattice =
            check.bounded(o, QStringLiteral("lattice_force"), 0, false, kForceMax, false))
        m.latticeForce = *lattice;
    readSection(o, check, m);
    // Every field has been checked by now, so all of the member's problems are in errors even
    // though nothing is returned.
    if (!check.ok())
        return std::nullopt;
    return m;
}

namespace {

void readPassport(const QJsonObject& root, Project& project, InputMessages& errors) {
    InputMessage passport;
    passport.subject = Subject::Passport;
    Checker check(passport, errors);
    const QJsonValue v = root.value(QStringLiteral("passport"));
    if (!v.isObject()) {
        // A missing or non-object passport gives one message with an empty field, and none of its
        // fields are read.
        check.fail({}, v.isUndefined() ? InputCode::Missing : InputCode::NotAnObject);
        return;
    }
    const QJsonObject p = v.toObject();
    check.unknownFields(p, passportKeys());
    Passport& out = project.passport;
    // An unknown norms text is reported but still stored, and designCode stays at its default of
    // 0.
    if (const auto norms = check.text(p, QStringLiteral("norms"), QStringLiteral("norms"), 20)) {
        if (*norms == QString::fromUtf8(kNormsSnip))
            out.designCode = 0;
        else if (*norms == QString::fromUtf8(kNormsSp))
            out.designCode = 1;
        else if (*norms == QString::fromUtf8(kNormsSp16))
            out.designCode = 2;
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
        // The name is stored even when it fails as a path; when the key is absent, the default
        // "Noname" stays.
        out.file = *file;
    }
    // The three free texts are optional, each up to 50 characters; an absent one stays empty.
    const auto passportText = [&](const char* key, QString& target) {
        const QString k = QString::fromLatin1(key);
        if (const auto t = check.text(p, k, k, kPassportTextLength, false))
            target = *t;
    };
    passportText("shifr", out.projectCode);
    passportText("author", out.author);
    passportText("organisation", out.organisation);
}

} // namespace

// The root object's fields but the members: unknown ones, the passport and
// the truss (kept as it is given: the truss's own reading checks it).
void readRoot(const QJsonObject& root, Loaded& loaded) {
    // A non-object truss is reported as a root field with no subject; its contents are checked
    // only by the truss reading.
    const QJsonValue truss = root.value(QStringLiteral("truss"));
    if (truss.isObject()) {
        loaded.project.truss = truss.toObject();
    } else if (!truss.isUndefined()) {
        InputMessage m;
        m.code = InputCode::NotAnObject;
        m.field = QStringLiteral("truss");
        loaded.errors.push_back(std::move(m));
    }
    // "members" is accepted here but read elsewhere. The root's messages come before the
    // passport's, since the passport is read last.
    for (const QString& key : root.keys())
        if (key != QStringLiteral("passport") && key != QStringLiteral("members") &&
            key != QStringLiteral("truss")) {
            InputMessage m;
            m.code = InputCode::UnknownField;
            m.field = key;
            loaded.errors.push_back(std::move(m));
        }
    readPassport(root, loaded.project, loaded.errors);
}

// Code 2 returns the SP 16 grades; any other code returns the steelChoices names in their stored
// order.
QStringList gradesOfCode(int designCode) {
    if (designCode == calc::CodeSp16)
        return calc::sp16Grades();
    QStringList names;
    for (const calc::SteelChoice& c : calc::steelChoices())
        names << QString::fromUtf8(c.name);
    return names;
}

} // namespace batch
