#pragma once
// The examples of the references in docs/, read by the tests that check them
// against the code, so that a reference that drifts from the program fails.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat::doc_example {

/// The text of docs/<name>.
inline std::string docText(const std::string& name) {
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/docs/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("no docs/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of the first fenced block that opens with "```<language>" in
/// `text`, without the fences.
inline std::string fencedBlock(const std::string& text, const std::string& language) {
    const std::string open = "```" + language + "\n";
    const size_t from = text.find(open);
    if (from == std::string::npos) throw std::runtime_error("no ```" + language + " block");
    const size_t body = from + open.size();
    const size_t end = text.find("\n```", body - 1);
    if (end == std::string::npos) throw std::runtime_error("an unclosed ```" + language);
    return text.substr(body, end + 1 - body);
}

/// The cells of the rows of the first table after the line `heading`,
/// header and rule left out; a cell's code marks (`) are taken off.
inline std::vector<std::vector<std::string>> tableAfter(const std::string& text,
                                                        const std::string& heading) {
    size_t at = text.find("\n" + heading + "\n");
    if (at == std::string::npos) throw std::runtime_error("no heading " + heading);
    std::istringstream lines(text.substr(at + heading.size() + 2));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool inTable = false;
    int seen = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '|') {
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (++seen <= 2) continue;  // the header and its rule
        std::vector<std::string> cells;
        size_t start = 1;
        for (size_t bar; (bar = line.find(" |", start)) != std::string::npos; start = bar + 2) {
            std::string cell = line.substr(start, bar - start);
            while (!cell.empty() && cell.front() == ' ') cell.erase(0, 1);
            if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
                cell = cell.substr(1, cell.size() - 2);
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace plat::doc_example
