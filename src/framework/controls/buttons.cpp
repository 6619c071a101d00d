#include "framework/controls/buttons.h"

#include <QHBoxLayout>

#include "core/ui/interaction.h"

namespace plat::framework {

void _button::focusInEvent(QFocusEvent* event) {
    if (!statusTip().isEmpty()) core::interaction().status(statusTip().toStdString());
    QPushButton::focusInEvent(event);
}

sprav_but::sprav_but(QWidget* parent) : _button(QStringLiteral("Справка"), parent) {}

void keepLegibleWhenDisabled(QWidget& control) {
    QPalette palette = control.palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text,
                                     QPalette::Button, QPalette::Window, QPalette::Base})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    control.setPalette(palette);
}

_hidebutton::_hidebutton(const QString& caption, QWidget* parent) : _button(caption, parent) {
    setFlat(true);
    setEnabled(false);
    keepLegibleWhenDisabled(*this);
}

void _hidebutton::enterEvent(QEnterEvent* event) {
    if (allowed()) setEnabled(true);
    _button::enterEvent(event);
}

void _hidebutton::leaveEvent(QEvent* event) {
    setEnabled(false);
    _button::leaveEvent(event);
}

_button& _commandgroup::addButton(const QString& caption) {
    if (!layout()) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
    }
    auto* button = new _button(caption, this);
    buttons_.push_back(button);
    const int number = static_cast<int>(buttons_.size());
    connect(button, &QPushButton::clicked, this, [this, number] {
        value_ = number;
        emit chosen(number);
    });
    layout()->addWidget(button);
    return *button;
}

}  // namespace plat::framework
