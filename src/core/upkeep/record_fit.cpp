/*
 * Turns an old field's value into what the new field can hold, and tells whether anything was lost
 * on the way. fitValue lets the engine convert the type first, then passes text to fitText and
 * numbers to fitNumber, since these can still be too long or too precise after conversion. An
 * absent value together with `lost` means that data was dropped; absent without it means that
 * there was nothing to keep.
 */
#include "core/upkeep/record_fit.h"

#include <cstdint>
#include <limits>

#include "platform/tables/value_conversion.h"

namespace plat::core {

namespace {

using tables::dbf::FieldType;
using values::Decimal;
using values::Value;

/// Length of a UTF-8 text in letters, and the byte where letter `n` starts.
size_t letters(const std::string& s) {
    // Continuation bytes have the form 10xxxxxx and are not counted: "Дом" has six bytes but three
    // letters.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

size_t byteOfLetter(const std::string& s, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) return i;
    return s.size();
}

// Widths count letters, not bytes. "Домик" for width 3 is cut at byte 6, giving "Дом" with `lost`
// set; cutting at byte 3 would split a letter.
FittedValue fitText(std::string text, int width) {
    if (letters(text) <= static_cast<size_t>(width)) return {Value(std::move(text)), false};
    text.erase(byteOfLetter(text, width));
    return {Value(std::move(text)), true};
}

/// Digits before the point a field of that width and decimals can hold,
/// the sign included.
bool fitsNumeric(const Decimal& d, int width, int decimals) {
    // The point and the sign take up width as well: -12.50 needs six characters and does not fit
    // width 5.
    return static_cast<int>(d.toFixed(decimals).size()) <= width;
}

FittedValue fitNumber(const Decimal& d, const tables::dbf::Field& f) {
    switch (f.type()) {
        case FieldType::Numeric:
        case FieldType::Float: {
            Decimal r = d.rounded(f.decimals());
            // With width 7 and 2 decimals, 12345.678 rounds to 12345.68, eight characters, and is
            // emptied; 1.256 is stored as 1.26 and still counts as lost.
            if (!fitsNumeric(r, f.width(), f.decimals())) return {std::nullopt, !d.isZero()};
            return {Value(r), Decimal::compare(r, d) != 0};
        }
        case FieldType::Integer: {
            Decimal r = d.rounded(0);
            // The 64-bit test must come first, because toInt64 is meaningful only for a number
            // that passes it.
            if (!r.fitsInt64() || r.toInt64() > std::numeric_limits<int32_t>::max() ||
                r.toInt64() < std::numeric_limits<int32_t>::min())
                return {std::nullopt, true};
            return {Value(r), Decimal::compare(r, d) != 0};
        }
        case FieldType::Currency: {
            Decimal r = d.rounded(4);
            return {Value(r), Decimal::compare(r, d) != 0};
        }
        default:
            return {Value(d), false};
    }
}

}  // namespace

FittedValue fitValue(const Value& value, const tables::dbf::Field& target) {
    std::optional<Value> converted = tables::convertValue(value, target);
    if (!converted) return {std::nullopt, !value.isEmpty()};
    // A null becomes the blank of a field that takes no null.
    if (converted->isNull()) {
        // A null is never reported as lost, whether it is kept or turned into a blank.
        if (target.nullBit < 0) converted.reset();
        return {std::move(converted), false};
    }
    if (target.type() == FieldType::Character && converted->isText())
        return fitText(converted->text(), target.width());
    if (converted->isNumber()) return fitNumber(converted->number(), target);
    return {std::move(converted), false};
}

}  // namespace plat::core
