/*
 * Draws a resize grip and keeps it in its form's corner by watching the form's events.
 * Construction and each relevant event end in follow(), which decides both position and
 * visibility.
 */
#include "framework/controls/size_grip.h"

#include <QEvent>
#include <QPainter>

#include "framework/layout/tags.h"

namespace plat::framework {

flat::flat(QWidget& form, bool sizable) : QSizeGrip(&form), form_(form), sizable_(sizable) {
    setObjectName(QStringLiteral("Flat1"));
    setComment(*this, "v+h+");
    setFixedSize(kSide, kSide);
    setVisible(sizable_);
    form_.installEventFilter(this);
    follow();
}

bool flat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange ||
         event->type() == QEvent::Show))
        follow();
    // The event is passed on, not consumed, because QSizeGrip has filtering of its own.
    return QSizeGrip::eventFilter(watched, event);
}

void flat::follow() {
    if (!sizable_) {
        hide();
        return;
    }
    // On a form of 400 by 300 the grip goes to 389, 289.
    move(form_.width() - kSide, form_.height() - kSide);
    QWidget* window = form_.window();
    const bool maximised = window->isMaximized() || form_.isMaximized();
    setVisible(!maximised && isEnabled());
    // Sibling widgets created later would otherwise cover the grip.
    raise();
}

void flat::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    // Six slanted lines, "/", filling the corner.
    for (int i = 1; i <= 6; ++i) {
        // The offsets run 1, 3, 5 up to 11, so the last line spans the whole kSide.
        const int offset = i * 2 - 1;
        painter.drawLine(QPointF(width() - offset, height()), QPointF(width(), height() - offset));
    }
}

}  // namespace plat::framework
