#include "framework/controls/spinners.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>

namespace plat::framework {

txt_spinner::txt_spinner(QWidget* parent) : QAbstractSpinBox(parent) {
    passRightClickUp(*this);
    setButtonSymbols(UpDownArrows);
    lineEdit()->setText(shown_);
}

QString txt_spinner::get_text(int index) const {
    return QStringLiteral("Параметр ") + QString::number(index);
}

void txt_spinner::txt_refresh() {
    refreshed_ = true;
    shown_ = get_text(my_value);
    lineEdit()->setText(shown_);
    updateGeometry();
}

QString txt_spinner::shownText() const {
    return lineEdit()->text();
}

QSize txt_spinner::sizeHint() const {
    const QSize base = QAbstractSpinBox::sizeHint();
    const int text = std::max(fontMetrics().horizontalAdvance(shown_),
                              fontMetrics().horizontalAdvance(QStringLiteral("Параметр 000")));
    // The arrows take about a square of the box's height.
    return {text + base.height() + 12, base.height()};
}

void txt_spinner::stepBy(int steps) {
    my_value += steps * my_increment;
    txt_refresh();
    setFocus(Qt::OtherFocusReason);
}

QValidator::State txt_spinner::validate(QString& input, int&) const {
    // Only the text it shows itself: a typed character changes nothing.
    return input == shown_ ? QValidator::Acceptable : QValidator::Invalid;
}

bool txt_spinner::event(QEvent* event) {
    // A disabled widget gets no wheel from Qt's own handling, which would
    // hand the turn on to the form behind.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void txt_spinner::wheelEvent(QWheelEvent* event) {
    event->accept();  // never scrolls what lies behind, also while disabled
    if (!isEnabled()) return;
    const int turn = event->angleDelta().y();
    if (turn != 0) stepBy(turn > 0 ? 1 : -1);
}

void txt_spinner::showEvent(QShowEvent* event) {
    if (!refreshed_) txt_refresh();
    QAbstractSpinBox::showEvent(event);
}

}  // namespace plat::framework
