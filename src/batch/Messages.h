#pragma once
// The batch's messages as values: what the checks of a project file or a CSV
// file found, and why a member fails. Each is written out in English (the
// command line's default, the --json summary) or in Russian (the command line
// under a Russian locale, the project window) from one table of texts: the
// English texts are the sources, the Russian ones come from the translation
// compiled into the program.

#include <functional>
#include <optional>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace batch {

enum class Language { English, Russian };

// Russian when the locale's language is Russian, English otherwise.
Language languageOf(const QLocale& locale);

// A text of the batch's own in `language`: `english` as written in the
// sources, or its Russian translation (the English text when it has none).
// `disambiguation` tells apart two uses of the same English text.
QString translated(Language language, const char* english, const char* disambiguation = nullptr);

// A text of the input repeated in a message, in English between double
// quotes with escapes (see `quoted`), in Russian between « and » with the
// same escapes but for the quote and the backslash.
QString quotedIn(Language language, const QString& text);

// What is wrong with a field or an object of the input.
enum class InputCode {
    UnknownField,
    Missing,
    NotANumber,
    NotAText,
    NotWithin,         // %1 ... %2
    NotAboveAndAtMost, // more than %1, at most %2
    NotWhole,          // a whole number %1 ... %2
    TooLong,           // %1 characters
    ControlCharacters,
    NotWindows1251,
    SteelNotGradeOrRy,  // Ry %1 ... %2
    SteelOfOtherCode,   // steel %1 (quoted), code %2, grades %3, Ry %4 ... %5
    UnknownSteel,       // steel %1 (quoted), grades %2, Ry %3 ... %4
    LimitRuleOrValue,   // value %1 ... %2
    LimitValueOnly,     // value %1 ... %2
    LimitRuleInTension, // value %1 ... %2
    NotAnObject,
    ProjectNotAnObject,
    VariantOnlyZero, // type %1
    VariantOfAngles, // type 1: 0 or 1
    VariantOfPipes,  // type 9: 0, 2, 3 or 4
    TeesOfOtherType,
    TeesNotASeries,
    NoSuchRow, // row %1 (quoted), type %2, variant %3
    NotAKind,
    NotANorms, // the three names %1, %2, %3
    FileIsAPath,
    NotValidJson, // line %1, column %2, the reason %3 (an English text of the table)
    MembersInBothFiles,
    MembersEmpty,
    TooManyMembers, // %1
    CsvNoHeader,
    CsvMoreCells,
    CsvCellAndGroup, // group %1
    CsvNoMember,
    GivenTwice,       // line %1
    ColumnGivenTwice, // columns %1 and %2
    QuoteNotClosed,
    InputTooLarge,   // limit %1
    InputUnreadable, // the system's reason %1
    NotOneOf,        // the names %1
    NotAList,        // at most %1 objects
    TrussRefused,    // the truss routines' reason %1 (in Russian)
    DecimalComma,    // a number with a decimal comma where ',' separates the cells
    TooManyDecimals, // more than %1 digits after the point
};

// Whom a message is about; `None` for a field of the project's root.
enum class Subject { None, Project, Passport, Members, Member, File };

struct InputMessage {
    InputCode code = InputCode::Missing;
    Subject subject = Subject::None;
    int member = 0;                    // Subject::Member: its number, from 1
    std::optional<QString> memberName; // as given, when the member has one as a text
    QString file;                      // Subject::File: the file's name
    QString field;                     // "section.type", as given; empty for the object
    int line = 0;                      // a line of the input instead of a field
    QStringList args;                  // as the code lists them
};

using InputMessages = std::vector<InputMessage>;

// How a language names a field of the project file ("force"): the command
// line uses the project file's own names, the project window its columns'.
using FieldNames = std::function<QString(const QString& field)>;

// "member 2 ("В1"): force: must lie within 0 ... 99999.99" or
// "Стержень 2 «В1», поле «force»: должно лежать в пределах от 0 до 99999.99".
QString messageText(const InputMessage& message, Language language,
                    const FieldNames& fieldNames = {});
QStringList messageTexts(const InputMessages& messages, Language language,
                         const FieldNames& fieldNames = {});

// Why a member fails: one or more parts, joined by "; ".
enum class ProblemCode {
    RowUnreadable,             // the catalogue's message %1 (already Russian)
    SteelWithoutRows,          // steel %1, table %2
    ThicknessOutside,          // t %1, steel %2, %3 to %4 mm
    NotWritten,                // after a thickness outside the steel's
    NoRowInThickness,          // steel %1, %2 to %3 mm
    NoRowStrength,             // closest %1, ratio %2
    NoRowStability,            // closest %1, ratio %2
    NoRowSlendernessStrength,  // closest %1, ratio %2
    NoRowSlendernessStability, // closest %1, ratio %2
    NoRowLocal,                // closest %1, element key %2, ratio %3
    StrengthFails,             // sigma %1, Ry*gammaC %2
    StabilityFails,            // sigma %1, Ry*gammaC %2
    SlendernessFails,          // lambda_max %1, lambda_u %2
    LocalFails,                // element key %1, value %2, limit %3
};

struct ProblemPart {
    ProblemCode code = ProblemCode::RowUnreadable;
    QStringList args;
};

struct DesignProblem {
    std::vector<ProblemPart> parts;

    bool isEmpty() const { return parts.empty(); }
    QString text(Language language) const;
};

// "member 3 ("В1"): section: <problem>", with "; written with the failure
// shown" when the member was written: the command line's line for a member
// that fails.
QString failingMemberText(Language language, int number, const QString& name,
                          const DesignProblem& problem, bool written);

// A field name as a message shows it: a name of the project file's own kind
// ("section.type", "mu-y") as it is, anything else quoted.
QString fieldText(const QString& field);

// A text of the input as the English messages show it: between double
// quotes, the quote, the backslash and every control, format or
// line-separator character written as an escape (\", \\, \n, \r, \t, \x1b,
// \u2028), cut after 60 characters with "…". No text of the input can start
// a line of its own.
QString quoted(const QString& text);

} // namespace batch
