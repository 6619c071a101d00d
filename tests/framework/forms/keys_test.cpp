// The command timer and the form's key handler, with real keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include "core/shell/form_registry.h"
#include "framework/forms/grid_hooks.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "probe_form.h"

namespace plat::fwtest {
namespace {

using framework::Command;

/// A list grid as the form sees it for quick find and column layouts.
class FakeGrid final : public QTableWidget,
                       public framework::QuickFindTarget,
                       public framework::ColumnLayoutOwner {
public:
    // Column index 1 is made current, so activeColumn() answers 2. The quick find tests rely on
    // that number when they fill disfind.
    explicit FakeGrid(QWidget* parent) : QTableWidget(3, 3, parent) {
        setObjectName("grid");
        setCurrentCell(0, 1);
    }
    bool quickFindEnabled() const override { return enabled; }
    // Qt counts columns from 0 and this interface from 1, so the second column is 2. With no
    // current cell Qt gives -1 and the answer is 0.
    int activeColumn() const override { return currentColumn() + 1; }
    std::string disabledColumns() const override { return disfind; }
    bool refusesDigits() const override { return noDigits; }
    bool refusesLetters() const override { return false; }
    void openQuickFind(QChar first, bool) override { opened.push_back(first); }
    std::string layoutTitle() const override { return "Список"; }
    void saveLayout() override { ++saved; }
    void clearLayout() override { ++cleared; }

    bool enabled = true;
    bool noDigits = false;
    std::string disfind;
    std::vector<QChar> opened;
    int saved = 0, cleared = 0;
};

class GridForm final : public ProbeForm {
public:
    explicit GridForm(ProbeLog& log) : ProbeForm(log, {.name = "gridform", .caption = "Список"}) {
        grid = new FakeGrid(this);
        grid->setGeometry(0, 200, 300, 120);
    }
    // The form is the grid's Qt parent and deletes it, so this pointer is valid only as long as
    // the form.
    FakeGrid* grid;
};

class Keys : public FrameworkTest {
protected:
    // The factories hand every form the fixture's log by reference. If the opening fails, the cast
    // leaves form null, which is why the tests that use it begin with an assertion on it.
    Keys() {
        forms().add("probe", [this] { return std::make_unique<ProbeForm>(log); });
        forms().add("gridform", [this] { return std::make_unique<GridForm>(log); });
        form = dynamic_cast<ProbeForm*>(forms().ShowForm("probe"));
    }
    // The command keeps a reference to the counter, so the counter must outlive every run of the
    // command. The text is what timer_command().text() can later be compared with.
    Command counting(const char* text, int& counter) {
        return Command(text, [&counter] { ++counter; });
    }
    ProbeLog log;
    ProbeForm* form = nullptr;
};

// There is a single place for a waiting command, and storing another replaces it. The first tick
// runs second() and empties the place. The second tick finds nothing, so the counter stays at 1.
TEST_F(Keys, OfTwoCommandsChosenWithinOneTickOnlyTheSecondRuns) {
    ASSERT_TRUE(form);
    int first = 0, second = 0;
    form->setTimerCommand(counting("first()", first));
    form->setTimerCommand(counting("second()", second));
    form->runTimerCommand();
    form->runTimerCommand();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Keys, ACommandStoredBeforeADialogOpensWaitsUntilItCloses) {
    ASSERT_TRUE(form);
    int ran = 0;
    form->setTimerCommand(counting("release()", ran));
    // A command run at once (a button) opens its dialog before the tick.
    QDialog dialog(form);
    // The zero timer can fire only once dialog.exec() runs its event loop, so it has to be armed
    // before that call. It also closes the dialog, without which exec() would not return.
    QTimer::singleShot(0, &dialog, [&] {
        form->runTimerCommand();  // the tick that falls while the dialog shows
        EXPECT_EQ(ran, 0);
        dialog.accept();
    });
    dialog.exec();
    // The tick that came during the dialog ran nothing but did not discard the command either, so
    // the next tick after closing still finds it.
    form->runTimerCommand();
    EXPECT_EQ(ran, 1);
}

// A key that comes while a command waits is dropped, not kept for later. The box therefore holds
// "a" at the end and not "aa".
TEST_F(Keys, AKeyPressedWhileACommandWaitsHasNoEffect) {
    ASSERT_TRUE(form);
    int ran = 0;
    form->setTimerCommand(counting("wait()", ran));
    press(*form, "name", Qt::Key_A);
    EXPECT_EQ(form->name_->text(), "");
    form->runTimerCommand();
    press(*form, "name", Qt::Key_A);
    EXPECT_EQ(form->name_->text(), "a");
}

/// A form with a hot key of its own.
class HotKeyForm final : public ProbeForm {
public:
    HotKeyForm(ProbeLog& log, int& pressed)
        : ProbeForm(log, {.name = "hotkeys", .caption = "Клавиши"}), pressed_(pressed) {}

protected:
    // The command only counts its runs. Its text, "recount()", is how the test tells it from
    // another command waiting in the same place.
    void commands(framework::dogr& registry) override {
        registry.setkey({.pad = "Пересчитать", .key = "F9", .command = Command("recount()", [this] {
                                                                ++pressed_;
                                                            })});
    }

private:
    int& pressed_;
};

// A hot key goes through the same single place as setTimerCommand. The first F9 stores recount(),
// which wait() then replaces. The second F9 is swallowed instead of replacing wait() in turn, so
// the tick runs wait() and pressed stays 0.
TEST_F(Keys, AHotKeyWaitsForTheTimerAndIsSwallowedWhileACommandWaits) {
    int pressed = 0;
    forms().add("hotkeys", [&] { return std::make_unique<HotKeyForm>(log, pressed); });
    auto* hot = dynamic_cast<HotKeyForm*>(forms().ShowForm("hotkeys"));
    ASSERT_TRUE(hot);
    installation().host().activate(*hot);
    press(*hot, "name", Qt::Key_F9);
    EXPECT_EQ(pressed, 0);  // stored, not run
    EXPECT_EQ(hot->timer_command().text(), "recount()");
    int waiting = 0;
    hot->setTimerCommand(counting("wait()", waiting));
    press(*hot, "name", Qt::Key_F9);
    EXPECT_EQ(hot->timer_command().text(), "wait()");
    hot->runTimerCommand();
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(pressed, 0);
}

// The place is emptied after the running command returns, not only before it starts. Whatever
// outer() stores meanwhile is lost, so a command cannot queue its successor this way.
TEST_F(Keys, ACommandStoredByTheRunningCommandIsDropped) {
    ASSERT_TRUE(form);
    int inner = 0;
    form->setTimerCommand(
        Command("outer()", [&] { form->setTimerCommand(counting("inner()", inner)); }));
    form->runTimerCommand();
    form->runTimerCommand();
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(form->timer_command().empty());
}

// The exception must not leave runTimerCommand(), or the test itself would fail at the first tick.
// The command must also be gone by the second tick although it never finished, otherwise runs
// would be 2.
TEST_F(Keys, AFailingCommandEndsAtTheErrorHandlerAndIsNotRunAgain) {
    ASSERT_TRUE(form);
    int runs = 0;
    form->setTimerCommand(Command("fail()", [&] {
        ++runs;
        throw std::runtime_error("сбой");
    }));
    form->runTimerCommand();  // the error box is answered as its time-out would
    form->runTimerCommand();
    EXPECT_EQ(runs, 1);
}

// Return and Enter count alike: one press in "name" and one in "own" give 2. Ctrl+Return goes to
// the other command and leaves that 2 alone. On "plain" the key clicks the button and runs neither
// command.
TEST_F(Keys, EnterRunsTheFormsCommandExceptOnAPlainButton) {
    ASSERT_TRUE(form);
    int enter = 0, ctrlEnter = 0, clicked = 0;
    form->onenter = counting("edit()", enter);
    form->onctrlenter = counting("copy()", ctrlEnter);
    QObject::connect(form->plain_, &QPushButton::clicked, [&] { ++clicked; });
    press(*form, "name", Qt::Key_Return);
    press(*form, "own", Qt::Key_Enter);
    press(*form, "name", Qt::Key_Return, Qt::ControlModifier);
    press(*form, "plain", Qt::Key_Return);
    EXPECT_EQ(enter, 2);
    EXPECT_EQ(ctrlEnter, 1);
    EXPECT_EQ(clicked, 1);
}

// Of eight presses only two open the search. F2 passes a null character, meaning no first letter,
// and K passes 'k'. Ctrl+K would have made a third entry, so the size check covers it.
TEST_F(Keys, QuickFindOpensForCharactersAndF2Only) {
    auto* grid = dynamic_cast<GridForm*>(forms().ShowForm("gridform"));
    ASSERT_TRUE(grid);
    FakeGrid& g = *grid->grid;
    for (const Qt::Key never :
         {Qt::Key_Period, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Backspace, Qt::Key_Space})
        press(g, never);
    EXPECT_TRUE(g.opened.empty());
    press(g, Qt::Key_F2);
    press(g, Qt::Key_K);
    press(g, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(g.opened.size(), 2u);
    EXPECT_EQ(g.opened[0], QChar());
    EXPECT_EQ(g.opened[1], QChar('k'));
}

// Each refusal is tried with the others out of the way, so each must be enough alone: digits
// refused, the active column listed, quick find switched off. The last press has none of them in
// force and opens with '5', which also shows that ",1,3," does not block column 2.
TEST_F(Keys, QuickFindHonoursTheGridsRefusals) {
    auto* grid = dynamic_cast<GridForm*>(forms().ShowForm("gridform"));
    ASSERT_TRUE(grid);
    FakeGrid& g = *grid->grid;
    g.noDigits = true;
    press(g, Qt::Key_5);
    g.noDigits = false;
    // The list has a comma on both sides of every number, so column 2 is looked for as ",2," and
    // cannot be mistaken for part of 12 or 20.
    g.disfind = ",2,";  // the active column
    press(g, Qt::Key_A);
    g.disfind = ",1,3,";
    g.enabled = false;
    press(g, Qt::Key_A);
    EXPECT_TRUE(g.opened.empty());
    g.enabled = true;
    press(g, Qt::Key_5);
    EXPECT_EQ(g.opened, std::vector<QChar>{QChar('5')});
}

TEST_F(Keys, ColumnLayoutsAreSavedOnlyAfterYes) {
    auto* grid = dynamic_cast<GridForm*>(forms().ShowForm("gridform"));
    ASSERT_TRUE(grid);
    installation().host().activate(*grid);
    // The layout commands act on the grid that has the focus, so it has to be focused before they
    // are called.
    grid->grid->setFocus();
    // One answer is used up per question, in order: the first save is refused, the second is
    // accepted, and the clearing is accepted. That gives three alerts but only one save and one
    // clear.
    ui().answers = {false, true, true};
    grid->save_grd_data();
    grid->save_grd_data();
    grid->clear_grd_data();
    EXPECT_EQ(grid->grid->saved, 1);
    EXPECT_EQ(grid->grid->cleared, 1);
    ASSERT_EQ(ui().alerts.size(), 3u);
    EXPECT_EQ(ui().alerts[0], "Сохранить расположение колонок ?");
    EXPECT_EQ(ui().titles[2], "Список");
    // with a text box focused nothing is asked
    grid->name_->setFocus();
    grid->save_grd_data();
    EXPECT_EQ(ui().alerts.size(), 3u);
}

// The characters are posted before the start key is pressed, so they already wait in the event
// queue when the form begins to read the burst. "4601X" ends at the Return, whose code 13 is
// scan_end, and loses its last character, leaving "4601". None of it may reach the text box. Qt's
// queue owns the posted events and deletes them.
TEST_F(Keys, TheScannersBurstGoesToTheFormLessItsLastCharacter) {
    ASSERT_TRUE(form);
    app().store_var("ScanEnabled", true);
    app().store_var("Scan_start", int('~'));
    app().store_var("scan_end", 13);
    form->name_->setFocus();
    for (const char* key : {"4", "6", "0", "1", "X"})
        QCoreApplication::postEvent(form->name_, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier,
                                                               QString::fromLatin1(key)));
    QCoreApplication::postEvent(form->name_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                           Qt::NoModifier, QString("\r")));
    press(*form->name_, Qt::Key_AsciiTilde);
    EXPECT_EQ(log.scanned, std::vector<std::string>{"4601"});
    EXPECT_EQ(form->name_->text(), "");
    // Reading a burst must leave scanning switched on, or the next one would be typed into the
    // focused box.
    EXPECT_TRUE(app().screen().logical("ScanEnabled"));
}

/// Moves the test's clock on when its event comes, after the keys posted
/// before it.
class ClockMover final : public QObject {
public:
    ClockMover(os::ManualClock& clock, int64_t millis) : clock_(clock), millis_(millis) {}

protected:
    // Only the User event moves the clock. Other events go on to QObject, which needs them for its
    // own work.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        clock_.advance(millis_);
        return true;
    }

private:
    os::ManualClock& clock_;
    int64_t millis_;
};

