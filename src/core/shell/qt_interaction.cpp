#include "core/shell/qt_interaction.h"

#include "core/shell/message_box.h"

namespace plat::core {

QtInteraction::QtInteraction(QtInteractionOptions options) : options_(std::move(options)) {}

QtInteraction::~QtInteraction() = default;

void QtInteraction::alerting(bool on) const {
    if (options_.alerting) options_.alerting(on);
}

bool QtInteraction::alert(const Alert& message) {
    auto box = makeAlertBox(message, options_.parent);
    alerting(true);
    box->exec();
    alerting(false);
    return alertAnswer(*box);
}

ErrorChoice QtInteraction::errorBox(const ErrorBox& message) {
    auto box = makeErrorBox(message, options_.parent);
    alerting(true);
    box->exec();
    alerting(false);
    return errorAnswer(*box);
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

}  // namespace plat::core
