// Integer helpers of the Decimal sources.
#include "platform/values/decimal_detail.h"

#include <algorithm>

namespace plat::values::detail {

// Integer steps beneath Decimal: shifting magnitudes by powers of ten, multiplying into 256 bits
// and bringing two mantissas to one scale. The shifts work on unsigned magnitudes, and alignScales
// and make put the sign back at the end. raiseDigits reports a result that is too large by
// returning false; alignScales then retries with trailing zeros removed before it throws.
void overflow(const char* what) {
    throw DecimalOverflow(what);
}

u128 cutDigits(u128 mag, int digits) {
    if (digits <= 0) return mag;
    // A 128-bit magnitude is below 10^39, so nothing would be left, and the table ends at 10^38.
    if (digits > kMaxPow10) return 0;
    return mag / kPowers.p[digits];
}

u128 dropDigits(u128 mag, int digits) {
    if (digits <= 0) return mag;
    if (digits > kMaxPow10) return 0;  // mag < 10^39 / 2: rounds to zero
    u128 q = mag / kPowers.p[digits];
    u128 r = mag - q * kPowers.p[digits];
    // Half away from zero: the dropped part is at least half of 10^digits.
    if (r >= kPowers.p[digits] / 2) ++q;
    return q;
}

bool raiseDigits(u128 mag, int digits, u128& out) {
    if (digits <= 0) {
        out = mag;
        return mag < limit();
    }
    if (mag == 0) {
        out = 0;
        return true;
    }
    if (digits >= Decimal::kMaxDigits) return false;
    u128 p = kPowers.p[digits];
    // limit() / p is exact, and testing first keeps the product from wrapping: with 35 digits to
    // add, 9 passes and 10 fails.
    if (mag >= limit() / p) return false;
    out = mag * p;
    return true;
}

int digitCount(u128 mag) {
    int n = 1;
    while (n <= kMaxPow10 && mag >= kPowers.p[n]) ++n;
    return n;
}

Wide Wide::product(u128 a, u128 b) {
    const uint64_t a0 = uint64_t(a), a1 = uint64_t(a >> 64);
    const uint64_t b0 = uint64_t(b), b1 = uint64_t(b >> 64);
    const u128 p00 = u128(a0) * b0, p01 = u128(a0) * b1;
    const u128 p10 = u128(a1) * b0, p11 = u128(a1) * b1;
    Wide r;
    r.w[0] = uint64_t(p00);
    // Three terms below 2^64 cannot wrap in 128 bits; what exceeds 64 bits carries into the next
    // word.
    u128 mid = (p00 >> 64) + uint64_t(p01) + uint64_t(p10);
    r.w[1] = uint64_t(mid);
    u128 high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + uint64_t(p11);
    r.w[2] = uint64_t(high);
    r.w[3] = uint64_t((high >> 64) + (p11 >> 64));
    return r;
}

uint64_t Wide::divide(uint64_t d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        u128 cur = (rem << 64) | w[i];
        w[i] = uint64_t(cur / d);
        // rem stays below d, so the next cur / d fits in one 64-bit word.
        rem = cur % d;
    }
    return uint64_t(rem);
}

namespace {

/// a's mantissa at scale s (s >= a.scale()); false when it would not fit.
bool mantissaAt(const Decimal& a, int s, i128& out) {
    u128 mag;
    if (!raiseDigits(magnitude(a.mantissa()), s - a.scale(), mag)) return false;
    out = withSign(mag, a.isNegative());
    return true;
}

}  // namespace

int alignScales(const Decimal& a, const Decimal& b, i128& ma, i128& mb) {
    int s = std::max(a.scale(), b.scale());
    if (mantissaAt(a, s, ma) && mantissaAt(b, s, mb)) return s;
    // 10^30 and 1.0000000 would need 10^37 at scale 7; normalized, both fit at scale 0.
    Decimal na = a.normalized(), nb = b.normalized();
    s = std::max(na.scale(), nb.scale());
    if (mantissaAt(na, s, ma) && mantissaAt(nb, s, mb)) return s;
    overflow("Decimal: more than 36 significant digits");
}

Decimal make(u128 mag, bool negative, int scale) {
    // Checked before withSign, because a signed 128-bit value cannot hold magnitudes from 2^127
    // up.
    if (mag >= limit()) overflow("Decimal: more than 36 significant digits");
    return Decimal::fromParts(withSign(mag, negative), scale);
}

}  // namespace plat::values::detail
