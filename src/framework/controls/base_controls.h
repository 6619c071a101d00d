#pragma once
// The plain base controls of the program.  Each settles its few defaults
// and the one rule that holds everywhere: a right click goes up, container
// by container, to the form, which opens its shortcut menu (in a grid's
// cell the container is the grid).  Option buttons, images, lines and plain
// shapes keep a right click to themselves.
//
// A control belongs to its parent widget, as Qt has it, and lives on the
// program's thread.

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "framework/controls/right_click.h"

namespace plat::framework {

/// _container: a plain container.
class _container : public QFrame {
    Q_OBJECT
public:
    explicit _container(QWidget* parent = nullptr) : QFrame(parent) {}
};

/// _image: a picture scaled to the control, keeping its proportions.
class _image : public QWidget {
    Q_OBJECT
public:
    explicit _image(QWidget* parent = nullptr) : QWidget(parent) { keepRightClick(*this); }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

/// folder: the folder picture that group-tree grids show, disabled, for
/// rows with child groups.
class folder : public _image {
    Q_OBJECT
public:
    explicit folder(QWidget* parent = nullptr);
};

/// _mytimer: the timer the form's command timer and the other timers are.
using _mytimer = QTimer;

/// _line: a line.
class _line : public QFrame {
    Q_OBJECT
public:
    explicit _line(QWidget* parent = nullptr, bool vertical = false);
};

/// _shape: a rectangle.
class _shape : public QFrame {
    Q_OBJECT
public:
    explicit _shape(QWidget* parent = nullptr);
};

/// shape_: a rectangle that passes a right click up (the selection grid
/// stands one behind itself).
class shape_ : public _shape {
    Q_OBJECT
public:
    explicit shape_(QWidget* parent = nullptr) : _shape(parent) { passRightClickUp(*this); }
};

/// _label: a label.
class _label : public QLabel {
    Q_OBJECT
public:
    explicit _label(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {
        passRightClickUp(*this);
    }
};

/// _list: a list box.
class _list : public QListWidget {
    Q_OBJECT
public:
    explicit _list(QWidget* parent = nullptr) : QListWidget(parent) { passRightClickUp(*this); }
};

/// _optionbutton: a button of an option group.
class _optionbutton : public QRadioButton {
    Q_OBJECT
public:
    explicit _optionbutton(const QString& caption, QWidget* parent = nullptr)
        : QRadioButton(caption, parent) {
        keepRightClick(*this);
    }
};

/// _optgroup: an option group of _optionbutton.
class _optgroup : public QGroupBox {
    Q_OBJECT
public:
    explicit _optgroup(QWidget* parent = nullptr);
    /// Adds a button; the first is number 1.
    _optionbutton& addButton(const QString& caption);
    /// The number of the chosen button, 0 for none.
    int value() const;
    void setValue(int number);
    /// The caption of the chosen button, "?" when none is chosen.
    QString get_currcapt() const;

private:
    QButtonGroup group_;
    std::vector<_optionbutton*> buttons_;  // children of the group box
};

/// _toolbar: the base toolbar.
class _toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit _toolbar(const QString& title, QWidget* parent = nullptr) : QToolBar(title, parent) {}
};

}  // namespace plat::framework
