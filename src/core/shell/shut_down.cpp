/*
 * Ends the program by three routes. Exit_2app leads through a timer to exit_app, which closes the
 * session, while AppExit and qqq skip the session's exit and close the tables directly. exit_app
 * and qqq set exiting_ before they touch any window, so an exit request raised while windows are
 * closing returns at once.
 */
#include "core/shell/shut_down.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "core/shell/main_window.h"

namespace plat::core {

ShutDown::ShutDown(MainWindow& window, ShutDownSteps steps)
    : window_(window), steps_(std::move(steps)) {
    // quit is filled in here because all three routes call it untested; the other steps may stay
    // empty and are checked before use.
    if (!steps_.quit) steps_.quit = [] { QCoreApplication::exit(0); };
}

void ShutDown::releaseModalWindows() {
    // A window that refuses to close would hold the loop: stop when the
    // innermost one is still the same after its release.
    QWidget* last = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == last) {
            modal->hide();
            modal->setWindowModality(Qt::NonModal);
            continue;
        }
        last = modal;
        // reject() makes a dialog's exec() return Rejected to its caller.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void ShutDown::Exit_2app() {
    if (exiting_) return;
    if (timer_) {
        exit_app(false);
        return;
    }
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    connect(timer_.get(), &QTimer::timeout, this, [this] {
        releaseModalWindows();
        exit_app(false);
    });
    timer_->start(kExitDelayMs);
}

void ShutDown::AppExit() {
    window_.hide();
    if (steps_.closeTables) steps_.closeTables();
    steps_.quit();
}

void ShutDown::qqq() {
    exiting_ = true;
    // exiting_ already bars exit_app, but a pending timeout would still release modal windows.
    if (timer_) timer_->stop();
    window_.setCloseRoute(CloseRoute::QuitAtOnce);
    window_.onQuit({});
    if (steps_.closeTables) steps_.closeTables();
    steps_.quit();
    window_.hide();
}

void ShutDown::exit_app(bool errorFlag) {
    if (exiting_) return;
    exiting_ = true;
    if (timer_) timer_->stop();
    window_.setCloseRoute(CloseRoute::QuitAtOnce);
    window_.onQuit({});
    releaseModalWindows();
    window_.area().closeAllSubWindows();
    // The main window is passed over, since savePlacement runs next and hiding comes after it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &window_ && top->isVisible()) top->close();
    if (!errorFlag && steps_.savePlacement) steps_.savePlacement();
    window_.hide();
    if (steps_.sessionExit) steps_.sessionExit();
    steps_.quit();
}

}  // namespace plat::core
