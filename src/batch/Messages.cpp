/*
 * Turns coded input messages and design problems into English or Russian text. Each code indexes a
 * constexpr table of English patterns marked for translation; the Russian text comes from a
 * translator loaded once from a compiled-in resource, and any text without a translation stays in
 * English. Patterns are filled in one pass by filled(), and texts taken from the input go through
 * quoted or quotedIn, so control and format characters show as escapes and long texts are cut.
 * messageText joins label, field and reason with translatable joining patterns, and
 * failingMemberText builds a member's label the same way for a member whose checks fail.
 */
#include "batch/Messages.h"

#include "calc/LocalStability.h"
#include "catalogue/LocalCheckTexts.h"

#include <algorithm>
#include <QCoreApplication>
#include <QTranslator>

namespace batch {

namespace {

// The context of every text of the batch in the translation.
constexpr const char* kContext = "batch";

const QTranslator& russianTranslation() {
    // Created on first use and never deleted, so it lasts for the whole process; if the resource
    // does not load, only a warning is given, translate then finds nothing and translated() falls
    // back to English.
    static const QTranslator* const translator = [] {
        auto* t = new QTranslator;
        // Compiled in as a resource (src/batch/batch_ru.ts).
        if (!t->load(QStringLiteral(":/i18n/batch_ru.qm")))
            qWarning("batch: the Russian texts are missing; the messages stay in English");
        return t;
    }();
    return *translator;
}

// `pattern` with %1 … %9 replaced by `args` in one pass: an argument that
// holds "%2" itself is never replaced again.
QString filled(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size() + 32);
    // A '%' before a digit 1 to 9 is replaced only when that argument exists: "%3" with two
    // arguments stays "%3". Only one digit is read, so "%10" is %1 followed by "0". Example:
    // "member %1 (%2)" with {"4", "«a»"} gives "member 4 («a»)".
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
            pattern[i + 1] <= QLatin1Char('9')) {
            const int n = pattern[i + 1].digitValue();
            if (n <= args.size()) {
                out += args[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Characters shown by their escape in a message: controls (C0, DEL, C1),
// format characters (bidirectional overrides ...), line and paragraph
// separators, unpaired surrogates.
bool escapedInMessages(char32_t c) {
    // The category is taken for a whole code point, so characters beyond the basic plane are
    // classified as well.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    // quoted() joins surrogate pairs before asking, so only an unpaired surrogate reaches this
    // case.
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

// ---- The texts ---------------------------------------------------------------

struct InputText {
    InputCode code;
    const char* english;
    // Index into the arguments of the one argument quoted with quotedIn; for SteelOfOtherCode it
    // is 0, the steel as typed.
    int quotedArg; // the argument that is a text of the input, -1 for none
};

// In the order of InputCode.
constexpr InputText kInputTexts[] = {
    {InputCode::UnknownField, QT_TRANSLATE_NOOP("batch", "unknown field"), -1},
    {InputCode::Missing, QT_TRANSLATE_NOOP("batch", "missing"), -1},
    {InputCode::NotANumber, QT_TRANSLATE_NOOP("batch", "must be a number"), -1},
    {InputCode::NotAText, QT_TRANSLATE_NOOP("batch", "must be a text"), -1},
    {InputCode::NotWithin, QT_TRANSLATE_NOOP("batch", "must lie within %1 ... %2"), -1},
    {InputCode::NotAboveAndAtMost,
     QT_TRANSLATE_NOOP("batch", "must be more than %1 and at most %2"), -1},
    {InputCode::NotWhole, QT_TRANSLATE_NOOP("batch", "must be a whole number %1 ... %2"), -1},
    {InputCode::TooLong, QT_TRANSLATE_NOOP("batch", "longer than %1 characters"), -1},
    {InputCode::ControlCharacters,
     QT_TRANSLATE_NOOP("batch", "must not hold line breaks or control characters"), -1},
    {InputCode::NotWindows1251, QT_TRANSLATE_NOOP("batch", "cannot be written in Windows-1251"),
     -1},
    {InputCode::SteelNotGradeOrRy,
     QT_TRANSLATE_NOOP("batch", "must be a grade or {\"ry\": %1 ... %2}"), -1},
    {InputCode::SteelOfOtherCode,
     QT_TRANSLATE_NOOP("batch",
                       "steel %1 is not a grade of %2 (grades: %3; or {\"ry\": %4 ... %5})"),
     0},
    {InputCode::UnknownSteel,
     QT_TRANSLATE_NOOP("batch", "unknown steel %1 (grades: %2; or {\"ry\": %3 ... %4})"), 0},
    {InputCode::LimitRuleOrValue,
     QT_TRANSLATE_NOOP("batch", "must be {\"rule\": 1 ... 4} or {\"value\": %1 ... %2}"), -1},
    {InputCode::LimitValueOnly, QT_TRANSLATE_NOOP("batch", "must be {\"value\": %1 ... %2}"), -1},
    {InputCode::LimitRuleInTension,
     QT_TRANSLATE_NOOP("batch", "a rule applies to compression only; a member in tension takes "
                                "{\"value\": %1 ... %2}"),
     -1},
    {InputCode::NotAnObject, QT_TRANSLATE_NOOP("batch", "must be an object"), -1},
    {InputCode::ProjectNotAnObject,
     QT_TRANSLATE_NOOP("batch", "must be an object with a passport and members"), -1},
    {InputCode::VariantOnlyZero, QT_TRANSLATE_NOOP("batch", "type %1 takes only 0"), -1},
    {InputCode::VariantOfAngles, QT_TRANSLATE_NOOP("batch", "type 1 takes 0 or 1"), -1},
    {InputCode::VariantOfPipes, QT_TRANSLATE_NOOP("batch", "type 9 takes 0, 2, 3 or 4"), -1},
    {InputCode::TeesOfOtherType, QT_TRANSLATE_NOOP("batch", "only for type 5"), -1},
    {InputCode::TeesNotASeries,
     QT_TRANSLATE_NOOP("batch", "must be \"all\", \"beam\", \"column\" or \"wide\""), -1},
    {InputCode::NoSuchRow,
     QT_TRANSLATE_NOOP("batch", "no row %1 in the catalogue of section type %2 (variant %3)"), 0},
    {InputCode::NotAKind, QT_TRANSLATE_NOOP("batch", "must be \"compression\" or \"tension\""), -1},
    {InputCode::NotANorms, QT_TRANSLATE_NOOP("batch", "must be \"%1\", \"%2\" or \"%3\""), -1},
    {InputCode::FileIsAPath, QT_TRANSLATE_NOOP("batch", "must be a file name, not a path"), -1},
    {InputCode::NotValidJson,
     QT_TRANSLATE_NOOP("batch", "not valid JSON at line %1, column %2: %3"), -1},
    {InputCode::MembersInBothFiles,
     QT_TRANSLATE_NOOP("batch", "given both in the project file and as a CSV file"), -1},
    {InputCode::MembersEmpty, QT_TRANSLATE_NOOP("batch", "must be a non-empty list"), -1},
    {InputCode::TooManyMembers,
     QT_TRANSLATE_NOOP("batch", "more than %1 members; a project holds at most %1"), -1},
    {InputCode::CsvNoHeader, QT_TRANSLATE_NOOP("batch", "the CSV file has no header line"), -1},
    {InputCode::CsvMoreCells, QT_TRANSLATE_NOOP("batch", "row: more cells than column heads"), -1},
    {InputCode::CsvCellAndGroup,
     QT_TRANSLATE_NOOP("batch", "given both as a cell and as %1.* cells"), -1},
    {InputCode::CsvNoMember, QT_TRANSLATE_NOOP("batch", "the CSV file lists no member"), -1},
    {InputCode::GivenTwice, QT_TRANSLATE_NOOP("batch", "given more than once (line %1)"), -1},
    {InputCode::ColumnGivenTwice,
     QT_TRANSLATE_NOOP("batch", "given more than once (columns %1 and %2 of the head line)"), -1},
    {InputCode::QuoteNotClosed, QT_TRANSLATE_NOOP("batch", "a quote opened here is never closed"),
     -1},
    {InputCode::InputTooLarge, QT_TRANSLATE_NOOP("batch", "larger than %1; not read"), -1},
    {InputCode::InputUnreadable, QT_TRANSLATE_NOOP("batch", "cannot be read: %1"), -1},
    {InputCode::NotOneOf, QT_TRANSLATE_NOOP("batch", "must be one of %1"), -1},
    {InputCode::NotAList, QT_TRANSLATE_NOOP("batch", "must be a list of at most %1 objects"), -1},
    // The outline, the loads and the braces are checked by the truss's own
    // routines, whose reasons are written in Russian only.
    {InputCode::TrussRefused, QT_TRANSLATE_NOOP("batch", "the truss cannot be designed: %1"), -1},
    {InputCode::DecimalComma,
     QT_TRANSLATE_NOOP("batch", "a number with a decimal comma: use a point (a decimal comma is "
                                "read where ';' separates the cells)"),
     -1},
    {InputCode::TooManyDecimals, QT_TRANSLATE_NOOP("batch", "at most %1 digits after the point"),
     -1},
};

struct ProblemText {
    ProblemCode code;
    const char* english;
    // Same meaning as in InputText; every problem text has -1 here, since designations from the
    // catalogue are shown without quotes.
    int quotedArg;
};

// In the order of ProblemCode. The closest rows are designations of the
// catalogue, not texts of the input: not quoted.
constexpr ProblemText kProblemTexts[] = {
    {ProblemCode::RowUnreadable, "%1", -1}, // the catalogue's own text, in Russian
    {ProblemCode::SteelWithoutRows,
     QT_TRANSLATE_NOOP("batch",
                       "steel %1 has no row for this section type in table %2 of SP 16.13330.2017"),
     -1},
    {ProblemCode::ThicknessOutside,
     QT_TRANSLATE_NOOP("batch", "rolled thickness t = %1 mm lies outside the range of steel %2 "
                                "(%3 to %4 mm)"),
     -1},
    {ProblemCode::NotWritten, QT_TRANSLATE_NOOP("batch", "not written"), -1},
    {ProblemCode::NoRowInThickness,
     QT_TRANSLATE_NOOP("batch",
                       "no row has a rolled thickness within the range of steel %1 (%2 to %3 mm)"),
     -1},
    {ProblemCode::NoRowStrength,
     QT_TRANSLATE_NOOP("batch", "no row meets the strength check sigma <= Ry*gammaC; the closest "
                                "is %1 with sigma/(Ry*gammaC) = %2"),
     -1},
    {ProblemCode::NoRowStability,
     QT_TRANSLATE_NOOP("batch", "no row meets the stability check sigma <= Ry*gammaC; the closest "
                                "is %1 with sigma/(Ry*gammaC) = %2"),
     -1},
    {ProblemCode::NoRowSlendernessStrength,
     QT_TRANSLATE_NOOP("batch", "no row that meets the strength check meets lambda_max <= "
                                "lambda_u; the closest is %1 with lambda_max/lambda_u = %2"),
     -1},
    {ProblemCode::NoRowSlendernessStability,
     QT_TRANSLATE_NOOP("batch", "no row that meets the stability check meets lambda_max <= "
                                "lambda_u; the closest is %1 with lambda_max/lambda_u = %2"),
     -1},
    {ProblemCode::NoRowLocal,
     QT_TRANSLATE_NOOP("batch", "no row that meets the stability and slenderness checks meets "
                                "the local stability check; the closest is %1 with %2 = %3 of its "
                                "limit"),
     -1},
    {ProblemCode::StrengthFails,
     QT_TRANSLATE_NOOP("batch", "strength: sigma = %1 MPa > Ry*gammaC = %2 MPa"), -1},
    {ProblemCode::StabilityFails,
     QT_TRANSLATE_NOOP("batch", "stability: sigma = %1 MPa > Ry*gammaC = %2 MPa"), -1},
    {ProblemCode::SlendernessFails,
     QT_TRANSLATE_NOOP("batch", "slenderness: lambda_max = %1 > lambda_u = %2"), -1},
    {ProblemCode::LocalFails, QT_TRANSLATE_NOOP("batch", "local stability: %1 %2 > %3"), -1},
};

// An English text with the note that tells apart two uses of it.
struct Source {
    const char* text;
    // Null for most texts; only patterns shared by two uses carry a note.
    const char* disambiguation = nullptr;
};

// How the parts of a message are put together.
const Source kLabelFieldWhat = QT_TRANSLATE_NOOP3("batch", "%1: %2: %3", "label, field, what");
const Source kLabelWhat = QT_TRANSLATE_NOOP3("batch", "%1: %2", "label, what");
const Source kFieldWhat = QT_TRANSLATE_NOOP3("batch", "%1: %2", "field, what");
const Source kLabelLineWhat = QT_TRANSLATE_NOOP3("batch", "%1: line %2: %3", "label, line, what");
const Source kNamedMember = {QT_TRANSLATE_NOOP("batch", "member %1 (%2)")};
const Source kMember = {QT_TRANSLATE_NOOP("batch", "member %1")};
const Source kPassport = {QT_TRANSLATE_NOOP("batch", "passport")};
const Source kProject = {QT_TRANSLATE_NOOP("batch", "project")};
const Source kMembers = {QT_TRANSLATE_NOOP("batch", "members")};
const Source kSection =
    QT_TRANSLATE_NOOP3("batch", "section", "the field of a member that fails its checks");
const Source kWrittenFailing = {QT_TRANSLATE_NOOP("batch", "; written with the failure shown")};

// Each table lists every code once, at the place of its value.
template <typename Table, typename Code> constexpr bool inCodeOrder(const Table& table, Code last) {
    // Checks that the table has one entry per code, with each entry's code equal to its index, so
    // kInputTexts[size_t(code)] always finds that code's own text; a code added without its text
    // stops the build.
    if (std::size(table) != std::size_t(last) + 1)
        return false;
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (std::size_t(table[i].code) != i)
            return false;
    return true;
}
static_assert(inCodeOrder(kInputTexts, InputCode::TooManyDecimals));
static_assert(inCodeOrder(kProblemTexts, ProblemCode::LocalFails));

QString text(Language language, const Source& source) {
    return translated(language, source.text, source.disambiguation);
}

// The arguments are taken by value, so quoting changes only this copy; a quotedArg beyond the
// arguments is ignored.
QString withArgs(Language language, const char* english, int quotedArg, QStringList args) {
    if (quotedArg >= 0 && quotedArg < args.size())
        args[quotedArg] = quotedIn(language, args[quotedArg]);
    return filled(text(language, Source{english}), args);
}

// An element of the local checks by its key ("stem").
calc::LocalElement elementOfKey(const QString& key) {
    using calc::LocalElement;
    // Searches the six elements in turn; an unknown key gives LocalElement::None.
    for (const LocalElement e :
         {LocalElement::Leg, LocalElement::Stem, LocalElement::Flange, LocalElement::Wall,
          LocalElement::PipeRt, LocalElement::PipeStress})
        if (key == QLatin1String(calc::localElementKey(e)))
            return e;
    return LocalElement::None;
}

QString partText(const ProblemPart& part, Language language) {
    const ProblemText& t = kProblemTexts[std::size_t(part.code)];
    // The catalogue's text is passed on as it is in both languages, not filled into a pattern;
    // with no argument it is empty.
    if (part.code == ProblemCode::RowUnreadable)
        return part.args.value(0);
    QStringList args = part.args;
    // The elements of the local checks: their keys in English, their names
    // as the windows give them in Russian.
    if (language == Language::Russian) {
        // LocalFails holds the element first and NoRowLocal second; the genitive and the
        // lowercased name each fit the Russian sentence they go into.
        if (part.code == ProblemCode::LocalFails && !args.isEmpty())
            args[0] = catalogue::localElementGenitive(elementOfKey(args[0]));
        else if (part.code == ProblemCode::NoRowLocal && args.size() > 1)
            args[1] = catalogue::localElementName(elementOfKey(args[1])).toLower();
    }
    return withArgs(language, t.english, t.quotedArg, args);
}

QString labelText(const InputMessage& m, Language language) {
    switch (m.subject) {
    case Subject::None:
        return {};
    case Subject::Project:
        return text(language, kProject);
    case Subject::Passport:
        return text(language, kPassport);
    case Subject::Members:
        return text(language, kMembers);
    case Subject::File:
        // A file is labelled by its name as given, neither translated nor quoted.
        return m.file;
    case Subject::Member:
        // The name comes from the input, so it is quoted; the number is not.
        if (m.memberName)
            return filled(text(language, kNamedMember),
                          {QString::number(m.member), quotedIn(language, *m.memberName)});
        return filled(text(language, kMember), {QString::number(m.member)});
    }
    return {};
}

} // namespace

Language languageOf(const QLocale& locale) {
    // Any locale language other than Russian gives English.
    return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

QString translated(Language language, const char* english, const char* disambiguation) {
    if (language == Language::Russian) {
        // An empty result means the text has no translation, and the English is used.
        const QString russian = russianTranslation().translate(kContext, english, disambiguation);
        if (!russian.isEmpty())
            return russian;
    }
    return QString::fromUtf8(english);
}

QString quoted(const QString& text) {
    // Width is counted as written: an escape counts all of its characters, and any other character
    // counts one, even a surrogate pair.
    constexpr int kShown = 60; // characters of the text, escapes counted as written
    QString out = QStringLiteral("\"");
    int shown = 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        // A high and a low surrogate are joined into one code point; a lone surrogate stays one
        // unit and is escaped as Other_Surrogate.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        QString piece; // an escape, or the character itself
        if (c == U'"' || c == U'\\') {
            piece = QLatin1Char('\\') + QChar(c);
        } else if (c == U'\n') {
            piece = QStringLiteral("\\n");
        } else if (c == U'\r') {
            piece = QStringLiteral("\\r");
        } else if (c == U'\t') {
            piece = QStringLiteral("\\t");
        } else if (escapedInMessages(c)) {
            piece = c <= 0xff     ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                    : c <= 0xffff ? QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'))
                                  : QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        } else {
            piece = text.mid(i, units);
        }
        // A piece longer than its source units is an escape and counts its length, so "\n" counts
        // 2; anything else counts 1.
        const int width = piece.size() > units ? int(piece.size()) : 1;
        // The text is cut before the first piece that would pass 60: with 59 already shown, a tab
        // (width 2) gives "…" inside the closing quote.
        if (shown + width > kShown) {
            out += QStringLiteral("…");
            break;
        }
        out += piece;
        shown += width;
        i += units;
    }
    return out + QLatin1Char('"');
}

QString quotedIn(Language language, const QString& text) {
    // Built from the English form so both languages cut and escape at the same places.
    const QString english = quoted(text);
    if (language == Language::English)
        return english;
    // The same text and cut between « and »; a quote or a backslash needs no
    // escape there, so it is shown as it is.
    QString inner;
    // The outer English quotes are dropped; the body keeps its escapes and any "…".
    const QString body = english.mid(1, english.size() - 2);
    inner.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == QLatin1Char('\\') && i + 1 < body.size() &&
            (body[i + 1] == QLatin1Char('"') || body[i + 1] == QLatin1Char('\\'))) {
            inner += body[++i];
            continue;
        }
        inner += body[i];
    }
    return QStringLiteral("«") + inner + QStringLiteral("»");
}

QString fieldText(const QString& field) {
    // A field of ASCII letters, digits and "_.-[]", 1 to 60 characters long, is shown bare
    // ("section.type"); any other field, an empty one included, is quoted, so "a b" shows as "a b"
    // in quotes.
    const bool plain = !field.isEmpty() && field.size() <= 60 &&
                       std::all_of(field.begin(), field.end(), [](QChar c) {
                           return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                  (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                  (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                  QStringLiteral("_.-[]").contains(c);
                       });
    return plain ? field : quoted(field);
}

QString messageText(const InputMessage& m, Language language, const FieldNames& fieldNames) {
    const InputText& t = kInputTexts[std::size_t(m.code)];
    QStringList args = m.args;
    // The reason of a syntax error is a text of the batch's own.
    if (m.code == InputCode::NotValidJson && args.size() == 3)
        args[2] = translated(language, args[2].toLatin1().constData());
    const QString what = withArgs(language, t.english, t.quotedArg, args);
    const QString label = labelText(m, language);
    // A line number takes precedence: a message with a line shows no field, even when one is set.
    if (m.line > 0)
        return filled(text(language, kLabelLineWhat), {label, QString::number(m.line), what});
    if (m.field.isEmpty())
        return label.isEmpty() ? what : filled(text(language, kLabelWhat), {label, what});
    // When given, the caller's fieldNames names the field in place of fieldText.
    const QString field = fieldNames ? fieldNames(m.field) : fieldText(m.field);
    if (label.isEmpty())
        return filled(text(language, kFieldWhat), {field, what});
    return filled(text(language, kLabelFieldWhat), {label, field, what});
}

QStringList messageTexts(const InputMessages& messages, Language language,
                         const FieldNames& fieldNames) {
    QStringList out;
    out.reserve(qsizetype(messages.size()));
    for (const InputMessage& m : messages)
        out << messageText(m, language, fieldNames);
    return out;
}

QString DesignProblem::text(Language language) const {
    QStringList texts;
    for (const ProblemPart& p : parts)
        texts << partText(p, language);
    // The parts are joined with "; " in the order the problem holds them.
    return texts.join(QStringLiteral("; "));
}

QString failingMemberText(Language language, int number, const QString& name,
                          const DesignProblem& problem, bool written) {
    // A member message is built only so that labelText gives the member's label, named and quoted
    // as in the input messages.
    InputMessage label;
    label.subject = Subject::Member;
    label.member = number;
    label.memberName = name;
    // The field is the translated word "section", and a written member gets the note that it was
    // written with the failure shown.
    return filled(
        text(language, kLabelFieldWhat),
        {labelText(label, language), text(language, kSection),
         problem.text(language) + (written ? text(language, kWrittenFailing) : QString())});
}

} // namespace batch
