#pragma once
// Integer helpers shared by the Decimal sources; not part of the interface.
//
// Mantissas are handled as a sign and an unsigned 128-bit magnitude.  A
// magnitude is valid when it is below kLimit (10^kMaxDigits).  Products of two
// magnitudes need 256 bits; Wide holds them, least significant word first.

#include <cstdint>

#include "platform/values/decimal.h"

namespace plat::values::detail {

__extension__ typedef unsigned __int128 u128;
using i128 = Int128;

inline constexpr int kMaxPow10 = 38;
/// Rounding to fewer places than this gives zero for every value; callers
/// clamp to it so that no place count can overflow an int.
inline constexpr int kMinPlaces = -kMaxPow10 - 1;

struct Powers {
    u128 p[kMaxPow10 + 1];
    constexpr Powers() : p() {
        p[0] = 1;
        for (int i = 1; i <= kMaxPow10; ++i) p[i] = p[i - 1] * 10;
    }
};
inline constexpr Powers kPowers{};

/// 10^n for n in 0..38 (10^38 still fits in an unsigned 128-bit word).
inline u128 pow10(int n) {
    return kPowers.p[n];
}
/// 10^kMaxDigits: every mantissa's magnitude stays below it.
inline u128 limit() {
    return kPowers.p[Decimal::kMaxDigits];
}

inline u128 magnitude(i128 v) {
    return v < 0 ? u128(0) - u128(v) : u128(v);
}
inline i128 withSign(u128 mag, bool negative) {
    return negative ? -static_cast<i128>(mag) : static_cast<i128>(mag);
}

/// mag / 10^digits, rounded half away from zero (digits may exceed 38).
u128 dropDigits(u128 mag, int digits);
/// mag / 10^digits, cut towards zero.
u128 cutDigits(u128 mag, int digits);
/// mag * 10^digits; false when the result reaches `limit()`.
bool raiseDigits(u128 mag, int digits, u128& out);
/// Number of decimal digits of mag (1 for zero).
int digitCount(u128 mag);

/// An unsigned 256-bit number for exact products.
struct Wide {
    uint64_t w[4] = {0, 0, 0, 0};
    static Wide product(u128 a, u128 b);
    bool fits128() const { return w[2] == 0 && w[3] == 0; }
    u128 low128() const { return (u128(w[1]) << 64) | w[0]; }
    /// Divides in place by d (non-zero); returns the remainder.
    uint64_t divide(uint64_t d);
};

/// The Decimal that a checked sign, magnitude and scale give; throws
/// DecimalOverflow when the magnitude reaches limit().
Decimal make(u128 mag, bool negative, int scale);

/// Both mantissas at one common scale, which is returned.  Trailing zero
/// decimals are dropped first when the plain alignment would not fit;
/// DecimalOverflow when even that fails.
int alignScales(const Decimal& a, const Decimal& b, i128& ma, i128& mb);

[[noreturn]] void overflow(const char* what);

}  // namespace plat::values::detail
