#pragma once
// A toolbar's keys in the settings file, in the section named by its class
// (`tbname` of the toolbar list): Show, Docked, Dockposit, top and left.
// The toolbar build at start-up reads them with readToolbar; the toolbar
// settings form stores them with saveToolbarShown or saveToolbarHidden.
//
// Show and Docked are "1" or "0"; a value counts as yes when it begins with
// "1", and both default to "1".  Dockposit is the docking edge (0 top, 1 left,
// 2 right, 3 bottom, -1 not docked) and is read only for a docked toolbar;
// top and left are pixels.  The defaults of the numbers come in `present`.

#include <string_view>

#include "platform/os/ini_file.h"

namespace plat::core {

struct ToolbarPlacement {
    bool shown = true;
    bool docked = true;
    int dockPosition = 0;
    int top = 0;
    int left = 0;
    friend bool operator==(const ToolbarPlacement&, const ToolbarPlacement&) = default;
};

/// The toolbar's placement; `present.dockPosition` is the toolbar's default
/// edge, `present.top` and `present.left` its present position.  When it is
/// not shown, only `shown` is read.
ToolbarPlacement readToolbar(const os::IniFile& file, std::string_view section,
                             const ToolbarPlacement& present);
/// Show "1", Docked, Dockposit, left and top from `now`, in one write.
void saveToolbarShown(os::IniFile& file, std::string_view section, const ToolbarPlacement& now);
/// Show "0".
void saveToolbarHidden(os::IniFile& file, std::string_view section);

}  // namespace plat::core
