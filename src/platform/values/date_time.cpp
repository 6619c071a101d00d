// Date-times: a date and the milliseconds since its midnight.
#include <cmath>
#include <stdexcept>

#include "platform/values/date.h"

namespace plat::values {

namespace {

// Builds date-times and shifts them, keeping the milliseconds within 0 to 86399999 by carrying
// whole days into the date. Building from parts checks the clock fields and then uses the
// constructor; addSeconds carries the days itself before it does the same. An empty date-time
// stays empty throughout.
constexpr int64_t kMillisPerDay = 86400000;

void put2(std::string& out, int v) {
    out += char('0' + v / 10 % 10);
    out += char('0' + v % 10);
}

}  // namespace

DateTime::DateTime(Date date, int32_t millisOfDay) {
    if (date.isEmpty()) return;
    // Division truncates towards zero, so a negative count has to borrow a day: -1 becomes
    // 86399999 on the day before.
    int64_t days = millisOfDay / kMillisPerDay, rest = millisOfDay % kMillisPerDay;
    if (rest < 0) {
        rest += kMillisPerDay;
        --days;
    }
    date_ = date.addDays(days);
    millis_ = int32_t(rest);
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millis) {
    auto d = Date::fromYmd(year, month, day);
    if (!d || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millis < 0 || millis > 999)
        return std::nullopt;
    return DateTime(*d, ((hour * 60 + minute) * 60 + second) * 1000 + millis);
}

DateTime DateTime::addSeconds(double seconds) const {
    if (isEmpty()) return *this;
    const double ms = std::round(seconds * 1000.0);
    // Tested before the cast, since converting a NaN or too large a double to int64_t is
    // undefined; addDays applies the finer year limit.
    if (!std::isfinite(ms) || std::fabs(ms) > 1e15)
        throw std::out_of_range("DateTime: beyond range");
    const int64_t total = millis_ + int64_t(ms);
    int64_t days = total / kMillisPerDay, rest = total % kMillisPerDay;
    if (rest < 0) {
        rest += kMillisPerDay;
        --days;
    }
    return DateTime(date_.addDays(days), int32_t(rest));
}

std::string DateTime::toString() const {
    if (isEmpty()) return std::string();
    std::string out = date_.toString();
    out += ' ';
    put2(out, hour());
    out += ':';
    put2(out, minute());
    out += ':';
    put2(out, second());
    return out;
}

}  // namespace plat::values
