// Byte-to-UTF-8 tables, built once per code page from the code page module.

#include "platform/tables/dbf/text_codec.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plat::tables::dbf {

namespace {

struct Utf8Of {
    std::array<char, 4> bytes{};
    uint8_t length = 0;
};

using Table = std::array<Utf8Of, 256>;

Table buildTable(values::CodePage cp) {
    Table table;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        std::string utf8 = values::decode(std::string_view(&byte, 1), cp);
        Utf8Of& entry = table[static_cast<size_t>(b)];
        entry.length = static_cast<uint8_t>(std::min<size_t>(utf8.size(), 4));
        for (size_t i = 0; i < entry.length; ++i) entry.bytes[i] = utf8[i];
    }
    return table;
}

const Table& tableOf(values::CodePage cp) {
    static const Table windows = buildTable(values::CodePage::Windows1251);
    static const Table dos = buildTable(values::CodePage::Cp866);
    return cp == values::CodePage::Cp866 ? dos : windows;
}

}  // namespace

void appendDecoded(std::string_view bytes, values::CodePage cp, std::string& out) {
    size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    out.append(bytes.data(), ascii);
    if (ascii == bytes.size()) return;
    // Room for the longest sequence of every byte, written in place and cut
    // to what was written: a call per byte would cost more than the bytes.
    const Table& table = tableOf(cp);
    const size_t start = out.size();
    out.resize(start + (bytes.size() - ascii) * 4);
    char* to = out.data() + start;
    for (size_t i = ascii; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *to++ = static_cast<char>(b);
        } else {
            const Utf8Of& entry = table[b];
            std::memcpy(to, entry.bytes.data(), 4);
            to += entry.length;
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

}  // namespace plat::tables::dbf
