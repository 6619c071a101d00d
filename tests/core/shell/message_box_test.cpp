/*
 * Builds alert and error boxes from plain message structs, runs them modally and checks which
 * answer comes out. Every run goes through runBox, which queues an action for the moment the box's
 * loop turns; the action clicks, types or calls expire to force the time-out. After exec returns,
 * alertAnswer or errorAnswer reads the outcome from the box itself, so the box must still be alive
 * then.
 */
#include "core/shell/message_box.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "../../support/qt_app.h"

namespace plat::core {
namespace {

/// Runs the box, doing `act` once it shows.
template <typename Act>
void runBox(QMessageBox& box, Act act) {
    // exec blocks, so the action has to be queued before it. With the box as context, the timer is
    // dropped if the box goes first.
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    box.exec();
}

/// Makes the box's time-out run out now, instead of after its seconds.
void expire(QMessageBox& box) {
    // Only a single-shot timer with a positive interval counts as the time-out. Restarted with 0,
    // it fires on the next turn of the loop; a box without one is left as it was and keeps
    // waiting.
    for (QTimer* timer : box.findChildren<QTimer*>())
        if (timer->isSingleShot() && timer->interval() > 0) timer->start(0);
}

TEST(AlertBox, WithoutATitleBearsTheMainWindowsCaption) {
    test::qtApp();
    QMainWindow main;
    main.setWindowTitle("Платежные поручения");
    Alert message;
    message.text = "Данных нет";
    // The window is neither shown nor passed in: the box finds the caption by itself.
    EXPECT_EQ(makeAlertBox(message)->windowTitle(), "Платежные поручения");
    message.title = "Внимание";
    EXPECT_EQ(makeAlertBox(message)->windowTitle(), "Внимание");
}

TEST(AlertBox, WithOnlyAMessageIsAnOkBoxWithTheExclamationAndAThirtySecondTimeOut) {
    test::qtApp();
    Alert message;
    message.text = "Данных нет";
    auto box = makeAlertBox(message);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    // No main window exists in this test, so there is no caption to borrow.
    EXPECT_TRUE(box->windowTitle().isEmpty());
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), "OK");
    bool thirty = false;
    // Intervals are in milliseconds, so 30 seconds reads as 30000.
    for (QTimer* timer : box->findChildren<QTimer*>()) thirty |= timer->interval() == 30000;
    EXPECT_TRUE(thirty);
    runBox(*box, expire);
    // An OK box has no Yes to give, so its answer is false however it ends.
    EXPECT_FALSE(alertAnswer(*box));

    message.timeoutSeconds = 0;  // counts as not given
    auto unset = makeAlertBox(message);
    thirty = false;
    for (QTimer* timer : unset->findChildren<QTimer*>()) thirty |= timer->interval() == 30000;
    EXPECT_TRUE(thirty);
}

TEST(AlertBox, ABoxWithoutATimeOutWaitsForItsAnswer) {
    test::qtApp();
    Alert message;
    message.text = "Сообщение от pc1#ivanov";
    message.timeoutSeconds = -1;
    auto box = makeAlertBox(message);
    // No timer with a positive interval means that nothing but the user can end the box.
    for (QTimer* timer : box->findChildren<QTimer*>()) EXPECT_EQ(timer->interval(), 0);
    runBox(*box, [](QMessageBox& shown) { shown.buttons().front()->click(); });
    EXPECT_FALSE(alertAnswer(*box));
}

TEST(AlertBox, AnswersYesOnlyForTheYesButton) {
    test::qtApp();
    struct Case {
        int defaultButton;
        Qt::Key key;
        bool expected;
    };
    // defaultButton counts from 1, Yes first. Return presses the default, so 1 gives true and 2
    // gives false; Escape means No even with Yes as the default.
    const Case cases[] = {
        {1, Qt::Key_Return, true},   // Yes is the default
        {2, Qt::Key_Return, false},  // No is the default
        {1, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        Alert message{.text = "Удалить документ ?",
                      .icon = AlertIcon::Question,
                      .yesNo = true,
                      .defaultButton = c.defaultButton};
        auto box = makeAlertBox(message);
        runBox(*box, [&](QMessageBox& b) { QTest::keyClick(&b, c.key); });
        EXPECT_EQ(alertAnswer(*box), c.expected) << "default " << c.defaultButton;
    }
    Alert message{.text = "?", .yesNo = true, .defaultButton = 1};
    auto box = makeAlertBox(message);
    runBox(*box, expire);
    EXPECT_FALSE(alertAnswer(*box)) << "the time-out answers No even when Yes is the default";
}

TEST(ErrorBox, OffersAbortRetryIgnoreAndTheTimeOutIgnores) {
    test::qtApp();
    auto box = makeErrorBox(ErrorBox{.text = "Ошибка"});
    std::set<std::string> texts;
    for (QAbstractButton* button : box->buttons()) texts.insert(button->text().toStdString());
    // Compared as a set because the order of the buttons in a message box depends on the
    // platform's layout.
    EXPECT_EQ(texts, (std::set<std::string>{"Повторить", "Пропустить", "Прервать"}));
    EXPECT_EQ(box->defaultButton()->objectName(), "retry");
    runBox(*box, expire);
    EXPECT_EQ(errorAnswer(*box), ErrorChoice::Ignore);

    // From the keyboard: Tab walks from Retry to the next buttons.
    auto aborted = makeErrorBox(ErrorBox{.text = "Ошибка"});
    std::vector<std::string> walked;
    runBox(*aborted, [&walked](QMessageBox& b) {
        // The first round records the initial focus without a key, so three rounds need two Tabs:
        // retry, then ignore, then abort.
        for (int i = 0; i < 3; ++i) {
            if (i > 0) QTest::keyClick(b.focusWidget(), Qt::Key_Tab);
            QWidget* focus = b.focusWidget();
            walked.push_back(focus ? focus->objectName().toStdString() : "");
        }
        // Space presses the button that has the focus, by now Abort, and so ends exec.
        QTest::keyClick(b.focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(walked, (std::vector<std::string>{"retry", "ignore", "abort"}));
    EXPECT_EQ(errorAnswer(*aborted), ErrorChoice::Abort);
}

}  // namespace
}  // namespace plat::core
