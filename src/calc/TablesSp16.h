#pragma once
// The tables of SP 16.13330.2017 the program needs, as compiled-in constants. They are made at
// build time from the data files src/calc/data/steels_sp16.csv, gamma_c_sp16.csv and
// limits_sp16.csv by the host tool sp16_tables_gen (src/calc/generator/sp16_tables_gen.cpp);
// the program reads no file at run time. Texts are kept exactly as the files give them.
//
// Most callers want the lookups of SteelSp16.h and the memo texts of MemosSp16.h instead.

#include <cstdint>
#include <span>

namespace calc {

// The table of appendix В a rolled product's resistance is read from.
enum class Sp16Table : std::uint8_t {
    V5, // В.5: shaped rolled products (angles, tees)
    V3  // В.3: sheet, wide-strip, bar products and pipes (bent hollow sections, pipes)
};

// One row of table В.5 or В.3: a grade's resistances over a range of rolled thickness.
struct Sp16SteelRow {
    Sp16Table table;
    const char16_t* grade; // as the data file spells it: Latin C and K, Cyrillic П
    bool fromIncluded;     // "от": the lower bound belongs to the row; "св.": it does not
    double tFrom;          // mm
    double tTo;            // mm, always included
    double Ryn;            // MPa
    double Run;
    double Ry;
    double Ru;

    // Whether the rolled thickness t (mm) lies in the row.
    bool contains(double t) const { return (fromIncluded ? t >= tFrom : t > tFrom) && t <= tTo; }
    // Whether t lies below the row (under an "от" bound, at or under an "св." bound).
    bool below(double t) const { return fromIncluded ? t < tFrom : t <= tFrom; }
    // Whether t lies above the row.
    bool above(double t) const { return t > tTo; }
};

// Every row of tables В.5 and В.3 of the grades the program offers, in the order of the data
// file (В.5 first). The offered grades are those whose Ryn is at most 440 MPa in every row of
// both tables: stronger grades need the Ru/γu route of formula (5), which the program does not
// take. Table В.4 (the "Б" grades of I-beams) is not compiled in.
std::span<const Sp16SteelRow> sp16SteelTable();

// The offered grades in order of strength (the number in the name), grades of equal strength
// in the order the data file first names them.
std::span<const char16_t* const> sp16SteelGrades();

// The grades of tables В.5 and В.3 left out (a row with Ryn above 440 MPa), in file order.
std::span<const char16_t* const> sp16SteelGradesLeftOut();

// One row of table 1 (γc) with its notes: the row label ("1", "7a", "note 5", ...), the text of
// the members and the factor as printed ("0.90"; empty for a note without a value).
struct Sp16GammaCRow {
    const char16_t* row;
    const char16_t* members;
    const char16_t* gammaC;
};
std::span<const Sp16GammaCRow> sp16GammaCTable();

// Rows of tables 32 (compressed members) and 33 (tension members) with their notes.
enum class Sp16LimitKind : std::uint8_t {
    Compression,     // table 32
    CompressionNote, // the note to table 32 (α)
    Clause,          // a clause of the text (10.4.2)
    Tension,         // table 33
    TensionNote      // the notes to table 33
};
enum class Sp16LoadCase : std::uint8_t {
    None,    // notes and clauses
    Any,     // table 32
    Dynamic, // table 33: dynamic loads applied directly to the structure
    Static,  // table 33: static loads
    Cranes   // table 33: loads from cranes and railway trains
};
struct Sp16LimitRow {
    Sp16LimitKind kind;
    const char16_t* row; // "1a", "note 2", ...
    const char16_t* members;
    Sp16LoadCase loadCase;
    const char16_t* lambdaU; // as the file gives it: "180-60α", "400", "-" (no limit given)
};
std::span<const Sp16LimitRow> sp16LimitTable();

} // namespace calc
