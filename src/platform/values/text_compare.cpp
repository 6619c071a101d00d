// Machine collation of UTF-8 texts: the order of their Windows-1251 bytes.
//
// Texts are compared as sequences of sort weights: a character of the code
// page weighs its byte, any other character 0x100 plus its code point, and an
// invalid byte weighs more than every character.  ASCII weighs the same as
// its UTF-8 byte, so the common leading bytes are skipped with a plain byte
// comparison and only the first differing characters are decoded.
#include "platform/values/codepage_detail.h"
#include "platform/values/utf8.h"
#include "platform/values/value.h"

namespace plat::values {

using namespace detail;

namespace {

struct Weighed {
    uint32_t weight;
    size_t length;
};

/// Weights of the two-byte characters U+0400..U+047F, the Cyrillic letters.
struct CyrillicWeights {
    uint32_t w[0x80];
    CyrillicWeights() {
        for (char32_t c = 0x0400; c < 0x0480; ++c) {
            const int page = byteOfChar(CodePage::Windows1251, c);
            w[c - 0x0400] = page >= 0 ? uint32_t(page) : 0x100u + uint32_t(c);
        }
    }
};
const CyrillicWeights kCyrillic;

Weighed weigh(std::string_view s, size_t pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) return {b, 1};
    if ((b == 0xD0 || b == 0xD1) && pos + 1 < s.size()) {
        const auto next = static_cast<unsigned char>(s[pos + 1]);
        if (isContinuation(next)) return {kCyrillic.w[((b & 1) << 6) | (next & 0x3F)], 2};
    }
    const Utf8Char c = readUtf8(s, pos);
    if (!c.valid) return {0x100u + 0x110000u + b, 1};
    const int page = byteOfChar(CodePage::Windows1251, c.code);
    return {page >= 0 ? uint32_t(page) : 0x100u + uint32_t(c.code), c.length};
}

}  // namespace

int compareText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return 0;
    // Step back to the start of the character that holds the first difference
    // (or the end of the shorter text): a byte that is not a continuation byte
    // always starts a character, and so does the end of a text that the other
    // one does not continue with a continuation byte.
    auto continues = [](std::string_view s, size_t at) {
        return at < s.size() && isContinuation(static_cast<unsigned char>(s[at]));
    };
    if (continues(a, i) || continues(b, i)) {
        while (i > 0 && isContinuation(static_cast<unsigned char>(a[i - 1]))) --i;
        if (i > 0) --i;
    }
    size_t ia = i, ib = i;
    while (ia < a.size() && ib < b.size()) {
        const Weighed wa = weigh(a, ia), wb = weigh(b, ib);
        if (wa.weight != wb.weight) return wa.weight < wb.weight ? -1 : 1;
        ia += wa.length;
        ib += wb.length;
    }
    if (ia < a.size()) return 1;
    return ib < b.size() ? -1 : 0;
}

}  // namespace plat::values
