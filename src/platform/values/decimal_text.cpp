// Text and floating-point conversion of Decimal.  These run once per field of
// every record read in a table scan, so they avoid locales, streams and
// 128-bit division wherever 64 bits suffice.
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/values/decimal.h"
#include "platform/values/decimal_detail.h"

namespace plat::values {

using namespace detail;

namespace {

constexpr uint64_t kTen19 = 10000000000000000000ull;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Writes the digits of mag so that they end just before `end`; returns the
/// first digit written.
char* writeDigits(u128 mag, char* end) {
    char* p = end;
    while (mag > std::numeric_limits<uint64_t>::max()) {
        uint64_t chunk = uint64_t(mag % kTen19);
        mag /= kTen19;
        for (int i = 0; i < 19; ++i, chunk /= 10) *--p = char('0' + chunk % 10);
    }
    uint64_t v = uint64_t(mag);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

/// The number in `text`.  With roundExcess, decimals past kMaxScale are
/// rounded off instead of refusing the text.
std::optional<Decimal> parseNumber(std::string_view text, bool roundExcess) {
    size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    while (n > i && isBlank(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    u128 mag = 0;
    uint64_t chunk = 0;  // digits not yet folded into mag
    int chunkDigits = 0, significant = 0, decimals = 0, digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (point) ++decimals;
            if (significant == 0 && c == '0') continue;  // leading zeros
            if (++significant > Decimal::kMaxDigits) return std::nullopt;
            chunk = chunk * 10 + uint64_t(c - '0');
            if (++chunkDigits == 19) {
                mag = mag * pow10(19) + chunk;
                chunk = 0;
                chunkDigits = 0;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    mag = mag * pow10(chunkDigits) + chunk;

    int exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negExp = text[i++] == '-';
        if (i == n) return std::nullopt;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 100000) return std::nullopt;
        }
        if (negExp) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    int scale = decimals - exponent;
    if (scale < 0) {
        if (!raiseDigits(mag, -scale, mag)) return std::nullopt;
        scale = 0;
    } else if (scale > Decimal::kMaxScale) {
        if (!roundExcess) return std::nullopt;
        mag = dropDigits(mag, scale - Decimal::kMaxScale);
        scale = Decimal::kMaxScale;
    }
    return make(mag, negative && mag != 0, scale);
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
    return parseNumber(text, false);
}

Decimal Decimal::fromDouble(double v) {
    if (!std::isfinite(v)) overflow("Decimal: not a finite number");
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    auto d = parseNumber(std::string_view(buf, size_t(res.ptr - buf)), true);
    if (!d) overflow("Decimal: number too large");
    return *d;
}

std::string Decimal::toString() const {
    char buf[64];
    char* end = buf + sizeof buf;
    char* p = writeDigits(magnitude(mantissa_), end);
    if (scale_ > 0) {
        while (end - p <= scale_) *--p = '0';
        // Shift the integer digits left by one to open the point's place.
        char* point = end - scale_;
        for (char* q = p; q < point; ++q) q[-1] = q[0];
        --p;
        point[-1] = '.';
    }
    if (mantissa_ < 0) *--p = '-';
    return std::string(p, end);
}

std::string Decimal::toFixed(int places) const {
    if (places > kMaxScale) overflow("Decimal: scale out of range");
    return rounded(places).toString();
}

double Decimal::toDouble() const {
    const u128 mag = magnitude(mantissa_);
    if (mag < (u128(1) << 53)) {
        // Both operands are exact doubles, so one division rounds correctly.
        double d = double(uint64_t(mag)) / double(uint64_t(pow10(scale_)));
        return mantissa_ < 0 ? -d : d;
    }
    std::string s = toString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

}  // namespace plat::values
