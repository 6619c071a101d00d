/*
 * Finds the focused input field of the active form and its service button, and works out where a
 * small window fits next to a control. besideControl proposes a point at the control's right edge,
 * keepWithin picks the rectangle to stay in, and fitted shifts the point into it. The workplace is
 * read afresh on each call.
 */
#include "admin/desk/beside_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "framework/controls/bound_control.h"
#include "framework/controls/service_button.h"

namespace plat::admin {

Target focusedField(const QWidget* self) {
    core::FormRegistry* forms = core::workplace().forms;
    QWidget* form = forms ? forms->activeForm() : nullptr;
    // When the asking window is itself the active form, there is no other form's field to name,
    // and the result is empty.
    if (!form || form == self) return {};
    QWidget* focus = form->focusWidget();
    if (!focus || !qobject_cast<QLineEdit*>(focus)) return {};
    // Being a line edit is not enough: the same object must also be a BoundControl, which only a
    // run-time cast can tell from a QWidget.
    auto* control = dynamic_cast<framework::BoundControl*>(focus);
    if (!control) return {};
    return {control, focus};
}

framework::srvbut* serviceButtonOf(QWidget& field) {
    QWidget* container = field.parentWidget();
    if (!container) return nullptr;
    // Only siblings of the field are searched, and a button matches when its bound control is this
    // very widget. The first match wins.
    for (framework::srvbut* button :
         container->findChildren<framework::srvbut*>(Qt::FindDirectChildrenOnly))
        if (button->cdataput && &button->cdataput->widget() == &field) return button;
    return nullptr;
}

void titleAndCloseBox(QWidget& window, bool minimise) {
    if (!window.isWindow()) return;
    Qt::WindowFlags flags = window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint;
    if (minimise) flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
}

QRect keepWithin(const QWidget& control) {
    // The main window's frame comes first, then the control's screen; the fixed rectangle serves
    // when there is neither.
    if (core::MainWindow* main = core::workplace().window) return main->frameGeometry();
    if (const QScreen* screen = control.screen()) return screen->availableGeometry();
    return {0, 0, 1280, 720};
}

QPoint fitted(QPoint topLeft, QSize size, const QRect& area) {
    int top = topLeft.y();
    int left = topLeft.x();
    // QRect::bottom() is the last row inside, hence the + 1. In an area 720 high from 0, a window
    // 100 high at 620 has 100 left but needs 120, so it moves up to 590.
    if (area.bottom() + 1 - top < size.height() + 20) top = area.bottom() + 1 - size.height() - 30;
    if (left + size.width() > area.right() + 1) left = area.right() + 1 - size.width() - 8;
    // Applied last, so a window larger than the area keeps its top left corner inside and runs
    // over at the right or bottom.
    return {std::max(left, area.left()), std::max(top, area.top())};
}

QPoint besideControl(const QWidget& control, QSize size) {
    // Global coordinates are needed because the area from keepWithin is in them too.
    const QPoint origin = control.mapToGlobal(QPoint(0, 0));
    return fitted({origin.x() + control.width(), origin.y() + 20}, size, keepWithin(control));
}

}  // namespace plat::admin
