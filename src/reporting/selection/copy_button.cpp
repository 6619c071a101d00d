/*
 * Turns a left press that moves far enough into a Qt drag whose source object is the button
 * itself. The press arms the button and keeps the point, the move checks the distance and runs the
 * drag, and the leave event is held back while it runs. The drag carries no marks: sprp finds them
 * through the event's source button.
 */
#include "reporting/selection/copy_button.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "core/shell/pictures.h"

namespace plat::reporting::selection {

rdragsprav::rdragsprav(QWidget& parent) : _hidebutton({}, &parent) {
    setObjectName(QStringLiteral("Rdragsprav1"));
    setProperty("pgfr_name", QString::fromStdString(pgfr_name));
    setIcon(core::picture("prop.bmp"));
    if (icon().isNull()) setText(QStringLiteral("Отбор"));  // no picture theme: a word
    setMinimumSize(26, 22);
    setStatusTip(QStringLiteral("Скопировать выбор из справочников в другой отчет"));
    setToolTip(QStringLiteral("Копировать отбор"));
    setFocusPolicy(Qt::NoFocus);
}

void rdragsprav::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = event->position().toPoint();
        armed_ = true;
    }
    _hidebutton::mousePressEvent(event);
}

void rdragsprav::leaveEvent(QEvent* event) {
    if (dragging_) return;
    _hidebutton::leaveEvent(event);
}

void rdragsprav::mouseMoveEvent(QMouseEvent* event) {
    // With a start distance of 10, a move from (5,5) to (9,8) counts 7 and stays an ordinary move.
    if (!armed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressed_).manhattanLength() <
            QApplication::startDragDistance())
        return _hidebutton::mouseMoveEvent(event);
    armed_ = false;
    // The drag takes the button release for itself, so the pressed look has to be undone here.
    setDown(false);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-plat-selection"), QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(icon().pixmap(16, 16));
    // The button stays enabled while its drag lasts, and goes back to its
    // hidden state once the pointer has left it.
    dragging_ = true;
    drag->exec(Qt::CopyAction);
    dragging_ = false;
    if (!underMouse()) setEnabled(false);
}

}  // namespace plat::reporting::selection
