// The field-bound boxes, typed into with real keys.

#include "framework/controls/field_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "framework/controls/choice_controls.h"
#include "framework/controls/fake_record.h"
#include "framework/controls/memo_box.h"
#include "framework/controls/with_qt.h"
#include "framework/support/answering_interaction.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

using fwtest::press;
using fwtest::type;
using tables::dbf::FieldType;
using values::Date;
using values::Decimal;
using values::Value;

// Boxes over one FakeRecord, which is both the widget they stand on and the source they read and
// write. A test shows the record, types into a box and leaves it; the value is written as the
// focus goes, and refusals are read from ui.statusText.
class FieldBoxes : public ::testing::Test, public fwtest::WithQt {
protected:
    // This body runs after the member boxes are built, so during their construction the record has
    // no fields yet: boundField() answers nullopt and boundValue() would throw. A box can learn
    // its field's width and value only later.
    FieldBoxes() {
        record.add("summa", FieldType::Numeric, 7, 2, Decimal(0));
        record.add("name", FieldType::Character, 5, 0, std::string("ab   "));
        record.add("data", FieldType::Date, 8, 0, Date());
        record.add("note", FieldType::Memo, 0, 0, std::string());
        record.add("flag", FieldType::Logical, 1, 0, false);
        record.add("kind", FieldType::Numeric, 2, 0, Decimal(2));
    }
    // Losing the focus is what makes a box write. The focus is gone at once even when the value is
    // refused; a refused box has it back only after settle().
    void leave(QWidget& box) {
        other.setFocus(Qt::TabFocusReason);  // what the save's focus step does
        EXPECT_FALSE(box.hasFocus());
    }

    // Members are destroyed in reverse order of declaration, so the boxes go before the record
    // that is their parent. Declared the other way round, the record would delete them as its
    // children.
    fwtest::AnsweringInteraction ui;
    fwtest::FakeRecord record;
    Place place{record, record};
    NumberBox summa{place, "summa", {.status = "Сумма платежа"}};
    TextBox name{place, "name"};
    DateBox date{place, "data"};
    TextBox other{place, "other_box"};
};

TEST_F(FieldBoxes, ACommaEntersThePointOfANumber) {
    record.show();
    type(summa, "12,5");
    EXPECT_EQ(summa.text(), "12.5");
    leave(summa);
    EXPECT_EQ(record.boundValue("summa"), Value(Decimal::parse("12.50").value()));
    EXPECT_EQ(summa.text(), "12.50");
    EXPECT_TRUE(summa.alignment() & Qt::AlignRight);
}

TEST_F(FieldBoxes, ACommaStaysACommaInText) {
    record.show();
    name.clear();
    type(name, "a,b");
    leave(name);
    EXPECT_EQ(record.boundValue("name"), Value("a,b"));
}

// Width 7 with 2 decimals leaves 7 - 2 - 1 = 4 digits before the point, so 5 and 6 are dropped.
// After .56 the seven places are full and the last 7 is dropped as a third decimal.
TEST_F(FieldBoxes, ANumberTooWideForTheFieldIsRefusedAsItIsTyped) {
    record.show();
    summa.clear();
    type(summa, "123456");
    EXPECT_EQ(summa.text(), "1234");
    EXPECT_NE(ui.statusText.find("«summa»"), std::string::npos) << ui.statusText;
    type(summa, ".567");
    EXPECT_EQ(summa.text(), "1234.56");
}

TEST_F(FieldBoxes, ATextTakesNoMoreThanItsFieldAndOnlyTheCodePage) {
    record.show();
    EXPECT_EQ(name.text(), "ab") << "the field's padding is not shown";
    // Each key is checked by itself: c, d and e fill the places left by ab, while the character
    // outside the code page is dropped without stopping those after it.
    type(name, "c漢de");
    EXPECT_EQ(name.text(), "abcde");
    EXPECT_NE(ui.statusText.find("Windows-1251"), std::string::npos) << ui.statusText;
    type(name, "f");
    EXPECT_EQ(name.text(), "abcde");

    name.clear();
    QApplication::clipboard()->setText(QStringLiteral("x漢"));
    press(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "") << "a paste with a foreign character is refused whole";
}

