#pragma once
// The running program's few objects that every screen reaches: the
// application object, the forms by name, the main window, the service menu
// and the workstation's settings file.  The start road fills it once the
// main window exists and empties it at the end; tests fill it with their own
// objects.  Forms are made by name without arguments (form_registry.h), so
// this is how they find the session they belong to.
//
// Everything here is borrowed: whoever installs it keeps the objects alive
// while installed.
//
// The key router lives here too: one application-wide event filter that
// hands every key, before the focused control sees it, to the nearest
// enclosing window that previews keys (KeyPreview; the framework's form
// base is one).  While such a window holds its keys (a command waits for
// its timer), no shortcut runs either.

#include <QObject>

#include "platform/os/ini_file.h"

class QKeyEvent;

namespace plat::core {

class aplication;
class FormRegistry;
class MainWindow;
class ServiceMenu;
class Toolbars;

struct Workplace {
    aplication* app = nullptr;
    FormRegistry* forms = nullptr;
    MainWindow* window = nullptr;  // nullptr: forms stand on their own (tests)
    ServiceMenu* menu = nullptr;   // nullptr: no "Действия" pad
    os::IniFile* settings = nullptr;
    Toolbars* toolbars = nullptr;  // nullptr: no toolbars (tests)
};

/// The workplace in use; every pointer is null until one is installed.
const Workplace& workplace();
/// Installs one; a default-constructed Workplace removes it.
void setWorkplace(const Workplace& place);

/// Installs a workplace for the life of the guard and restores the earlier
/// one after it.
class WorkplaceGuard {
public:
    explicit WorkplaceGuard(const Workplace& place) : saved_(workplace()) { setWorkplace(place); }
    ~WorkplaceGuard() { setWorkplace(saved_); }
    WorkplaceGuard(const WorkplaceGuard&) = delete;
    WorkplaceGuard& operator=(const WorkplaceGuard&) = delete;

private:
    Workplace saved_;
};

/// A window that sees every key typed inside it before its controls do.
class KeyPreview {
public:
    virtual ~KeyPreview() = default;
    /// True when the key was taken (the control then never sees it).
    virtual bool previewKey(QKeyEvent& event) = 0;
    /// True while the window swallows every key (hot keys included).
    virtual bool holdsKeys() const { return false; }
};

/// Installs the key router on the running QApplication, or moves it in
/// front of the filters installed since.
void installKeyRouter();

}  // namespace plat::core
