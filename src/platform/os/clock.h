#pragma once
// "Now" and "today" for the whole program.  Tests drive it; nothing else asks
// the system for the time.
//
// clock() may be asked from any thread.  setClock() does not own the clock it
// is given: the caller keeps it alive until it puts the system clock back
// (setClock(nullptr)).  A ManualClock is for one thread.

#include <cstdint>

#include "platform/values/date.h"

namespace plat::os {

class Clock {
public:
    virtual ~Clock() = default;
    /// Local date and time, milliseconds included.
    virtual values::DateTime now() const = 0;
    /// A monotonic count of milliseconds, for timers and time-outs.
    virtual int64_t monotonicMillis() const = 0;
    values::Date today() const { return now().date(); }
};

/// The system clock (local time zone).
Clock& systemClock();
/// The clock in use: the system clock unless a test set another.
Clock& clock();
/// Replaces the clock in use; nullptr restores the system clock.  For tests.
void setClock(Clock* c);

/// A clock that stands until moved.  For tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(values::DateTime start) : now_(start) {}
    values::DateTime now() const override { return now_; }
    int64_t monotonicMillis() const override { return millis_; }
    void set(values::DateTime t) { now_ = t; }
    void advance(int64_t millis) {
        millis_ += millis;
        now_ = now_.addSeconds(static_cast<double>(millis) / 1000.0);
    }

private:
    values::DateTime now_;
    int64_t millis_ = 0;
};

}  // namespace plat::os
