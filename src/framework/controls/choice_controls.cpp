#include "framework/controls/choice_controls.h"

#include <QKeyEvent>

namespace plat::framework {

// --- check boxes ---

CheckBox::CheckBox(const Place& place, std::string source, std::string caption,
                   ControlOptions options)
    : _check(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setUp(*this);
    setText(QString::fromStdString(caption));
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        if (write(on)) refresh();  // refused: show what the source holds
    });
}

bool CheckBox::setValue(const values::Value& value) {
    const bool on = value.isLogical() && value.logical();
    if (write(on)) return false;
    setChecked(on);
    return true;
}

void CheckBox::refresh() {
    const values::Value held = read();
    setChecked(held.isLogical() && held.logical());
}

void CheckBox::focusInEvent(QFocusEvent* event) {
    showStatus();
    _check::focusInEvent(event);
}

void CheckBox::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) refresh();
    _check::showEvent(event);
}

// --- drop-down lists ---

_combo::_combo(QWidget* parent) : QComboBox(parent) {
    passRightClickUp(*this);
    setEditable(false);
    setMaxVisibleItems(14);
    connect(this, &QComboBox::activated, this, [this] {
        if (onChoose) onChoose();
    });
}

void _combo::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int next = currentIndex() + (event->key() == Qt::Key_Up ? -1 : 1);
        if (next >= 0 && next < count()) {
            setCurrentIndex(next);
            emit activated(next);
        }
        return;
    }
    QComboBox::keyPressEvent(event);
}

_month::_month(QWidget* parent) : _combo(parent) {
    for (const char* name : {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                             "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"})
        addItem(QString::fromUtf8(name));
    setCurrentIndex(0);
}

ComboBox::ComboBox(const Place& place, std::string source, std::vector<std::string> items,
                   ControlOptions options)
    : _combo(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setUp(*this);
    for (const std::string& item : items) addItem(QString::fromStdString(item));
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this] {
        if (write(value())) refresh();  // refused: show what the source holds
    });
}

bool ComboBox::byNumber() const {
    return shape().number;
}

values::Value ComboBox::value() const {
    if (byNumber()) return currentIndex() + 1;
    return currentIndex() < 0 ? std::string() : currentText().toStdString();
}

bool ComboBox::setValue(const values::Value& value) {
    const values::Value before = this->value();
    show(value);
    if (write(this->value())) {
        show(before);
        return false;
    }
    return true;
}

void ComboBox::show(const values::Value& value) {
    if (value.isNumber()) {
        const int64_t n = value.number().fitsInt64() ? value.number().toInt64() : 0;
        setCurrentIndex(n >= 1 && n <= count() ? static_cast<int>(n) - 1 : -1);
    } else {
        setCurrentIndex(findText(QString::fromStdString(values::trimmedText(value))));
    }
}

void ComboBox::refresh() {
    show(read());
}

void ComboBox::setItemText(const QString& text) {
    setCurrentIndex(findText(text));
    if (write(value())) refresh();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    showStatus();
    _combo::focusInEvent(event);
}

void ComboBox::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) refresh();
    _combo::showEvent(event);
}

}  // namespace plat::framework
