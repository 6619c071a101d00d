#pragma once
// The program's own pads of the menu bar: the main menu "Данные", "Отчеты",
// "Настройка", which the core's menu build places before its service pads,
// and the About pad "Помощь", always the last pad of the bar.
//
// A bar opens its form by name, one instance per name (ShowForm), so a form
// that is open already comes forward.  A pad or bar whose right is denied is
// shown disabled, and so is a bar whose form the program does not list (the
// forms of later work).  "Номера документов" also needs every data form
// closed.  The conditions are read again whenever a popup opens, a form
// opens or goes, and the user changes, so they always follow the session.
//
// Hot keys: Alt+G "Данные", Alt+Y "Отчеты", Alt+B "Настройка", Ctrl+H
// "Помощь"; they open the pad, also under the Russian layout.  These pads
// are built before the service pads, so "Данные" keeps Alt+G where the
// service menu's "Подбор" names it too.
//
// Everything made here belongs to the menu bar's pads: the core's next build
// of the bar removes it all.

#include <QMenuBar>
#include <functional>
#include <string>

namespace plat::documents {

/// What the main menu asks of the session.
struct MainMenuHooks {
    std::function<bool(int)> isright;                  // true: the right is denied
    std::function<bool()> formsOpen;                   // a framework form is open
    std::function<bool(const std::string&)> knows;     // the program lists the form
    std::function<void(const std::string&)> showForm;  // ShowForm
    /// Connects `refresh` to whatever changes the conditions (forms opening
    /// and going); `context` ends the connection when it goes.
    std::function<void(QObject* context, std::function<void()> refresh)> onChange;
};

/// The main menu program "plat_por": its three pads before `before`.
void addMainMenu(QMenuBar& bar, QAction* before, const MainMenuHooks& hooks);

/// The About menu program "about": the pad "Помощь" at the end of the bar.
void addAboutMenu(QMenuBar& bar, const MainMenuHooks& hooks);

/// Both, as the core's menu build calls its main-menu hook, over the
/// running program's workplace (core/shell/workplace.h).
void showMenu(QMenuBar& bar, QAction* before);

}  // namespace plat::documents
