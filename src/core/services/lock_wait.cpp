#include "core/services/lock_wait.h"

#include <chrono>
#include <thread>

#include "core/ui/interaction.h"

namespace plat::core {

namespace {

LockWait& installed() {
    static LockWait wait;
    return wait;
}

}  // namespace

LockWait defaultLockWait() {
    return [](const std::string& what, int) {
        interaction().status(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMillis));
        return true;
    };
}

const LockWait& lockWait() {
    static const LockWait fallback = defaultLockWait();
    return installed() ? installed() : fallback;
}

void setLockWait(LockWait wait) {
    installed() = std::move(wait);
}

bool retryUntil(const std::function<bool()>& attempt, const std::string& what,
                const LockWait& wait) {
    int tries = 0;
    while (!attempt()) {
        ++tries;
        if (!wait(what, tries)) {
            interaction().status("");
            return false;
        }
    }
    if (tries > 0) interaction().status("");
    return true;
}

}  // namespace plat::core
