// Key encodings of key_encoding.h.

#include "platform/tables/cdx/key_encoding.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace plat::tables::cdx {

namespace {

// Fills from the last byte back, so that comparing bytes compares the numbers: 0x1234 in two bytes
// gives 12 34.
std::string bigEndian(uint64_t bits, int bytes) {
    std::string out(static_cast<size_t>(bytes), '\0');
    for (int i = bytes - 1; i >= 0; --i, bits >>= 8) out[i] = static_cast<char>(bits & 0xFF);
    return out;
}

uint64_t fromBigEndian(std::string_view key) {
    uint64_t bits = 0;
    // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and spoil the bits
    // before it.
    for (char c : key) bits = (bits << 8) | static_cast<unsigned char>(c);
    return bits;
}

constexpr uint64_t kSign = uint64_t{1} << 63;

}  // namespace

KeyPadding paddingOf(KeyKind kind) {
    return kind == KeyKind::Text || kind == KeyKind::Logical ? KeyPadding::Blank : KeyPadding::Zero;
}

int fixedLengthOf(KeyKind kind) {
    switch (kind) {
        case KeyKind::Number:
        case KeyKind::Date:
            return 8;
        case KeyKind::Logical:
            return 1;
        case KeyKind::Integer:
            return 4;
        case KeyKind::Text:
            break;
    }
    // Zero means that the kind sets no length; the caller of textKey chooses it.
    return 0;
}

std::string textKey(std::string_view bytes, int length) {
    std::string key(bytes.substr(0, static_cast<size_t>(length)));
    key.resize(static_cast<size_t>(length), ' ');
    return key;
}

std::string numberKey(double value) {
    if (value == 0) value = 0;  // -0 and +0 are one key
    uint64_t bits = std::bit_cast<uint64_t>(value);
    // Negative numbers have all bits flipped, so that a greater magnitude sorts lower; the others
    // get the top bit set, which puts them above. The keys of -2.0, -1.0 and 1.0 begin with 3FFF,
    // 400F and BFF0.
    bits = (bits & kSign) ? ~bits : (bits | kSign);
    return bigEndian(bits, 8);
}

double decodeNumberKey(std::string_view key) {
    if (key.size() != 8) throw std::invalid_argument("a number key has 8 bytes");
    uint64_t bits = fromBigEndian(key);
    // A set top bit marks a key of zero or more, the reverse of the sign bit in a double.
    bits = (bits & kSign) ? (bits & ~kSign) : ~bits;
    return std::bit_cast<double>(bits);
}

std::string dateKey(int32_t julianDay) {
    return numberKey(static_cast<double>(julianDay));
}

std::string logicalKey(bool value) {
    return value ? "T" : "F";
}

std::string integerKey(int32_t value) {
    // Flipping the sign bit sorts negative values first: -1 gives 7FFFFFFF, 0 gives 80000000.
    return bigEndian(static_cast<uint32_t>(value) ^ 0x80000000u, 4);
}

int32_t decodeIntegerKey(std::string_view key) {
    if (key.size() != 4) throw std::invalid_argument("an integer key has 4 bytes");
    return static_cast<int32_t>(static_cast<uint32_t>(fromBigEndian(key)) ^ 0x80000000u);
}

}  // namespace plat::tables::cdx
