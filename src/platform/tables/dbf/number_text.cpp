// Parsing and formatting the decimal text of N and F fields.

#include "platform/tables/dbf/number_text.h"

namespace plat::tables::dbf {

namespace {

bool isPad(char c) {
    return c == ' ' || c == '\0';
}

}  // namespace

// Collects digits into an integer mantissa and counts those after the point: "-12.50" becomes
// mantissa 1250, scale 2, then negated. Text this loop cannot handle goes whole to
// Decimal::parse().
std::optional<values::Decimal> parseFieldNumber(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isPad(text[begin])) ++begin;
    while (end > begin && isPad(text[end - 1])) --end;
    if (begin == end) return values::Decimal();
    const std::string_view t = text.substr(begin, end - begin);

    size_t i = 0;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
    decltype(values::Decimal().mantissa()) mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (digits >= values::Decimal::kMaxDigits) return values::Decimal::parse(t);
            mantissa = mantissa * 10 + (c - '0');
            // Leading zeros do not use up the digit limit, so "000123" counts as three digits.
            if (mantissa != 0) ++digits;
            if (point) ++scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // Exponents and the like are rare; the general parser decides.
            return values::Decimal::parse(t);
        }
    }
    const size_t signs = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // Without this check, a sign or point with no digits would pass as zero.
    if (t.size() == signs + (point ? 1 : 0)) return std::nullopt;  // "-", ".", "-."
    if (scale > values::Decimal::kMaxScale) return std::nullopt;
    return values::Decimal::fromParts(negative ? -mantissa : mantissa, scale);
}

// Overflow during rounding and text that is too wide both give nullopt, so a number is never cut
// short.
std::optional<std::string> formatFieldNumber(const values::Decimal& value, int width,
                                             int decimals) {
    std::string text;
    try {
        text = value.rounded(decimals).toString();
    } catch (const values::DecimalOverflow&) {
        return std::nullopt;
    }
    const auto w = static_cast<size_t>(width);
    if (text.size() > w) {
        const size_t zero = text[0] == '-' ? 1 : 0;
        // Only a zero standing alone before the point may go, and only if that one character is
        // enough: "-0.25" fits width 4 as "-.25", while "10.5" does not fit width 3.
        if (decimals > 0 && text.size() == w + 1 && text[zero] == '0' && text[zero + 1] == '.') {
            text.erase(zero, 1);
        } else {
            return std::nullopt;
        }
    }
    return std::string(w - text.size(), ' ') + text;
}

}  // namespace plat::tables::dbf
