// The open-windows toolbar over the main window's forms.

#include "core/shell/windows_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include "../../support/qt_app.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "fake_form.h"

namespace plat::core {
namespace {

class WindowsBarTest : public ::testing::Test {
protected:
    WindowsBarTest() {
        bar = new WindowsBar(window.area());
        bar->setObjectName("windowsbar");
        window.addToolBar(Qt::BottomToolBarArea, bar);
        window.resize(900, 600);
        window.show();
        bar->wb_timer().stop();  // the test ticks itself
    }

    /// A form inside the main window under `name`, titled `title`.
    QMdiSubWindow* open(const std::string& name, const QString& title = {}) {
        auto form = std::make_unique<test::FakeForm>(name, calls);
        form->setWindowName(name);
        form->setWindowTitle(title.isEmpty() ? QString::fromStdString(name) : title);
        form->resize(200, 100);
        test::FakeForm* raw = form.get();
        window.place(std::move(form));
        raw->show();
        QApplication::processEvents();
        return qobject_cast<QMdiSubWindow*>(raw->parentWidget());
    }
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (WB_button* button : bar->buttons())
            if (!button->isHidden()) names.push_back(button->wname());
        return names;
    }
    void tick() {
        bar->tick();
        QApplication::processEvents();
    }

    bool qt = (test::qtApp(), true);
    test::FormCalls calls;
    MainWindow window;
    WindowsBar* bar = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(WindowsBarTest, ButtonsKeepTheirOrderAndANewWindowComesLast) {
    open("plat_por");
    QMdiSubWindow* second = open("dogovor");
    open("dover1");
    tick();
    EXPECT_EQ(shown(), (Names{"plat_por", "dogovor", "dover1"}));
    second->close();
    QApplication::processEvents();
    tick();
    EXPECT_EQ(shown(), (Names{"plat_por", "dover1"}));
    open("postavn");
    tick();
    EXPECT_EQ(shown(), (Names{"plat_por", "dover1", "postavn"}));
}

TEST_F(WindowsBarTest, TheWindowInFrontHasItsButtonPressedAndBold) {
    QMdiSubWindow* first = open("plat_por");
    open("dogovor");
    window.area().setActiveSubWindow(first);
    tick();
    ASSERT_NE(bar->oactive(), nullptr);
    EXPECT_EQ(bar->oactive()->wname(), "plat_por");
    EXPECT_TRUE(bar->oactive()->isChecked());
    EXPECT_TRUE(bar->oactive()->font().bold());
    EXPECT_FALSE(bar->buttons()[1]->isChecked());
    EXPECT_FALSE(bar->buttons()[1]->font().bold());
    // Brought forward by other means: the next tick presses its button.
    window.area().setActiveSubWindow(window.area().subWindowList(QMdiArea::CreationOrder)[1]);
    tick();
    EXPECT_EQ(bar->oactive()->wname(), "dogovor");
    EXPECT_FALSE(bar->buttons()[0]->isChecked());
}

TEST_F(WindowsBarTest, AClickBringsTheWindowForwardAndARightClickClosesIt) {
    open("plat_por");
    open("dogovor");
    tick();
    QTest::mouseClick(bar->buttons()[0], Qt::LeftButton);
    EXPECT_EQ(windowNameOf(*window.area().activeSubWindow()), "plat_por");
    EXPECT_TRUE(bar->buttons()[0]->isChecked());
    QTest::mouseClick(bar->buttons()[0], Qt::RightButton);
    QApplication::processEvents();
    tick();
    EXPECT_EQ(shown(), (Names{"dogovor"}));
    EXPECT_EQ(window.area().subWindowList().size(), 1);
}

TEST_F(WindowsBarTest, AWindowBroughtForwardGivesTheKeysToTheControlItHadFocused) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Two forms of two boxes each: the second box of the first has the
    // keyboard, loses it for a moment to the first as it is disabled (as
    // happens while another window opens), then the other form opens and
    // takes the keyboard.
    std::vector<QLineEdit*> boxes;
    for (const char* name : {"plat_por", "dogovor"}) {
        auto form = std::make_unique<test::FakeForm>(name, calls);
        form->setWindowName(name);
        form->resize(200, 100);
        for (int i = 0; i < 2; ++i) boxes.push_back(new QLineEdit(form.get()));
        boxes[boxes.size() - 1]->move(10, 40);
        test::FakeForm* raw = form.get();
        window.place(std::move(form));
        raw->show();
        window.area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(raw->parentWidget()));
        boxes[boxes.size() - 1]->setFocus();
        QApplication::processEvents();
        if (boxes.size() == 2) {
            boxes[1]->setEnabled(false);
            ASSERT_EQ(QApplication::focusWidget(), boxes[0]);
            boxes[1]->setEnabled(true);
        }
    }
    ASSERT_EQ(QApplication::focusWidget(), boxes[3]);
    tick();
    QTest::mouseClick(bar->buttons()[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), boxes[1]) << "the box the user left, not the first";
    QTest::mouseClick(bar->buttons()[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), boxes[3]);
}

TEST_F(WindowsBarTest, ARightPressBesideTheButtonsBringsThePressedWindowBackAfterTheNextKey) {
    QMdiSubWindow* first = open("plat_por");
    QMdiSubWindow* second = open("dogovor");
    tick();
    QTest::mouseClick(bar->buttons()[0], Qt::LeftButton);
    ASSERT_EQ(window.area().activeSubWindow(), first);
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    window.area().setActiveSubWindow(second);  // meanwhile, by other means
    QTest::keyClick(&window, Qt::Key_Shift);   // the held keys do not end the wait
    EXPECT_EQ(window.area().activeSubWindow(), second);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(window.area().activeSubWindow(), first);
}

TEST_F(WindowsBarTest, ALongTitleIsCutInLowerCaseWithTheWholeTitleAsTooltip) {
    open("plat_por", "Платежные поручения");
    open("dogovor", "Договора");
    tick();
    EXPECT_EQ(bar->buttons()[0]->text(), "платежные поруче..");
    EXPECT_EQ(bar->buttons()[0]->toolTip(), "Платежные поручения");
    EXPECT_EQ(bar->buttons()[1]->text(), "договора");
    EXPECT_TRUE(bar->buttons()[1]->toolTip().isEmpty());
}

TEST_F(WindowsBarTest, QuickFindAndWindowsNamedWithTwoUnderscoresGetNoButton) {
    open("plat_por");
    open("qwfind");
    open("__hidden");
    tick();
    EXPECT_EQ(shown(), (Names{"plat_por"}));
}

TEST_F(WindowsBarTest, AnUnchangedSetOfWindowsLeavesTheButtonsAlone) {
    open("plat_por");
    open("__hidden");  // the counts differ on every tick
    tick();
    WB_button* button = bar->buttons()[0];
    const QString text = button->text();
    int repaints = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint) ++*count;
            return false;
        }
    } counter(&repaints);
    button->installEventFilter(&counter);
    bar->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(button->text(), text);
}

}  // namespace
}  // namespace plat::core
