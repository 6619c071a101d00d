#pragma once
// UTF-8 reading and writing shared by the code page and case sources; not
// part of the interface.
//
// Decoding is strict: a byte that does not begin a complete, shortest-form
// sequence of a code point (no surrogates, at most U+10FFFF) is one character
// of its own, reported as invalid.  A byte below 0x80 or from 0xC0 up never
// belongs to the sequence before it, so such a byte always starts a character.

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::values::detail {

struct Utf8Char {
    char32_t code;   // the code point; the byte itself when invalid
    uint8_t length;  // bytes taken, 1 to 4
    bool valid;
};

inline bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

/// The character at text[pos] (pos < text.size()).
inline Utf8Char readUtf8(std::string_view text, size_t pos) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + pos;
    const size_t left = text.size() - pos;
    const unsigned char b = s[0];
    if (b < 0x80) return {b, 1, true};
    int len;
    char32_t cp, min;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2, cp = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, cp = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, cp = b & 0x07, min = 0x10000;
    } else {
        return {b, 1, false};
    }
    if (left < size_t(len)) return {b, 1, false};
    for (int i = 1; i < len; ++i) {
        if (!isContinuation(s[i])) return {b, 1, false};
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {b, 1, false};
    return {cp, uint8_t(len), true};
}

inline void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace plat::values::detail
