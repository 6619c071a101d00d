/*
 * Splits one statement line into words and an optional text after "=", and turns words into
 * numbers, alignments and borders. The functions share no state. Bad input comes back as nullopt
 * or false, which the parser turns into an error with its line number. The parser calls isText
 * before splitLine, then folds the words it compares and hands option values to the readers below.
 */
#include "platform/printing/frf_words.h"

#include <charconv>
#include <cmath>

namespace plat::printing::frf {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<Statement> splitLine(std::string_view line) {
    Statement st;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        // The sign counts when it starts a word and a blank or the line's end follows, so a=b
        // stays one word. One blank is dropped: two blanks before x leave " x". A bare "=" gives
        // an empty text, not nullopt.
        if (line[i] == '=' && (i + 1 == line.size() || isBlank(line[i + 1]))) {
            size_t from = i + 1;
            if (from < line.size()) ++from;  // the one blank after "="
            std::string_view rest = line.substr(std::min(from, line.size()));
            while (!rest.empty() && (rest.back() == '\r')) rest.remove_suffix(1);
            st.rest = unescapeText(rest);
            break;
        }
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // A doubled quote stays inside the word: "a""b" reads as a"b.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        w.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                w.text += line[i++];
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < line.size() && !isBlank(line[i])) w.text += line[i++];
        }
        st.words.push_back(std::move(w));
    }
    return st;
}

std::string unescapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Pairs are taken from the left, so two backslashes and an n give one backslash and an n,
        // not a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<double> toNumber(const Word& word) {
    const std::string& t = word.text;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole word must be used up: "12mm" stops at the m and fails. from_chars also reads "inf"
    // and "nan", hence the isfinite test.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    if (v > 1e6 || v < -1e6) return std::nullopt;
    return v;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Folds A to Z alone, so the bytes of multi-byte UTF-8 letters stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool isText(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
        auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\r') return false;
            ++i;
            continue;
        }
        // The lead byte gives the length: 0xD0 >> 5 is 6, so two bytes. A stray continuation byte
        // gives 0. The length test keeps the loop below inside the line.
        size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > line.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

std::optional<HAlign> horizontal(std::string_view word) {
    std::string w = lower(word);
    if (w == "left") return HAlign::Left;
    if (w == "center") return HAlign::Center;
    if (w == "right") return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> vertical(std::string_view word) {
    std::string w = lower(word);
    if (w == "top") return VAlign::Top;
    if (w == "middle") return VAlign::Middle;
    if (w == "bottom") return VAlign::Bottom;
    return std::nullopt;
}

std::optional<Borders> borders(std::string_view word) {
    std::string w = lower(word);
    // Whole words go first, since "all" would fail at its "a" in the letter loop. "lb" sets left
    // and bottom; a repeated letter changes nothing.
    if (w == "all") return Borders{true, true, true, true};
    Borders b;
    if (w == "none") return b;
    if (w.empty()) return std::nullopt;
    for (char c : w) {
        if (c == 'l')
            b.left = true;
        else if (c == 't')
            b.top = true;
        else if (c == 'r')
            b.right = true;
        else if (c == 'b')
            b.bottom = true;
        else
            return std::nullopt;
    }
    return b;
}

}  // namespace plat::printing::frf
