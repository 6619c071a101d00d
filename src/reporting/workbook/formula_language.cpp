/*
 * Turns the template notation for formulas into sheet formulas by text replacement and scanning.
 * f_trans puts cell references in place of column names, in the order NameTable keeps them, and
 * r1c1ToA1 rewrites relative row and column notation for one target cell. is_r1c1 tells whether a
 * formula is marked for that rewriting and removes the marker, so it belongs before r1c1ToA1.
 * numtoexel supplies the column letters to both. stf_id stands apart and maps total function names
 * to codes.
 */
#include "reporting/workbook/formula_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting::workbook {

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        // Going on behind the inserted text keeps a replacement that contains `what` from being
        // replaced without end.
        pos += with.size();
    }
}

bool isNameChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '.' || u >= 0x80;
}

// A signed or bracketed number of an R1C1 part: "[−2]" relative, "5" absolute.
struct R1C1Part {
    bool present = false;
    bool relative = true;  // "R" alone, or "R[n]"
    int value = 0;
};

// Reads "R", "R[n]" or "Rn" (letter given) at `pos`; moves `pos` past it.
bool readPart(std::string_view text, size_t& pos, char letter, R1C1Part& part) {
    if (pos >= text.size() || std::toupper(static_cast<unsigned char>(text[pos])) != letter)
        return false;
    // Works on a copy of the position, so `pos` stays where it was when the part turns out
    // malformed; `part` may be changed by then and counts only after a true result.
    size_t p = pos + 1;
    part = {true, true, 0};
    if (p < text.size() && text[p] == '[') {
        size_t close = text.find(']', p);
        if (close == std::string_view::npos) return false;
        std::string inner(text.substr(p + 1, close - p - 1));
        if (inner.empty()) return false;
        // stoi stops at the first character it cannot use and throws on no number or one out of
        // range. The count of characters used rejects the rest, such as [2x].
        size_t used = 0;
        try {
            part.value = std::stoi(inner, &used);
        } catch (...) {
            return false;
        }
        if (used != inner.size()) return false;
        p = close + 1;
    } else if (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
        int v = 0;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])))
            v = v * 10 + (text[p++] - '0');
        part.relative = false;
        part.value = v;
    }
    pos = p;
    return true;
}

}  // namespace

std::string numtoexel(int column) {
    std::string letters;
    // A column below 1 is treated as 1 and gives A. The n - 1 is there because letters have no
    // zero digit: 28 gives B from 27 % 26 = 1, then 27 / 26 = 1 gives A, so AB.
    for (int n = std::max(column, 1); n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// Unnamed columns are left out, but the others keep the number of their place in the report.
// Length is counted in characters, not bytes. The sort is stable, so of two columns with the same
// name the one further left comes first, and f_trans replaces the name by that one.
NameTable::NameTable(const std::vector<std::string>& columnNames) {
    for (size_t i = 0; i < columnNames.size(); ++i)
        if (!columnNames[i].empty()) entries_.emplace_back(columnNames[i], static_cast<int>(i) + 1);
    std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        size_t la = values::charCount(a.first), lb = values::charCount(b.first);
        if (la != lb) return la > lb;
        return values::compareText(a.first, b.first) > 0;
    });
}

std::string f_trans(const std::string& formula, const NameTable& names, int firstDataRow, int row,
                    int sumRow) {
    std::string text = formula;
    // Relies on the order of the entries: with Sum before SumTax, the longer name would be broken
    // up by the shorter one.
    for (const auto& [name, column] : names.entries()) {
        if (text.find(name) == std::string::npos) continue;
        const std::string letters = numtoexel(column);
        if (text.find(name + "#") != std::string::npos)
            for (int n = 1; n <= 9; ++n)
                replaceAll(text, name + "#" + std::to_string(n),
                           letters + "$" + std::to_string(firstDataRow - n));
        // The forms with a suffix go before the bare name, which would otherwise take the name
        // away and leave the suffix behind. For a name in column 2 with first data row 5, row 7
        // and sum row 20: name#1 gives B$4, name@ B$5, name? B$20 and the bare name B7.
        replaceAll(text, name + "@", letters + "$" + std::to_string(firstDataRow));
        replaceAll(text, name + "?", letters + "$" + std::to_string(sumRow));
        replaceAll(text, name, letters + std::to_string(row));
    }
    return text;
}

