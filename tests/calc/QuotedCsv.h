#pragma once
// A data file of src/calc/data read as CSV records with quoted fields ("..." with "" for a quote
// character inside; commas and line breaks allowed in them); the header first. A file without
// quotes reads as plain comma-separated lines.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::vector<std::string>> readQuotedCsv(const std::string& file) {
    const std::string path = std::string(KELVOR_CALC_DATA_DIR) + "/" + file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            records.back().push_back(std::exchange(field, {}));
        } else if (!quoted && c == '\n') {
            records.back().push_back(std::exchange(field, {}));
            records.emplace_back();
        } else if (quoted || c != '\r') {
            field += c;
        }
    }
    if (!field.empty() || !records.back().empty())
        records.back().push_back(field);
    else
        records.pop_back();
    return records;
}

// The column of a header name (the test fails when there is none).
inline std::size_t csvColumn(const std::vector<std::string>& header, const std::string& name) {
    for (std::size_t c = 0; c < header.size(); ++c)
        if (header[c] == name)
            return c;
    ADD_FAILURE() << "no column " << name;
    return 0;
}
