/*
 * Computes the result of an arithmetic or comparison operator on two values. arithmetic() picks a
 * rule by the pair of types and turns numeric exceptions into EvalError, while compare() settles
 * text equality on bytes and leaves the rest to an ordering. Both expect their callers to have
 * dealt with nulls already. The shared logical and null answers also live here, so evaluation can
 * return them by reference.
 */
#include "platform/expr/operators.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/expr/expression.h"
#include "platform/expr/messages.h"
#include "platform/values/codepage.h"

namespace plat::expr {

using syntax::Op;
using values::Decimal;
using values::Type;
using values::Value;

// Built on the first call and kept until the program ends, so the reference can be held freely.
// The same goes for the two functions below.
const Value& trueValue() {
    static const Value v(true);
    return v;
}
const Value& falseValue() {
    static const Value v(false);
    return v;
}
const Value& nullValue() {
    static const Value v;
    return v;
}

void checkTextSize(size_t bytes, int position) {
    // The limit itself is allowed: exactly 1,000,000 bytes pass.
    if (bytes > kMaxTextBytes) throw EvalError(msg::kTextTooLong, position);
}

namespace {

[[noreturn]] void mismatch(int position) {
    throw EvalError(msg::kTypeMismatch, position);
}

int32_t firstDay() {
    return values::Date::fromYmd(1, 1, 1)->julianDay();
}
int32_t lastDay() {
    return values::Date::fromYmd(9999, 12, 31)->julianDay();
}

// One function serves both directions, with sign 1 for adding and -1 for subtracting. An empty
// date stays empty whatever the number of days.
values::Date shiftDate(values::Date d, const Decimal& days, int position, int sign) {
    if (d.isEmpty()) return d;
    if (!days.fitsInt64()) throw EvalError(msg::kOverflow, position);
    int64_t n = sign * days.toInt64();
    int64_t jdn = d.julianDay() + n;
    // Results must lie from 0001-01-01 to 9999-12-31. Adding 1 to the last of these gives a day
    // number one past lastDay() and reports an overflow.
    if (jdn < firstDay() || jdn > lastDay()) throw EvalError(msg::kOverflow, position);
    return d.addDays(n);
}

values::DateTime shiftDateTime(values::DateTime t, const Decimal& seconds, int position, int sign) {
    if (t.isEmpty()) return t;
    double s = sign * seconds.toDouble();
    double jdn = t.date().julianDay() + s / 86400.0;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(jdn >= firstDay() && jdn <= lastDay())) throw EvalError(msg::kOverflow, position);
    return t.addSeconds(s);
}

// Repeated squaring over the bits of n. For 3 ^ 5 the result becomes 3, the factor goes to 9 and
// then 81, and the last bit gives 3 * 81 = 243.
Decimal exactPower(const Decimal& base, int64_t n) {
    Decimal result = 1, factor = base;
    for (int64_t k = n < 0 ? -n : n; k > 0; k >>= 1) {
        if (k & 1) result = (result * factor).normalized();
        // The last round skips the squaring: its product would go unused and could overflow
        // although the result fits.
        if (k > 1) factor = (factor * factor).normalized();
    }
    // A negative exponent takes the reciprocal, so 2 ^ -3 is 1 / 8, and a zero base becomes a
    // division by zero.
    return n < 0 ? Decimal(1) / result : result;
}

// Whole exponents are exact while the digits last; others go through double.
Decimal power(const Decimal& base, const Decimal& exponent) {
    // The scale is taken after normalising, so an exponent written 2.0 counts as whole. The bound
    // of 1000 keeps exactPower to ten rounds at most.
    if (exponent.normalized().scale() == 0 && exponent.fitsInt64() &&
        std::abs(exponent.toInt64()) <= 1000) {
        try {
            return exactPower(base, exponent.toInt64());
        } catch (const values::DecimalOverflow&) {
        }
    }
    double v = std::pow(base.toDouble(), exponent.toDouble());
    // pow gives NaN for a negative base with a fractional exponent, such as (-8) ^ 0.5.
    // arithmetic() reports this as a wrong argument value.
    if (std::isnan(v)) throw std::invalid_argument("power");
    if (std::isinf(v)) throw values::DecimalOverflow("power");
    return Decimal::fromDouble(v);
}

Decimal numeric(Op op, const Decimal& a, const Decimal& b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Subtract:
            return a - b;
        case Op::Multiply:
            return a * b;
        case Op::Divide:
            return a / b;
        case Op::Modulo:
            return a.modulo(b);
        // Power has no case of its own, so a new arithmetic operator must be listed above or it
        // would be computed as a power.
        default:
            return power(a, b);
    }
}

// "ab  " - "cd" is "abcd  ": the left side's trailing blanks go to the end.
std::string subtractTexts(const std::string& a, const std::string& b) {
    // A left text of blanks only keeps nothing in front: three blanks minus "x" gives "x" and then
    // three blanks.
    size_t keep = a.find_last_not_of(' ');
    keep = keep == std::string::npos ? 0 : keep + 1;
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a, 0, keep).append(b).append(a.size() - keep, ' ');
    return out;
}

