#include "core/shell/qt_interaction.h"

#include <QApplication>
#include <QPointer>

#include "core/shell/message_box.h"

namespace plat::core {

namespace {

/// The window a box stands over: the active one (an edit form is a window
/// of its own), so that the keys go back to it when the box closes; else
/// the main window.
QWidget* boxParent(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : fallback;
}

}  // namespace

QtInteraction::QtInteraction(QtInteractionOptions options)
    : options_(std::move(options)),
      waiter_(options_.parent, [this](const std::string& text) { status(text); }) {}

QtInteraction::~QtInteraction() = default;

bool QtInteraction::runBox(std::unique_ptr<QMessageBox>& box) const {
    const QPointer<QMessageBox> shown = box.get();
    if (options_.alerting) options_.alerting(true);
    box->exec();
    if (options_.alerting) options_.alerting(false);
    if (shown) return true;
    (void)box.release();  // its window closed meanwhile and took the box along
    return false;
}

bool QtInteraction::alert(const Alert& message) {
    auto box = makeAlertBox(message, boxParent(options_.parent));
    return runBox(box) && alertAnswer(*box);
}

ErrorChoice QtInteraction::errorBox(const ErrorBox& message) {
    auto box = makeErrorBox(message, boxParent(options_.parent));
    return runBox(box) ? errorAnswer(*box) : ErrorChoice::Ignore;
}

void QtInteraction::status(const std::string& text) {
    if (!options_.statusBar) return;
    if (text.empty())
        options_.statusBar->clearMessage();
    else
        options_.statusBar->showMessage(QString::fromStdString(text));
}

void QtInteraction::progressStart(int total, const std::string& caption) {
    progress_.reset();  // one at a time: a new run replaces a forgotten one
    progress_ = std::make_unique<thermom>(total, caption);
}

void QtInteraction::progressStep(int step, const std::string& text) {
    if (progress_) progress_->updtherm(step, text);
}

void QtInteraction::progressEnd() {
    progress_.reset();
}

bool QtInteraction::waitForLock(const std::string& what, int attempt) {
    return waiter_.pause(what, attempt);
}

void QtInteraction::lockWaitEnded() {
    waiter_.end();
}

}  // namespace plat::core
