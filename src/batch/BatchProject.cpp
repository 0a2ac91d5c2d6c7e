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
#include <rapidjson/reader.h>
#include <QSet>
#include <QStringDecoder>
#include <string>
#include <string_view>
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

// ---- The project file as JSON ----------------------------------------------------

// RapidJSON's SAX reader: UTF-8 checked, numbers read exactly as strtod reads
// them, nesting kept on the heap (iterative) rather than on the call stack.
constexpr unsigned kJsonFlags = rapidjson::kParseIterativeFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag;

// The deepest nesting read; deeper is an error (a file of 256 MiB of "["
// would otherwise take gigabytes of bookkeeping).
constexpr int kMaxJsonDepth = 1024;

// Why a text is not valid JSON, as the messages say it.
const char* syntaxReason(rapidjson::ParseErrorCode code) {
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return QT_TRANSLATE_NOOP("batch", "the text is empty");
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return QT_TRANSLATE_NOOP("batch", "more text after the project's value");
    case rapidjson::kParseErrorValueInvalid:
        return QT_TRANSLATE_NOOP("batch", "not a value");
    case rapidjson::kParseErrorObjectMissName:
        return QT_TRANSLATE_NOOP("batch", "a key is missing");
    case rapidjson::kParseErrorObjectMissColon:
        return QT_TRANSLATE_NOOP("batch", "a colon is missing after a key");
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return QT_TRANSLATE_NOOP("batch", "a comma or '}' is missing after a field of an object");
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return QT_TRANSLATE_NOOP("batch", "a comma or ']' is missing after an element of a list");
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
        return QT_TRANSLATE_NOOP("batch", "a \\u escape without four hexadecimal digits");
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
        return QT_TRANSLATE_NOOP("batch", "a \\u escape of half a surrogate pair");
    case rapidjson::kParseErrorStringEscapeInvalid:
        return QT_TRANSLATE_NOOP("batch", "an invalid escape in a text");
    case rapidjson::kParseErrorStringMissQuotationMark:
        return QT_TRANSLATE_NOOP("batch", "a text without its closing quote");
    case rapidjson::kParseErrorStringInvalidEncoding:
        return QT_TRANSLATE_NOOP("batch", "not valid UTF-8");
    case rapidjson::kParseErrorNumberTooBig:
        return QT_TRANSLATE_NOOP("batch", "a number too large");
    case rapidjson::kParseErrorNumberMissFraction:
        return QT_TRANSLATE_NOOP("batch", "no digits after a decimal point");
    case rapidjson::kParseErrorNumberMissExponent:
        return QT_TRANSLATE_NOOP("batch", "no digits in an exponent");
    case rapidjson::kParseErrorTermination: // only the depth stops the handlers
        return QT_TRANSLATE_NOOP("batch", "nested more than 1024 levels deep");
    case rapidjson::kParseErrorNone:
    case rapidjson::kParseErrorUnspecificSyntaxError:
        break;
    }
    return QT_TRANSLATE_NOOP("batch", "a syntax error");
}

// "project: not valid JSON at line 3, column 18: a number too large": the
// line from 1, the column in characters from 1.
InputMessage syntaxMessage(const QByteArray& json, qsizetype offset, const char* reason) {
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    const char* const data = json.constData();
    const qsizetype lineStart = QByteArrayView(data, offset).lastIndexOf('\n') + 1;
    const qsizetype line = QByteArrayView(data, offset).count('\n') + 1;
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < offset; ++i)
        if ((uchar(data[i]) & 0xC0) != 0x80) // not a continuation byte of UTF-8
            ++column;
    InputMessage m;
    m.code = InputCode::NotValidJson;
    m.subject = Subject::Project;
    m.args = {QString::number(line), QString::number(column), QString::fromLatin1(reason)};
    return m;
}