TEST_F(FieldBoxes, DatesTakeTwoOrFourDigitsOfYear) {
    record.show();
    type(date, "150326");
    EXPECT_EQ(date.text(), "15.03.26") << "the points come by themselves";
    leave(date);
    EXPECT_EQ(record.boundValue("data"), Value(*Date::fromYmd(2026, 3, 15)));

    date.clear();
    type(date, "01.02.1949");
    leave(date);
    EXPECT_EQ(record.boundValue("data"), Value(*Date::fromYmd(1949, 2, 1)));
    EXPECT_EQ(date.text(), "01.02.1949") << "a year that two digits would misread";
}

TEST_F(FieldBoxes, APointTypedWhereTheBoxPutOneIsThatPoint) {
    record.show();
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A point the box has put in must not count twice when the user types it too. A slash serves
    // as a point, a one-digit day is ended by the user's point, and in 0102.26 the box gives the
    // first point and the user the second.
    for (const Case& c : {Case{"01.02.26", "01.02.26"}, Case{"15/03/2026", "15.03.2026"},
                          Case{"7.03.26", "7.03.26"}, Case{"0102.26", "01.02.26"}}) {
        date.clear();
        ui.statusText.clear();
        type(date, c.typed);
        EXPECT_EQ(date.text(), c.shown) << c.typed;
        EXPECT_EQ(ui.statusText.find("Такой даты нет"), std::string::npos) << ui.statusText;
    }
    // Two points of the user's own are still two.
    date.clear();
    type(date, "1..");
    EXPECT_EQ(date.text(), "1.");
    EXPECT_NE(ui.statusText.find("Такой даты нет"), std::string::npos) << ui.statusText;
}

TEST_F(FieldBoxes, AnImpossibleDateIsNeverWritten) {
    record.show();
    // 3, 1 and 0 can still become a date in another month; the last 2 would make 31.02, which no
    // year can mend.
    type(date, "3102");
    EXPECT_EQ(date.text(), "31.0") << "no February has a 31st";
    date.clear();
    // 29.02 is let through because a leap year may follow, and 29.02.202 is still unfinished. Only
    // the last 5 settles the year as 2025, which has no such day.
    type(date, "29022025");
    EXPECT_EQ(date.text(), "29.02.202");
    const int writes = record.writes;
    leave(date);
    EXPECT_EQ(record.writes, writes);
    EXPECT_EQ(date.text(), "29.02.202") << "what was typed stays to be mended";
    fwtest::settle();
    EXPECT_EQ(record.focusWidget(), &date);
    EXPECT_NE(ui.statusText.find("«data»"), std::string::npos) << ui.statusText;
    // Committing tries the box again and gives the refusal's text, or nothing when all is written.
    // It also puts the focus on the box to be mended.
    const auto refusal = commitControls(record);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("«data»"), std::string::npos);
    EXPECT_TRUE(date.hasFocus());
}

TEST_F(FieldBoxes, ASourceThatRefusesTheWriteKeepsTheTyping) {
    record.show();
    record.refusing.insert("name");
    name.clear();
    type(name, "xyz");
    leave(name);
    fwtest::settle();
    EXPECT_EQ(record.focusWidget(), &name) << "the user stays to mend it";
    EXPECT_EQ(name.text(), "xyz");
    EXPECT_EQ(record.boundValue("name"), Value("ab   "));
    EXPECT_NE(ui.statusText.find("заблокирована"), std::string::npos) << ui.statusText;
    const auto refusal = commitControls(record);
    ASSERT_TRUE(refusal);
    record.refusing.clear();
    EXPECT_FALSE(commitControls(record));
    EXPECT_EQ(record.boundValue("name"), Value("xyz"));
}

