// TRANSFORM(value[, picture]): a value as text, shaped by a picture.
//
// The picture may begin with "@" and function letters up to a blank: "!"
// upper-cases, "Z" gives blanks for zero.  The mask that follows places a
// number's digits ("9" or "#", "." for the point, "," between groups, any
// other character as it stands) or a text's characters ("X", "9", "#", "A",
// "N" take one, "!" takes one upper-cased).  A number that does not fit shows
// stars.

#include "platform/expr/builtins.h"
#include "platform/values/codepage.h"

namespace plat::expr::builtins {
namespace {

using values::Type;
using values::Value;

bool isDigitSlot(char c) {
    return c == '9' || c == '#';
}

std::string number(const values::Decimal& n, std::string_view mask) {
    size_t point = mask.find('.');
    std::string_view whole = mask.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : mask.substr(point + 1);
    int places = 0;
    for (char c : fraction) places += isDigitSlot(c);
    std::string digits = n.abs().toFixed(places);
    size_t dot = digits.find('.');
    std::string intDigits = digits.substr(0, dot);
    std::string fracDigits = dot == std::string::npos ? "" : digits.substr(dot + 1);
    if (intDigits == "0") intDigits.clear();
    bool sign = n.isNegative() && digits.find_first_not_of("0.") != std::string::npos;

    std::string left(whole.size(), ' ');
    size_t next = intDigits.size();        // digits still to place, from the right
    bool zeroPending = intDigits.empty();  // a whole part of zero still shows its digit
    for (size_t i = whole.size(); i-- > 0;) {
        char c = whole[i];
        if (isDigitSlot(c)) {
            if (next > 0) {
                left[i] = intDigits[--next];
            } else if (zeroPending) {
                left[i] = '0', zeroPending = false;
            } else if (sign) {
                left[i] = '-', sign = false;
            }
        } else if (c == ',') {
            left[i] = next > 0 ? ',' : ' ';
        } else {
            left[i] = c;
        }
    }
    if (next > 0 || sign) return std::string(mask.size(), '*');
    std::string out = left;
    if (point != std::string_view::npos) {
        out += '.';
        size_t f = 0;
        for (char c : fraction) out += isDigitSlot(c) ? fracDigits[f++] : c;
    }
    return out;
}

std::string text(std::string_view s, std::string_view mask) {
    std::string out;
    size_t used = 0, total = values::charCount(s);
    for (char c : mask) {
        bool take =
            c == 'X' || c == 'x' || c == '9' || c == '#' || c == 'A' || c == 'N' || c == '!';
        if (!take) {
            out += c;
            continue;
        }
        std::string_view ch = used < total ? values::substrChars(s, used++, 1) : " ";
        out += c == '!' ? values::toUpper(ch) : std::string(ch);
    }
    return out;
}

Value transform(const Args& a) {
    const Value& v = a[0];
    if (a.size() < 2) return display(v);
    std::string_view picture = a.text(1);
    bool upper = false, blankZero = false;
    if (picture.starts_with("@")) {
        size_t end = picture.find(' ');
        std::string_view functions =
            picture.substr(1, end == std::string_view::npos ? end : end - 1);
        upper = functions.find('!') != std::string_view::npos;
        blankZero = functions.find_first_of("Zz") != std::string_view::npos;
        picture = end == std::string_view::npos ? "" : picture.substr(end + 1);
    }
    std::string out;
    if (v.isNumber() && !picture.empty()) {
        out = number(v.number(), picture);
    } else if (v.isText() && !picture.empty()) {
        out = text(v.text(), picture);
    } else {
        out = display(v);
    }
    if (blankZero && v.isEmpty() && !v.isText()) out.assign(values::charCount(out), ' ');
    return upper ? values::toUpper(out) : out;
}

}  // namespace

void addTransform(FunctionLibrary& lib) {
    define(lib, "TRANSFORM", 1, 2, transform, [](const ShapeArgs& a) {
        if (a.shapes.size() < 2)
            return a.shapes[0].type == Type::Text ? a.shapes[0] : fixed(Type::Text);
        const Value* p = a.constants[1];
        bool plainMask = p && p->isText() && !p->text().starts_with("@");
        return fixed(Type::Text, plainMask ? static_cast<int>(values::charCount(p->text())) : 0);
    });
}

}  // namespace plat::expr::builtins