// JSON values made from the reader's events. A key given twice keeps its
// last value (the messages name the key).
class ValueBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ValueBuilder> {
public:
    bool Null() { return add(QJsonValue(QJsonValue::Null)); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(double(i)); }
    bool Uint(unsigned u) { return add(double(u)); }
    bool Int64(int64_t i) { return add(double(i)); }
    bool Uint64(uint64_t u) { return add(double(u)); }
    bool Double(double d) { return add(d); }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        return add(QString::fromUtf8(s, qsizetype(n)));
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        stack_.back().key = QString::fromUtf8(s, qsizetype(n));
        return true;
    }
    bool StartObject() {
        stack_.push_back({true, {}, {}, {}});
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        QJsonObject o = std::move(stack_.back().object);
        stack_.pop_back();
        return add(o);
    }
    bool StartArray() {
        stack_.push_back({false, {}, {}, {}});
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        QJsonArray a = std::move(stack_.back().array);
        stack_.pop_back();
        return add(a);
    }

    const QJsonValue& value() const { return value_; }

private:
    struct Frame {
        bool isObject;
        QJsonObject object;
        QJsonArray array;
        QString key;
    };
    bool add(const QJsonValue& v) {
        if (stack_.empty())
            value_ = v;
        else if (stack_.back().isObject)
            stack_.back().object.insert(stack_.back().key, v);
        else
            stack_.back().array.append(v);
        return true;
    }
    std::vector<Frame> stack_;
    QJsonValue value_;
};

// The value that starts at `text` (a text that has been read whole without
// error: the reader stops after the value).
QJsonValue jsonValue(const char* text) {
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text);
    ValueBuilder builder;
    reader.Parse<kJsonFlags | rapidjson::kParseStopWhenDoneFlag>(stream, builder);
    return builder.value();
}

// A member's value from its text. An object or a list, read already and
// found valid, is made into a value by Qt's JSON reader, which builds it
// faster than the reader's events can; a single value by those events.
QJsonValue memberValue(const QByteArray& json, qsizetype start, qsizetype size) {
    if (size <= 0)
        return jsonValue(json.constData() + start);
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.constData() + start, size), &error);
    if (error.error != QJsonParseError::NoError) // not expected of a text read already
        return jsonValue(json.constData() + start);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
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
    qsizetype offset = 0; // in the text, of its second appearance
};

// The one reading of a project text as a whole: its syntax, the keys given
// twice, the root's values but the members, and where the text of each member
// of the members list lies. The members are made into values one at a time
// afterwards, each from its own text: no value of every member is ever held
// at once, and they can be read on several threads.
class ProjectScan : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ProjectScan> {
public:
    explicit ProjectScan(const rapidjson::StringStream& stream) : stream_(stream) {}

    bool Null() { return scalar([this] { return builder_.Null(); }); }
    bool Bool(bool b) { return scalar([&] { return builder_.Bool(b); }); }
    bool Int(int i) { return scalar([&] { return builder_.Int(i); }); }
    bool Uint(unsigned u) { return scalar([&] { return builder_.Uint(u); }); }
    bool Int64(int64_t i) { return scalar([&] { return builder_.Int64(i); }); }
    bool Uint64(uint64_t u) { return scalar([&] { return builder_.Uint64(u); }); }
    bool Double(double d) { return scalar([&] { return builder_.Double(d); }); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return scalar([&] { return builder_.String(s, n, copy); });
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        Frame& f = frames_.back();
        const std::string_view key(s, n);
        // An object has a handful of keys: a list searched from its start is
        // quicker than a hash set made for every object of a large project.
        if (std::find(f.keys.begin(), f.keys.end(), key) != f.keys.end()) {
            DuplicateKey d;
            for (std::size_t i = 1; i < frames_.size(); ++i)
                d.path.push_back({QString::fromStdString(frames_[i].stepKey), frames_[i].stepIndex});
            d.key = QString::fromUtf8(s, qsizetype(n));
            d.offset = offset();
            duplicates.push_back(std::move(d));
        } else {
            f.keys.emplace_back(key);
        }
        f.key.assign(s, n);
        if (frames_.size() == 1 && key == "members") {
            // The last value of a key counts, a list or not.
            membersList = false;
            members.clear();
        }
        return inMember() || builder_.Key(s, n, copy);
    }
    bool StartObject() { return open(true); }
    bool EndObject(rapidjson::SizeType n) { return close(n, true); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType n) { return close(n, false); }

