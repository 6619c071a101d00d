#pragma once
// Two hooks of the main window that the program keeps at hand and nothing
// installs: one that brings the program back from the system tray when the
// main window is painted, and one that marks a resize of it.

namespace plat::core {

class ScreenProperties;

/// _scrhook: the paint hook.
struct _scrhook {
    /// NewPaint: the program sitting in the tray comes back, restored.
    void NewPaint();
};

/// _scr2hook: the resize hook.
struct _scr2hook {
    /// NewResaize: "1" shown at once in the status bar; the screen property
    /// `resize_status` is created false at the first call and set true at
    /// every later one.
    void NewResaize(ScreenProperties& screen);
};

}  // namespace plat::core
