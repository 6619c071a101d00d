#pragma once
// What the desk dialogs share: the field they were opened from and where
// they stand beside it.
//
// The target is the focused control of the active form, when it is a
// field-bound text box (a list grid offers none: its rows are read, not
// typed into).  A dialog placed beside a control puts its top 20 pixels
// below the control's top and its left edge at the control's right edge,
// moved back into the main window (or the screen) when it would not fit:
// up to 30 pixels above the bottom, 8 pixels left of the right edge, never
// past the top or left edge.

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace plat::framework {
class BoundControl;
class srvbut;
}  // namespace plat::framework

namespace plat::admin {

/// A field-bound text box, guarded: it may go while the dialog is open.
struct Target {
    framework::BoundControl* control = nullptr;
    QPointer<QWidget> widget;
    /// The control, or nullptr once its widget is gone.
    framework::BoundControl* get() const { return widget ? control : nullptr; }
};

/// The focused field of the active form other than `self`, or none.
Target focusedField(const QWidget* self);
/// The "..." button that fills `field`, when one stands beside it.
framework::srvbut* serviceButtonOf(QWidget& field);

/// Decorations of a window of its own: a title and a close box, the
/// minimise button only when asked for, never a maximise button.
void titleAndCloseBox(QWidget& window, bool minimise = false);

/// The area a dialog must stay within: the main window, else the screen.
QRect keepWithin(const QWidget& control);
/// Top left of a dialog of `size` whose top is at `top` and left at `left`
/// (global pixels), moved back into `area` as the dialogs do it.
QPoint fitted(QPoint topLeft, QSize size, const QRect& area);
/// Top left of a dialog beside `control`.
QPoint besideControl(const QWidget& control, QSize size);

}  // namespace plat::admin
