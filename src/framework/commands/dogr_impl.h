#pragma once
// The private side of dogr, shared by its source files: the surfaces the
// registry has built and how a chosen command reaches the active form.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/dogr.h"

namespace plat::framework {

struct dogr::Impl {
    /// The submenu of one "Popup" entry: its copy in "Действия" and its copy
    /// in the shortcut menu.
    struct Submenu {
        std::unique_ptr<QMenu> menu;
        std::unique_ptr<QMenu> shortcut;
    };

    std::unique_ptr<QMenu> shortcutMenu;        // the form's right-click popup
    std::map<std::string, Submenu> submenus;    // by popup name
    std::vector<QPointer<QAction>> actionBars;  // what this registry put into "Действия"
    std::vector<QPointer<QAction>> hotKeys;     // actions on the form's widget
    std::vector<QPointer<QPushButton>> buttons;
    QSize groupSize{0, 0};
};

/// The form that is active now, as a command host; `fallback` when none is.
CommandHost& activeCommandHost(CommandHost& fallback);

}  // namespace plat::framework
