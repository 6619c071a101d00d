#pragma once
// The words of a PDF file with their boxes, as an independent reader
// (pdftotext -bbox of poppler-utils) finds them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace plat::documents::test {

struct Word {
    std::string text;
    double x1, y1, x2, y2;  // mm on the page
    int page;
};

/// A word's text with the reader's escapes of "&", "<", ">" and quotes undone.
inline std::string unescaped(std::string text) {
    static const std::pair<const char*, const char*> kEscapes[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [escape, letter] : kEscapes)
        for (size_t at; (at = text.find(escape)) != std::string::npos;)
            text.replace(at, std::string_view(escape).size(), letter);
    return text;
}

/// The words of a PDF with their boxes, as pdftotext -bbox gives them.
inline std::vector<Word> readWords(const std::string& pdf) {
    const std::string html = pdf + ".html";
    const std::string command = "pdftotext -bbox '" + pdf + "' '" + html + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
    std::ifstream in(html);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    static const std::regex item(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    const double mm = 25.4 / 72;
    std::vector<Word> words;
    int page = 0;
    for (std::sregex_iterator m(text.begin(), text.end(), item), end; m != end; ++m) {
        if ((*m)[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back({unescaped((*m)[5]), std::stod((*m)[1]) * mm, std::stod((*m)[2]) * mm,
                         std::stod((*m)[3]) * mm, std::stod((*m)[4]) * mm, page});
    }
    return words;
}

inline std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    }
    return out;
}

}  // namespace plat::documents::test
