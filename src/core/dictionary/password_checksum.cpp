#include "core/dictionary/password_checksum.h"

#include <cstdint>
#include <cstdio>

#include "platform/values/codepage.h"

namespace plat::core {
namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string bytesOf(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        auto r = values::encode(utf8, values::CodePage::Windows1251);
        out += r.bytes;
        if (r.ok()) break;
        out += '?';
        // Skip the one character the code page cannot hold.
        size_t next = r.badOffset + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        utf8.remove_prefix(next);
    }
    return out;
}

uint16_t crc16(std::string_view bytes) {
    uint16_t crc = 0xFFFF;
    for (unsigned char b : bytes) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

}  // namespace

std::string passwordChecksum(std::string_view text) {
    return std::to_string(crc16(bytesOf(trimBlanks(text))));
}

std::string userRowChecksum(std::string_view userRight, std::string_view name, long id) {
    std::string_view rights = userRight;
    if (!rights.empty() && rights.back() == ',') rights.remove_suffix(1);
    char padded[32];
    std::snprintf(padded, sizeof padded, "%04ld", id);
    std::string source = std::string(rights) + std::string(trimBlanks(name)) + padded;
    return std::to_string(crc16(bytesOf(source)));
}

}  // namespace plat::core