TEST_F(FieldBoxes, FocusShowsTheStatusTextAndTheTooltipIsThere) {
    record.show();
    press(summa, Qt::Key_Home);
    EXPECT_EQ(ui.statusText, "Сумма платежа");
    EXPECT_EQ(summa.toolTip(), "Сумма платежа");
    EXPECT_EQ(summa.objectName(), "summa");
}

TEST_F(FieldBoxes, ARightClickGoesUpToTheForm) {
    record.show();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    // QApplication offers a context menu event to the parent when the widget ignores it, so the
    // record counts the click only if the box lets it go.
    QApplication::sendEvent(&name, &click);
    EXPECT_EQ(record.rightClicks, 1) << "the box's own menu gives way";
}

TEST_F(FieldBoxes, ABoxBoundToNothingKeepsItsOwnValue) {
    // Without a source the box gets its shape from these options: width 5 with 1 decimal leaves 5
    // - 1 - 1 = 3 digits before the point, so the 4 is dropped.
    NumberBox loose{Place(record), "", {.name = "loose", .width = 5, .decimals = 1}};
    record.show();
    type(loose, "1234");
    EXPECT_EQ(loose.text(), "123") << "999.9 at most";
    leave(loose);
    EXPECT_EQ(loose.value(), Value(Decimal::parse("123.0").value()));
}

TEST_F(FieldBoxes, AMemoRefusesForeignCharactersTypedOrPasted) {
    MemoBox note{place, "note"};
    record.show();
    type(note, "да漢");
    EXPECT_EQ(note.toPlainText(), "да");
    QApplication::clipboard()->setText(QStringLiteral("漢字"));
    press(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note.toPlainText(), "да");
    leave(note);
    EXPECT_EQ(record.boundValue("note"), Value("да"));
}

TEST_F(FieldBoxes, AnAltKeyThatNothingTookTypesNothing) {
    MemoBox note{place, "note"};
    record.show();
    name.clear();
    // As X delivers them: the letter's text comes with the modifiers.
    auto click = [](QWidget& box, Qt::Key key, const char* text, Qt::KeyboardModifiers mods) {
        // The text is given apart from the key, so a letter arrives even with Alt held; the boxes
        // have to look at the modifiers and not at the text alone.
        QTest::sendKeyEvent(QTest::Click, &box, key, QString::fromUtf8(text), mods);
    };
    const QString number = summa.text();
    ui.statusText.clear();
    for (QWidget* box : {static_cast<QWidget*>(&name), static_cast<QWidget*>(&summa),
                         static_cast<QWidget*>(&note)}) {
        click(*box, Qt::Key_W, "w", Qt::AltModifier);
        click(*box, Qt::Key_X, "Ч", Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(summa.text(), number);
    EXPECT_EQ(note.toPlainText(), "");
    EXPECT_EQ(ui.statusText, "") << "no refusal for a key that typed nothing";
    // AltGr comes as Ctrl+Alt on some systems: its letter is typed.
    click(name, Qt::Key_E, "e", Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(name.text(), "e");
}

TEST_F(FieldBoxes, CheckBoxesAndListsWriteAtOnce) {
    CheckBox flag{place, "flag", "Отметка"};
    ComboBox kind{place, "kind", {"один", "два", "три"}};
    record.show();
    EXPECT_EQ(kind.currentText(), "два") << "a numeric field holds the item's number";
    // Items count from 1, so Down goes from 2 to 3. The record is checked with the focus still in
    // the list: these controls do not wait to be left.
    press(kind, Qt::Key_Down);
    EXPECT_EQ(record.boundValue("kind"), Value(3));
    press(kind, Qt::Key_Down);
    EXPECT_EQ(record.boundValue("kind"), Value(3)) << "the last item stays";
    press(kind, Qt::Key_Up);
    EXPECT_EQ(kind.currentText(), "два");
    press(flag, Qt::Key_Space);
    EXPECT_EQ(record.boundValue("flag"), Value(true));
}

}  // namespace
}  // namespace plat::framework
