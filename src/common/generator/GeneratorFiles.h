#pragma once
// What the build-time generators of the data tables share (plain C++, no Qt): reading a CSV
// data file into lines of cells, and writing the generated source so that a failed run never
// leaves half a file behind. Errors are thrown as std::runtime_error naming the file.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace generator {

// The cells of one line, split at every comma (no quoting: the data files of the catalogues and
// φe tables hold none); a line ending in a comma ends in an empty cell.
inline std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

struct CsvLine {
    int number = 0; // from 1, as an editor counts
    std::vector<std::string> cells;
};

// The non-blank lines of a file, each split into cells (a UTF-8 byte-order mark and CR line
// ends are dropped). A file without any line is refused.
inline std::vector<CsvLine> readCsvLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::vector<CsvLine> lines;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (!line.empty())
            lines.push_back({number, splitFields(line)});
    }
    if (lines.empty())
        throw std::runtime_error(path + ": no header line");
    return lines;
}

// Writes `text` to `path` through a temporary file renamed over it.
inline void writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush())
            throw std::runtime_error(tmp + ": cannot write");
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot replace");
}

} // namespace generator
