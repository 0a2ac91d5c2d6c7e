// Build-time generator: turns the SP 16.13330.2017 data files src/calc/data/steels_sp16.csv,
// gamma_c_sp16.csv and limits_sp16.csv into one C++ source with the constant tables declared in
// TablesSp16.h, in the same way as the φe tables are made (fie_tables_gen.cpp). The program itself
// never reads a file; the CSV files are the reviewable source of the numbers and texts.
//
// Usage: sp16_tables_gen OUTPUT.cpp DATA_DIR
//
// The files are UTF-8 CSV with a header line; a field may be quoted ("..." with "" for a quote
// character inside). Columns are found by their header names, so an added column does not
// disturb the generator, while a missing one stops it.
//
// Steel (steels_sp16.csv): the rows of tables В.5 and В.3 are kept; those of В.4 (the "Б" grades
// of I-beams, which the program does not offer) are not. A grade is offered, and all its rows
// are kept, when its Ryn is at most 440 MPa in every row of В.5 and В.3; the others are listed
// as left out. Every kept row must carry whole numbers for Ryn, Run, Ry and Ru, "от" or "св."
// and plain decimal thicknesses with t_from < t_to: a row with a gap is refused, never filled.

#include "common/generator/GeneratorFiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// The records of a CSV file (quoted fields may hold commas, quotes and line breaks); blank
// lines are skipped.
std::vector<Record> readCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);

    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    bool anything = false; // the current record has a character or a separator
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            anything = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
            anything = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (anything || !field.empty()) {
                record.push_back(field);
                records.push_back(record);
            }
            record.clear();
            field.clear();
            anything = false;
        } else {
            field += c;
            anything = true;
        }
    }
    if (quoted)
        throw std::runtime_error(path + ": a quoted field is not closed");
    if (anything || !field.empty()) {
        record.push_back(field);
        records.push_back(record);
    }
    if (records.empty())
        throw std::runtime_error(path + ": no header line");
    return records;
}

// A CSV file with its columns found by name.
struct Table {
    std::string file;
    std::vector<Record> rows; // without the header
    std::map<std::string, std::size_t> columns;

    Table(const std::string& dataDir, const std::string& name) : file(name) {
        auto records = readCsv(dataDir + "/" + name);
        for (std::size_t c = 0; c < records.front().size(); ++c)
            columns[records.front()[c]] = c;
        rows.assign(records.begin() + 1, records.end());
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].size() != records.front().size())
                throw std::runtime_error(where(r) + ": " + std::to_string(rows[r].size()) +
                                         " fields, the header has " +
                                         std::to_string(records.front().size()));
    }

    std::string where(std::size_t r) const { return file + ":" + std::to_string(r + 2); }

    const std::string& cell(std::size_t r, const std::string& column) const {
        const auto it = columns.find(column);
        if (it == columns.end())
            throw std::runtime_error(file + ": no column '" + column + "'");
        return rows[r][it->second];
    }
};

bool isDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain decimal ("4.0", "3.9", "20") as a double literal.
std::string decimalLiteral(const std::string& s, const std::string& where) {
    const auto point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? "0" : s.substr(point + 1);
    if (!isDigits(whole) || !isDigits(fraction))
        throw std::runtime_error(where + ": not a plain decimal: '" + s + "'");
    return std::to_string(std::stoi(whole)) + "." + fraction;
}

// A whole number of MPa as a double literal ("245" → "245.0").
std::string mpaLiteral(const std::string& s, const std::string& where) {
    if (!isDigits(s) || s.size() > 4)
        throw std::runtime_error(where + ": not a whole number of MPa: '" + s + "'");
    return std::to_string(std::stoi(s)) + ".0";
}

// A UTF-8 text as a char16_t string literal.
std::string textLiteral(const std::string& s) {
    std::string out = "u\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out + "\"";
}

