#pragma once
// The wait for a lock that the code repeats until it gets it (a counter
// row, a constant's row, the named lock of new keys).  Each failed try asks
// the wait whether to go on; the wait tells the user what it waits for and
// lets them give up.  The default wait hands each pause to the interaction
// seam (ui/interaction.h): in the running program the shell's window that
// shows the text, keeps the event loop turning, retries on the clock and
// offers "Отказаться"; without one, the status text and a pause.  Giving up
// leaves nothing written: the callers return before they write.

#include <functional>
#include <string>

#include "core/ui/interaction.h"

namespace plat::core {

/// Called after each failed try with the text of what is awaited
/// ("Ожидаю блокировки ...") and the number of tries so far (1, 2, ...).
/// Returns true to try again, false to give up.
using LockWait = std::function<bool(const std::string& what, int attempt)>;

/// The default wait: interaction().waitForLock.
LockWait defaultLockWait();

/// The wait in use: the default one unless another was installed.
const LockWait& lockWait();
/// Installs another; an empty function restores the default.
void setLockWait(LockWait wait);

/// Tries `attempt` until it answers true, asking `wait` between tries.
/// False when the wait gave up.  When it waited at all, the interaction is
/// told at the end that the wait is over.
bool retryUntil(const std::function<bool()>& attempt, const std::string& what,
                const LockWait& wait = lockWait());

}  // namespace plat::core