// Changes its argument: "= R:R[-1]C" comes back as "=R[-1]C". A caller that needs the marked text
// must keep a copy.
bool is_r1c1(std::string& formula) {
    bool found = false;
    for (size_t pos = 0; pos + 3 <= formula.size();) {
        if (formula[pos] == ' ' && (formula[pos + 1] == 'R' || formula[pos + 1] == 'r') &&
            formula[pos + 2] == ':') {
            // `pos` stays in place, because the text after the marker has moved up to it and may
            // begin with another marker.
            formula.erase(pos, 3);
            found = true;
        } else {
            ++pos;
        }
    }
    return found;
}

// Relative parts are counted from the given cell and absolute ones get a dollar. For row 6, column
// 2, R[-1]C gives B5 and R2C3 gives $C$2.
std::string r1c1ToA1(const std::string& formula, int row, int column) {
    std::string out;
    out.reserve(formula.size() + 8);
    const std::string_view text = formula;
    size_t pos = 0;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '"' || c == '\'') {
            size_t close = text.find(c, pos + 1);
            size_t end = close == std::string_view::npos ? text.size() : close + 1;
            out.append(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (!isNameChar(c)) {
            out += c;
            ++pos;
            continue;
        }
        bool atStart = pos == 0 || !isNameChar(text[pos - 1]);
        size_t p = pos;
        R1C1Part r, col;
        bool hasRow = atStart && readPart(text, p, 'R', r);
        bool hasCol = atStart && readPart(text, p, 'C', col);
        // A part must end where the word ends. ROUND begins with a readable R, but the O after it
        // shows a longer name; a bracket right after the letters marks a function call.
        bool ends = p >= text.size() || (!isNameChar(text[p]) && text[p] != '(' && text[p] != '[');
        if ((hasRow || hasCol) && ends) {
            // A lone row or column stands for a whole row or column only inside
            // a range; alone in a formula it means the cell where it crosses the
            // formula's own column or row, as the sheet computes it.
            bool inRange = (p < text.size() && text[p] == ':') || (pos > 0 && text[pos - 1] == ':');
            auto rowText = [&] {
                int n = r.relative ? row + r.value : r.value;
                return (r.relative ? "" : "$") + std::to_string(n);
            };
            auto colText = [&] {
                int n = col.relative ? column + col.value : col.value;
                return (col.relative ? "" : "$") + numtoexel(n);
            };
            // The column goes first, as A1 notation has it. For row 6, column 2, a lone R2 gives
            // B$2 and a lone C[1] gives C6, while R2:R4 gives $2:$4.
            if (hasRow && hasCol)
                out += colText() + rowText();
            else if (hasRow)
                out += inRange ? rowText() : numtoexel(column) + rowText();
            else
                out += inRange ? colText() : colText() + std::to_string(row);
            pos = p;
            continue;
        }
        // Any other name goes over whole.
        size_t end = pos;
        while (end < text.size() && isNameChar(text[end])) ++end;
        out.append(text.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

// The "_NoSubt" mark is looked for in exactly this case, and the name left after its removal keeps
// its own case. Other names are compared in upper case.
std::string stf_id(const std::string& function) {
    static const std::string kNoSubt = "_NoSubt";
    if (function.find(kNoSubt) != std::string::npos) {
        std::string name = function;
        replaceAll(name, kNoSubt, "");
        return name;
    }
    struct Entry {
        const char* name;
        int code;
    };
    static const std::array<Entry, 22> kNames{{
        {"СРЗНАЧ", 1},   {"AVERAGE", 1}, {"СЧЁТ", 2},        {"COUNT", 2}, {"СЧЁТЗ", 3},
        {"COUNTA", 3},   {"МАКС", 4},    {"MAX", 4},         {"МИН", 5},   {"MIN", 5},
        {"ПРОИЗВЕД", 6}, {"PRODUCT", 6}, {"СТАНДОТКЛОН", 7}, {"STDEV", 7}, {"СТАНДОТКЛОНП", 8},
        {"STDEVP", 8},   {"СУММ", 9},    {"SUM", 9},         {"ДИСП", 10}, {"VAR", 10},
        {"ДИСПР", 11},   {"VARP", 11},
    }};
    const std::string upper = values::toUpper(function);
    // A name that matches no entry, an empty one included, gets the code of SUM.
    int code = 9;
    size_t best = 0;
    for (const auto& e : kNames) {
        std::string_view name = e.name;
        // Entries match as beginnings, so the longest one has to win: STDEVP also begins with
        // STDEV, which alone would give 7 instead of 8. This makes the result independent of the
        // order of the table.
        if (upper.compare(0, name.size(), name) == 0 && name.size() > best) {
            best = name.size();
            code = e.code;
        }
    }
    return std::to_string(code);
}

}  // namespace plat::reporting::workbook
