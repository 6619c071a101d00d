#pragma once
// The program's message boxes in Qt: alert (OK, or Yes and No) and the
// Abort/Retry/Ignore box of an unexpected error, with Russian buttons.  Each
// box closes by itself when its time-out runs out: alert then answers
// negatively, the error box with Ignore.  The time-out counts from the
// moment the box is shown, on a timer of the event loop.

#include <QMessageBox>
#include <memory>

#include "core/ui/interaction.h"

namespace plat::core {

/// The box of an alert, ready to exec(); the time-out (30 seconds when 0,
/// none when below 0) closes it as a No (or OK) would.
std::unique_ptr<QMessageBox> makeAlertBox(const Alert& message, QWidget* parent = nullptr);
/// True when the box that makeAlertBox made was closed with Yes.
bool alertAnswer(const QMessageBox& box);

/// The error box, ready to exec(); the time-out answers Ignore.
std::unique_ptr<QMessageBox> makeErrorBox(const ErrorBox& box, QWidget* parent = nullptr);
/// The choice that closed it (Ignore for a time-out or the close box).
ErrorChoice errorAnswer(const QMessageBox& box);

}  // namespace plat::core
