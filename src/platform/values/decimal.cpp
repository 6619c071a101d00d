// Arithmetic, rounding and comparison of Decimal.  Text conversion lives in
// decimal_text.cpp.
#include "platform/values/decimal.h"

#include <algorithm>
#include <limits>

#include "platform/values/decimal_detail.h"

namespace plat::values {

using namespace detail;

namespace {

/// A result whose magnitude may reach the limit only through trailing zero
/// decimals, which are then dropped.
Decimal settle(u128 mag, bool negative, int scale) {
    // Two 36-digit values can add up to 37 digits: 10^36 at scale 1 becomes 10^35 at scale 0. A
    // sum that stays too large makes make() throw.
    while (mag >= limit() && scale > 0 && mag % 10 == 0) {
        mag /= 10;
        --scale;
    }
    return make(mag, negative, scale);
}

}  // namespace

Decimal Decimal::fromParts(Int128 mantissa, int scale) {
    if (scale < 0 || scale > kMaxScale) overflow("Decimal: scale out of range");
    if (magnitude(mantissa) >= limit()) overflow("Decimal: more than 36 significant digits");
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::rounded(int places) const {
    places = std::clamp(places, kMinPlaces, kMaxScale);
    // Equality belongs here: withScale comes back only for fewer places than scale_, so the two
    // cannot call each other endlessly. Padding with zeros can still throw.
    if (places >= scale_) return withScale(places);
    u128 mag = dropDigits(magnitude(mantissa_), scale_ - places);
    if (places >= 0) return make(mag, isNegative() && mag != 0, places);
    u128 whole;
    // With negative places mag counts tens, hundreds and so on, and is scaled back here: 1250 at
    // -2 becomes 13, then 1300.
    if (!raiseDigits(mag, -places, whole)) overflow("Decimal: rounded value too large");
    return make(whole, isNegative() && whole != 0, 0);
}

Decimal Decimal::truncated(int places) const {
    places = std::clamp(places, kMinPlaces, kMaxScale);
    if (places >= scale_) return withScale(places);
    // Same path as rounded(), but the dropped digits never carry: -1.29 to one place gives -1.2.
    u128 mag = cutDigits(magnitude(mantissa_), scale_ - places);
    if (places >= 0) return make(mag, isNegative() && mag != 0, places);
    u128 whole;
    if (!raiseDigits(mag, -places, whole)) overflow("Decimal: truncated value too large");
    return make(whole, isNegative() && whole != 0, 0);
}

Decimal Decimal::normalized() const {
    Decimal d = *this;
    if (d.mantissa_ == 0) {
        d.scale_ = 0;
        return d;
    }
    // Stops at scale 0, so zeros left of the point stay: 120.0 becomes 120, not 12.
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    return d;
}

Decimal Decimal::withScale(int places) const {
    if (places < 0 || places > kMaxScale) overflow("Decimal: scale out of range");
    if (places < scale_) return rounded(places);
    u128 mag;
    if (!raiseDigits(magnitude(mantissa_), places - scale_, mag))
        overflow("Decimal: more than 36 significant digits");
    return make(mag, isNegative(), places);
}

Decimal Decimal::operator-() const {
    return fromParts(-mantissa_, scale_);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // A zero with more decimals than a does not stop here, so the sum still widens: 1 + 0.00 is
    // 1.00.
    if (b.isZero() && b.scale() <= a.scale()) return a;
    i128 ma, mb;
    int s = alignScales(a, b, ma, mb);
    i128 sum = ma + mb;  // both below 10^36: cannot wrap
    return settle(magnitude(sum), sum < 0, s);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    i128 ma = a.mantissa_, mb = b.mantissa_;
    if (a.scale_ != b.scale_) {
        // Past this test both signs are equal, so an overflow below can be answered from the sign
        // alone: the larger magnitude is the greater value when positive and the smaller when
        // negative.
        if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
        // Scale the one with fewer decimals up; when that leaves 128 bits its
        // magnitude exceeds the other's, which stays below 10^36.
        if (a.scale_ < b.scale_) {
            if (__builtin_mul_overflow(ma, static_cast<i128>(pow10(b.scale_ - a.scale_)), &ma))
                return a.sign();
        } else if (__builtin_mul_overflow(mb, static_cast<i128>(pow10(a.scale_ - b.scale_)), &mb)) {
            return -b.sign();
        }
    }
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

int Decimal::integerDigits() const {
    // 0.05 cuts to 0, which digitCount counts as one digit.
    return digitCount(cutDigits(magnitude(mantissa_), scale_));
}

bool Decimal::fitsInt64() const {
    u128 whole = cutDigits(magnitude(mantissa_), scale_);
    // The negative side reaches one further, to -2^63. The fraction is already cut, so
    // -9223372036854775808.5 fits.
    u128 max = u128(std::numeric_limits<int64_t>::max()) + (isNegative() ? 1 : 0);
    return whole <= max;
}

int64_t Decimal::toInt64() const {
    if (!fitsInt64()) overflow("Decimal: whole part beyond a 64-bit integer");
    // The sign is applied in 128 bits, where 2^63 can still be negated; only then is the value
    // narrowed.
    return static_cast<int64_t>(withSign(cutDigits(magnitude(mantissa_), scale_), isNegative()));
}

}  // namespace plat::values
