#pragma once
// What the settings dialogs share: the two commands of the date dialogs
// (the period boundary and the working date) and the frames of their
// windows (a window without maximise is in admin/common/list_dialog.h).

#include <functional>
#include <string>

class QWidget;

namespace plat::framework {
class dogr;
}

namespace plat::admin {

struct DateCommands {
    std::string message;        // the status text of "Установить границу"
    std::string cancelMessage;  // and of "Отказаться"
    std::function<void()> save;
    std::function<void()> cancel;
};

/// "Установить границу" (Ctrl+Enter, button "Установить") and
/// "Отказаться" (Esc, no button).
void addDateCommands(framework::dogr& registry, const DateCommands& commands);

/// Above every window, with a title and a close box, without maximise and
/// minimise buttons; before the window is first shown.
void dialogOnTop(QWidget& window);

/// Widens a shown window until its whole title fits.
void wholeTitle(QWidget& window);

}  // namespace plat::admin
