#include "core/components/word.h"

#include "core/settings/file_types.h"
#include "platform/os/components.h"

namespace plat::core {

bool Is_Word_Active() {
    try {
        os::UserRegistry registry = userRegistry();
        return os::activeObject(os::ComponentRegistry(registry), kWordClass) != nullptr;
    } catch (...) {
        return false;
    }
}

}  // namespace plat::core
