/*
 * Registers the pair of commands the date dialogs share and adjusts the frames of dialog windows.
 * The frame functions belong to different moments: dialogOnTop comes before the window is shown,
 * wholeTitle once its title and final font are set.
 */
#include "admin/settings/dialog_parts.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "framework/commands/dogr.h"

namespace plat::admin {

void addDateCommands(framework::dogr& registry, const DateCommands& commands) {
    registry.setkey({.pad = "Установить границу",
                     .key = "Ctrl+Enter",
                     .keyInfo = "Ctrl+Enter",
                     .message = commands.message,
                     .tooltip = "Установить (Ctrl+Enter)",
                     .command = framework::Command("save()", commands.save),
                     .button = true,
                     .buttonCaption = "Установить",
                     .icon = "save.bmp"});
    registry.setkey({.pad = "Отказаться",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = commands.cancelMessage,
                     .command = framework::Command("release()", commands.cancel)});
}

void dialogOnTop(QWidget& window) {
    if (!window.isWindow()) return;
    // setWindowFlags replaces the whole set, so the window's type is carried over and other hints
    // are dropped. Qt hides a visible window when its flags change.
    window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}

void wholeTitle(QWidget& window) {
    // The title in a bold face, and the frame's icon and buttons beside it.
    QFont bold = window.font();
    bold.setBold(true);
    // A title 200 pixels wide asks for 310. A window of 250 grows to that, one of 400 keeps its
    // width, and both get 310 as their minimum.
    const int wanted = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 110;
    if (window.minimumWidth() < wanted) window.setMinimumWidth(wanted);
    if (window.width() < wanted) window.resize(wanted, window.height());
}

}  // namespace plat::admin
