// Number functions and the conversions between numbers and texts.

#include <algorithm>

#include "platform/expr/builtins.h"
#include "platform/expr/messages.h"

namespace plat::expr::builtins {
namespace {

using values::Decimal;
using values::Type;
using values::Value;

// STR(n, width, decimals): right-aligned in `width`; decimals give way first,
// then the text becomes stars, as wide as asked.
Value str(const Args& a) {
    int width = a.size() > 1 ? a.integer(1) : 10;
    int places = a.size() > 2 ? a.integer(2) : 0;
    if (width < 1 || width > 255) a.fail(msg::kArgValue);
    // Unlike a bad width, a bad number of decimals is brought into range without an error.
    places = std::clamp(places, 0, Decimal::kMaxScale);
    const Decimal& n = a.number(0);
    // At least one place is kept for a digit before the point. STR(12.5, 4, 2) tries "12.50",
    // which is 5 long, then "12.5", which fits; STR(12345, 3) never fits and gives "***".
    for (int p = std::min(places, width - 1); p >= 0; --p) {
        std::string s = n.toFixed(p);
        // A small negative number can come out as "-0.00"; it is written as plain zero so that no
        // sign shows or takes up width.
        if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s = Decimal(0).toFixed(p);
        if (static_cast<int>(s.size()) <= width) return std::string(width - s.size(), ' ') + s;
    }
    return std::string(width, '*');
}

// VAL: the number at the start of the text; 0 when there is none.
Value val(const Args& a) {
    std::string_view s = a.text(0);
    size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return Decimal(0);
    size_t start = i;
    if (s[i] == '-' || s[i] == '+') ++i;
    size_t digits = 0, decimals = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    // `end` marks where the accepted number stops. For "12.50abc" it moves from 2 to 5, and
    // "12.50" is parsed.
    size_t end = i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            // Decimals beyond what a number holds are cut, as a field would.
            if (++decimals <= static_cast<size_t>(Decimal::kMaxScale)) end = i;
        }
        if (decimals == 0) end = i;
    }
    // Reached by "abc", "-" or "."; ".5" goes on, as it has a decimal.
    if (digits == 0 && decimals == 0) return Decimal(0);
    auto n = Decimal::parse(s.substr(start, end - start));
    // The scan let through only a sign, digits and a point, so a refusal is reported as overflow.
    if (!n) a.fail(msg::kOverflow);
    return *n;
}

// Red goes into the lowest byte: RGB(255, 128, 0) is 255 + 128 * 256 = 33023. The largest result,
// 16777215, has the 8 digits its shape declares.
Value rgb(const Args& a) {
    int64_t colour = 0;
    for (size_t i = 0; i < 3; ++i) {
        int c = a.integer(i);
        if (c < 0 || c > 255) a.fail(msg::kArgValue);
        colour += static_cast<int64_t>(c) << (8 * i);
    }
    return Value(colour);
}

}  // namespace

void addNumbers(FunctionLibrary& lib) {
    define(
        lib, "ABS", 1, 1, [](const Args& a) { return Value(a.number(0).abs()); }, likeArg(0));
    define(
        lib, "INT", 1, 1, [](const Args& a) { return Value(a.number(0).truncated(0)); },
        always(Type::Number));
    // Negative places round to the left of the point, down to -36.
    define(
        lib, "ROUND", 2, 2,
        [](const Args& a) {
            int places = a.integer(1);
            if (places > Decimal::kMaxScale || places < -36) a.fail(msg::kArgValue);
            return Value(a.number(0).rounded(places));
        },
        always(Type::Number));
    define(
        lib, "MOD", 2, 2, [](const Args& a) { return Value(a.number(0).modulo(a.number(1))); },
        always(Type::Number));
    define(lib, "RGB", 3, 3, rgb, always(Type::Number, 8));
    // Without a width argument the shape is 10, as in `str`; a width that isn't constant gives 0,
    // not known.
    define(lib, "STR", 1, 3, str, [](const ShapeArgs& a) {
        return fixed(Type::Text, a.shapes.size() > 1 ? constantInt(a, 1, 0) : 10);
    });
    define(lib, "VAL", 1, 1, val, always(Type::Number));
}

}  // namespace plat::expr::builtins
