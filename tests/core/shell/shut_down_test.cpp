#include "core/shell/shut_down.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <string>
#include <vector>

#include "../../support/qt_app.h"
#include "core/shell/main_window.h"

namespace plat::core {
namespace {

class ShutDownTest : public ::testing::Test {
protected:
    ShutDownTest() {
        window.show();
        window.setCloseRoute(CloseRoute::Deferred);
        window.onExitRequest([this] { exit.Exit_2app(); });
    }

    bool qt = (test::qtApp(), true);  // before the first widget
    std::vector<std::string> steps;
    QEventLoop loop;
    MainWindow window;
    ShutDown exit{window, ShutDownSteps{.savePlacement = [this] { steps.push_back("placement"); },
                                        .sessionExit = [this] { steps.push_back("session"); },
                                        .quit =
                                            [this] {
                                                steps.push_back("quit");
                                                loop.quit();
                                            },
                                        .closeTables = [this] { steps.push_back("tables"); }}};
};

TEST_F(ShutDownTest, ClosingWithModalDialogsOpenReleasesThemThenSavesAndLogs) {
    QDialog first(&window), second(&window);
    for (QDialog* dialog : {&first, &second}) {
        dialog->setModal(true);
        dialog->show();
    }
    window.close();
    ASSERT_TRUE(exit.exitPending());
    EXPECT_TRUE(steps.empty()) << "nothing happens before the timer fires";
    exit.exitTimer()->start(0);
    loop.exec();
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(steps, (std::vector<std::string>{"placement", "session", "quit"}));
}

TEST_F(ShutDownTest, ASecondRequestWhileTheTimerRunsExitsAtOnce) {
    exit.Exit_2app();
    exit.Exit_2app();
    EXPECT_EQ(steps, (std::vector<std::string>{"placement", "session", "quit"}));
    exit.Exit_2app();
    window.close();
    EXPECT_EQ(steps.size(), 3u) << "the exit runs once";
}

TEST_F(ShutDownTest, AfterAFatalErrorThePlacementIsNotSaved) {
    exit.exit_app(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"session", "quit"}));
}

TEST_F(ShutDownTest, AppExitHidesClosesTheTablesAndEndsTheLoopWithoutTheExitProcedure) {
    exit.AppExit();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(steps, (std::vector<std::string>{"tables", "quit"}))
        << "neither the placement nor the session record";
}

TEST_F(ShutDownTest, AfterTheImmediateStopNoRequestRunsTheExitProcedure) {
    exit.qqq();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(steps, (std::vector<std::string>{"tables", "quit"}));
    exit.Exit_2app();
    exit.exit_app(false);
    EXPECT_FALSE(exit.exitPending());
    EXPECT_EQ(steps.size(), 2u);
}

}  // namespace
}  // namespace plat::core
