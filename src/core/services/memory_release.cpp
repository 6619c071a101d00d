/*
 * Asks glibc to return free heap memory to the system.
 */
#include "core/services/memory_release.h"

#include <malloc.h>

namespace plat::core {

void ClearMemory() {
    malloc_trim(0);
}

}  // namespace plat::core
