#pragma once
// The user interface that the core talks to (core/ui/interaction.h), in Qt:
// the message boxes of message_box.h shown modally over the main window, its
// status bar, and one progress window at a time.  While a box shows, the
// flag hook is told so (the screen property is_alert).  A wait for a lock
// keeps the loop turning and shows its window (lock_wait_window.h).

#include <QPointer>
#include <QStatusBar>
#include <functional>
#include <memory>

#include "core/shell/lock_wait_window.h"
#include "core/shell/thermom.h"
#include "core/ui/interaction.h"

class QMessageBox;

namespace plat::core {

struct QtInteractionOptions {
    QWidget* parent = nullptr;           // the window the boxes stand over
    QStatusBar* statusBar = nullptr;     // where status texts go; none: nowhere
    std::function<void(bool)> alerting;  // told true while a box shows
};

class QtInteraction final : public Interaction {
public:
    explicit QtInteraction(QtInteractionOptions options);
    ~QtInteraction() override;

    bool alert(const Alert& message) override;
    ErrorChoice errorBox(const ErrorBox& box) override;
    void status(const std::string& text) override;
    void progressStart(int total, const std::string& caption) override;
    void progressStep(int step, const std::string& text) override;
    void progressEnd() override;
    bool waitForLock(const std::string& what, int attempt) override;
    void lockWaitEnded() override;

    /// The progress window now shown, or nullptr.
    thermom* progress() const { return progress_.get(); }
    /// The window of a lasting wait for a lock, or nullptr.
    LockWaitWindow* lockWaitWindow() const { return waiter_.window(); }

private:
    /// Shows `box` until it is answered, telling `alerting` meanwhile; false
    /// when its window closed first and took the box along.
    bool runBox(std::unique_ptr<QMessageBox>& box) const;

    QtInteractionOptions options_;
    std::unique_ptr<thermom> progress_;
    LockWaiter waiter_;
};

}  // namespace plat::core