    QJsonValue root;          // with an empty members list when it is one
    bool membersList = false; // "members" is a list, its members' texts are `members`
    // Where each member's text starts, and its length when it is an object or
    // a list (0 for a single value).
    std::vector<std::pair<qsizetype, qsizetype>> members;
    std::vector<DuplicateKey> duplicates;

private:
    struct Frame {
        std::string stepKey; // from the enclosing container to this one: its key
        int stepIndex = -1;  // or its index
        std::vector<std::string> keys;
        std::string key; // an object's last key
        int count = 0;   // an array's values so far
        bool isObject = false;
    };

    qsizetype offset() const { return qsizetype(stream_.Tell()); }
    // Directly within the members list, and within one of its members.
    bool inList() const { return listDepth_ > 0 && frames_.size() == listDepth_; }
    bool inMember() const { return listDepth_ > 0 && frames_.size() > listDepth_; }

    // The iterative reader calls the handler at the start of each token
    // (its first character): a member's text starts there.
    void memberBegins() { members.emplace_back(offset(), 0); }

    template <typename Forward>
    bool scalar(Forward forward) {
        if (!frames_.empty() && !frames_.back().isObject)
            ++frames_.back().count;
        if (inList()) {
            memberBegins();
            return true;
        }
        return inMember() || forward();
    }

    bool open(bool isObject) {
        if (frames_.size() >= std::size_t(kMaxJsonDepth))
            return false;
        // A frame let go before, its lists' memory kept: a large project
        // opens an object for every member and nested field.
        Frame f;
        if (!spare_.empty()) {
            f = std::move(spare_.back());
            spare_.pop_back();
            f.keys.clear();
            f.count = 0;
        }
        f.isObject = isObject;
        f.stepIndex = -1;
        f.stepKey.clear();
        if (!frames_.empty()) {
            Frame& parent = frames_.back();
            if (parent.isObject)
                f.stepKey = parent.key;
            else
                f.stepIndex = parent.count++;
        }
        if (inList())
            memberBegins();
        const bool forward = !inList() && !inMember();
        const bool isList = frames_.size() == 1 && frames_[0].isObject && !isObject &&
                            frames_[0].key == "members";
        frames_.push_back(std::move(f));
        if (isList) {
            listDepth_ = frames_.size();
            membersList = true;
            members.clear();
        }
        if (!forward)
            return true;
        return isObject ? builder_.StartObject() : builder_.StartArray();
    }

    bool close(rapidjson::SizeType n, bool isObject) {
        spare_.push_back(std::move(frames_.back()));
        frames_.pop_back();
        if (listDepth_ > 0 && frames_.size() + 1 == listDepth_) {
            listDepth_ = 0;
            builder_.EndArray(0); // the root keeps an empty list
        } else if (inList()) {
            // The iterative reader calls at the "}" or "]" itself.
            members.back().second = offset() + 1 - members.back().first;
            return true;
        } else if (inMember()) {
            return true;
        } else if (isObject) {
            builder_.EndObject(n);
        } else {
            builder_.EndArray(n);
        }
        if (frames_.empty())
            root = builder_.value();
        return true;
    }

    const rapidjson::StringStream& stream_;
    std::vector<Frame> frames_, spare_;
    ValueBuilder builder_;
    std::size_t listDepth_ = 0; // frames with the members list's, 0 outside it
};

