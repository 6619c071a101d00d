#pragma once
// RestoreWin and SaveWin: a window's state and placement in the settings file,
// in section "mainwindow" for the main window and in the section of its
// window name for a form, under the keys WindowState, Left, Top, Width and
// Height.  No window is touched here: the window's present facts come in as a
// PlacedWindow, and RestoreWin hands back the placement to apply, which the
// caller applies in the order state, left, top, width, height.
//
// - A form that is a child window of the main window and has a maximise
//   button always opens maximised and stores nothing.
// - Restoring reads WindowState (default: the present state); only for the
//   normal state does it read Left, Top, Width and Height (defaults: the
//   present values).  A state that is no number, or no state of the three,
//   counts as normal.
// - Saving writes WindowState, Left and Top (raised to 0 when negative),
//   Height and Width, in one replacement of the file.  A minimised or maximised form stores its
//   minimum size, which the form sets to its designed size at its first layout, so that a form
//   closed maximised opens in its designed size when restored.

#include <string_view>

#include "platform/os/ini_file.h"

namespace plat::core {

/// The section of the main window.
inline constexpr std::string_view kMainWindowSection = "mainwindow";

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct WindowPlacement {
    WindowState state = WindowState::Normal;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

/// What RestoreWin and SaveWin need to know of a window.
struct PlacedWindow {
    WindowPlacement present;  // its present state, position and size
    int minimumWidth = 0;
    int minimumHeight = 0;
    bool maximizableChild = false;  // child of the main window with a maximise button
};

/// The main-window flag of the two procedures.
enum class WindowRole { Form, MainWindow };

/// The placement the window is to take.
WindowPlacement RestoreWin(const os::IniFile& file, std::string_view section,
                           const PlacedWindow& window, WindowRole role);
/// Stores the window's placement; IoError when the file cannot be written.
void SaveWin(os::IniFile& file, std::string_view section, const PlacedWindow& window,
             WindowRole role);

}  // namespace plat::core
