/*
 * Assembles integers from individual bytes and takes them apart again with shifts, so results do
 * not depend on the byte order or alignment rules of the machine. Nothing checks bounds: the
 * caller must supply as many bytes as the width in the function's name.
 */
#pragma once
// Little- and big-endian integers in byte buffers.  Internal to the format code.

#include <cstddef>
#include <cstdint>

namespace plat::tables::dbf {

// Each byte is widened before shifting, because a shifted std::byte stays eight bits wide and
// would lose its value. Bytes 01 02 00 00 give 0x0201, or 513.
inline uint32_t loadLe32(const std::byte* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint16_t loadLe16(const std::byte* p) {
    return static_cast<uint16_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8);
}
inline uint64_t loadLe64(const std::byte* p) {
    return static_cast<uint64_t>(loadLe32(p)) | static_cast<uint64_t>(loadLe32(p + 4)) << 32;
}
inline uint32_t loadBe32(const std::byte* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}
inline uint16_t loadBe16(const std::byte* p) {
    return static_cast<uint16_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]));
}

inline void storeLe32(std::byte* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::byte>(v >> (8 * i));
}
inline void storeLe16(std::byte* p, uint16_t v) {
    p[0] = static_cast<std::byte>(v);
    p[1] = static_cast<std::byte>(v >> 8);
}
// The highest byte goes first: i = 0 shifts by 24, i = 3 by 0.
inline void storeBe32(std::byte* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::byte>(v >> (8 * (3 - i)));
}
inline void storeBe16(std::byte* p, uint16_t v) {
    p[0] = static_cast<std::byte>(v >> 8);
    p[1] = static_cast<std::byte>(v);
}

}  // namespace plat::tables::dbf
