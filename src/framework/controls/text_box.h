#pragma once
// _textb: the base text box of the program, and the text boxes that the
// framework's grids put into their cells.
//
// _textb passes a right click up to its container (Qt's own menu of a text
// box gives way to the form's shortcut menu).  In a box that holds a number
// the comma key enters the decimal point; in a text box a comma stays a
// comma.  A box may be given a check of what it can hold: a keystroke or a
// paste that the check refuses is not taken, and the reason goes to the
// status bar.  An Alt key that no menu or command took types nothing: the
// letter of an Alt hot key that does not exist never lands in the text.

#include <QLineEdit>
#include <functional>
#include <string>

#include "framework/controls/field_rules.h"
#include "framework/controls/right_click.h"

class QKeyEvent;

namespace plat::framework {

/// True for a letter typed with Alt (and not with Ctrl, as AltGr is): a hot
/// key that nothing took, which a text box leaves to its parents.
bool unclaimedAltKey(const QKeyEvent& event);

/// _textb: the base text box.
class _textb : public QLineEdit {
    Q_OBJECT
public:
    explicit _textb(QWidget* parent = nullptr);

    /// The check of every change the user makes; empty: anything goes.
    using Check = std::function<InputCheck(const std::string& text)>;
    void setCheck(Check check);
    /// A box that holds a number: the comma enters the decimal point.
    void setNumeric(bool numeric) { numeric_ = numeric; }
    bool numeric() const { return numeric_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool numeric_ = false;
};

/// grid_txt: a read-only grid cell; arrow pointer; its right click and
/// double click go to the grid.
class grid_txt : public _textb {
    Q_OBJECT
public:
    explicit grid_txt(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// gride_txt: an editable grid cell; keeps the value it had on entry and
/// notes any typing.
class gride_txt : public _textb {
    Q_OBJECT
public:
    explicit gride_txt(QWidget* parent = nullptr);

    QString old_value;              // the text when the cell was entered
    bool interact_changed = false;  // the user typed since

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace plat::framework
