// Build-time generator: turns the φe tables src/calc/data/fie_table*.csv into one C++ source
// with the constant tables declared in FieTables.h, in the same way as the section catalogues
// are made (src/catalogue/generator). The program itself never reads a file; the CSV files are
// the reviewable source of the numbers.
//
// Usage: fie_tables_gen OUTPUT.cpp DATA_DIR TABLE=FILE ...
//
// A table file has a header line of an empty corner cell and the column arguments, then one line
// per row: the row argument and the values (printed φe × 1000, whole numbers). Every cell must
// hold a value: a table with a gap is refused, never filled. The arguments are written into the
// output as static_asserts against the grids of FieTables.h, so a file whose rows or columns do
// not match the program's grid does not compile; the row and column counts are checked in the
// same way (an initializer with fewer rows would silently be padded with zeros).

#include "common/generator/GeneratorFiles.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The lines of the file, each split into cells; blank lines are skipped.
std::vector<std::vector<std::string>> readCsv(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    for (generator::CsvLine& line : generator::readCsvLines(path))
        lines.push_back(std::move(line.cells));
    return lines;
}

bool isDigits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A plain decimal argument ("0.5", "10") as a double literal ("0.5", "10.0").
std::string argumentLiteral(const std::string& s, const std::string& where) {
    const auto point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? "0" : s.substr(point + 1);
    if (!isDigits(whole) || !isDigits(fraction))
        throw std::runtime_error(where + ": argument is not a plain decimal: '" + s + "'");
    return whole + "." + fraction;
}

// A value as an int literal without leading zeros ("083" → "83": a leading zero would make it
// an octal literal).
std::string valueLiteral(const std::string& s, const std::string& where) {
    if (s.empty())
        throw std::runtime_error(where + ": no value (the table must be complete)");
    if (!isDigits(s) || s.size() > 4)
        throw std::runtime_error(where + ": not a whole number up to 1000: '" + s + "'");
    const std::size_t first = s.find_first_not_of('0');
    const std::string value = first == std::string::npos ? "0" : s.substr(first);
    if (std::stoi(value) > 1000)
        throw std::runtime_error(where + ": above 1000: '" + s + "'");
    return value;
}

void writeTable(std::ostream& out, const std::string& name, const std::string& path) {
    const auto lines = readCsv(path);
    const std::string file = path.substr(path.find_last_of('/') + 1);
    const auto& header = lines.front();
    if (header.size() < 2 || !header.front().empty())
        throw std::runtime_error(file + ": the header must be an empty corner cell and the "
                                        "column arguments");

    std::ostringstream asserts;
    for (std::size_t c = 1; c < header.size(); ++c)
        asserts << "static_assert(kFieColumnGrid[" << c - 1
                << "] == " << argumentLiteral(header[c], file + " header") << ", \"" << file
                << ": column " << c << " differs from kFieColumnGrid\");\n";

    out << "// " << name << ": " << file << "\n";
    out << "const FieTable " << name << " = {{\n";
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const auto& row = lines[r];
        const std::string where = file + ":" + std::to_string(r + 1);
        if (row.size() != header.size())
            throw std::runtime_error(where + ": " + std::to_string(row.size()) +
                                     " cells, header has " + std::to_string(header.size()));
        out << "    {";
        for (std::size_t c = 1; c < row.size(); ++c)
            out << valueLiteral(row[c], where + ", column " + header[c])
                << (c + 1 < row.size() ? ", " : "");
        out << "}, // " << row.front() << "\n";
        asserts << "static_assert(kFieRowGrid[" << r - 1
                << "] == " << argumentLiteral(row.front(), where) << ", \"" << file << ": row " << r
                << " differs from kFieRowGrid\");\n";
    }
    out << "}};\n";
    out << "static_assert(kFieRows == " << lines.size() - 1 << ", \"" << file
        << ": row count differs from kFieRows\");\n";
    out << "static_assert(kFieColumns == " << header.size() - 1 << ", \"" << file
        << ": column count differs from kFieColumns\");\n";
    out << asserts.str() << "\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: fie_tables_gen OUTPUT.cpp DATA_DIR TABLE=FILE ...\n";
        return 2;
    }
    try {
        const std::string output = argv[1];
        const std::string dataDir = argv[2];
        std::ostringstream out;
        out << "// Generated by fie_tables_gen from src/calc/data/*.csv. Do not edit;\n"
               "// change the CSV files instead.\n\n"
               "#include \"FieTables.h\"\n\n"
               "namespace calc {\n\n";
        for (int i = 3; i < argc; ++i) {
            const std::string argument = argv[i];
            const auto eq = argument.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == argument.size())
                throw std::runtime_error("bad table argument '" + argument + "'");
            writeTable(out, argument.substr(0, eq), dataDir + "/" + argument.substr(eq + 1));
        }
        out << "} // namespace calc\n";

        generator::writeFileAtomically(output, out.str());
    } catch (const std::exception& e) {
        std::cerr << "fie_tables_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
