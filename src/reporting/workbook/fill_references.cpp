/*
 * Rewrites the cell references inside A1 formula text in a single pass, without a parse tree:
 * moveA1 copies whatever it does not take for a reference as it stands. At each position
 * readReference decides whether a whole reference begins there, while columnOfLetters and
 * numtoexel turn letters into numbers and back. A row is shifted first and then passed through the
 * caller's row map. firstReferenceColumn uses the same reader but stops at its first hit.
 */
#include "reporting/workbook/fill_references.h"

#include <cctype>
#include <string_view>

#include "reporting/workbook/formula_language.h"

namespace plat::reporting::workbook {

namespace {

bool isNameChar(char c) {
    auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as name characters, so a name in national letters is not split and
    // no reference is found inside it.
    return std::isalnum(u) || c == '_' || c == '.' || u >= 0x80;
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

struct Reference {
    bool columnAbsolute = false;
    int column = 0;
    bool rowAbsolute = false;
    int row = 0;
    size_t end = 0;
};

// A cell reference ($A$1, B7, AA$10) that starts at `pos`.
bool readReference(std::string_view text, size_t pos, Reference& ref) {
    // Without this test a scan that moves on by one character would find A10 inside AA10, or A$1
    // inside $A$1.
    if (pos > 0 && (isNameChar(text[pos - 1]) || text[pos - 1] == '$')) return false;
    size_t p = pos;
    if (p < text.size() && text[p] == '$') {
        ref.columnAbsolute = true;
        ++p;
    }
    // Up to four letters are read so that a fourth one shows: with it the word is a name, not a
    // column.
    size_t lettersAt = p;
    while (p < text.size() && isLetter(text[p]) && p - lettersAt < 4) ++p;
    size_t letters = p - lettersAt;
    if (letters == 0 || letters > 3) return false;
    if (p < text.size() && text[p] == '$') {
        ref.rowAbsolute = true;
        ++p;
    }
    size_t digitsAt = p;
    long row = 0;
    // Eight digits at most keep the row within int; a ninth stays unread and, being a name
    // character, fails the test on what follows.
    while (p < text.size() && isDigit(text[p]) && p - digitsAt < 8)
        row = row * 10 + (text[p++] - '0');
    if (p == digitsAt || row == 0) return false;
    // LOG10( is a function and AB1! a sheet name, though both begin like a cell.
    if (p < text.size() && (isNameChar(text[p]) || text[p] == '(' || text[p] == '!')) return false;
    std::string upper;
    for (size_t i = lettersAt; i < lettersAt + letters; ++i)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    ref.column = columnOfLetters(upper);
    ref.row = static_cast<int>(row);
    ref.end = p;
    return true;
}

}  // namespace

int columnOfLetters(const std::string& letters) {
    int n = 0;
    for (char c : letters) {
        if (c < 'A' || c > 'Z') return 0;
        // Base 26 without a zero digit: BA is 2 * 26 + 1 = 53.
        n = n * 26 + (c - 'A' + 1);
    }
    return n;
}

std::string moveA1(const std::string& formula, int rowShift, int columnShift,
                   const std::function<int(int)>& rowOf) {
    std::string out;
    out.reserve(formula.size() + 4);
    const std::string_view text = formula;
    bool otherSheet = false;
    // The loop has no step of its own: each branch must advance pos, or it would never end.
    for (size_t pos = 0; pos < text.size();) {
        char c = text[pos];
        if (c == '"') {
            size_t close = text.find('"', pos + 1);
            size_t end = close == std::string_view::npos ? text.size() : close + 1;
            out.append(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (c == '\'') {  // a quoted sheet name: what follows its "!" is another sheet's
            size_t close = text.find('\'', pos + 1);
            size_t end = close == std::string_view::npos ? text.size() : close + 1;
            out.append(text.substr(pos, end - pos));
            pos = end;
            otherSheet = pos < text.size() && text[pos] == '!';
            continue;
        }
        if (c == '!') {
            otherSheet = true;
            out += c;
            ++pos;
            continue;
        }
        // A new Reference is needed on each pass, because readReference may set its flags before
        // it fails.
        Reference ref;
        if (!otherSheet && readReference(text, pos, ref)) {
            int column = ref.columnAbsolute ? ref.column : ref.column + columnShift;
            int row = ref.rowAbsolute ? ref.row : ref.row + rowShift;
            // The map applies to absolute rows too, since inserted rows move the cell they name.
            // With a shift of 2 and a map that adds 3, A5 becomes A10 and $A$5 becomes $A$8.
            if (rowOf) row = rowOf(row);
            if (ref.columnAbsolute) out += '$';
            out += numtoexel(column);
            if (ref.rowAbsolute) out += '$';
            out += std::to_string(row);
            pos = ref.end;
            continue;
        }
        if (isNameChar(c) || c == '$') {
            size_t end = pos + 1;
            while (end < text.size() && isNameChar(text[end])) ++end;
            out.append(text.substr(pos, end - pos));
            pos = end;
            // a sheet name without quotes: Sheet2!A1
            otherSheet = end < text.size() && text[end] == '!';
            if (otherSheet) {
                out += '!';
                ++pos;
            }
            continue;
        }
        // A reference after a ":" belongs to the same sheet as the one before it.
        if (c != ':') otherSheet = false;
        out += c;
        ++pos;
    }
    return out;
}

int firstReferenceColumn(const std::string& formula) {
    const std::string_view text = formula;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '"') {
            size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) return 0;
            pos = close;
            continue;
        }
        Reference ref;
        if (readReference(text, pos, ref)) return ref.column;
    }
    return 0;
}

}  // namespace plat::reporting::workbook
