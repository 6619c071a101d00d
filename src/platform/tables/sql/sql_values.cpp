// Field values, parameters and results at SQLite's edge.

#include "platform/tables/sql/sql_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace plat::tables::sql {

using values::Date;
using values::DateTime;
using values::Decimal;
using values::Value;

namespace {

// Converts values between the program's types and SQLite's storage classes, in both directions. On
// the way in, resultField and bindValue pass decimals through toSqlNumber, except that a Double
// field goes straight as a double; a decimal too long for a double becomes text noted in
// BigNumbers. On the way out, readValue goes by the field of origin and falls back on readPlain,
// which judges by storage class and the text's form. The same BigNumbers must serve both ways, or
// a long decimal without a numeric origin comes back as text.
constexpr int kRealDigits = 15;  // every decimal of this many digits survives a double
constexpr int64_t kRealLimit = 1'000'000'000'000'000;  // 10^15

/// At most 15 significant digits (trailing zeros of the decimals dropped).
bool fitsReal(const Decimal& normalized) {
    values::Int128 m = normalized.mantissa();
    return m < kRealLimit && m > -kRealLimit;
}

void resultText(sqlite3_context* context, const std::string& text, size_t length) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass a temporary string.
    sqlite3_result_text(context, text.data(), static_cast<int>(length), SQLITE_TRANSIENT);
}

std::string_view textOf(sqlite3_value* value) {
    // The text is fetched before the byte count because fetching it may convert the value. The
    // view holds only while SQLite keeps that value unchanged.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(value)))
             : std::string_view();
}

int digitsAt(std::string_view s, size_t from, size_t count) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
        // Signs and spaces are refused too. The caller must have checked that the range lies
        // inside s.
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

/// Gives a number read back for a field the decimals the field stores.
Value withFieldScale(Decimal number, const dbf::Field& field) {
    int places = field.type() == dbf::FieldType::Currency ? 4 : field.decimals();
    // Only adds decimals: 12.5 from a field with 2 becomes 12.50, while a number that has more
    // keeps them.
    if (field.type() != dbf::FieldType::Double && number.scale() < places)
        number = number.withScale(places);
    return number;
}

Value readPlain(sqlite3_value* value, const BigNumbers& big) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return Decimal(static_cast<int64_t>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return decimalFromReal(sqlite3_value_double(value));
        default:
            break;
    }
    std::string_view text = textOf(value);
    // Noted texts come first, as only the note tells a long decimal from ordinary text.
    if (big.has(text))
        if (auto number = Decimal::parse(text)) return *number;
    // The parsers take '' for the empty date, so the length test keeps an empty string a text.
    if (auto date = parseIsoDate(text); date && !text.empty()) return *date;
    if (auto time = parseIsoDateTime(text); time && !text.empty()) return *time;
    return std::string(text);
}

}  // namespace

SqlNumber toSqlNumber(const Decimal& number) {
    Decimal n = number.normalized();
    SqlNumber out;
    // Once normalized, 100.00 goes as the integer 100 and 1.50 as the real 1.5;
    // 1234567890123456.78 has 18 digits and goes as text.
    if (n.scale() == 0 && n.fitsInt64()) {
        out.integer = n.toInt64();
    } else if (fitsReal(n)) {
        out.kind = SqlNumber::Kind::Real;
        out.real = n.toDouble();
    } else {
        out.kind = SqlNumber::Kind::Text;
        out.text = n.toString();
    }
    return out;
}

Decimal decimalFromReal(double real) {
    // Most doubles here are amounts: a whole number of ten-thousandths at most.
    for (int places = 0, scale = 1; places <= 4; ++places, scale *= 10) {
        // Looks for the fewest decimals that give back the very same double: 12.34 fails as 12 and
        // as 12.3, then 1234 / 100 matches. The bound of 1e15 keeps whole exact and within
        // int64_t.
        double whole = std::nearbyint(real * scale);
        if (std::fabs(whole) < 1e15 && whole / scale == real)
            return Decimal::fromParts(static_cast<int64_t>(whole), places).normalized();
    }
    char buf[40];
    // Other results are rounded to 15 digits to shed binary noise: 0.1 + 0.2 differs from 0.3 in
    // its last bit, but prints as 0.3 and is read back as that double.
    auto written =
        std::to_chars(buf, buf + sizeof buf, real, std::chars_format::general, kRealDigits);
    double rounded = real;
    std::from_chars(buf, written.ptr, rounded);
    return Decimal::fromDouble(rounded).normalized();
}

std::string isoDate(const Date& date) {
    if (date.isEmpty()) return {};
    char buf[16];
    // Fixed widths with the year first make the texts sort as the dates do.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return buf;
}

std::string isoDateTime(const DateTime& time) {
    if (time.isEmpty()) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", time.hour(), time.minute(), time.second());
    std::string text = isoDate(time.date()) + buf;
    // Milliseconds are left out when zero, so one moment has one text, and that text sorts before
    // the longer ones of the same second.
    if (int millis = time.millisOfDay() % 1000; millis != 0) {
        std::snprintf(buf, sizeof buf, ".%03d", millis);
        text += buf;
    }
    return text;
}

std::optional<Date> parseIsoDate(std::string_view s) {
    if (s.empty()) return Date();
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    int y = digitsAt(s, 0, 4), m = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    return Date::fromYmd(y, m, d);
}

