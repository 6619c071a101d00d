// The upper halves of Windows-1251 and CP866 and their reverse lookups.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/values/codepage_detail.h"

namespace plat::values::detail {
namespace {

// Windows-1251.  Byte 0x98 has no character in the page; it is kept as the
// control character U+0098 so that every byte survives a round trip.
constexpr char16_t kCp1251[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    // C0..FF: А..я in alphabetical order, filled in below.
};

// CP866: А..п, box drawing, р..я, then Ё ё Є є Ї ї Ў ў and signs.
constexpr char16_t kCp866Box[48] = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
};
constexpr char16_t kCp866Tail[16] = {
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

struct Page {
    std::array<char16_t, 128> chars{};
    // (character, byte) sorted by character, for encoding.
    std::array<std::pair<char16_t, uint8_t>, 128> reverse{};
    // Bytes of U+0400..U+045F (0: none), so that Cyrillic text is encoded and
    // collated without a search.
    std::array<uint8_t, 0x60> cyrillic{};

    void index() {
        for (int i = 0; i < 128; ++i) {
            reverse[i] = {chars[i], uint8_t(0x80 + i)};
            if (chars[i] >= 0x0400 && chars[i] < 0x0460)
                cyrillic[chars[i] - 0x0400] = uint8_t(0x80 + i);
        }
        std::sort(reverse.begin(), reverse.end());
    }
};

Page make1251() {
    Page p;
    std::copy(kCp1251, kCp1251 + 64, p.chars.begin());
    for (int i = 0; i < 64; ++i) p.chars[64 + i] = char16_t(0x0410 + i);
    p.index();
    return p;
}

Page make866() {
    Page p;
    for (int i = 0; i < 48; ++i) p.chars[i] = char16_t(0x0410 + i);       // 80..AF
    std::copy(kCp866Box, kCp866Box + 48, p.chars.begin() + 48);           // B0..DF
    for (int i = 0; i < 16; ++i) p.chars[96 + i] = char16_t(0x0440 + i);  // E0..EF
    std::copy(kCp866Tail, kCp866Tail + 16, p.chars.begin() + 112);        // F0..FF
    p.index();
    return p;
}

const Page& page(CodePage cp) {
    static const Page k1251 = make1251();
    static const Page k866 = make866();
    return cp == CodePage::Cp866 ? k866 : k1251;
}

}  // namespace

const char16_t* upperHalf(CodePage cp) {
    return page(cp).chars.data();
}

int byteOfChar(CodePage cp, char32_t c) {
    if (c >= 0x0400 && c < 0x0460) {
        const uint8_t b = page(cp).cyrillic[c - 0x0400];
        return b != 0 ? b : -1;
    }
    if (c > 0xFFFF) return -1;
    const auto& rev = page(cp).reverse;
    auto it =
        std::lower_bound(rev.begin(), rev.end(), std::pair<char16_t, uint8_t>(char16_t(c), 0));
    return it != rev.end() && it->first == c ? it->second : -1;
}

}  // namespace plat::values::detail
