// The program's last catch: an exception that leaves an event handler (a
// slot, an event filter, a paint handler, one inside a modal window's loop)
// reaches the error handler once, and the program goes on.

#include "core/shell/program_application.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "core/errors/errors_fixture.h"
#include "platform/tables/storage/transaction.h"

// Qt's own frames are built without cleanups for exceptions: what the
// frames between a handler that throws and the last catch held (an event's
// copy, a guard) is not given back.  These tests throw through them on
// purpose, so the leak checker of sanitized builds overlooks Qt's
// allocations here, and the font library's cache as everywhere.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\n";
}

namespace plat::core::testing {
namespace {

/// The program's application object, off screen; it lives to the end of
/// the test program.
void programApp() {
    static ProgramApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "plat_test";
        static char* argv[] = {name, nullptr};
        return new ProgramApplication(argc, argv);
    }();
    (void)app;
}

std::string firstLine(const ErrorBox& box) {
    return box.text.substr(0, box.text.find('\n'));
}

class LastCatchTest : public ErrorsTest {
protected:
    void SetUp() override {
        ErrorsTest::SetUp();
        programApp();
        shipErrorLog();
        HandlerOptions o = options();
        o.abortProgram = [this] { ++aborts_; };
        handler_ = std::make_unique<ErrorHandler>(o);
        installErrorHandler(handler_.get());
    }
    void TearDown() override {
        installErrorHandler(nullptr);
        ErrorsTest::TearDown();
    }

    std::unique_ptr<ErrorHandler> handler_;
    int aborts_ = 0;
};

TEST_F(LastCatchTest, AThrowingSlotReachesTheHandlerOnceAndTheProgramGoesOn) {
    QPushButton failing("Сбой"), working("Дальше");
    int worked = 0;
    QObject::connect(&failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("сбой в слоте"); });
    QObject::connect(&working, &QPushButton::clicked, [&] { ++worked; });
    failing.show();
    working.show();
    QTest::mouseClick(&failing, Qt::LeftButton);
    QTest::mouseClick(&working, Qt::LeftButton);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(firstLine(ui_.boxes[0]), "сбой в слоте");
    EXPECT_EQ(loggedRows(), 1u);
    EXPECT_EQ(worked, 1);
    EXPECT_FALSE(handler_->errorFlag());
}

TEST_F(LastCatchTest, AThrowingEventFilterIsAnsweredAndRetryHandsTheKeyOverAgain) {
    struct FailingOnce final : QObject {
        bool failed = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && !failed) {
                failed = true;
                throw std::runtime_error("сбой в фильтре");
            }
            return false;
        }
    } filter;
    QLineEdit edit;
    edit.installEventFilter(&filter);
    edit.show();
    ui_.answers = {ErrorChoice::Retry};
    QTest::keyClick(&edit, Qt::Key_A);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(firstLine(ui_.boxes[0]), "сбой в фильтре");
    EXPECT_EQ(edit.text(), "a");  // the key came through on the second delivery
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(loggedRows(), 1u);
}

TEST_F(LastCatchTest, AThrowInsideAModalLoopEndsThereAndTheWindowClosesAsUsual) {
    auto dialog = std::make_unique<QDialog>();
    QTimer::singleShot(0, dialog.get(), [&] {
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        throw std::runtime_error("сбой в окне");
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    dialog.reset();
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(firstLine(ui_.boxes[0]), "сбой в окне");
    EXPECT_EQ(loggedRows(), 1u);
}

TEST_F(LastCatchTest, AbortInsideAModalLoopRaisesTheErrorFlagAndEndsTheProgram) {
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [] { throw std::runtime_error("сбой"); });
    // The program's abort hook ends every loop; here it ends the one there is.
    handler_ = std::make_unique<ErrorHandler>([&] {
        HandlerOptions o = options();
        o.abortProgram = [&] {
            ++aborts_;
            dialog.reject();
        };
        return o;
    }());
    installErrorHandler(handler_.get());
    ui_.answers = {ErrorChoice::Abort};
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(aborts_, 1);
    EXPECT_TRUE(handler_->errorFlag());
}

TEST_F(LastCatchTest, AnErrorWhilePaintingIsLoggedWithNoBox) {
    struct FailingPaint final : QWidget {
        void paintEvent(QPaintEvent*) override { throw std::runtime_error("сбой при рисовании"); }
    } widget;
    widget.resize(40, 20);
    // A box would be painted over too, and Retry would paint and fail again.
    ui_.answers = {ErrorChoice::Retry, ErrorChoice::Retry, ErrorChoice::Retry};
    QPixmap picture(widget.size());
    widget.render(&picture);
    widget.render(&picture);
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(loggedRows(), 2u);
}

TEST_F(LastCatchTest, AnErrorWhileTheBoxShowsIsLoggedWithNoSecondBox) {
    QPushButton failing("Сбой");
    QObject::connect(&failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("первый сбой"); });
    failing.show();
    // The box's own loop lets a timer through, whose handler fails as well.
    ui_.whileShown = [&] {
        bool fired = false;
        QTimer::singleShot(0, &failing, [&] {
            fired = true;
            throw std::runtime_error("второй сбой");
        });
        for (int round = 0; round < 10 && !fired; ++round) QCoreApplication::processEvents();
        EXPECT_TRUE(fired);
    };
    QTest::mouseClick(&failing, Qt::LeftButton);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(firstLine(ui_.boxes[0]), "первый сбой");
    EXPECT_EQ(loggedRows(), 2u);
}

TEST_F(LastCatchTest, AnErrorWhileATransactionRunsIsLoggedOnceItHasEnded) {
    QPushButton failing("Сбой");
    QObject::connect(&failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("сбой посреди записи"); });
    failing.show();
    {
        tables::Transaction running;  // as while a progress window lets events through
        QTest::mouseClick(&failing, Qt::LeftButton);
    }
    EXPECT_EQ(loggedRows(), 0u);
    for (int round = 0; round < 10 && loggedRows() == 0; ++round) QCoreApplication::processEvents();
    EXPECT_EQ(loggedRows(), 1u);
    EXPECT_TRUE(ui_.boxes.empty());
}

}  // namespace
}  // namespace plat::core::testing
