// Dates as Julian day numbers of the proleptic Gregorian calendar.
#include "platform/values/date.h"

#include <algorithm>
#include <stdexcept>

namespace plat::values {

namespace {

constexpr int32_t kFirstDay = 1721426;  // 01.01.0001
constexpr int32_t kLastDay = 5373484;   // 31.12.9999

struct Ymd {
    int year, month, day;
};

// January and February count as months 10 and 11 of the year before, and (153 * mm + 2) / 5 gives
// the days before month mm: 0, 31, 61 and so on. For 01.01.2000, a = 1, yy = 6799 and mm = 10,
// which gives 2451545.
int32_t julianDayOf(int y, int m, int d) {
    // Count from March of year -4800 so that the leap day ends each year.
    const int a = (14 - m) / 12;
    const int yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// The inverse of julianDayOf: b is the century, d the year in it, e the day of a year starting in
// March and m the month counted from March. For 2451545 these are 67, 99, 306 and 10; m / 10 then
// carries January into the next year, giving 01.01.2000.
Ymd ymdOf(int32_t jdn) {
    const int64_t a = int64_t(jdn) + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    return {int(100 * b + d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)),
            int(e - (153 * m + 2) / 5 + 1)};
}

Date checked(int64_t jdn) {
    // Day 0 is refused here although fromJulianDay accepts it, so date arithmetic cannot produce
    // the empty date by accident.
    if (jdn < kFirstDay || jdn > kLastDay) throw std::out_of_range("Date: beyond the years 1-9999");
    return Date::fromJulianDay(int32_t(jdn));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads 1..maxDigits digits at text[i]; -1 when there is none.
int readNumber(std::string_view text, size_t& i, int maxDigits) {
    int v = 0, n = 0;
    while (i < text.size() && isDigit(text[i]) && n < maxDigits) {
        v = v * 10 + (text[i++] - '0');
        ++n;
    }
    return n == 0 ? -1 : v;
}

// Keeps the last two digits of v, so callers can pass a full year: 2024 gives "24".
void put2(std::string& out, int v) {
    out += char('0' + v / 10 % 10);
    out += char('0' + v % 10);
}

}  // namespace

bool Date::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a month out of range makes fromYmd reject every day of it.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> Date::fromYmd(int year, int month, int day) {
    if (year < 1 || year > 9999 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    Date d;
    d.jdn_ = julianDayOf(year, month, day);
    return d;
}

Date Date::fromJulianDay(int32_t jdn) {
    // 0 is the one value allowed outside the range: it stands for the empty date.
    if (jdn != 0 && (jdn < kFirstDay || jdn > kLastDay))
        throw std::out_of_range("Date: Julian day beyond the years 1-9999");
    Date d;
    d.jdn_ = jdn;
    return d;
}

std::optional<Date> Date::fromDbf(std::string_view text) {
    // Blank text of any length, even none, is the empty date; nullopt is kept for malformed text.
    if (text.find_first_not_of(' ') == std::string_view::npos) return Date();
    if (text.size() != 8) return std::nullopt;
    int v[3] = {0, 0, 0};
    static constexpr int kWidth[3] = {4, 2, 2};
    size_t i = 0;
    for (int part = 0; part < 3; ++part) {
        for (int k = 0; k < kWidth[part]; ++k, ++i) {
            if (!isDigit(text[i])) return std::nullopt;
            v[part] = v[part] * 10 + (text[i] - '0');
        }
    }
    return fromYmd(v[0], v[1], v[2]);
}

std::optional<Date> Date::parse(std::string_view text) {
    // Text of blanks and separators alone is the empty date, so the "  .  .  " that toString gives
    // for it reads back.
    const auto first = text.find_first_not_of(" ./-");
    if (first == std::string_view::npos) return Date();
    const auto b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    text = text.substr(b, e - b + 1);
    auto isSeparator = [&](size_t i) {
        return i < text.size() && (text[i] == '.' || text[i] == '/' || text[i] == '-');
    };
    size_t i = 0;
    const int day = readNumber(text, i, 2);
    // The increment also steps over the separator, leaving i at the next number.
    if (day < 0 || !isSeparator(i++)) return std::nullopt;
    const int month = readNumber(text, i, 2);
    if (month < 0 || !isSeparator(i++)) return std::nullopt;
    const size_t yearStart = i;
    int year = readNumber(text, i, 4);
    // Characters left after at most four year digits make the text invalid.
    if (year < 0 || i != text.size()) return std::nullopt;
    const size_t yearDigits = i - yearStart;
    if (yearDigits == 2) {
        // Two-digit years run from 1950 to 2049: "49" is 2049 and "50" is 1950. The digits are
        // counted, not the value, so "0049" stays year 49.
        year += year < 50 ? 2000 : 1900;
    } else if (yearDigits != 4) {
        return std::nullopt;
    }
    return fromYmd(year, month, day);
}

int Date::year() const {
    return isEmpty() ? 0 : ymdOf(jdn_).year;
}
int Date::month() const {
    return isEmpty() ? 0 : ymdOf(jdn_).month;
}
int Date::day() const {
    return isEmpty() ? 0 : ymdOf(jdn_).day;
}

int Date::dayOfWeek() const {
    // Sunday is 1 and Saturday 7: for 01.01.2000, a Saturday, (2451545 + 1) % 7 + 1 = 7. The empty
    // date gives 0.
    return isEmpty() ? 0 : (jdn_ + 1) % 7 + 1;
}

Date Date::addDays(int64_t days) const {
    if (isEmpty()) return *this;
    // Huge offsets are caught before the addition, which could overflow. Both values passed lie
    // outside the range, so checked throws.
    if (days > kLastDay || days < -kLastDay) return checked(days > 0 ? kLastDay + 1 : 0);
    return checked(int64_t(jdn_) + days);
}

Date Date::addMonths(int months) const {
    if (isEmpty()) return *this;
    const Ymd d = ymdOf(jdn_);
    // Months are counted from year 0 in 64 bits, so a large offset cannot overflow; 12 is January
    // of year 1.
    const int64_t total = int64_t(d.year) * 12 + (d.month - 1) + months;
    if (total < 12 || total >= 10000 * 12) throw std::out_of_range("Date: beyond the years 1-9999");
    const int year = int(total / 12), month = int(total % 12) + 1;
    // The day is cut to the length of the new month, so 31.01.2024 plus one month is 29.02.2024.
    // With year and day in range, fromYmd has a value to dereference.
    return *fromYmd(year, month, std::min(d.day, daysInMonth(year, month)));
}

int64_t Date::daysSince(const Date& other) const {
    // With an empty date on either side the result is 0, so 0 does not prove the dates equal.
    if (isEmpty() || other.isEmpty()) return 0;
    return int64_t(jdn_) - other.jdn_;
}

std::string Date::toDbf() const {
    if (isEmpty()) return std::string(8, ' ');
    const Ymd d = ymdOf(jdn_);
    std::string out;
    out.reserve(8);
    put2(out, d.year / 100);
    put2(out, d.year);
    put2(out, d.month);
    put2(out, d.day);
    return out;
}

std::string Date::toString() const {
    if (isEmpty()) return "  .  .  ";
    const Ymd d = ymdOf(jdn_);
    std::string out;
    out.reserve(8);
    put2(out, d.day);
    out += '.';
    put2(out, d.month);
    out += '.';
    // The century is lost here: 1945 is written as "45", which parse reads as 2045.
    put2(out, d.year);
    return out;
}

std::string Date::toLongString() const {
    if (isEmpty()) return "  .  .    ";
    const Ymd d = ymdOf(jdn_);
    std::string out = toString();
    // Keeps "dd.mm." and replaces the two-digit year with four digits.
    out.resize(6);
    put2(out, d.year / 100);
    put2(out, d.year);
    return out;
}

}  // namespace plat::values