std::optional<DateTime> parseIsoDateTime(std::string_view s) {
    if (s.empty()) return DateTime();
    if ((s.size() != 19 && s.size() != 23) || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    auto date = parseIsoDate(s.substr(0, 10));
    int h = digitsAt(s, 11, 2), mi = digitsAt(s, 14, 2), sec = digitsAt(s, 17, 2), ms = 0;
    // A text of 23 characters must have the point; otherwise -1 makes the check below refuse it.
    if (s.size() == 23) ms = s[19] == '.' ? digitsAt(s, 20, 3) : -1;
    if (!date || date->isEmpty() || h < 0 || mi < 0 || sec < 0 || ms < 0) return std::nullopt;
    return DateTime::fromParts(date->year(), date->month(), date->day(), h, mi, sec, ms);
}

void resultNumber(sqlite3_context* context, const Decimal& number, BigNumbers& big) {
    SqlNumber n = toSqlNumber(number);
    switch (n.kind) {
        case SqlNumber::Kind::Integer:
            sqlite3_result_int64(context, n.integer);
            break;
        case SqlNumber::Kind::Real:
            sqlite3_result_double(context, n.real);
            break;
        case SqlNumber::Kind::Text:
            // Noted before SQLite gets it, so that readPlain knows the text again after an
            // expression.
            big.note(n.text);
            resultText(context, n.text, n.text.size());
            break;
    }
}

void resultField(sqlite3_context* context, const Value& value, dbf::FieldType type,
                 BigNumbers& big) {
    switch (value.type()) {
        case values::Type::Null:
            sqlite3_result_null(context);
            break;
        case values::Type::Logical:
            sqlite3_result_int(context, value.logical() ? 1 : 0);
            break;
        case values::Type::Number:
            // A Double field gives a real even for whole numbers, in line with its REAL
            // declaration, and is never sent as text.
            if (type == dbf::FieldType::Double)
                sqlite3_result_double(context, value.number().toDouble());
            else
                resultNumber(context, value.number(), big);
            break;
        case values::Type::Text: {
            const std::string& text = value.text();
            size_t length = text.size();
            // Padding is cut from character fields only: 'AB   ' arrives as 'AB', while a memo
            // keeps its trailing spaces.
            if (type == dbf::FieldType::Character)
                while (length > 0 && text[length - 1] == ' ') --length;
            resultText(context, text, length);
            break;
        }
        case values::Type::Date: {
            std::string text = isoDate(value.date());
            resultText(context, text, text.size());
            break;
        }
        case values::Type::DateTime: {
            std::string text = isoDateTime(value.dateTime());
            resultText(context, text, text.size());
            break;
        }
    }
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value, BigNumbers& big) {
    auto bindText = [&](const std::string& text) {
        // The copy is needed because the date texts bound below are temporaries.
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
    };
    switch (value.type()) {
        case values::Type::Null:
            return sqlite3_bind_null(statement, index);
        case values::Type::Logical:
            return sqlite3_bind_int(statement, index, value.logical());
        case values::Type::Number: {
            SqlNumber n = toSqlNumber(value.number());
            if (n.kind == SqlNumber::Kind::Integer)
                return sqlite3_bind_int64(statement, index, n.integer);
            if (n.kind == SqlNumber::Kind::Real)
                return sqlite3_bind_double(statement, index, n.real);
            big.note(n.text);
            return bindText(n.text);
        }
        case values::Type::Text:
            return bindText(value.text());
        case values::Type::Date:
            return bindText(isoDate(value.date()));
        case values::Type::DateTime:
            return bindText(isoDateTime(value.dateTime()));
    }
    return SQLITE_MISUSE;
}

Value readValue(sqlite3_value* value, const dbf::Field* origin, const BigNumbers& big) {
    int type = sqlite3_value_type(value);
    if (!origin || type == SQLITE_NULL) return readPlain(value, big);
    switch (origin->type()) {
        case dbf::FieldType::Character:
        case dbf::FieldType::Memo:
            // A text that looks like a date stays text here, whereas readPlain would turn it into
            // a Date.
            if (type == SQLITE_TEXT) return std::string(textOf(value));
            break;
        case dbf::FieldType::Logical:
            if (type == SQLITE_INTEGER) return sqlite3_value_int64(value) != 0;
            break;
        case dbf::FieldType::Date:
            if (type == SQLITE_TEXT)
                if (auto date = parseIsoDate(textOf(value))) return *date;
            break;
        case dbf::FieldType::DateTime:
            if (type == SQLITE_TEXT)
                if (auto time = parseIsoDateTime(textOf(value))) return *time;
            break;
        case dbf::FieldType::Double:
            // Taken from the full double, without the rounding to 15 digits; other storage classes
            // go on to the general numeric case.
            if (type == SQLITE_FLOAT) return Decimal::fromDouble(sqlite3_value_double(value));
            [[fallthrough]];
        default:
            // The field is known to be numeric, so no note in BigNumbers is needed.
            if (type == SQLITE_TEXT)
                if (auto number = Decimal::parse(textOf(value)))
                    return withFieldScale(*number, *origin);
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                return withFieldScale(readPlain(value, big).number(), *origin);
            break;
    }
    // Reached when the stored kind does not suit the field, as a UNION can bring about.
    return readPlain(value, big);
}

std::optional<Decimal> readNumber(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return Decimal(static_cast<int64_t>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return decimalFromReal(sqlite3_value_double(value));
        default:
            break;
    }
    // A text that parses stays exact, so long decimals are not rounded. For the rest SQLite takes
    // the leading number, so 12abc gives 12 and abc gives 0.
    std::string_view text = textOf(value);
    if (auto number = Decimal::parse(text)) return *number;
    return decimalFromReal(sqlite3_value_double(value));
}

}  // namespace plat::tables::sql
