#pragma once
// Buttons: the base button, the help button, the button that is enabled
// only under the pointer, and the base of button groups.
//
// A control that is enabled only under the pointer is drawn flat and
// legible while it is disabled, never greyed out.

#include <QPushButton>
#include <vector>

#include "framework/controls/right_click.h"

namespace plat::framework {

/// _button: the base command button; a right click goes up.  While it has
/// the focus, the status bar shows its status tip (when it has one).
class _button : public QPushButton {
    Q_OBJECT
public:
    explicit _button(const QString& caption = {}, QWidget* parent = nullptr)
        : QPushButton(caption, parent) {
        passRightClickUp(*this);
    }

protected:
    void focusInEvent(QFocusEvent* event) override;
};

/// sprav_but: a button captioned "Справка".
class sprav_but : public _button {
    Q_OBJECT
public:
    explicit sprav_but(QWidget* parent = nullptr);
};

/// _hidebutton: empty caption, disabled; enabled while the pointer is over
/// it, when allowed() says so.
class _hidebutton : public _button {
    Q_OBJECT
public:
    explicit _hidebutton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    /// Whether the pointer's entering may enable it.
    virtual bool allowed() const { return true; }
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

/// Draws a control's disabled state with its enabled colours.
void keepLegibleWhenDisabled(QWidget& control);

/// _commandgroup: a group of _button, none at first; value is the number of
/// the button last pressed (0 none).
class _commandgroup : public QWidget {
    Q_OBJECT
public:
    explicit _commandgroup(QWidget* parent = nullptr) : QWidget(parent) { passRightClickUp(*this); }
    /// Adds a button; the first is number 1.
    _button& addButton(const QString& caption = {});
    const std::vector<_button*>& buttons() const { return buttons_; }
    int value() const { return value_; }

signals:
    /// A button was pressed; `number` counts from 1.
    void chosen(int number);

private:
    std::vector<_button*> buttons_;  // children of the group
    int value_ = 0;
};

}  // namespace plat::framework
