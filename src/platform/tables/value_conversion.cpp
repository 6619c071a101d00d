/*
 * Converts a value for a field of another type by choosing on the target's type first and the
 * value's type second. Null passes through before any of this, and a pair without a rule gives
 * nullopt. Only the type of the target is consulted, so width and range are not checked here.
 */
#include "platform/tables/value_conversion.h"

namespace plat::tables {

using dbf::FieldType;

namespace {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

std::optional<values::Value> convertValue(const values::Value& v, const dbf::Field& target) {
    if (v.isNull()) return v;
    switch (target.type()) {
        case FieldType::Character:
        case FieldType::Memo:
            if (v.isText()) {
                // Trailing blanks give way to a narrower field; anything more
                // is refused by the field's encoder, never cut.
                if (target.type() == FieldType::Memo) return v;
                // "ab  " becomes "ab", and a text of blanks becomes empty. A memo, returned above,
                // keeps its blanks.
                size_t end = v.text().find_last_not_of(' ');
                return values::Value(end == std::string::npos ? std::string()
                                                              : v.text().substr(0, end + 1));
            }
            if (v.isNumber()) return values::Value(v.number().toString());
            // Eight digits, or eight blanks for the empty date; the Date case below reads both
            // forms back through fromDbf.
            if (v.isDate()) return values::Value(v.date().toDbf());
            if (v.isLogical()) return values::Value(v.logical() ? "T" : "F");
            if (v.isDateTime()) return values::Value(v.dateTime().toString());
            return std::nullopt;
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Currency:
        case FieldType::Double:
            if (v.isNumber()) return v;
            if (v.isText()) {
                std::string t = trimmed(v.text());
                // A blank text counts as zero, not as a failed conversion; a text that parse
                // rejects falls through to nullopt.
                if (t.empty()) return values::Value(values::Decimal(0));
                if (auto d = values::Decimal::parse(t)) return values::Value(*d);
            }
            return std::nullopt;
        case FieldType::Date:
            if (v.isDate()) return v;
            if (v.isDateTime()) return values::Value(v.dateTime().date());
            if (v.isText()) {
                // The stored form is tried first, then the day-first form. "20240305" is taken
                // here, while "05.03.24" also has eight characters but fails at the first dot and
                // is read by parse as 5 March 2024. Blanks give the empty date, which is a value
                // and not a refusal.
                if (auto d = values::Date::fromDbf(trimmed(v.text()))) return values::Value(*d);
                if (auto d = values::Date::parse(v.text())) return values::Value(*d);
            }
            return std::nullopt;
        case FieldType::DateTime:
            if (v.isDateTime()) return v;
            // A plain date becomes midnight of that day. Text has no rule for this target and is
            // refused.
            if (v.isDate()) return values::Value(values::DateTime(v.date(), 0));
            return std::nullopt;
        case FieldType::Logical:
            if (v.isLogical()) return v;
            if (v.isText()) {
                std::string t = trimmed(v.text());
                // Text is never refused here: anything but these four letters, blanks included,
                // becomes false.
                return values::Value(t == "T" || t == "t" || t == "Y" || t == "y");
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace plat::tables