// No end key is posted, so only the clock can end the burst. Qt delivers posted events of equal
// priority in the order they were posted, even to different receivers. The 301 ms therefore pass
// after the "1" has been read. "771" less its last character is "77".
TEST_F(Keys, AScannersBurstWithoutItsEndKeyEndsAtAPause) {
    ASSERT_TRUE(form);
    app().store_var("ScanEnabled", true);
    app().store_var("Scan_start", int('~'));
    app().store_var("scan_end", 13);
    form->name_->setFocus();
    ClockMover pause(installation().clock(), 301);
    for (const char* key : {"7", "7", "1"})
        QCoreApplication::postEvent(form->name_, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier,
                                                               QString::fromLatin1(key)));
    QCoreApplication::postEvent(&pause, new QEvent(QEvent::User));
    press(*form->name_, Qt::Key_AsciiTilde);
    EXPECT_EQ(log.scanned, std::vector<std::string>{"77"});
    EXPECT_TRUE(app().screen().logical("ScanEnabled"));
}

// The flag is disabled beforehand, so an unlock that simply enabled everything would be caught.
// Name and plain come back enabled, flag stays disabled.
TEST_F(Keys, LockAllRestoresExactlyTheEarlierStates) {
    ASSERT_TRUE(form);
    form->flag_->setEnabled(false);
    form->lock_all();
    EXPECT_FALSE(form->name_->isEnabled());
    EXPECT_FALSE(form->plain_->isEnabled());
    form->unlock_all();
    EXPECT_TRUE(form->name_->isEnabled());
    EXPECT_TRUE(form->plain_->isEnabled());
    EXPECT_FALSE(form->flag_->isEnabled());
    EXPECT_FALSE(form->rep_focus().isEnabled());
}

// The text mixes a Cyrillic capital, lower case, spaces, digits, a comma and Latin letters, so no
// single keyboard layout or shift state can produce it all.
TEST_F(Keys, TypingSendsEveryCharacterAsItsLayoutDoes) {
    ASSERT_TRUE(form);
    form->name_->clear();
    ASSERT_TRUE(type(*form, "name", QStringLiteral("Ёлка 12,5 ok")));
    EXPECT_EQ(form->name_->text(), QStringLiteral("Ёлка 12,5 ok"));
}

}  // namespace
}  // namespace plat::fwtest
