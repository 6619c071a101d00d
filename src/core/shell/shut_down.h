#pragma once
// How the program ends.  exit_app is the one exit procedure; Exit_2app is the
// request that may arrive while modal forms are open (the main window's
// close box, the system's log-off, the toolbar's exit button): it starts the
// 100 ms exit timer, which releases every open modal form and then runs
// exit_app.  A second request while the timer runs exits at once.
//
// exit_app, in this order: further close requests quit at once; every
// window and form still open is closed; unless the error flag is set the
// main window's placement is saved; the main window is hidden; the
// application's exit closes the session record and logs the exit; the event
// loop ends.  The steps that reach the session come in as ShutDownSteps.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace plat::core {

class MainWindow;

struct ShutDownSteps {
    /// Saves the main window's placement (not after a fatal error).
    std::function<void()> savePlacement;
    /// The application object's exit: session record closed, event 2 logged.
    std::function<void()> sessionExit;
    /// Ends the event loop; default: QCoreApplication::exit(0).
    std::function<void()> quit;
    /// Closes every table of the session (AppExit, qqq).
    std::function<void()> closeTables;
};

class ShutDown final : public QObject {
    Q_OBJECT
public:
    static constexpr int kExitDelayMs = 100;

    ShutDown(MainWindow& window, ShutDownSteps steps);

    /// The deferred exit.
    void Exit_2app();
    /// The exit procedure; runs once, later calls do nothing.
    void exit_app(bool errorFlag);

    /// AppExit: hides the main window, closes every table, ends the loop.
    void AppExit();
    /// qqq, the immediate stop: no exit procedure any more, every table
    /// closed, the loop ended, the main window hidden.
    void qqq();

    /// True while the exit timer runs (the screen property oExit exists).
    bool exitPending() const { return timer_ != nullptr; }
    bool exiting() const { return exiting_; }
    /// The exit timer while it runs, for tests that fire it at once.
    QTimer* exitTimer() const { return timer_.get(); }

    /// Releases every open modal window, innermost first.
    static void releaseModalWindows();

private:
    MainWindow& window_;
    ShutDownSteps steps_;
    std::unique_ptr<QTimer> timer_;  // oExit, the exit timer
    bool exiting_ = false;
};

}  // namespace plat::core