void arithmeticTyped(Op op, const Value& a, const Value& b, Value& out, int position) {
    Type ta = a.type(), tb = b.type();
    if (ta == Type::Number && tb == Type::Number) {
        out = numeric(op, a.number(), b.number());
    } else if (ta == Type::Text && tb == Type::Text && (op == Op::Add || op == Op::Subtract)) {
        // Checked before joining, so an oversized text is never built. Both operators yield the
        // sum of the two lengths.
        checkTextSize(a.text().size() + b.text().size(), position);
        out = op == Op::Add ? a.text() + b.text() : subtractTexts(a.text(), b.text());
    } else if (op == Op::Add && ta == Type::Date && tb == Type::Number) {
        out = shiftDate(a.date(), b.number(), position, 1);
    } else if (op == Op::Add && ta == Type::Number && tb == Type::Date) {
        out = shiftDate(b.date(), a.number(), position, 1);
    } else if (op == Op::Subtract && ta == Type::Date && tb == Type::Number) {
        out = shiftDate(a.date(), b.number(), position, -1);
    } else if (op == Op::Subtract && ta == Type::Date && tb == Type::Date) {
        out = Decimal(a.date().daysSince(b.date()));
    } else if (op == Op::Add && ta == Type::DateTime && tb == Type::Number) {
        out = shiftDateTime(a.dateTime(), b.number(), position, 1);
    } else if (op == Op::Add && ta == Type::Number && tb == Type::DateTime) {
        out = shiftDateTime(b.dateTime(), a.number(), position, 1);
    } else if (op == Op::Subtract && ta == Type::DateTime && tb == Type::Number) {
        out = shiftDateTime(a.dateTime(), b.number(), position, -1);
    } else if (op == Op::Subtract && ta == Type::DateTime && tb == Type::DateTime) {
        auto x = a.dateTime(), y = b.dateTime();
        // From 23:59:59 to 00:00:01 on the next day is 86400000 + 1000 - 86399000 = 2000 ms.
        int64_t ms = x.date().daysSince(y.date()) * 86400000 + x.millisOfDay() - y.millisOfDay();
        // The milliseconds are read as a number with three decimals, so 1500 becomes 1.5 seconds.
        out = Decimal::fromParts(ms, 3).normalized();
    } else {
        mismatch(position);
    }
}

}  // namespace

// An EvalError raised inside, such as a mismatch, already has its position and is not caught here.
void arithmetic(Op op, const Value& a, const Value& b, Value& out, int position) {
    try {
        arithmeticTyped(op, a, b, out, position);
    } catch (const values::DecimalOverflow&) {
        throw EvalError(msg::kOverflow, position);
    } catch (const std::domain_error&) {
        throw EvalError(msg::kDivisionByZero, position);
    } catch (const std::invalid_argument&) {
        throw EvalError(msg::kArgValue, position);
    }
}

namespace {

// The left text cut to as many characters as the right one has.
std::string_view cutToRight(std::string_view a, std::string_view b) {
    if (a.size() <= b.size()) return a;
    // The cut is counted in characters and then turned into bytes: against "Ив", "Иванов" is cut
    // to two characters, which are four bytes.
    return a.substr(0, values::byteOffsetOfChar(a, values::charCount(b)));
}

// Order of two values of one kind; nullopt when they cannot be compared.
std::optional<int> order(Op op, const Value& a, const Value& b) {
    Type ta = a.type(), tb = b.type();
    if (ta == Type::Text && tb == Type::Text) {
        std::string_view x = a.text(), y = b.text();
        // Since the left text is cut first, "Abc" < "Ab" is false and "Abc" <= "Ab" is true.
        return values::compareText(op == Op::ExactEqual ? x : cutToRight(x, y), y);
    }
    // A date meets a date-time as midnight of that day, so it is less than any later time on the
    // same day.
    if (ta == Type::Date && tb == Type::DateTime)
        return values::compareValues(Value(values::DateTime(a.date(), 0)), b);
    if (ta == Type::DateTime && tb == Type::Date)
        return values::compareValues(a, Value(values::DateTime(b.date(), 0)));
    if (ta != tb) return std::nullopt;
    return values::compareValues(a, b);
}

}  // namespace

bool compare(Op op, const Value& a, const Value& b, int position) {
    if (a.isText() && b.isText()) {
        // Equality is decided on the bytes: a UTF-8 prefix is a character prefix.
        const std::string& x = a.text();
        const std::string& y = b.text();
        if (op == Op::ExactEqual) return x == y;
        // A prefix test, so the sides are not interchangeable: "Иванов" = "Ив" is true, the
        // reverse is false, and every text equals an empty right side.
        if (op == Op::Equal) return x.starts_with(y);
        if (op == Op::NotEqual) return !x.starts_with(y);
    }
    std::optional<int> ordered = order(op, a, b);
    if (!ordered) mismatch(position);
    int c = *ordered;
    switch (op) {
        case Op::Equal:
        // For types other than text, = and == mean the same.
        case Op::ExactEqual:
            return c == 0;
        case Op::NotEqual:
            return c != 0;
        case Op::Less:
            return c < 0;
        case Op::Greater:
            return c > 0;
        case Op::LessEqual:
            return c <= 0;
        case Op::GreaterEqual:
            return c >= 0;
        default:
            mismatch(position);
    }
}

bool equalsByRule(const Value& a, const Value& b, int position) {
    return compare(Op::Equal, a, b, position);
}

}  // namespace plat::expr
