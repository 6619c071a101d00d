// The registry's records, the Enter routing, the buttons and the resets.
#include "framework/commands/dogr.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "command_form.h"

namespace plat::framework {
namespace {

using test::CommandForm;
using test::recording;

class DogrTest : public ::testing::Test {
protected:
    // Each record gets the same label and tooltip, so a test can tell whether setkey kept the
    // caller's texts or replaced them with a key name. An empty order asks for a default key.
    KeyData& add(std::string pad, std::string key, std::string command, std::string order = {}) {
        return form.registry.setkey({.pad = std::move(pad),
                                     .key = std::move(key),
                                     .keyInfo = "метка",
                                     .tooltip = "подсказка",
                                     .command = recording(command, ran),
                                     .order = std::move(order)});
    }
    std::vector<std::string> captions() {
        std::vector<std::string> list;
        for (QPushButton* button : form.registry.buttons())
            list.push_back(button->text().toStdString());
        return list;
    }

    CommandForm form;
    // Refers into form, so it has to be declared after it.
    dogr& registry = form.registry;
    std::vector<std::string> ran;
};

TEST_F(DogrTest, EnterCommandsGoToTheFormAndTheirBarsAnswerToPlaceholders) {
    // The rows share one registry and build on each other. Ctrl+Enter takes its free slot and
    // keeps its label; the second one finds it taken and is left with Shift+F2, shown as its label
    // and tooltip. Enter takes onenter; the second Enter finds that taken and replaces the command
    // in onctrlenter, so "first_ctrl" gives way to "second". The case of the key's name makes no
    // difference.
    const struct {
        const char* key;
        const char* command;
        const char* hotKey;
        const char* label;
        const char* tooltip;
        const char* onenter;
        const char* onctrlenter;
    } rows[] = {
        {"Ctrl+Enter", "first_ctrl", "ALT+F2", "метка", "подсказка", "", "first_ctrl"},
        {"CTRL+ENTER", "second_ctrl", "Shift+F2", "Shift+F2", "Shift+F2", "", "first_ctrl"},
        {"Enter", "first", "ALT+F1", "метка", "подсказка", "first", "first_ctrl"},
        {"enter", "second", "Alt+F2", "Ctrl+Enter", "Ctrl+Enter", "first", "second"},
    };
    for (const auto& row : rows) {
        const KeyData& record = add("Команда", row.key, row.command);
        EXPECT_EQ(record.ikeyname, row.hotKey) << row.key;
        EXPECT_EQ(record.ikeyinfo, row.label) << row.key;
        EXPECT_EQ(record.itoolttext, row.tooltip) << row.key;
        EXPECT_EQ(form.onenter.text(), row.onenter) << row.key;
        EXPECT_EQ(form.onctrlenter.text(), row.onctrlenter) << row.key;
    }
}

TEST_F(DogrTest, ThePlaceholderKeysRunTheirCommandsThroughTheTimer) {
    // The three records get Alt+F1, Alt+F2 and Shift+F2 in turn: Enter, the first Ctrl+Enter, and
    // a Ctrl+Enter that comes too late for the slot.
    add("Изменить", "Enter", "edit");
    add("Выбор", "Ctrl+Enter", "choose");
    add("Ещё", "Ctrl+Enter", "more");
    registry.showkey();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
    } keys[] = {{Qt::Key_F1, Qt::AltModifier, "edit"},
                {Qt::Key_F2, Qt::AltModifier, "choose"},
                {Qt::Key_F2, Qt::ShiftModifier, "more"}};
    for (const auto& key : keys) {
        // Taken before the key press, because ran grows only when runTimer runs the stored
        // command.
        const size_t before = ran.size();
        form.press(*form.list, key.key, key.modifiers);
        EXPECT_EQ(ran.size(), before) << "a hot key only stores its command";
        EXPECT_EQ(form.runTimer(), key.command);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"edit", "choose", "more"}));
}

