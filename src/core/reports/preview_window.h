#pragma once
// RepPrev: the preview window of printed reports, "Предварительный просмотр
// отчета": a dialog of the window that opens it, within the screen, that
// can be resized, moved and closed, but has no maximise or minimise button.
// What it shows is the caller's: a report viewer, or any widget, set as its
// content.

#include <QDialog>
#include <memory>

class QWidget;

namespace plat::core {

inline constexpr const char* kPreviewTitle = "Предварительный просмотр отчета";

/// RepPrev: the window "repprev", empty until content is set.
std::unique_ptr<QDialog> RepPrev(QWidget* parent = nullptr);
/// Puts `content` into the window, filling it and taking the keys; the
/// window owns it and closes when it closes itself.
void setPreviewContent(QDialog& window, QWidget* content);

}  // namespace plat::core
