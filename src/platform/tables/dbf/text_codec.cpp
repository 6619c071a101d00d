// Byte-to-UTF-8 tables, built once per code page from the code page module.

#include "platform/tables/dbf/text_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

/// The length of `bytes` without its trailing blanks, read eight at a time.
size_t withoutPadding(std::string_view bytes) {
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    size_t end = bytes.size();
    while (end >= 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + end - 8, 8);
        if (word != kBlanks) break;
        end -= 8;
    }
    while (end > 0 && bytes[end - 1] == ' ') --end;
    return end;
}

/// Writes the UTF-8 of `bytes` at `to` (room for four bytes each) and
/// returns the end.
char* decodeInto(std::string_view bytes, const Table& table, char* to) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *to++ = c;
        } else {
            const Utf8Of& entry = table[b];
            std::memcpy(to, entry.bytes.data(), 4);
            to += entry.length;
        }
    }
    return to;
}

}  // namespace

void appendDecoded(std::string_view bytes, values::CodePage cp, std::string& out) {
    // A field is mostly its padding: the blanks at its end are appended as
    // they are, and only the text before them goes through the table.
    const size_t text = withoutPadding(bytes);
    const size_t padding = bytes.size() - text;
    bytes = bytes.substr(0, text);
    size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    // Most letters above ASCII take two bytes: one allocation for the text.
    out.reserve(out.size() + ascii + 2 * (bytes.size() - ascii) + padding);
    out.append(bytes.data(), ascii);
    if (ascii < bytes.size()) {
        const Table& table = tableOf(cp);
        const std::string_view rest = bytes.substr(ascii);
        // Room for the longest sequence of every byte; a field's text fits
        // on the stack, a memo's goes into the text and is cut to size.
        constexpr size_t kOnStack = 256;
        if (rest.size() <= kOnStack) {
            char buffer[kOnStack * 4];
            out.append(buffer, static_cast<size_t>(decodeInto(rest, table, buffer) - buffer));
        } else {
            const size_t start = out.size();
            out.resize(start + rest.size() * 4);
            char* end = decodeInto(rest, table, out.data() + start);
            out.resize(static_cast<size_t>(end - out.data()));
        }
    }
    out.append(padding, ' ');
}

}  // namespace plat::tables::dbf