TEST_F(DogrTest, DefaultKeysCountByTensAndAGivenKeyIsReused) {
    // There is no record collection at all until the first setkey; callers must expect a null
    // pointer here.
    EXPECT_EQ(registry.KeyInfo(), nullptr);
    add("Первая", "", "one");
    add("Вторая", "F5", "two", "0030");
    // Positions count from 1. With no records the default key is (0 + 1) * 10, padded to four
    // digits as "0010".
    EXPECT_EQ(registry.KeyInfo()->keyAt(1), "0010");
    // The next default key is (2 + 1) * 10: it replaces the caller's record.
    KeyData& third = add("Третья", "", "three");
    EXPECT_EQ(registry.KeyInfo()->size(), 2);
    EXPECT_EQ(&third, registry.KeyInfo()->find("0030"));
    // The replaced record had F5. An empty hot key shows that the new record takes over nothing
    // from the one whose key it reuses.
    EXPECT_EQ(third.ikeyname, "");
    EXPECT_EQ(third.ikommand.text(), "three");
    // A reused key keeps its place before the later ones.
    add("Перед", "", "before", "0005");
    // Added last, yet it comes second, because the order follows the key and not the time of
    // adding. The zero padding keeps text order and number order the same.
    add("Снова первая", "", "again", "0010");
    std::vector<std::string> pads;
    for (const KeyData* record : std::as_const(*registry.KeyInfo()).ordered())
        pads.push_back(record->ipadname);
    EXPECT_EQ(pads, (std::vector<std::string>{"Перед", "Снова первая", "Третья"}));
}

TEST_F(DogrTest, ARecordWithoutAHotKeyShowsNoLabelAndAnswersToNoKey) {
    // The record does carry a label, as add gives one to each; without a hot key the bar must show
    // the pad alone.
    add("Без клавиши", "", "none");
    registry.showkey();
    const QList<QAction*> bars = registry.shortcutMenu().actions();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0]->text(), "Без клавиши");
    EXPECT_TRUE(form.actions().isEmpty());
}

TEST_F(DogrTest, ButtonsRunAtOnceAndTouchUnlessASeparatorStandsBefore) {
    registry.setkey({.pad = "Первая", .command = recording("one", ran), .button = true});
    // This gap is used up by the next command even though that one has no button, so "Вторая"
    // touches "Первая".
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setkey({.pad = "Без кнопки", .command = recording("none", ran)});
    registry.setkey({.pad = "Вторая",
                     .command = recording("two", ran),
                     .button = true,
                     .buttonCaption = "Кнопка 2"});
    registry.setkey({.pad = "-"});
    // Of two separators in a row the later one sets the gap: 12 pixels, not the default and 12
    // added together.
    registry.setkey({.pad = "-", .keyInfo = "12"});
    registry.setkey({.pad = "Третья", .command = recording("three", ran), .button = true});
    registry.showkey();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Первая", "Кнопка 2", "Третья"}));
    const auto buttons = registry.buttons();
    EXPECT_EQ(buttons[0]->x(), 5);
    EXPECT_EQ(buttons[0]->y(), 5);
    EXPECT_EQ(buttons[1]->x(), buttons[0]->geometry().right() + 1) << "the gap went with the "
                                                                      "command without a button";
    EXPECT_EQ(buttons[2]->x(), buttons[1]->geometry().right() + 1 + 12) << "the second gap counts";
    // The registry's width ends at the right edge of its last button, with no margin after it.
    EXPECT_EQ(registry.sizeHint().width(), buttons[2]->geometry().right() + 1);
    // A button differs from a bar or a hot key: its command runs within the click and the form's
    // timer stays empty.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(ran, (std::vector<std::string>{"two"}));
    // Value is the number of the clicked button, counted from 1 among the buttons. "Вторая" is the
    // fourth record but the second button.
    EXPECT_EQ(registry.Value, 2);
    EXPECT_TRUE(form.timer.empty());
}

TEST_F(DogrTest, AButtonWhoseCommandFailsEndsThereAndTheFormGoesOn) {
    registry.setkey({.pad = "Сбой",
                     .command = Command("fail()", [] { throw std::runtime_error("сбой команды"); }),
                     .button = true});
    registry.setkey({.pad = "Дальше", .command = recording("next", ran), .button = true});
    registry.showkey();
    // The exception has to be caught inside the click handler, since Qt does not support
    // exceptions thrown through its event delivery. The next click shows that the registry still
    // works.
    EXPECT_NO_THROW(QTest::mouseClick(registry.buttons()[0], Qt::LeftButton));
    QTest::mouseClick(registry.buttons()[1], Qt::LeftButton);
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
}

