#pragma once
// The right-click rule of the base controls, in one place.  A control either
// passes a right click (and the menu key) on to its container, and so in the
// end to the form, which opens its shortcut menu; or it keeps the click:
// nothing opens, neither its own menu nor any behind it.  A control that
// wants a menu of its own sets its policy after these.

#include <QWidget>

namespace plat::framework {

/// The control has no menu of its own; its container handles the click.
inline void passRightClickUp(QWidget& control) {
    control.setContextMenuPolicy(Qt::NoContextMenu);
}

/// The click ends at the control, which opens nothing.
inline void keepRightClick(QWidget& control) {
    control.setContextMenuPolicy(Qt::PreventContextMenu);
}

}  // namespace plat::framework
