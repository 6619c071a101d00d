#pragma once
// The wait for a lock that the code repeats until it gets it (a counter
// row, a constant's row, the named lock of new keys).  Each failed try asks
// the wait whether to go on; the wait tells the user what it waits for and
// lets them give up.  The shell installs one that shows a window and keeps
// the event loop turning; the default one shows the text in the status bar
// and pauses for the retry interval.  Giving up leaves nothing written.

#include <functional>
#include <string>

namespace plat::core {

/// Called after each failed try with the text of what is awaited
/// ("Ожидаю блокировки ...") and the number of tries so far (1, 2, ...).
/// Returns true to try again, false to give up.
using LockWait = std::function<bool(const std::string& what, int attempt)>;

/// The retry interval of the default wait, in milliseconds.
inline constexpr int kLockRetryMillis = 100;

/// The default wait: the status bar shows `what`; pauses kLockRetryMillis;
/// never gives up.
LockWait defaultLockWait();

/// The wait in use: the default one unless another was installed.
const LockWait& lockWait();
/// Installs another; an empty function restores the default.
void setLockWait(LockWait wait);

/// Tries `attempt` until it answers true, asking `wait` between tries.
/// False when the wait gave up.
bool retryUntil(const std::function<bool()>& attempt, const std::string& what,
                const LockWait& wait = lockWait());

}  // namespace plat::core
