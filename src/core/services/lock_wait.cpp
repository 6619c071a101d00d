/*
 * Keeps one process-wide wait function and runs the retry loop that consults it. An empty
 * installed function means the default, which asks the interaction seam.
 */
#include "core/services/lock_wait.h"

namespace plat::core {

namespace {

LockWait& installed() {
    static LockWait wait;
    return wait;
}

}  // namespace

LockWait defaultLockWait() {
    return [](const std::string& what, int attempt) {
        return interaction().waitForLock(what, attempt);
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
    // Success on the first try never touches the interaction; after two failures the wait has been
    // asked with 1 and 2.
    while (!attempt()) {
        ++tries;
        if (!wait(what, tries)) {
            interaction().lockWaitEnded();
            return false;
        }
    }
    if (tries > 0) interaction().lockWaitEnded();
    return true;
}

}  // namespace plat::core
