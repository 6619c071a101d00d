/*
 * Converts between dates and month counts, finds the ends of periods and writes their captions.
 * Counts are turned back into a year and month by monthOfCount, which holds the range check for
 * both count_to_date and Get_dStr. The functions keep no state; bad input gives an empty result,
 * false or an exception, depending on the function.
 */
#include "core/rules/periods.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace plat::core {
namespace {

using values::Date;

constexpr int kCountOffset = 21612;  // year * 12 + month of December 1800
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

constexpr std::array<std::string_view, 7> kDays = {"Воскресение", "Понедельник", "Вторник", "Среда",
                                                   "Четверг",     "Пятница",     "Суббота"};

constexpr std::array<std::string_view, 12> kMonths = {"Январь",   "Февраль", "Март",   "Апрель",
                                                      "Май",      "Июнь",    "Июль",   "Август",
                                                      "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

struct YearMonth {
    int year;
    int month;
};

YearMonth monthOfCount(int count) {
    // The limits work out to -21599 (January of year 1) and 98388 (December 9999). Testing before
    // the addition below keeps it from overflowing and the division from meeting negative numbers.
    constexpr int kLowest = kFirstYear * 12 + 1 - kCountOffset;
    constexpr int kHighest = kLastYear * 12 + 12 - kCountOffset;
    if (count < kLowest || count > kHighest)
        throw std::out_of_range("month count " + std::to_string(count) +
                                " is outside years 1-9999");
    // Taking 1 off makes months run from 0 to 11, so December stays in its own year: count 0 gives
    // 21611, which is year 1800 with remainder 11, month 12. Count 1 gives 21612, year 1801, month
    // 1.
    const int months = count + kCountOffset - 1;  // months since January of year 0
    return {months / 12, months % 12 + 1};
}

Date firstOf(int year, int month) {
    // The result is dereferenced untested, so year and month must already be valid; callers take
    // them from monthOfCount or from a non-empty date.
    return *Date::fromYmd(year, month, 1);
}

Date lastOf(int year, int month) {
    return *Date::fromYmd(year, month, Date::daysInMonth(year, month));
}

}  // namespace

std::string RWeek(int dayOfWeek) {
    if (dayOfWeek < 1 || dayOfWeek > 7) return {};
    return std::string(kDays[dayOfWeek - 1]);
}

std::optional<std::string> RMonth(int month) {
    if (month < 1 || month > 12) return std::nullopt;
    return std::string(kMonths[month - 1]);
}

values::Value DtToDate(const values::Value& value) {
    return value.isDateTime() ? values::Value(value.dateTime().date()) : value;
}

bool Is_FirstDate(Date date) {
    return !date.isEmpty() && date.day() == 1;
}

bool Is_LastDate(Date date) {
    // The month's length depends on the year: 28 February passes in 2005 but not in 2004.
    return !date.isEmpty() && date.day() == Date::daysInMonth(date.year(), date.month());
}

bool Is_BeginYear(Date date) {
    return Is_FirstDate(date) && date.month() == 1;
}

bool Is_BeginQuarter(Date date) {
    // Months 1, 4, 7 and 10 are those that leave remainder 1.
    return Is_FirstDate(date) && date.month() % 3 == 1;
}

bool Is_EndQuarter(Date date) {
    return Is_LastDate(date) && date.month() % 3 == 0;
}

int data_to_mcount(Date date) {
    if (date.isEmpty()) throw std::invalid_argument("the empty date has no month count");
    return date.year() * 12 + date.month() - kCountOffset;
}

Date count_to_date(int count, bool lastDay) {
    const YearMonth ym = monthOfCount(count);
    return lastDay ? lastOf(ym.year, ym.month) : firstOf(ym.year, ym.month);
}

Date get_FirstDate(Date date, PeriodKind kind, bool end) {
    if (date.isEmpty()) return date;
    int month = date.month();
    switch (kind) {
        case PeriodKind::Month:
            break;
        case PeriodKind::Quarter:
            // Integer division finds the months before the quarter: May gives (5 - 1) / 3 * 3 = 3,
            // so the quarter starts in month 4 and ends in month 6.
            month = (month - 1) / 3 * 3 + (end ? 3 : 1);
            break;
        case PeriodKind::Year:
            month = end ? 12 : 1;
            break;
        // Reachable because the template function GET_FIRSTDATE casts an unchecked integer to
        // PeriodKind.
        default:
            throw std::invalid_argument("period kind " + std::to_string(static_cast<int>(kind)) +
                                        " is not a month, quarter or year");
    }
    return end ? lastOf(date.year(), month) : firstOf(date.year(), month);
}

std::string Get_dStr(int count, bool quarter) {
    const YearMonth ym = monthOfCount(count);
    // Four digits and the terminator fit, since monthOfCount admits no year above 9999.
    char year[8];
    std::snprintf(year, sizeof year, "%04d", ym.year);
    if (quarter) return std::to_string((ym.month - 1) / 3 + 1) + " квартал " + year + " ";
    return std::string(kMonths[ym.month - 1]) + " " + year + " ";
}

}  // namespace plat::core
