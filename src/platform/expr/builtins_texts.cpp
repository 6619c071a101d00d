// Text functions.  Lengths and positions count characters, not bytes.

#include <algorithm>

#include "platform/expr/builtins.h"
#include "platform/expr/messages.h"
#include "platform/expr/operators.h"
#include "platform/values/codepage.h"

namespace plat::expr::builtins {
namespace {

using values::Type;
using values::Value;

// Registers the text functions and holds the helpers they share. Texts are searched and joined as
// bytes, while lengths, cuts and positions given to the caller go through the character helpers of
// the values code, so a letter of several bytes counts once. Functions that can make a text grow
// check its size through checkTextSize, and count turns a numeric argument into a size after
// refusing negatives. The shape rules beside the bodies foretell the result's width from constant
// arguments, with 0 for a width not known.
std::string_view trimLeft(std::string_view s) {
    size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string_view() : s.substr(i);
}

// Only blanks are cut; tabs and line ends stay. The result is a view into the argument, not a
// copy.
std::string_view trimRight(std::string_view s) {
    size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string_view() : s.substr(0, i + 1);
}

// A count argument: negative counts are refused, huge ones stop at the size check.
size_t count(const Args& a, size_t i) {
    int n = a.integer(i);
    if (n < 0) a.fail(msg::kArgValue);
    return static_cast<size_t>(n);
}

std::string repeat(const Args& a, std::string_view unit, size_t times) {
    // Checked before reserving, so an oversized result is refused before memory is taken for it.
    checkTextSize(unit.size() * times, a.position());
    std::string out;
    out.reserve(unit.size() * times);
    for (size_t k = 0; k < times; ++k) out.append(unit);
    return out;
}

// PADL, PADR and PADC: `side` -1 pads on the left, 1 on the right, 0 both.
Value pad(const Args& a, int side) {
    // Going through display lets numbers and other types be padded: PADL(7, 3, "0") gives "007".
    std::string text = display(a[0]);
    size_t width = count(a, 1);
    std::string_view fill = a.size() > 2 ? values::substrChars(a.text(2), 0, 1) : " ";
    // An empty fill would add nothing and leave the text short of the width.
    if (fill.empty()) fill = " ";
    size_t have = values::charCount(text);
    // A text that is too long keeps its first characters whichever side is padded.
    if (have >= width) return std::string(values::substrChars(text, 0, width));
    size_t missing = width - have;
    // With an odd number missing, PADC puts the extra one on the right: 3 missing makes 1 left and
    // 2 right.
    size_t left = side < 0 ? missing : (side > 0 ? 0 : missing / 2);
    std::string out = repeat(a, fill, left);
    out.append(text).append(repeat(a, fill, missing - left));
    return out;
}

Shape padShape(const ShapeArgs& a) {
    return fixed(Type::Text, constantInt(a, 1, 0));
}

// Position (1-based, in characters) of occurrence `nth` of `needle`; 0 if none.
size_t findNth(std::string_view needle, std::string_view hay, size_t nth) {
    if (needle.empty()) return 0;
    size_t at = 0;
    // `at` moves one byte past each find, so occurrences may overlap: the second "aa" in "aaaa" is
    // at 2. It also ends one past the match, hence at - 1 below. `nth` must be at least 1, or that
    // subtraction would wrap.
    for (size_t k = 0; k < nth; ++k, ++at) {
        at = hay.find(needle, at);
        if (at == std::string_view::npos) return 0;
    }
    return values::charCount(hay.substr(0, at - 1)) + 1;
}

Value strtran(const Args& a) {
    const std::string& s = a.text(0);
    const std::string& what = a.text(1);
    std::string with = a.size() > 2 ? a.text(2) : std::string();
    size_t first = a.size() > 3 ? count(a, 3) : 1;
    // The default is more than the number of occurrences the text can hold, so all are replaced.
    size_t limit = a.size() > 4 ? count(a, 4) : s.size() + 1;
    // An empty search text would be found without moving forward, and the loop would not end.
    if (what.empty()) return s;
    std::string out;
    size_t from = 0, seen = 0, done = 0;
    for (size_t at; (at = s.find(what, from)) != std::string::npos; from = at + what.size()) {
        ++seen;
        out.append(s, from, at - from);
        // `first` counts occurrences found, `limit` those replaced: STRTRAN("a-b-c-d", "-", "+",
        // 2, 1) keeps the first dash, replaces the second and keeps the third, giving "a-b+c-d".
        if (seen >= first && done < limit) {
            out.append(with), ++done;
        } else {
            out.append(what);
        }
        checkTextSize(out.size(), a.position());
    }
    out.append(s, from);
    return out;
}

}  // namespace

void addTexts(FunctionLibrary& lib) {
    define(
        lib, "UPPER", 1, 1, [](const Args& a) { return Value(values::toUpper(a.text(0))); },
        likeArg(0));
    define(
        lib, "LOWER", 1, 1, [](const Args& a) { return Value(values::toLower(a.text(0))); },
        likeArg(0));
    define(
        lib, "ALLTRIM", 1, 1, [](const Args& a) { return Value(trimRight(trimLeft(a.text(0)))); },
        likeArg(0));
    define(
        lib, "LTRIM", 1, 1, [](const Args& a) { return Value(trimLeft(a.text(0))); }, likeArg(0));
    for (const char* name : {"RTRIM", "TRIM"})
        define(
            lib, name, 1, 1, [](const Args& a) { return Value(trimRight(a.text(0))); }, likeArg(0));
    // A negative length counts as 0. If the length isn't constant, the shape takes the width of
    // the argument, which the result can't exceed.
    define(
        lib, "LEFT", 2, 2,
        [](const Args& a) {
            return Value(values::substrChars(a.text(0), 0, std::max(a.integer(1), 0)));
        },
        [](const ShapeArgs& a) { return fixed(Type::Text, constantInt(a, 1, a.shapes[0].width)); });
    define(
        lib, "RIGHT", 2, 2,
        [](const Args& a) {
            size_t have = values::charCount(a.text(0));
            // Limiting n to the text's length keeps have - n from wrapping below zero.
            size_t n = std::min<size_t>(have, std::max(a.integer(1), 0));
            return Value(values::substrChars(a.text(0), have - n, n));
        },
        [](const ShapeArgs& a) { return fixed(Type::Text, constantInt(a, 1, a.shapes[0].width)); });
    define(
        lib, "SUBSTR", 2, 3,
        [](const Args& a) {
            int start = a.integer(1);
            if (start < 1) a.fail(msg::kArgValue);
            // The byte size is never less than the number of characters, so it reaches the end of
            // the text.
            size_t n = a.size() > 2 ? count(a, 2) : a.text(0).size();
            return Value(values::substrChars(a.text(0), start - 1, n));
        },
        [](const ShapeArgs& a) {
            int start = constantInt(a, 1, 1);
            // A width of 10 and start 4 leave 7. An unknown width of 0 stays 0 through the lower
            // limit.
            int rest = std::max(a.shapes[0].width - start + 1, 0);
            return fixed(Type::Text, a.shapes.size() > 2 ? constantInt(a, 2, rest) : rest);
        });
    define(
        lib, "LEN", 1, 1,
        [](const Args& a) { return Value(static_cast<int64_t>(values::charCount(a.text(0)))); },
        always(Type::Number));
    define(
        lib, "AT", 2, 3,
        [](const Args& a) {
            size_t nth = a.size() > 2 ? count(a, 2) : 1;
            // `count` lets 0 through, and findNth can't work with it.
            if (nth < 1) a.fail(msg::kArgValue);
            return Value(static_cast<int64_t>(findNth(a.text(0), a.text(1), nth)));
        },
        always(Type::Number));
    define(
        lib, "OCCURS", 2, 2,
        [](const Args& a) {
            const std::string &what = a.text(0), &s = a.text(1);
            int64_t n = 0;
            // Unlike AT, this steps over the whole match, so "aa" occurs twice in "aaaa". An empty
            // text would match without end.
            if (!what.empty())
                for (size_t at = s.find(what); at != std::string::npos;
                     at = s.find(what, at + what.size()))
                    ++n;
            return Value(n);
        },
        always(Type::Number));
    define(
        lib, "PADL", 2, 3, [](const Args& a) { return pad(a, -1); }, padShape);
    define(
        lib, "PADR", 2, 3, [](const Args& a) { return pad(a, 1); }, padShape);
    define(
        lib, "PADC", 2, 3, [](const Args& a) { return pad(a, 0); }, padShape);
    define(
        lib, "SPACE", 1, 1, [](const Args& a) { return Value(repeat(a, " ", count(a, 0))); },
        [](const ShapeArgs& a) { return fixed(Type::Text, constantInt(a, 0, 0)); });
    // If either factor is not known, the product is 0, again not known.
    define(
        lib, "REPLICATE", 2, 2,
        [](const Args& a) { return Value(repeat(a, a.text(0), count(a, 1))); },
        [](const ShapeArgs& a) {
            return fixed(Type::Text, a.shapes[0].width * constantInt(a, 1, 0));
        });
    // No shape is given, as the result's length depends on how many matches the text holds.
    define(lib, "STRTRAN", 2, 5, strtran);
    // The code is a Windows-1251 byte, not a Unicode number: CHR(192) is the Cyrillic capital "А".
    define(
        lib, "CHR", 1, 1,
        [](const Args& a) {
            int code = a.integer(0);
            if (code < 0 || code > 255) a.fail(msg::kArgValue);
            return Value(values::decode(std::string(1, static_cast<char>(code)),
                                        values::CodePage::Windows1251));
        },
        always(Type::Text, 1));
    define(
        lib, "ASC", 1, 1,
        [](const Args& a) {
            std::string_view first = values::substrChars(a.text(0), 0, 1);
            if (first.empty()) return Value(0);
            values::EncodeResult e = values::encode(first, values::CodePage::Windows1251);
            // A character with no place in Windows-1251 is refused.
            if (!e.ok() || e.bytes.empty()) a.fail(msg::kArgValue);
            // Going through unsigned char keeps codes above 127 positive: 192, not -64.
            return Value(static_cast<int>(static_cast<unsigned char>(e.bytes[0])));
        },
        always(Type::Number));
}

}  // namespace plat::expr::builtins
