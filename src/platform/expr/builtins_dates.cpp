// Date and time functions.  "Today" and "now" come from the program's clock.

#include <cstdio>

#include "platform/expr/builtins.h"
#include "platform/expr/messages.h"
#include "platform/os/clock.h"

namespace plat::expr::builtins {
namespace {

using values::Date;
using values::DateTime;
using values::Type;
using values::Value;

// Registers the date and time functions and holds the bodies too long for a lambda. Arguments come
// in through Args, a date-time is made from a plain date where needed, and bad values go to
// a.fail; each registration pairs the body with a rule for the result's type and width. An empty
// date is ordinary input here: the parts of a date become 0 and the month name becomes empty text.
// The month names are indexed by month number less one.
const char* const kMonths[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                               "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// A plain date becomes midnight of that day, while an empty date becomes an empty date-time.
DateTime dateTimeArg(const Args& a, size_t i) {
    if (a[i].isDateTime()) return a[i].dateTime();
    Date d = a.date(i);
    return d.isEmpty() ? DateTime() : DateTime(d, 0);
}

std::string twoDigits(int v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", v % 100);
    return buf;
}

std::string clockTime(const DateTime& t) {
    return twoDigits(t.hour()) + ":" + twoDigits(t.minute()) + ":" + twoDigits(t.second());
}

// The registration admits 0 to 3 arguments, so one or two have to be refused here. The code after
// a.fail relies on it not returning.
Value date(const Args& a) {
    if (a.size() == 0) return os::clock().today();
    if (a.size() != 3) a.fail(msg::kArgValue);
    auto d = Date::fromYmd(a.integer(0), a.integer(1), a.integer(2));
    if (!d) a.fail(msg::kArgValue);
    return *d;
}

Value dateTime(const Args& a) {
    if (a.size() == 0) return os::clock().now();
    if (a.size() < 3) a.fail(msg::kArgValue);
    // Time parts left out stay 0. The six slots match the maximum of 6 arguments in the
    // registration; raising that one alone would write past the array.
    int parts[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < a.size(); ++i) parts[i] = a.integer(i);
    auto t = DateTime::fromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (!t) a.fail(msg::kArgValue);
    return *t;
}

// DOW(date[, first day]): 1 for `first` (1 Sunday ... 7 Saturday, 0 the
// working environment's Monday); 0 for the empty date.
Value dayOfWeek(const Args& a) {
    Date d = a.date(0);
    int first = a.size() > 1 ? a.integer(1) : 1;
    if (first == 0) first = 2;
    // Checked before the empty date is handled, so a wrong first day fails for every date.
    if (first < 1 || first > 7) a.fail(msg::kArgValue);
    if (d.isEmpty()) return Value(0);
    // Adding 7 keeps the remainder from going negative. With Monday (2) as first day, Sunday (1)
    // gives (1 - 2 + 7) % 7 + 1 = 7.
    return Value((d.dayOfWeek() - first + 7) % 7 + 1);
}

Value ttoc(const Args& a) {
    DateTime t = dateTimeArg(a, 0);
    bool compact = a.size() > 1 && a.integer(1) == 1;
    if (!compact) return t.toString();
    // Blanks keep the compact form at 14 characters for an empty value too.
    if (t.isEmpty()) return std::string(14, ' ');
    return t.date().toDbf() + twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second());
}

}  // namespace

void addDates(FunctionLibrary& lib) {
    define(lib, "DATE", 0, 3, date, always(Type::Date, 8));
    define(lib, "DATETIME", 0, 6, dateTime, always(Type::DateTime, 14));
    // The clock is read once per call, so hours, minutes and seconds belong to the same instant.
    define(
        lib, "TIME", 0, 0, [](const Args&) { return Value(clockTime(os::clock().now())); },
        always(Type::Text, 8));
    define(
        lib, "DTOS", 1, 1, [](const Args& a) { return Value(a.date(0).toDbf()); },
        always(Type::Text, 8));
    define(
        lib, "DTOC", 1, 2,
        [](const Args& a) {
            Date d = a.date(0);
            return Value(a.size() > 1 && a.integer(1) == 1 ? d.toDbf() : d.toString());
        },
        always(Type::Text, 8));
    // Text that can't be parsed gives the empty date, not an error.
    define(
        lib, "CTOD", 1, 1,
        [](const Args& a) { return Value(Date::parse(a.text(0)).value_or(Date())); },
        always(Type::Date, 8));
    define(
        lib, "YEAR", 1, 1,
        [](const Args& a) {
            Date d = a.date(0);
            return Value(d.isEmpty() ? 0 : d.year());
        },
        always(Type::Number, 4));
    define(
        lib, "MONTH", 1, 1,
        [](const Args& a) {
            Date d = a.date(0);
            return Value(d.isEmpty() ? 0 : d.month());
        },
        always(Type::Number, 2));
    define(
        lib, "DAY", 1, 1,
        [](const Args& a) {
            Date d = a.date(0);
            return Value(d.isEmpty() ? 0 : d.day());
        },
        always(Type::Number, 2));
    define(lib, "DOW", 1, 2, dayOfWeek, always(Type::Number, 1));
    // The empty date must be caught before the table is indexed. Width 8 fits the longest name,
    // "Сентябрь", counted in characters.
    define(
        lib, "CMONTH", 1, 1,
        [](const Args& a) {
            Date d = a.date(0);
            return Value(d.isEmpty() ? "" : kMonths[d.month() - 1]);
        },
        always(Type::Text, 8));
    define(
        lib, "TTOD", 1, 1, [](const Args& a) { return Value(a.date(0)); }, always(Type::Date, 8));
    define(
        lib, "DTOT", 1, 1, [](const Args& a) { return Value(dateTimeArg(a, 0)); },
        always(Type::DateTime, 14));
    // The width is settled from constants: a second argument that isn't constant counts as 0 and
    // gives 17.
    define(lib, "TTOC", 1, 2, ttoc, [](const ShapeArgs& a) {
        return fixed(Type::Text, a.shapes.size() > 1 && constantInt(a, 1, 0) == 1 ? 14 : 17);
    });
}

}  // namespace plat::expr::builtins