// The strength number of a grade name: "C355-1" → 355.
int gradeStrength(const std::string& grade) {
    std::size_t i = grade.find_first_of("0123456789");
    std::size_t j = i;
    while (j < grade.size() && grade[j] >= '0' && grade[j] <= '9')
        ++j;
    if (i == std::string::npos)
        throw std::runtime_error("grade without a number: '" + grade + "'");
    return std::stoi(grade.substr(i, j - i));
}

void writeSteel(std::ostream& out, const std::string& dataDir) {
    const Table t(dataDir, "steels_sp16.csv");

    // Which grades are offered: Ryn ≤ 440 in every row of В.5 and В.3.
    std::vector<std::string> order; // grades of В.5 and В.3 in the order the file names them
    std::map<std::string, bool> offered;
    int skippedV4 = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& table = t.cell(r, "table");
        if (table == "В.4") {
            ++skippedV4;
            continue;
        }
        if (table != "В.5" && table != "В.3")
            throw std::runtime_error(t.where(r) + ": unknown table '" + table + "'");
        const std::string& grade = t.cell(r, "grade");
        if (grade.empty())
            throw std::runtime_error(t.where(r) + ": no grade");
        if (!offered.count(grade)) {
            order.push_back(grade);
            offered[grade] = true;
        }
        const std::string& ryn = t.cell(r, "Ryn");
        if (!isDigits(ryn))
            throw std::runtime_error(t.where(r) + ": Ryn is not a whole number: '" + ryn + "'");
        if (std::stoi(ryn) > 440)
            offered[grade] = false;
    }

    out << "// Tables В.5 and В.3: steels_sp16.csv (" << skippedV4
        << " rows of В.4 not compiled in)\n"
           "constexpr Sp16SteelRow kSteelRows[] = {\n";
    int kept = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& table = t.cell(r, "table");
        if (table == "В.4" || !offered[t.cell(r, "grade")])
            continue;
        const std::string where = t.where(r);
        const std::string& over = t.cell(r, "t_over");
        if (over != "от" && over != "св.")
            throw std::runtime_error(where + ": t_over is neither \"от\" nor \"св.\": '" + over +
                                     "'");
        const std::string from = decimalLiteral(t.cell(r, "t_from"), where + ", t_from");
        const std::string to = decimalLiteral(t.cell(r, "t_to"), where + ", t_to");
        if (!(std::stod(from) < std::stod(to)))
            throw std::runtime_error(where + ": t_from is not below t_to");
        out << "    {" << (table == "В.5" ? "Sp16Table::V5" : "Sp16Table::V3") << ", "
            << textLiteral(t.cell(r, "grade")) << ", " << (over == "от" ? "true" : "false") << ", "
            << from << ", " << to;
        for (const char* column : {"Ryn", "Run", "Ry", "Ru"})
            out << ", " << mpaLiteral(t.cell(r, column), where + ", " + column);
        out << "}, // " << where << "\n";
        ++kept;
    }
    out << "};\n";
    if (kept == 0)
        throw std::runtime_error("steels_sp16.csv: no row of an offered grade");

    std::vector<std::string> grades;
    std::vector<std::string> leftOut;
    for (const std::string& g : order)
        (offered[g] ? grades : leftOut).push_back(g);
    std::stable_sort(grades.begin(), grades.end(), [](const std::string& a, const std::string& b) {
        return gradeStrength(a) < gradeStrength(b);
    });
    out << "constexpr const char16_t* kSteelGrades[] = {";
    for (std::size_t i = 0; i < grades.size(); ++i)
        out << (i ? ", " : "") << textLiteral(grades[i]);
    out << "};\n";
    // An empty array is not allowed: a lone null pointer stands for "none" and is cut off below.
    out << "constexpr const char16_t* kSteelGradesLeftOut[] = {";
    for (std::size_t i = 0; i < leftOut.size(); ++i)
        out << (i ? ", " : "") << textLiteral(leftOut[i]);
    out << (leftOut.empty() ? "nullptr" : "") << "};\n"
        << "constexpr std::size_t kSteelGradesLeftOutCount = " << leftOut.size() << ";\n\n";
}

