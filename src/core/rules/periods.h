#pragma once
// Names of days and months, and the months, quarters and years that periods
// are made of.
//
// A month count numbers months from December 1800 (count 0): January 1801 is
// 1, and the count of a date is year * 12 + month - 21612.  The period picker
// steps through months and quarters by it.  Every date here is a real one
// unless a function says what it does with the empty date.

#include <optional>
#include <string>

#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::core {

/// "Воскресение" for 1 ... "Суббота" for 7 (the day-of-week numbers of
/// values::Date); the empty text for any other number.
std::string RWeek(int dayOfWeek);

/// "Январь" for 1 ... "Декабрь" for 12; no value for any other number.
std::optional<std::string> RMonth(int month);

/// The date of a date-time; any other value as it is.
values::Value DtToDate(const values::Value& value);

// Tests of a day; each is false for the empty date.
/// The first day of a month.
bool Is_FirstDate(values::Date date);
/// The last day of a month.
bool Is_LastDate(values::Date date);
/// 1 January.
bool Is_BeginYear(values::Date date);
/// The first day of January, April, July or October.
bool Is_BeginQuarter(values::Date date);
/// The last day of March, June, September or December.
bool Is_EndQuarter(values::Date date);

/// The month count of a date.  The empty date has none: std::invalid_argument.
int data_to_mcount(values::Date date);

/// The first day of the month that `count` names, or with `lastDay` its last
/// day.  A count outside years 1 to 9999 throws std::out_of_range.
values::Date count_to_date(int count, bool lastDay = false);

/// The periods of `get_FirstDate`.
enum class PeriodKind { Month = 1, Quarter = 2, Year = 3 };

/// The first day of the month, quarter or year that holds `date`, or with
/// `end` the last day of it.  The empty date stays empty; a kind other than
/// the three throws std::invalid_argument.
values::Date get_FirstDate(values::Date date, PeriodKind kind, bool end = false);

/// The caption of the month that `count` names: "Март 2005 " (name, blank,
/// four-digit year, blank); with `quarter` the caption of its quarter:
/// "1 квартал 2005 ".  Throws like count_to_date.
std::string Get_dStr(int count, bool quarter = false);

}  // namespace plat::core
