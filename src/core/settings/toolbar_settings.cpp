// The keys of a toolbar's section.
#include "core/settings/toolbar_settings.h"

#include <string>

#include "core/settings/settings_file.h"

namespace plat::core {
namespace {

constexpr std::string_view kShow = "Show";
constexpr std::string_view kDocked = "Docked";
constexpr std::string_view kDockposit = "Dockposit";
constexpr std::string_view kTop = "top";
constexpr std::string_view kLeft = "left";

// The fallback "1" makes a missing key or an unreadable file count as yes. A key that is present
// but empty counts as no.
bool readYes(const os::IniFile& file, std::string_view section, std::string_view key) {
    return GetPrivStr(section, key, "1", kValueLength, file).starts_with('1');
}

}  // namespace

ToolbarPlacement readToolbar(const os::IniFile& file, std::string_view section,
                             const ToolbarPlacement& present) {
    // Starting from the caller's values means that whatever is not read below keeps them:
    // everything but shown for a hidden toolbar, and dockPosition for an undocked one.
    ToolbarPlacement placement = present;
    placement.shown = readYes(file, section, kShow);
    if (!placement.shown) return placement;
    placement.docked = readYes(file, section, kDocked);
    if (placement.docked)
        placement.dockPosition = readInteger(section, kDockposit, present.dockPosition, file);
    placement.top = readInteger(section, kTop, present.top, file);
    placement.left = readInteger(section, kLeft, present.left, file);
    return placement;
}

void saveToolbarShown(os::IniFile& file, std::string_view section, const ToolbarPlacement& now) {
    // Dockposit is stored even when Docked is "0", though readToolbar then passes over it and
    // keeps the caller's edge.
    const os::IniFile::KeyValue keys[] = {
        {kShow, "1"},
        {kDocked, now.docked ? "1" : "0"},
        {kDockposit, std::to_string(now.dockPosition)},
        {kLeft, std::to_string(now.left)},
        {kTop, std::to_string(now.top)},
    };
    file.write(section, keys);
}

void saveToolbarHidden(os::IniFile& file, std::string_view section) {
    // The other keys are left alone. readToolbar does not look at them while Show is "0", and the
    // next saveToolbarShown writes all five again.
    WritePrivStr(section, kShow, "0", file);
}

}  // namespace plat::core
