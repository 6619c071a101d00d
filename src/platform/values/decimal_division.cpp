// Products, quotients and remainders of Decimal.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/values/decimal.h"
#include "platform/values/decimal_detail.h"

namespace plat::values {

using namespace detail;

// Multiplies, divides and takes remainders on integer magnitudes, tracking the scale apart from
// them. A product is formed exactly in 256 bits before excess decimals are rounded off; a quotient
// is rounded once, from the exact remainder of the integer division. Both end in make, which
// enforces the digit limit, while modulo first aligns the scales.
Decimal operator*(const Decimal& a, const Decimal& b) {
    Wide p = Wide::product(magnitude(a.mantissa()), magnitude(b.mantissa()));
    const bool negative = a.isNegative() != b.isNegative();
    int s = a.scale() + b.scale();
    if (s > Decimal::kMaxScale) {
        // Keep kMaxScale decimals, rounding half away from zero.
        int drop = s - Decimal::kMaxScale;
        // Leaves the highest dropped digit for the next division, as it alone decides the half:
        // dropping 3 digits from 12500 gives 125, then 12 with 5 left, so 13.
        if (drop > 1) p.divide(uint64_t(pow10(drop - 1)));
        if (p.divide(10) >= 5) {
            for (auto& w : p.w)
                if (++w != 0) break;
        }
        s = Decimal::kMaxScale;
    }
    while (!(p.fits128() && p.low128() < limit()) && s > 0) {
        // Divides a copy, so p keeps its value when the last digit turns out not to be zero.
        Wide q = p;
        if (q.divide(10) != 0) break;
        p = q;
        --s;
    }
    if (!p.fits128()) overflow("Decimal: product too large");
    u128 mag = p.low128();
    return make(mag, negative && mag != 0, s);
}

Decimal Decimal::divided(const Decimal& by, int places) const {
    if (by.isZero()) throw std::domain_error("Decimal: division by zero");
    if (places > kMaxScale) overflow("Decimal: scale out of range");
    places = std::max(places, kMinPlaces);
    const u128 ua = magnitude(mantissa_), ub = magnitude(by.mantissa_);
    const bool negative = isNegative() != by.isNegative();
    // The quotient is round(ua / ub * 10^e) units of 10^-places.
    const int e = by.scale_ - scale_ + places;
    u128 q;
    if (e >= 0) {
        q = ua / ub;
        u128 r = ua % ub;
        if (q >= limit()) overflow("Decimal: quotient too large");
        // Each pass appends one digit: 2 / 3 to two places goes through 0, 6 and 66 with remainder
        // 2, then rounds to 67.
        for (int i = 0; i < e; ++i) {
            r *= 10;  // r < ub < 2^120
            q = q * 10 + r / ub;
            r %= ub;
            if (q >= limit()) overflow("Decimal: quotient too large");
        }
        if (r >= ub - r) ++q;
    } else if (-e > kMaxPow10 || ub > std::numeric_limits<u128>::max() / pow10(-e)) {
        q = 0;  // the divisor exceeds 2 * ua: the quotient rounds to zero
    } else {
        // The branch above has ruled out that this product wraps.
        const u128 d = ub * pow10(-e);
        q = ua / d;
        u128 r = ua % d;
        if (r >= d - r) ++q;
    }
    if (places < 0) {
        u128 whole;
        if (!raiseDigits(q, -places, whole)) overflow("Decimal: quotient too large");
        return make(whole, negative && whole != 0, 0);
    }
    return make(q, negative && q != 0, places);
}

Decimal Decimal::modulo(const Decimal& by) const {
    if (by.isZero()) throw std::domain_error("Decimal: division by zero");
    i128 ma, mb;
    int s = alignScales(*this, by, ma, mb);
    i128 r = ma % mb;
    // The C++ remainder takes the dividend's sign, so a mismatch adds the divisor once: -7 modulo
    // 3 goes from -1 to 2.
    if (r != 0 && ((r < 0) != (mb < 0))) r += mb;
    return fromParts(r, s);
}

}  // namespace plat::values
