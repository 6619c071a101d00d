// Breaking a box's text into lines.

#include "platform/printing/page_model.h"

namespace plat::printing {

namespace {

// The number of bytes in a letter, told by its first byte: 0xD0 gives 2. A byte that cannot start
// a letter counts as 1, so the caller's loop always moves on.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

/// Cuts a word wider than the column between letters; all but the last piece
/// go to `lines`, the last is returned.
std::string cutWord(std::string_view word, const FontStyle& font, double width,
                    const TextMeasure& m, std::vector<std::string>& lines) {
    std::string piece;
    double used = 0;
    for (size_t i = 0; i < word.size();) {
        // A letter cut off at the end of the word takes only the bytes that are left.
        size_t n = std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string_view letter = word.substr(i, n);
        double w = m.width(letter, font);
        // An empty piece takes its letter at any width, so a column narrower than one letter still
        // gets one letter per line.
        if (!piece.empty() && used + w > width) {
            lines.push_back(std::move(piece));
            piece.clear();
            used = 0;
        }
        piece.append(letter);
        used += w;
        i += n;
    }
    return piece;
}

// Fills each line with as many words as fit. With a width of 10 and letters and blanks of width 1,
// "aaaa bbbb cc" reaches 9 after the second word; the third would make 12, so it starts a new
// line.
void wrapParagraph(std::string_view text, const FontStyle& font, double width, const TextMeasure& m,
                   std::vector<std::string>& lines) {
    const double space = m.width(" ", font);
    std::string line;
    double used = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(i, end - i);
        // Steps over one blank; a further blank then shows up as an empty word. At the start of a
        // line such blanks are dropped.
        i = end + 1;
        if (word.empty()) {  // runs of blanks keep their width
            if (!line.empty()) {
                line += ' ';
                used += space;
            }
            continue;
        }
        double w = m.width(word, font);
        double extra = line.empty() ? w : space + w;
        if (!line.empty() && used + extra > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
            used = 0;
            extra = w;
        }
        if (w > width) {
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line = cutWord(word, font, width, m, lines);
            // Measured again as a whole, since kerning can make it differ from the sum of its
            // letters.
            used = m.width(line, font);
            continue;
        }
        if (!line.empty()) line += ' ';
        line.append(word);
        used += extra;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Added even when empty, so a blank paragraph keeps its line.
    lines.push_back(std::move(line));
}

}  // namespace

// Wraps each paragraph by itself. Empty lines inside the text stay and those at its end go:
// "a\n\nb" gives three lines, "a\n\n" one.
std::vector<std::string> wrapText(std::string_view text, const FontStyle& font, double width,
                                  const TextMeasure& measure) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t i = 0;
    while (i <= text.size()) {
        size_t end = text.find('\n', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(i, end - i);
        // Text with Windows line ends leaves a "\r" here, which would otherwise be measured and
        // printed.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapParagraph(paragraph, font, width, measure, lines);
        i = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace plat::printing
