#pragma once
// The wait for a lock in the running program.  Each pause of a wait
// (ui/interaction.h: waitForLock) keeps the event loop turning until the
// retry interval has passed on the clock (os::clock()), so the windows go
// on painting.  The wait text goes to the status bar at once; a wait that
// lasts longer than a moment shows a small window over the window the user
// works in: the text, a running bar and the button "Отказаться".  The window is
// application-modal, so that nothing else is started while the command
// waits; before it shows, the pauses take no keys or clicks at all.  The
// button, Esc or a close request give the wait up: the pause answers false
// and the caller returns with nothing written.  The end of the wait closes
// the window.

#include <QDialog>
#include <QLabel>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/interaction.h"

namespace plat::core {

/// The window of a lasting wait.
class LockWaitWindow final : public QDialog {
    Q_OBJECT
public:
    /// A window in front of `over` (nullptr: of the screen).
    LockWaitWindow(const QString& text, QWidget* over);

    void setText(const QString& text) { text_->setText(text); }
    QString text() const { return text_->text(); }
    /// True once the user asked to give the wait up.
    bool gaveUp() const { return gaveUp_; }

protected:
    /// The button, Esc and a close request give the wait up.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* text_;
    bool gaveUp_ = false;
};

struct LockWaitTiming {
    /// The pause between two tries.
    int retryMillis = kLockRetryMillis;
    /// How long a wait lasts before its window shows.
    int showAfterMillis = 500;
    /// How often a pause wakes to look at the clock, in real time.
    int tickMillis = 20;
};

/// The waits of one program run, one at a time.
class LockWaiter {
public:
    /// `parent`: the window the wait's window stands over; `status`: where
    /// the text goes at once (empty text clears it).
    LockWaiter(QWidget* parent, std::function<void(const std::string&)> status,
               LockWaitTiming timing = {});
    ~LockWaiter();

    /// One pause after the `attempt`-th failed try; false when given up.
    bool pause(const std::string& what, int attempt);
    /// The wait is over: its window closes and the status bar clears.
    void end();

    /// The window of the wait now lasting, or nullptr.
    LockWaitWindow* window() const { return window_.get(); }

private:
    QWidget* parent_;
    std::function<void(const std::string&)> status_;
    LockWaitTiming timing_;
    bool waiting_ = false;
    int64_t started_ = 0;
    std::unique_ptr<LockWaitWindow> window_;
};

}  // namespace plat::core
