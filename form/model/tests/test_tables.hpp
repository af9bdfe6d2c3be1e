// The tables of cases that the model's tests share with the page's tests
// (worked_examples.tsv and refusals.tsv beside this file).
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly::test {

using TableRow = std::vector<std::string>;

// The rows of the table NAME: one a line, fields separated by tabs, padded
// with empty fields to `fields`; empty lines and lines starting with # are
// left out. A table that cannot be read throws, failing the test binary.
inline std::vector<TableRow> ReadTable(const std::string& name, std::size_t fields) {
    const std::filesystem::path path = std::filesystem::path(TESSALY_MODEL_TABLES_DIR) / name;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::vector<TableRow> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        TableRow row;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            row.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        row.resize(fields);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tessaly::test
