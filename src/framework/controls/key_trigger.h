#pragma once
// A key that presses something: while `widget` has the focus, `key` runs
// `action` before the widget's own handling of it.  The action answers
// whether it took the key; a key it leaves goes on to the widget.  The
// trigger lives as long as the widget.
//
// The controls that the pointer enables use it, so that the keyboard
// reaches what the pointer does: Shift+Down in a field presses its "..."
// button, Del on a lookup's button clears the lookup.

#include <QKeyCombination>
#include <QWidget>
#include <functional>

namespace plat::framework {

void onKey(QWidget& widget, QKeyCombination key, std::function<bool()> action);

}  // namespace plat::framework
