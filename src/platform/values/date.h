#pragma once
// Calendar dates and date-times.
//
// A Date is a Julian day number; the empty date is a value of its own that
// sorts before every real date.  A DateTime is a Date and the milliseconds
// since its midnight; its empty form likewise sorts first.  Years 1 to 9999
// (proleptic Gregorian calendar) are representable.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::values {

class Date {
public:
    constexpr Date() = default;  // the empty date
    /// nullopt when the day does not exist (31.02.2005, month 13, year 0).
    static std::optional<Date> fromYmd(int year, int month, int day);
    /// 0 gives the empty date; a day beyond the years 1 to 9999 throws
    /// std::out_of_range.
    static Date fromJulianDay(int32_t jdn);
    /// "YYYYMMDD" as a table stores it; all blanks or empty give the empty date;
    /// anything else that is not a real day gives nullopt.
    static std::optional<Date> fromDbf(std::string_view text);
    /// "dd.mm.yy" or "dd.mm.yyyy" (also "/" or "-" between): a two-digit year
    /// below 50 is 20xx, any other 19xx.  Blank or "  .  .  " gives the empty
    /// date; anything else that is not a real day gives nullopt.
    static std::optional<Date> parse(std::string_view text);

    bool isEmpty() const { return jdn_ == 0; }
    int32_t julianDay() const { return jdn_; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 Sunday, 2 Monday ... 7 Saturday.  0 for the empty date.
    int dayOfWeek() const;
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    /// The empty date stays empty.  Results beyond the years 1 to 9999 throw
    /// std::out_of_range (also in addMonths).
    Date addDays(int64_t days) const;
    /// Same day `months` later, cut to the month's last day (31.01 + 1 = 28.02).
    Date addMonths(int months) const;
    /// Days from `other` to this; 0 when either is empty.
    int64_t daysSince(const Date& other) const;

    std::string toDbf() const;  // "YYYYMMDD", 8 blanks when empty
    /// "dd.mm.yy" (working-environment form), or "  .  .  " when empty.
    std::string toString() const;
    /// "dd.mm.yyyy", or "  .  .    " when empty.
    std::string toLongString() const;

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int32_t jdn_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;  // empty
    DateTime(Date date, int32_t millisOfDay);
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour, int minute,
                                             int second, int millis = 0);
    bool isEmpty() const { return date_.isEmpty(); }
    Date date() const { return date_; }
    int32_t millisOfDay() const { return millis_; }
    int hour() const { return millis_ / 3600000; }
    int minute() const { return millis_ / 60000 % 60; }
    int second() const { return millis_ / 1000 % 60; }
    /// Seconds may be fractional; whole milliseconds are kept.
    DateTime addSeconds(double seconds) const;
    /// "dd.mm.yy hh:mm:ss" (24-hour), or an empty text when empty.
    std::string toString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    Date date_;
    int32_t millis_ = 0;
};

}  // namespace plat::values
