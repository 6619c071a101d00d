// The system clock and the switch that lets tests put another in its place.

#include "platform/os/clock.h"

#include <time.h>

#include <atomic>

namespace plat::os {
namespace {

class SystemClock final : public Clock {
public:
    values::DateTime now() const override {
        timespec ts;
        ::clock_gettime(CLOCK_REALTIME, &ts);
        tm local;
        ::localtime_r(&ts.tv_sec, &local);
        const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
        const auto t = values::DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1,
                                                   local.tm_mday, local.tm_hour, local.tm_min,
                                                   second, static_cast<int>(ts.tv_nsec / 1000000));
        return t.value_or(values::DateTime{});
    }

    int64_t monotonicMillis() const override {
        timespec ts;
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
};

std::atomic<Clock*> current{nullptr};

}  // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

Clock& clock() {
    Clock* c = current.load(std::memory_order_acquire);
    return c != nullptr ? *c : systemClock();
}

void setClock(Clock* c) {
    current.store(c, std::memory_order_release);
}

}  // namespace plat::os