void writeGammaC(std::ostream& out, const std::string& dataDir) {
    const Table t(dataDir, "gamma_c_sp16.csv");
    out << "// Table 1 (γc) with its notes: gamma_c_sp16.csv\n"
           "constexpr Sp16GammaCRow kGammaCRows[] = {\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& value = t.cell(r, "gamma_c");
        if (!value.empty())
            decimalLiteral(value, t.where(r) + ", gamma_c"); // a plain decimal or nothing
        out << "    {" << textLiteral(t.cell(r, "row")) << ", " << textLiteral(t.cell(r, "members"))
            << ", " << textLiteral(value) << "}, // " << t.where(r) << "\n";
    }
    out << "};\n\n";
}

void writeLimits(std::ostream& out, const std::string& dataDir) {
    const Table t(dataDir, "limits_sp16.csv");
    const std::map<std::string, std::string> kinds = {
        {"Table 32 (compression)", "Sp16LimitKind::Compression"},
        {"Table 32 note", "Sp16LimitKind::CompressionNote"},
        {"10.4.2", "Sp16LimitKind::Clause"},
        {"Table 33 (tension)", "Sp16LimitKind::Tension"},
        {"Table 33 notes", "Sp16LimitKind::TensionNote"},
    };
    const std::map<std::string, std::string> loadCases = {
        {"", "Sp16LoadCase::None"},
        {"any", "Sp16LoadCase::Any"},
        {"dynamic loads applied directly to the structure", "Sp16LoadCase::Dynamic"},
        {"static loads", "Sp16LoadCase::Static"},
        {"loads from cranes (note 4) and railway trains", "Sp16LoadCase::Cranes"},
    };
    out << "// Tables 32 and 33 (limit slenderness) with their notes: limits_sp16.csv\n"
           "constexpr Sp16LimitRow kLimitRows[] = {\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const auto kind = kinds.find(t.cell(r, "table"));
        if (kind == kinds.end())
            throw std::runtime_error(t.where(r) + ": unknown table '" + t.cell(r, "table") + "'");
        const auto loadCase = loadCases.find(t.cell(r, "load_case"));
        if (loadCase == loadCases.end())
            throw std::runtime_error(t.where(r) + ": unknown load case '" + t.cell(r, "load_case") +
                                     "'");
        out << "    {" << kind->second << ", " << textLiteral(t.cell(r, "row")) << ", "
            << textLiteral(t.cell(r, "members")) << ", " << loadCase->second << ", "
            << textLiteral(t.cell(r, "lambda_u")) << "}, // " << t.where(r) << "\n";
    }
    out << "};\n\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: sp16_tables_gen OUTPUT.cpp DATA_DIR\n";
        return 2;
    }
    try {
        const std::string output = argv[1];
        const std::string dataDir = argv[2];
        std::ostringstream out;
        out << "// Generated by sp16_tables_gen from src/calc/data/steels_sp16.csv,\n"
               "// gamma_c_sp16.csv and limits_sp16.csv. Do not edit; change the CSV files "
               "instead.\n\n"
               "#include \"TablesSp16.h\"\n\n"
               "#include <cstddef>\n\n"
               "namespace calc {\n"
               "namespace {\n\n";
        writeSteel(out, dataDir);
        writeGammaC(out, dataDir);
        writeLimits(out, dataDir);
        out << "} // namespace\n\n"
               "std::span<const Sp16SteelRow> sp16SteelTable() { return kSteelRows; }\n"
               "std::span<const char16_t* const> sp16SteelGrades() { return kSteelGrades; }\n"
               "std::span<const char16_t* const> sp16SteelGradesLeftOut() {\n"
               "    return {kSteelGradesLeftOut, kSteelGradesLeftOutCount};\n"
               "}\n"
               "std::span<const Sp16GammaCRow> sp16GammaCTable() { return kGammaCRows; }\n"
               "std::span<const Sp16LimitRow> sp16LimitTable() { return kLimitRows; }\n\n"
               "} // namespace calc\n";

        generator::writeFileAtomically(output, out.str());
    } catch (const std::exception& e) {
        std::cerr << "sp16_tables_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
