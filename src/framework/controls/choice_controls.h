#pragma once
// Check boxes and drop-down lists.
//
// _check and _combo pass a right click up (to the grid when they stand in a
// grid's cell, since the grid is their container there).  _combo is a
// drop-down list: its value is always one of its items; the plain Up and
// Down arrows step to the item before or after without opening the list,
// and with Shift, Ctrl or Alt they are left to the list (Alt+Down opens it).
// The bound kinds write their value the moment the user changes it.

#include <QCheckBox>
#include <QComboBox>
#include <functional>
#include <vector>

#include "framework/controls/bound_control.h"
#include "framework/controls/right_click.h"

namespace plat::framework {

/// _check: the base check box; its value starts as false.
class _check : public QCheckBox {
    Q_OBJECT
public:
    explicit _check(QWidget* parent = nullptr) : QCheckBox(parent) { passRightClickUp(*this); }
};

/// A check box bound to a logical field.
class CheckBox final : public _check, public BoundControl {
    Q_OBJECT
    // What presets take and give back.
    Q_PROPERTY(bool value READ isChecked WRITE setChecking)
public:
    CheckBox(const Place& place, std::string source, std::string caption,
             ControlOptions options = {});

    values::Value value() const override { return isChecked(); }
    bool setValue(const values::Value& value) override;
    void refresh() override;
    QWidget& widget() override { return *this; }
    void setChecking(bool on) { setValue(on); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

/// _combo: the base drop-down list.
class _combo : public QComboBox {
    Q_OBJECT
public:
    explicit _combo(QWidget* parent = nullptr);
    /// Run when the user chooses an item (a click in the list or a key).
    std::function<void()> onChoose;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// _month: the month list; its value is the month number 1-12, first 1.
class _month : public _combo {
    Q_OBJECT
public:
    explicit _month(QWidget* parent = nullptr);
    int value() const { return currentIndex() + 1; }
    void setValue(int month) { setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0); }
};

/// A drop-down list bound to a field: a numeric field holds the item's
/// number (1 first, 0 none), any other the item's text.
class ComboBox final : public _combo, public BoundControl {
    Q_OBJECT
    // What presets take and give back: the item's text.
    Q_PROPERTY(QString value READ currentText WRITE setItemText)
public:
    ComboBox(const Place& place, std::string source, std::vector<std::string> items,
             ControlOptions options = {});

    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    QWidget& widget() override { return *this; }
    /// Chooses the item of that text (none when there is no such item).
    void setItemText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool byNumber() const;
    void show(const values::Value& value);
};

}  // namespace plat::framework
