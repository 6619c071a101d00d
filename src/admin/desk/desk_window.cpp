/*
 * Gives a desk accessory its title, icon and window buttons, accepts whatever arguments it is
 * opened with, and answers a method call by name with an exception. It places itself only when
 * first shown; centred_ remembers this, so a window the user has moved stays put when hidden and
 * shown again.
 */
#include "admin/desk/desk_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "core/shell/main_window.h"
#include "core/shell/pictures.h"

namespace plat::admin {

DeskWindow::DeskWindow(const char* name, const QString& caption, const char* icon) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(core::picture(icon));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
}

bool DeskWindow::open(const core::OpenArguments& /*arguments*/) {
    return true;
}

values::Value DeskWindow::callMethod(std::string_view method,
                                     const std::vector<values::Value>& /*arguments*/) {
    throw std::invalid_argument("У окна " + formName() + " нет метода " + std::string(method));
}

void DeskWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    const QWidget* over = core::workplace().window;
    if (!over || !over->isVisible()) over = parentWidget() ? parentWidget()->window() : nullptr;
    const bool overWindow = over && over->isVisible();
    QScreen* screen = overWindow ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    QRect wanted = frameGeometry();
    wanted.moveCenter(overWindow ? over->frameGeometry().center() : room.center());
    // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 1919 a frame
    // 400 wide starts at 1520 at most. The max keeps the upper limit from falling below the lower
    // one, which std::clamp forbids.
    wanted.moveLeft(std::clamp(wanted.left(), room.left(),
                               std::max(room.left(), room.right() - wanted.width() + 1)));
    wanted.moveTop(std::clamp(wanted.top(), room.top(),
                              std::max(room.top(), room.bottom() - wanted.height() + 1)));
    move(wanted.topLeft());
}

}  // namespace plat::admin
