#pragma once
// Exact decimal numbers for money and quantities.
//
// A Decimal is a 128-bit signed mantissa and a scale (digits after the point,
// 0..kMaxScale).  Every value of a numeric field (at most 20 characters wide)
// and every amount up to 999 999 999 999 999.99 is held exactly.  Results that
// cannot be held (more than kMaxDigits significant digits) throw
// DecimalOverflow; nothing is ever silently rounded except by the operations
// that say so (rounded(), divided()).

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plat::values {

/// The mantissa type.  Spelled through __extension__ so that -Wpedantic
/// builds accept the compiler's 128-bit integer.
__extension__ typedef __int128 Int128;

class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class Decimal {
public:
    static constexpr int kMaxScale = 18;
    static constexpr int kMaxDigits = 36;      // significant digits kept
    static constexpr int kDivisionScale = 16;  // scale of a quotient, see divided()

    constexpr Decimal() = default;
    Decimal(int v) : mantissa_(v) {}      // NOLINT: numbers convert implicitly
    Decimal(int64_t v) : mantissa_(v) {}  // NOLINT
    /// mantissa / 10^scale.  Throws DecimalOverflow when scale is out of range
    /// or the mantissa has more than kMaxDigits digits.
    static Decimal fromParts(Int128 mantissa, int scale);
    /// Parses "-123.450", "+1", ".5", "1e3" and blanks around; empty or blank is
    /// nullopt.  Digits past kMaxScale decimals are refused (nullopt).
    static std::optional<Decimal> parse(std::string_view text);
    /// The shortest decimal that reads back as the same double; NaN and
    /// infinities throw DecimalOverflow.
    static Decimal fromDouble(double v);

    Int128 mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    int sign() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }

    /// Rounded to `places` decimals (negative: tens, hundreds...), halves away
    /// from zero.  The result's scale is max(places, 0); places beyond
    /// kMaxScale count as kMaxScale.
    Decimal rounded(int places) const;
    /// Cut (towards zero) to `places` decimals.
    Decimal truncated(int places) const;
    /// Trailing zero decimals removed.
    Decimal normalized() const;
    /// Same value with exactly `places` decimals (rounding half away from zero
    /// when places is smaller than scale()).  DecimalOverflow for places
    /// outside 0..kMaxScale.
    Decimal withScale(int places) const;

    Decimal operator-() const;
    Decimal abs() const { return isNegative() ? -*this : *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    /// The product keeps a.scale() + b.scale() decimals, rounded half away from
    /// zero to kMaxScale when there would be more.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Quotient rounded half away from zero to `places` decimals.  Division by
    /// zero throws std::domain_error; places beyond kMaxScale DecimalOverflow.
    Decimal divided(const Decimal& by, int places = kDivisionScale) const;
    friend Decimal operator/(const Decimal& a, const Decimal& b) {
        return a.divided(b).normalized();
    }
    /// Remainder with the sign of the divisor, as the expression language's %.
    Decimal modulo(const Decimal& by) const;
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        int c = compare(a, b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    static int compare(const Decimal& a, const Decimal& b);

    /// "-1234.50": all scale() decimals, "." as point, no blanks.
    std::string toString() const;
    /// With exactly `places` decimals (none when negative), rounded half away
    /// from zero.  DecimalOverflow for places beyond kMaxScale.
    std::string toFixed(int places) const;
    /// Number of digits left of the point (at least 1).
    int integerDigits() const;
    double toDouble() const;
    /// Whole part (towards zero); throws DecimalOverflow beyond int64.
    int64_t toInt64() const;
    bool fitsInt64() const;

private:
    Int128 mantissa_ = 0;
    int scale_ = 0;
};

}  // namespace plat::values
