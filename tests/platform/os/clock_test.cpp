// The clock in use can be replaced and restored; the system clock tells the
// local date.

#include <gtest/gtest.h>
#include <time.h>

#include "platform/os/clock.h"

namespace plat::os {
namespace {

values::Date localToday() {
    const time_t t = ::time(nullptr);
    tm local;
    ::localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0, hence the two corrections.
    return *values::Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TEST(ClockTest, SystemClockGivesTheLocalDate) {
    // The date is taken on both sides of the call, so the test still holds if midnight passes
    // while it runs.
    const values::Date before = localToday();
    const values::Date today = systemClock().today();
    const values::Date after = localToday();
    EXPECT_TRUE(today == before || today == after) << today.toLongString();
    const int64_t m1 = systemClock().monotonicMillis();
    // Two readings may fall within the same millisecond, so equality is allowed.
    EXPECT_GE(systemClock().monotonicMillis(), m1);
}

TEST(ClockTest, TestsPutTheirOwnClockInPlace) {
    const auto start = *values::DateTime::fromParts(2026, 12, 31, 23, 59, 59, 500);
    ManualClock manual(start);
    setClock(&manual);
    EXPECT_EQ(&clock(), &manual);
    // 600 ms after 23:59:59.500 on 31 December is 00:00:00.100 on 1 January, so one step crosses
    // the day, the month and the year. The monotonic count starts at 0 and shows the 600.
    manual.advance(600);
    EXPECT_EQ(clock().today(), *values::Date::fromYmd(2027, 1, 1));
    EXPECT_EQ(clock().now().millisOfDay(), 100);
    EXPECT_EQ(clock().monotonicMillis(), 600);
    // A null pointer puts the system clock back. This has to happen before the local manual clock
    // goes out of scope, or the global would point to a dead object.
    setClock(nullptr);
    EXPECT_EQ(&clock(), &systemClock());
}

}  // namespace
}  // namespace plat::os
