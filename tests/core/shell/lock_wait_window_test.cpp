#include "core/shell/lock_wait_window.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "../../support/qt_app.h"
#include "core/services/lock_wait.h"
#include "core/shell/qt_interaction.h"
#include "platform/os/clock.h"

namespace plat::core {
namespace {

/// A program's main window with the Qt interaction installed and the clock
/// standing until the test moves it.
class LockWaitTest : public ::testing::Test {
protected:
    LockWaitTest() : clock_(values::DateTime()) {
        os::setClock(&clock_);
        main_.setWindowTitle("Платежные поручения");
        ui_ = std::make_unique<QtInteraction>(
            QtInteractionOptions{.parent = &main_, .statusBar = main_.statusBar()});
        setInteraction(ui_.get());
    }
    ~LockWaitTest() override {
        setInteraction(nullptr);
        os::setClock(nullptr);
    }

    /// A try that fails: while the next pause turns the loop, the clock
    /// moves on by one retry interval, or `during` runs instead.
    bool failedTry(const std::function<void()>& during = {}) {
        ++tries_;
        QTimer::singleShot(0, &main_, [this, during] {
            if (during)
                during();
            else
                clock_.advance(kLockRetryMillis);
        });
        return false;
    }

    QApplication& app_ = test::qtApp();  // before the first widget
    os::ManualClock clock_;
    QMainWindow main_;
    std::unique_ptr<QtInteraction> ui_;
    int tries_ = 0;
};

TEST_F(LockWaitTest, ALastingWaitShowsItsWindowAndIsGivenUpWithEsc) {
    const std::string what = "Ожидаю блокировки счетчика ...";
    QString textOnScreen, statusOnScreen, caption;
    bool windowEarly = false;
    const bool taken = retryUntil(
        [&] {
            if (tries_ < 5) {
                // Half a second has not passed: the status bar tells, no window.
                if (tries_ > 0) statusOnScreen = main_.statusBar()->currentMessage();
                windowEarly |= ui_->lockWaitWindow() != nullptr;
                return failedTry();
            }
            LockWaitWindow* window = ui_->lockWaitWindow();
            if (!window) return failedTry();
            textOnScreen = window->text();
            caption = window->windowTitle();
            return failedTry([window] { QTest::keyClick(window, Qt::Key_Escape); });
        },
        what);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(windowEarly);
    EXPECT_EQ(statusOnScreen.toStdString(), what);
    EXPECT_EQ(textOnScreen.toStdString(), what);
    EXPECT_EQ(caption, "Платежные поручения");
    EXPECT_EQ(tries_, 6) << "the window shows after 500 ms of 100 ms pauses";
    EXPECT_EQ(ui_->lockWaitWindow(), nullptr) << "the end of the wait closes it";
    EXPECT_TRUE(main_.statusBar()->currentMessage().isEmpty());
}

TEST_F(LockWaitTest, TheButtonGivesUpAndAFreedLockEndsTheWait) {
    bool modal = false;
    EXPECT_FALSE(retryUntil(
        [&] {
            LockWaitWindow* window = ui_->lockWaitWindow();
            if (!window) return failedTry();
            modal = window->isModal() && window->isVisible();
            auto* button = window->findChild<QPushButton*>("giveUp");
            return failedTry([button] { button->click(); });
        },
        "Ожидаю блокировки константы ..."));
    EXPECT_TRUE(modal);

    // A new wait starts from nothing, and the lock freed after the window
    // showed ends it with the lock taken.
    tries_ = 0;
    bool shown = false;
    EXPECT_TRUE(retryUntil(
        [&] {
            shown |= ui_->lockWaitWindow() != nullptr;
            return shown || failedTry();
        },
        "Ожидаю блокировки ..."));
    EXPECT_TRUE(shown);
    EXPECT_EQ(tries_, 5);
    EXPECT_EQ(ui_->lockWaitWindow(), nullptr);
}

TEST_F(LockWaitTest, APauseLastsUntilTheClockHasMovedByTheRetryInterval) {
    int turns = 0;
    // The clock moves by 30 ms at each turn of the loop: four turns make
    // the 100 ms of one pause.
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        ++turns;
        clock_.advance(30);
    });
    step.start(0);
    EXPECT_TRUE(ui_->waitForLock("Ожидаю блокировки ...", 1));
    EXPECT_EQ(turns, 4);
    EXPECT_EQ(clock_.monotonicMillis(), 120);
    ui_->lockWaitEnded();
}

}  // namespace
}  // namespace plat::core