// "member 3 ("В1"): section.type: given more than once (line 12)", the
// member or the passport named as in the other messages.
InputMessage duplicateMessage(const DuplicateKey& d, const QByteArray& json,
                              const ProjectScan& scan) {
    InputMessage m;
    std::size_t first = 0;
    if (d.path.size() >= 2 && d.path[0].key == QStringLiteral("members") && d.path[1].index >= 0) {
        // The member's own text names it (a key given twice is rare).
        const std::size_t index = std::size_t(d.path[1].index);
        const QJsonValue member = index < scan.members.size()
                                      ? jsonValue(json.constData() + scan.members[index].first)
                                      : QJsonValue();
        m = memberMessage(d.path[1].index + 1, member.toObject().value(QStringLiteral("name")));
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
    m.args = {QString::number(QByteArrayView(json.constData(), d.offset).count('\n') + 1)};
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

// The members of the list, each read from its own text into its place in the
// project. They are read in consecutive slices, one per job, and the
// messages of each slice joined in order: members and messages are those of
// a reading from first to last.
void readMembers(const QByteArray& json, const ProjectScan& scan, int jobs, Loaded& loaded) {
    struct Slice {
        std::size_t begin = 0, end = 0;
        InputMessages errors;
    };
    const std::size_t count = scan.members.size();
    const int normIndex = loaded.project.passport.normIndex;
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
            const auto [start, size] = scan.members[i];
            const QJsonValue value = memberValue(json, start, size);
            if (auto m = readMember(int(i) + 1, value, normIndex, slice.errors)) {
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
    for (Slice& slice : slices)
        std::move(slice.errors.begin(), slice.errors.end(), std::back_inserter(loaded.errors));
    // The members with a fault leave their places.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (read[i]) {
            if (kept != i)
                members[kept] = std::move(members[i]);
            ++kept;
        }
    members.resize(kept);
}

} // namespace

QStringList gradesOfCode(int normIndex) {
    if (normIndex == calc::CodeSp16)
        return sp16Grades();
    QStringList names;
    for (const SteelChoice& c : steelChoices())
        names << QString::fromUtf8(c.name);
    return names;
}

Loaded loadProjectJson(const QByteArray& json, bool membersGiven, int jobs) {
    Loaded loaded;
    // The reader ends at a NUL byte: what follows it would go unread.
    if (const qsizetype nul = json.indexOf('\0'); nul >= 0) {
        loaded.errors.push_back(
            syntaxMessage(json, nul, QT_TRANSLATE_NOOP("batch", "a NUL character")));
        return loaded;
    }
    rapidjson::Reader reader;
    rapidjson::StringStream stream(json.constData());
    ProjectScan scan(stream);
    if (!reader.Parse<kJsonFlags>(stream, scan)) {
        const qsizetype at = qsizetype(reader.GetErrorOffset());
        // A text cut short (a file written in part) says so, whatever the
        // reader expected next.
        const bool cut = at >= json.size() &&
                         reader.GetParseErrorCode() != rapidjson::kParseErrorDocumentEmpty;
        // RapidJSON names a raw control character in a text an escape or an
        // encoding that is not valid.
        const bool control = !cut && uchar(json[at]) < 0x20 &&
                             (reader.GetParseErrorCode() == rapidjson::kParseErrorStringEscapeInvalid ||
                              reader.GetParseErrorCode() == rapidjson::kParseErrorStringInvalidEncoding);
        loaded.errors.push_back(syntaxMessage(
            json, at,
            cut       ? QT_TRANSLATE_NOOP("batch", "the text ends before the project does")
            : control ? QT_TRANSLATE_NOOP("batch", "a line break or control character in a text")
                      : syntaxReason(reader.GetParseErrorCode())));
        return loaded;
    }
    if (!scan.root.isObject()) {
        InputMessage m;
        m.code = InputCode::ProjectNotAnObject;
        m.subject = Subject::Project;
        loaded.errors.push_back(std::move(m));
        return loaded;
    }
    for (const DuplicateKey& d : scan.duplicates)
        loaded.errors.push_back(duplicateMessage(d, json, scan));
    const QJsonObject root = scan.root.toObject();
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
    if (!scan.membersList || scan.members.empty()) {
        loaded.errors.push_back(membersMessage(InputCode::MembersEmpty));
        return loaded;
    }
    if (scan.members.size() > std::size_t(kMaxMembers)) {
        loaded.errors.push_back(tooManyMembers());
        return loaded;
    }
    readMembers(json, scan, jobs, loaded);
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
