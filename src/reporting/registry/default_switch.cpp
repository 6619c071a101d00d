// set_def: the default variant of a kind, switched under the registry's lock.
#include "reporting/registry/default_switch.h"

#include "core/services/default_mark.h"

namespace plat::reporting {

// Hands the switch to core::markDefault, grouping rows by r_id and keeping the mark in r_default,
// then translates its outcome one to one. With toggles set, a call on the current default clears
// it.
DefaultSwitch switchDefault(const DefaultSwitchRequest& request) {
    switch (core::markDefault({.table = request.reports,
                               .lockNumbers = request.lockNumbers,
                               .id = request.id,
                               .groupField = "r_id",
                               .flagField = "r_default",
                               .toggles = true})) {
        case core::DefaultMark::NoRow:
            return DefaultSwitch::NoVariant;
        case core::DefaultMark::Locked:
            return DefaultSwitch::Locked;
        case core::DefaultMark::Held:
            return DefaultSwitch::Held;
        case core::DefaultMark::Made:
            return DefaultSwitch::Made;
        case core::DefaultMark::Cleared:
            // Cleared leaves the switch for the final return, which also gives the function a
            // value on every path.
            break;
    }
    return DefaultSwitch::Cleared;
}

}  // namespace plat::reporting
