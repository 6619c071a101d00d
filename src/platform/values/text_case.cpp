// Letter case and character positions over UTF-8 text.
//
// Every letter that changes case here (ASCII Latin and the Cyrillic letters
// U+0400..U+045F, U+0490, U+0491) keeps its byte length, so the conversions
// rewrite a copy in place.
#include "platform/values/codepage.h"
#include "platform/values/utf8.h"

namespace plat::values {

using namespace detail;

char32_t upperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x0430) return c;
    if (c <= 0x044F) return c - 0x20;  // а..я
    if (c <= 0x045F) return c - 0x50;  // ѐ..џ, ё included
    if (c == 0x0491) return 0x0490;    // ґ
    return c;
}

char32_t lowerChar(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x0400) return c;
    if (c <= 0x040F) return c + 0x50;  // Ѐ..Џ, Ё included
    if (c <= 0x042F) return c + 0x20;  // А..Я
    if (c == 0x0490) return 0x0491;    // Ґ
    return c;
}

namespace {

template <char32_t (*Map)(char32_t)>
std::string convert(std::string_view utf8) {
    std::string out(utf8);
    for (size_t i = 0; i < out.size();) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (b < 0x80) {
            out[i] = char(Map(b));
            ++i;
            continue;
        }
        const Utf8Char c = readUtf8(out, i);
        if (c.valid && c.length == 2 && c.code >= 0x0400 && c.code <= 0x04FF) {
            const char32_t m = Map(c.code);
            out[i] = char(0xC0 | (m >> 6));
            out[i + 1] = char(0x80 | (m & 0x3F));
        }
        i += c.length;
    }
    return out;
}

}  // namespace

std::string toUpper(std::string_view utf8) {
    return convert<upperChar>(utf8);
}
std::string toLower(std::string_view utf8) {
    return convert<lowerChar>(utf8);
}

size_t charCount(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n)
        i += static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : readUtf8(utf8, i).length;
    return n;
}

size_t byteOffsetOfChar(std::string_view utf8, size_t index) {
    size_t i = 0;
    for (; i < utf8.size() && index > 0; --index)
        i += static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : readUtf8(utf8, i).length;
    return i;
}

std::string_view substrChars(std::string_view utf8, size_t from, size_t count) {
    const size_t begin = byteOffsetOfChar(utf8, from);
    const std::string_view rest = utf8.substr(begin);
    return rest.substr(0, byteOffsetOfChar(rest, count));
}

}  // namespace plat::values