TEST_F(DogrTest, AColumnStacksButtonsOfOneWidthAndAFixedWidthGivesWayToItsCaption) {
    // Has to be set before showkey, which places the buttons.
    registry.butt_vert = true;
    for (const char* pad : {"Создать", "Копия", "Очень длинная надпись кнопки"})
        registry.setkey({.pad = pad, .button = true});
    registry.showkey();
    const auto buttons = registry.buttons();
    ASSERT_EQ(buttons.size(), 3u);
    int top = 5;
    for (QPushButton* button : buttons) {
        EXPECT_EQ(button->x(), 5);
        EXPECT_EQ(button->y(), top);
        EXPECT_GE(button->height(), 18);
        // Buttons in a column follow without a gap: with heights of 18 they would stand at y 5, 23
        // and 41.
        top += button->height();
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
    }
    EXPECT_EQ(buttons[0]->width(), 62);
    EXPECT_EQ(buttons[1]->width(), 62);
    // 62 is the usual width, not a limit: a caption that would not fit widens its own button and
    // leaves the other two as they are.
    EXPECT_GT(buttons[2]->width(), 62);
}

TEST_F(DogrTest, ButtonsAreBuiltOnceUntilAReset) {
    registry.setkey({.pad = "Первая", .button = true});
    registry.showkey();
    // The record is stored, but butcreate is already set, so the next showkey makes no button for
    // it.
    registry.setkey({.pad = "Поздняя", .button = true});
    registry.showkey();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Первая"}));
    EXPECT_TRUE(registry.butcreate);
    // With true the records stay and only the built state is reset, so the following showkey makes
    // buttons for both records.
    registry.clearkey(true);
    EXPECT_FALSE(registry.butcreate);
    registry.showkey();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Первая", "Поздняя"}));
}

TEST_F(DogrTest, ClearkeyKeepingTheRecordsEmptiesOnlyTheEnterSlots) {
    add("Изменить", "Enter", "edit");
    add("Удалить", "Del", "delete");
    registry.showkey();
    registry.clearkey(true);
    EXPECT_TRUE(form.onenter.empty());
    EXPECT_TRUE(form.onctrlenter.empty());
    EXPECT_EQ(registry.KeyInfo()->size(), 2);
    registry.showkey();
    // The menu is refilled, not appended to: two records give two bars after the second showkey,
    // not four.
    EXPECT_EQ(registry.shortcutMenu().actions().size(), 2);
    // The kept record answers to its stored placeholder still.
    form.press(*form.list, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(form.runTimer(), "edit");
}

TEST_F(DogrTest, ClearkeyEmptiesTheMenusAndKeepsTheButtonsCaptions) {
    // The button flag is set through the returned reference, which takes effect because showkey
    // has not yet run.
    add("Изменить", "Enter", "edit").ibutton = true;
    registry.showkey();
    registry.clearkey();
    EXPECT_TRUE(registry.KeyInfo()->empty());
    EXPECT_TRUE(registry.shortcutMenu().actions().isEmpty());
    EXPECT_TRUE(form.onenter.empty());
    EXPECT_FALSE(registry.butcreate);
    // Clearing the records does not remove the buttons already built; only butcreate falls back,
    // so that a later showkey can build again.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Изменить"}));
    form.press(*form.list, Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(form.timer.empty()) << "no hot key outlives its record";
}

TEST_F(DogrTest, DelButtonRemovesARecordButNoSubmenuEntry) {
    add("Первая", "", "one");
    registry.setkey({.pad = "Popup", .keyInfo = "Справочники"});
    add("Третья", "", "three");
    // Positions are removed from the highest down so that the earlier ones do not shift. Position
    // 3 goes, position 2 is a submenu and is refused, "0010" removes the first record by its key,
    // and 9 is out of range and ignored.
    registry.del_button(3);
    registry.del_button(2);
    registry.del_button("0010");
    registry.del_button(9);
    ASSERT_EQ(registry.KeyInfo()->size(), 1);
    EXPECT_TRUE(std::as_const(*registry.KeyInfo()).ordered()[0]->isSubmenu());
}

}  // namespace
}  // namespace plat::framework
