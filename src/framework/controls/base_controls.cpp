#include "framework/controls/base_controls.h"

#include <QPainter>
#include <QVBoxLayout>

#include "core/shell/pictures.h"

namespace plat::framework {

void _image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void _image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    const QPixmap scaled = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

folder::folder(QWidget* parent) : _image(parent) {
    setPicture(core::picture("clear.bmp").pixmap(16, 16));
    setFixedSize(16, 16);
}

_line::_line(QWidget* parent, bool vertical) : QFrame(parent) {
    keepRightClick(*this);
    setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

_shape::_shape(QWidget* parent) : QFrame(parent) {
    keepRightClick(*this);
    setFrameShape(QFrame::Box);
}

_optgroup::_optgroup(QWidget* parent) : QGroupBox(parent) {
    new QVBoxLayout(this);
    group_.setExclusive(true);
}

_optionbutton& _optgroup::addButton(const QString& caption) {
    auto* button = new _optionbutton(caption, this);
    buttons_.push_back(button);
    group_.addButton(button, static_cast<int>(buttons_.size()));
    layout()->addWidget(button);
    return *button;
}

int _optgroup::value() const {
    const int id = group_.checkedId();
    return id < 0 ? 0 : id;
}

void _optgroup::setValue(int number) {
    if (number >= 1 && number <= static_cast<int>(buttons_.size())) {
        buttons_[number - 1]->setChecked(true);
        return;
    }
    group_.setExclusive(false);  // an exclusive group keeps one button checked
    for (auto* button : buttons_) button->setChecked(false);
    group_.setExclusive(true);
}

QString _optgroup::get_currcapt() const {
    const int chosen = value();
    return chosen == 0 ? QStringLiteral("?") : buttons_[chosen - 1]->text();
}

}  // namespace plat::framework
