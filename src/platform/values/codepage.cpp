// Conversion between UTF-8 and the code pages of table files.
#include "platform/values/codepage.h"

#include "platform/values/codepage_detail.h"
#include "platform/values/utf8.h"

namespace plat::values {

using namespace detail;

// Not a full inverse of codePageFromMark: marks 0x00 and 0x26 are understood on reading, but
// writing gives 0xC9 and 0x65 for them.
uint8_t codePageMark(CodePage cp) {
    return cp == CodePage::Cp866 ? 0x65 : 0xC9;
}

std::optional<CodePage> codePageFromMark(uint8_t mark) {
    switch (mark) {
        case 0x00:
        case 0xC9:
            return CodePage::Windows1251;
        case 0x65:
        case 0x26:
            return CodePage::Cp866;
        default:
            return std::nullopt;
    }
}

std::string decode(std::string_view bytes, CodePage cp) {
    const char16_t* high = upperHalf(cp);
    std::string out;
    // Cyrillic letters take two UTF-8 bytes each. Box drawing characters take three, so the string
    // may still grow.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            appendUtf8(out, high[b - 0x80]);
        }
    }
    return out;
}

EncodeResult encode(std::string_view utf8, CodePage cp) {
    EncodeResult r;
    r.bytes.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            r.bytes += char(b);
            ++i;
            continue;
        }
        const Utf8Char c = readUtf8(utf8, i);
        const int out = c.valid ? byteOfChar(cp, c.code) : -1;
        if (out < 0) {
            // The offset counts UTF-8 input bytes, not characters. For "aб€" into CP866 it is 3,
            // with two bytes already encoded, because that page has no euro sign.
            r.badOffset = i;
            return r;
        }
        r.bytes += char(out);
        i += c.length;
    }
    return r;
}

std::optional<uint8_t> toCp1251(char32_t c) {
    // ASCII must be answered here, as byteOfChar knows just the upper half of the page.
    if (c < 0x80) return uint8_t(c);
    const int b = byteOfChar(CodePage::Windows1251, c);
    if (b < 0) return std::nullopt;
    return uint8_t(b);
}

char32_t fromCp1251(uint8_t b) {
    return b < 0x80 ? char32_t(b) : char32_t(upperHalf(CodePage::Windows1251)[b - 0x80]);
}

}  // namespace plat::values
