#pragma once
// The start program and the start road: from a hidden main window through
// the application object's construction, the one-copy lock, the start gates
// and the login to a registered session in the event loop, and back out
// through the exit procedure.  The steps that need no window are the
// application object's; this file adds the windows, in this order:
//
//  construction (refused in the program folder) -> one-copy lock (a second
//  copy asks the first to come forward and ends) -> start properties ->
//  icon -> component servers registered (refused files of ax_data named in
//  one message) -> scratch files cleared -> wallpaper and colour from the settings
//  file -> clock, caption, placement, main window shown (a close request now
//  quits at once) -> start gates -> hooks -> system tables -> profile ->
//  login form "getpas" -> toolbars -> menu bar -> event 1 -> session
//  registered -> close requests now go to the deferred exit -> fonts ->
//  event loop.  Any step that fails hides the main window and ends the start.

#include <QMenuBar>
#include <functional>
#include <memory>

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/ui/interaction.h"
#include "platform/values/value.h"

namespace plat::core {

class MainWindow;
class Toolbars;

struct StartOptions {
    ApplicationOptions application;
    /// Makes the application object; empty: aplication::create.
    std::function<std::unique_ptr<aplication>(ApplicationOptions)> makeApplication;
    /// Lists the program's forms by name.
    std::function<void(FormRegistry&)> listForms;
    /// Adds the documents' pads to the menu bar before the given pad.
    std::function<void(QMenuBar&, QAction* before)> mainMenu;
    /// Installs what the keyboard needs before the first window (the hot
    /// keys under the Russian layout); the key router is put in front of it.
    std::function<void()> installKeys;
    /// The pad "Подбор": its dispatch to the focused list grid and its skip
    /// condition (Podbor_proc, Podbor_enabled).  Without them the pad stays
    /// disabled.
    std::function<void(int, const values::Value&)> selection;
    std::function<bool()> selectionDisabled;
    /// Lists the toolbar classes (after the login); the road then builds
    /// the toolbars that `tblist` and the settings file say are shown.
    std::function<void(Toolbars&)> toolbars;
    /// Answers the message boxes in place of the Qt ones (tests); the caller
    /// keeps it alive.
    Interaction* interaction = nullptr;
};

/// The start program; returns the program's exit code (1 after a fatal
/// error).  Needs a QApplication.  Installs the error handler and the crash
/// log for the run.
int startProgram(StartOptions options);

}  // namespace plat::core
