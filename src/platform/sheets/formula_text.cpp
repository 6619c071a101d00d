/*
 * Translates formulas between Excel's notation and the office's, and turns a formula into a
 * pattern that does not depend on its row. There is no syntax tree: each walk goes from left to
 * right with one index, which the helpers move past what they read. Quoted texts and error
 * literals are taken whole, so separators inside them stay as they are. The two converters also
 * keep a stack of open brackets, because the innermost one decides what some separators mean.
 */
#include "platform/sheets/formula_text.h"

#include <cctype>
#include <vector>

namespace plat::sheets {
namespace {

// Bytes from 0x80 up count, so names in UTF-8 stay in one piece. The dot and "$" count too: "$A$1"
// is one word, and so is "Data.A1", which officeToExcel() must split itself.
bool wordChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '.' || c == '$' || u >= 0x80;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

/// A sheet name as the office writes it: quoted when it is not a plain word.
std::string officeSheet(std::string_view name) {
    // Plain words are quoted as well: Data gives $'Data'. with the dot that stands for Excel's
    // "!". A quote inside the name is doubled.
    std::string r = "$'";
    for (char c : name) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'.";
}

std::string excelSheet(std::string_view name) {
    // Data gives Data! but 2024, which starts with a digit, gives '2024'!.
    bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (plain) return std::string(name) + "!";
    std::string r = "'";
    for (char c : name) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'!";
}

/// Reads a quoted text or sheet name at `i` (the opening quote); `i` ends
/// past the closing one.  The inner text has doubled quotes made single.
std::string quoted(std::string_view s, size_t& i) {
    char q = s[i++];
    std::string inner;
    while (i < s.size()) {
        if (s[i] == q) {
            // Two quotes in a row are one quote of the text, not its end: 'it''s' reads as it's.
            // Without a closing quote the rest of the formula is taken.
            if (i + 1 < s.size() && s[i + 1] == q) {
                inner += q;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        inner += s[i++];
    }
    return inner;
}

// Calls quoted() only to find the end and copies the source text itself, so doubled quotes stay
// doubled.
std::string copyQuoted(std::string_view s, size_t& i) {
    size_t start = i;
    quoted(s, i);
    return std::string(s.substr(start, i - start));
}

/// An error literal such as #N/A, #DIV/0! or #NAME?.
std::string errorLiteral(std::string_view s, size_t& i) {
    // Steps over the "#" at once, so a lone one still moves the index.
    size_t start = i++;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '/')) ++i;
    if (i < s.size() && (s[i] == '!' || s[i] == '?')) ++i;
    return std::string(s.substr(start, i - start));
}

std::string functionName(std::string word, const FunctionNames& rename) {
    std::string name = upper(word);
    // Compared after the change to upper case, so "_xlfn._xlws.sort" becomes SORT. Without a
    // rename function that name is the result.
    for (std::string_view prefix : {"_XLFN._XLWS.", "_XLFN.", "_XLWS."})
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return rename ? rename(name) : name;
}

// What the innermost open bracket is: a function's arguments, a plain group or an array in braces.
// In Excel's notation a comma separates arguments in the first, joins references in the second and
// separates columns in the third.
enum class Level { Call, Paren, Array };

size_t skipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

}  // namespace

// Judges the shape alone: up to three letters, up to seven digits, each part with an optional "$".
// A whole column "A" and a whole row "12" pass, and so do a plain number and the name LOG10, so
// callers also look at the characters around the word.
bool isReferenceWord(std::string_view w) {
    size_t i = 0;
    if (i < w.size() && w[i] == '$') ++i;
    size_t letters = i;
    while (i < w.size() && std::isalpha(static_cast<unsigned char>(w[i]))) ++i;
    letters = i - letters;
    if (letters > 3) return false;
    if (i == w.size()) return letters > 0;  // a whole column
    if (w[i] == '$') ++i;
    size_t digits = i;
    while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
    digits = i - digits;
    return i == w.size() && digits > 0 && digits <= 7;
}

// Writes relative rows as distances from `row`, so a formula copied down a column gives one
// pattern: "=A5*2" in row 5 and "=A6*2" in row 6 both give "=AR[0]*2". The result is empty for a
// text that is no formula and for one with whole rows.
std::string rowPattern(std::string_view f, int row) {
    if (f.empty() || f[0] != '=') return {};
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '"') {
            out += copyQuoted(f, i);
        } else if (c == '#') {
            out += errorLiteral(f, i);
        } else if (c == '\'') {
            out += copyQuoted(f, i);
        } else if (wordChar(c)) {
            size_t start = i;
            while (i < f.size() && wordChar(f[i])) ++i;
            std::string_view word = f.substr(start, i - start);
            // The bracket tells the function LOG10( from a cell in column LOG.
            bool call = i < f.size() && f[i] == '(';
            // Bare digits are a row only beside a colon, as in "5:7"; elsewhere they are a number
            // and are copied.
            bool nextToColon = (start > 0 && f[start - 1] == ':') || (i < f.size() && f[i] == ':');
            size_t digits = word.find_first_of("0123456789");
            bool letters = digits != 0 && digits != std::string_view::npos &&
                           std::isalpha(static_cast<unsigned char>(word[word[0] == '$' ? 1 : 0]));
            if (!call && isReferenceWord(word) && letters) {
                // A cell: its column stays, a relative row counts from here.
                bool absolute = word[digits - 1] == '$';
                // This part includes the "$" before the row, so "A$1" comes out unchanged.
                out.append(word.substr(0, digits));
                int r = std::atoi(std::string(word.substr(digits)).c_str());
                out += absolute ? std::to_string(r) : "R[" + std::to_string(r - row) + "]";
            } else if (!call && nextToColon && isReferenceWord(word) &&
                       digits != std::string_view::npos && !letters) {
                return {};  // whole rows
            } else {
                out.append(word);
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Rewrites sheet prefixes, function names and separators and copies the rest: "=SUM(A1,Data!B2)"
// becomes "=SUM(A1;$'Data'.B2)".
std::string excelToOffice(std::string_view f, const FunctionNames& rename) {
    if (f.empty() || f[0] != '=') return std::string(f);
    std::string out = "=";
    std::vector<Level> levels;
    // Whether the part just written can end a reference; only then may a blank after it be an
    // operator.
    bool lastWasReference = false;
    size_t i = 1;
    while (i < f.size()) {
        char c = f[i];
        if (c == '"') {
            out += copyQuoted(f, i);
            lastWasReference = false;
        } else if (c == '#') {
            out += errorLiteral(f, i);
            lastWasReference = false;
        } else if (c == '\'') {
            // 'Sheet name'!A1
            std::string sheet = quoted(f, i);
            // The "!" is dropped because officeSheet() ends the name with a dot.
            if (i < f.size() && f[i] == '!') ++i;
            out += officeSheet(sheet);
            lastWasReference = false;
            continue;
        } else if (wordChar(c)) {
            size_t start = i;
            while (i < f.size() && wordChar(f[i])) ++i;
            std::string word(f.substr(start, i - start));
            if (i < f.size() && f[i] == '!') {
                ++i;
                out += officeSheet(word);
                lastWasReference = false;
                continue;
            }
            // Asked before the reference test, since a function's name may have the shape of a
            // cell.
            if (i < f.size() && f[i] == '(') {
                out += functionName(word, rename);
                out += '(';
                levels.push_back(Level::Call);
                ++i;
                lastWasReference = false;
                continue;
            }
            out += word;
            lastWasReference = isReferenceWord(word);
        } else if (c == '(') {
            levels.push_back(Level::Paren);
            out += c;
            ++i;
            lastWasReference = false;
        } else if (c == '{') {
            levels.push_back(Level::Array);
            out += c;
            ++i;
        } else if (c == ')' || c == '}') {
            if (!levels.empty()) levels.pop_back();
            out += c;
            ++i;
            // A group in brackets may itself be a reference, so a blank after it can still mean an
            // intersection.
            lastWasReference = c == ')';
        } else if (c == ',') {
            // Outside all brackets a comma joins references, as in a plain group.
            // "=SUM((A1,B1),C1)" gives "=SUM((A1~B1);C1)".
            Level l = levels.empty() ? Level::Paren : levels.back();
            out += l == Level::Paren ? '~' : ';';
            ++i;
            lastWasReference = false;
        } else if (c == ';') {
            // Separates the rows of an array: {1,2;3,4} becomes {1;2|3;4}.
            out += !levels.empty() && levels.back() == Level::Array ? '|' : ';';
            ++i;
        } else if (c == ' ') {
            // A blank between two references is Excel's intersection.
            size_t next = skipBlanks(f, i);
            bool intersection = false;
            // Looks at what follows the blanks: "=A1:B5 B2" becomes "=A1:B5!B2", while in "=A1 +
            // B2" the blanks are mere spacing and are copied. A word before "!" is a sheet and
            // counts as a reference; one before "(" does not.
            if (lastWasReference && next < f.size()) {
                if (f[next] == '$' || f[next] == '\'') {
                    intersection = true;
                } else if (wordChar(f[next])) {
                    size_t e = next;
                    while (e < f.size() && wordChar(f[e])) ++e;
                    intersection = (e < f.size() && f[e] == '!') ||
                                   (isReferenceWord(f.substr(next, e - next)) &&
                                    (e >= f.size() || f[e] != '('));
                }
            }
            if (intersection) {
                out += '!';
                i = next;
                lastWasReference = false;
            } else {
                out.append(f.substr(i, next - i));
                i = next;
            }
        } else {
            out += c;
            ++i;
            lastWasReference = false;
        }
    }
    return out;
}

// The way back: "=SUM($'Data'.A1:$'Data'.B2;3)" becomes "=SUM(Data!A1:B2,3)".
std::string officeToExcel(std::string_view f, const FunctionNames& rename) {
    if (f.empty() || f[0] != '=') return std::string(f);
    std::string out = "=";
    std::vector<Level> levels;
    std::string lastSheet;  // the sheet of the reference just written
    size_t i = 1;
    // Moves `j` and sets `sheet` only when it finds a prefix. Otherwise the caller reads the same
    // text again as an ordinary word.
    auto sheetPrefix = [&](size_t& j, std::string& sheet) {
        // $'Name'. or $Name. or Name. ; false when the text there is none.
        size_t k = j;
        if (k < f.size() && f[k] == '$') ++k;
        if (k < f.size() && f[k] == '\'') {
            std::string name = quoted(f, k);
            if (k < f.size() && f[k] == '.') {
                sheet = name;
                j = k + 1;
                return true;
            }
            return false;
        }
        // A name without quotes cannot start with a digit here, which keeps 1.5 a number.
        if (k >= f.size() || std::isdigit(static_cast<unsigned char>(f[k]))) return false;
        size_t e = k;
        while (e < f.size() && wordChar(f[e]) && f[e] != '.') ++e;
        if (e > k && e < f.size() && f[e] == '.') {
            size_t r = e + 1;
            while (r < f.size() && wordChar(f[r])) ++r;
            // A dot also occurs in function names. In T.INV( the part after it has the shape of a
            // column, and only the bracket shows that T is no sheet.
            if (r > e + 1 && isReferenceWord(f.substr(e + 1, r - e - 1)) &&
                (r >= f.size() || f[r] != '(')) {
                sheet = std::string(f.substr(k, e - k));
                j = e + 1;
                return true;
            }
        }
        return false;
    };
    while (i < f.size()) {
        char c = f[i];
        // Set by sheetPrefix(), which must be asked before the branch for plain words: that one
        // would take "Data.A1" whole, dot included.
        std::string sheet;
        if (c == '"') {
            out += copyQuoted(f, i);
            lastSheet.clear();
        } else if (c == '#') {
            out += errorLiteral(f, i);
        } else if ((c == '$' || c == '\'' || wordChar(c)) && sheetPrefix(i, sheet)) {
            // A range "Sheet.A1:Sheet.B2" on one sheet names it once.
            bool secondEnd = !out.empty() && out.back() == ':' && sheet == lastSheet;
            if (!secondEnd) out += excelSheet(sheet);
            lastSheet = sheet;
        } else if (wordChar(c)) {
            size_t start = i;
            while (i < f.size() && wordChar(f[i])) ++i;
            std::string word(f.substr(start, i - start));
            if (i < f.size() && f[i] == '(') {
                out += functionName(word, rename);
                out += '(';
                levels.push_back(Level::Call);
                ++i;
            } else {
                out += word;
            }
            if (!isReferenceWord(word)) lastSheet.clear();
        } else if (c == '(' || c == '{') {
            levels.push_back(c == '(' ? Level::Paren : Level::Array);
            out += c;
            ++i;
        } else if (c == ')' || c == '}') {
            if (!levels.empty()) levels.pop_back();
            out += c;
            ++i;
        } else if (c == ';') {
            // Right inside an array too, where the office's ";" separates columns and "|" rows:
            // {1;2|3;4} gives {1,2;3,4}.
            out += ',';
            ++i;
        } else if (c == '|' && !levels.empty() && levels.back() == Level::Array) {
            out += ';';
            ++i;
        } else if (c == '~') {
            out += ',';
            ++i;
        } else if (c == '!') {
            // The office's intersection sign goes back to Excel's blank.
            out += ' ';
            ++i;
        } else {
            // A colon keeps the sheet's name, as the second end of the range is compared with it.
            if (c != ':') lastSheet.clear();
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace plat::sheets
