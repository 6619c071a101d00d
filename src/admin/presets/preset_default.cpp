// set_def: the default preset of a form, switched under the presets' lock.
#include "admin/presets/preset_default.h"

#include <optional>

#include "core/services/default_mark.h"

namespace plat::admin {

PresetDefault makeDefaultPreset(const PresetDefaultRequest& request) {
    std::optional<values::Value> form;
    if (!request.objectname.empty()) form = values::Value(request.objectname);
    switch (core::markDefault({.table = request.defaults,
                               .lockNumbers = request.lockNumbers,
                               .id = request.id,
                               .groupField = "objectname",
                               .flagField = "d_default",
                               .group = form})) {
        case core::DefaultMark::NoRow:
            return PresetDefault::NoPreset;
        case core::DefaultMark::Locked:
            return PresetDefault::Locked;
        case core::DefaultMark::Held:
            return PresetDefault::Held;
        case core::DefaultMark::Made:
        case core::DefaultMark::Cleared:
            break;
    }
    return PresetDefault::Made;
}

}  // namespace plat::admin
