#pragma once
// deskcalc: the desk calculator "Калькулятор" with keys (desk_calculator.h)
// in a desk accessory's window (desk_window.h), shown centred over the
// main window.  Its keys answer to the mouse and to the keyboard: digits,
// the point (also the comma), + - * /, Enter or "=", "%", F9 for "±",
// Backspace for "←" and Delete for "C"; Ctrl+C copies the display.  Esc
// closes the window.

#include <QLabel>
#include <QPushButton>
#include <map>

#include "admin/desk/desk_calculator.h"
#include "admin/desk/desk_window.h"

namespace plat::admin {

/// The desk calculator (given name).
class deskcalc final : public DeskWindow {
    Q_OBJECT
public:
    deskcalc();

    bool previewKey(QKeyEvent& event) override;

    /// What the display shows.
    QString display() const { return display_.text(); }
    /// The calculator itself (tests).
    const DeskCalculator& rules() const { return calculator_; }

private:
    void showState();
    /// Clicks the on-screen key of that caption.
    void pressKey(const QString& caption);

    DeskCalculator calculator_;
    QLabel display_;
    QLabel waiting_;
    std::map<QString, QPushButton*> keys_;  // by caption
};

}  // namespace plat::admin
