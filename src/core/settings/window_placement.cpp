// RestoreWin and SaveWin over the settings file.
#include "core/settings/window_placement.h"

#include <algorithm>
#include <string>

#include "core/settings/settings_file.h"

namespace plat::core {
namespace {

// Each reader and writer below goes through these names, so both sides agree on the keys; changing
// one orphans the value already stored under the old name.
constexpr std::string_view kWindowState = "WindowState";
constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";

// RestoreWin and SaveWin both ask this first, so a form that opens maximised by rule neither reads
// nor overwrites stored keys. A main window does not qualify, even with maximizableChild set.
bool opensMaximized(const PlacedWindow& window, WindowRole role) {
    return role == WindowRole::Form && window.maximizableChild;
}

// Compares in long long, before any narrowing: 4294967298 would turn into 2 (Maximized) if cut to
// a 32-bit int, but here it falls through to Normal, as do 7 and -1.
WindowState stateOf(long long n) {
    if (n == int(WindowState::Minimized)) return WindowState::Minimized;
    if (n == int(WindowState::Maximized)) return WindowState::Maximized;
    return WindowState::Normal;
}

}  // namespace

WindowPlacement RestoreWin(const os::IniFile& file, std::string_view section,
                           const PlacedWindow& window, WindowRole role) {
    // Starting from the present placement lets the early returns below hand back the window's own
    // position and size, not zeros.
    WindowPlacement placement = window.present;
    if (opensMaximized(window, role)) {
        placement.state = WindowState::Maximized;
        return placement;
    }
    placement.state = stateOf(readNumber(section, kWindowState, int(window.present.state), file));
    if (placement.state != WindowState::Normal) return placement;
    placement.left = readInteger(section, kLeft, window.present.left, file);
    placement.top = readInteger(section, kTop, window.present.top, file);
    placement.width = readInteger(section, kWidth, window.present.width, file);
    placement.height = readInteger(section, kHeight, window.present.height, file);
    return placement;
}

void SaveWin(os::IniFile& file, std::string_view section, const PlacedWindow& window,
             WindowRole role) {
    if (opensMaximized(window, role)) return;
    const WindowPlacement& now = window.present;
    // The main window keeps its actual size whatever its state. A maximised form of 1900 by 1000
    // with a minimum of 400 by 300 stores Width 400 and Height 300, while Left and Top still come
    // from the present placement.
    const bool presentSize = role == WindowRole::MainWindow || now.state == WindowState::Normal;
    const int height = presentSize ? now.height : window.minimumHeight;
    const int width = presentSize ? now.width : window.minimumWidth;
    const os::IniFile::KeyValue keys[] = {
        {kWindowState, std::to_string(int(now.state))},
        {kLeft, std::to_string(std::max(0, now.left))},
        {kTop, std::to_string(std::max(0, now.top))},
        {kHeight, std::to_string(height)},
        {kWidth, std::to_string(width)},
    };
    file.write(section, keys);
}

}  // namespace plat::core
