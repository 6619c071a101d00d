// Quick find: typing the beginning of a key, the case rule, Esc and Enter,
// the ends of the table and what closing puts back.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "framework/grids/quick_find.h"
#include "grid_fixture.h"

namespace plat::framework {
namespace {

using values::Value;

// The key code comes from the upper-case letter, as Qt numbers its keys, while the event's text
// keeps the letter as typed, so only the text tells "и" from "И". sendEvent delivers at once, so a
// check may follow without running the event loop.
void typeKey(QWidget& w, QChar c, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), mods, QString(c));
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), mods, QString(c));
    QApplication::sendEvent(&w, &release);
}

void typeText(QWidget& w, const QString& text) {
    for (QChar c : text) typeKey(w, c);
}

// Sends the press alone and with no text, so the window has only the key code to go by.
void pressKey(QWidget& w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

class QuickFindTest : public fwtest::GridFixture {
protected:
    // The numbers run against the alphabet: by name the rows stand 3, 2, 1, 4. A test can thus
    // tell by "kod" alone whether a move followed the name or the number.
    tables::Table& names() {
        return makeFirms({{1, "Петров", nullptr},
                          {2, "Иванов", nullptr},
                          {3, "Ивакин", nullptr},
                          {4, "Сидоров", nullptr}});
    }
};

TEST_F(QuickFindTest, TypedLettersFindTheKeyThatBeginsSoAndADeadEndIsDropped) {
    tables::Table& t = names();
    qwfind find(t, {.tag = "NAME"});
    // Both ИВАКИН and ИВАНОВ begin with "ива"; К sorts before Н, so the first of them is 3.
    typeText(find.text1(), QStringLiteral("ива"));
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАКИН"));
    EXPECT_EQ(t.value("kod"), Value(3));
    typeKey(find.text1(), QChar(0x043D));  // "н"
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАНОВ"));
    typeKey(find.text1(), QChar(0x044B));  // "ы": no name goes on so
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАНОВ"));
    EXPECT_EQ(t.value("kod"), Value(2));
    // The cursor counts the accepted letters: "иван" makes 4, and the dropped "ы" doesn't move it.
    // The rest of the field is the found key, not typing.
    EXPECT_EQ(find.text1().cursorPosition(), 4);
}

TEST_F(QuickFindTest, LowerCaseTypingFindsAKeyKeptInMixedCase) {
    tables::Table& t = names();
    // This key keeps the case of the name, where NAME shows capitals, so "ивак" can match "Ивакин"
    // only if the search allows for the case.
    t.addTag({.name = "NAMEM", .key = "LEFT(name,40)", .temporary = true});
    // The window has to switch to NAMEM by itself, as the table stands in another order.
    t.setOrder("KOD");
    qwfind find(t, {.tag = "NAMEM"});
    typeText(find.text1(), QStringLiteral("ивак"));
    EXPECT_EQ(find.text1().text(), QStringLiteral("Ивакин"));
    EXPECT_EQ(t.value("kod"), Value(3));
    EXPECT_EQ(find.text1().cursorPosition(), 4);
}

TEST_F(QuickFindTest, DigitsOverANumericKeyAreTheBeginningOfTheNumber) {
    tables::Table& t = makeFirms({{150, "А", nullptr},
                                  {2, "Б", nullptr},
                                  {145, "В", nullptr},
                                  {101, "Г", nullptr},
                                  {31, "Д", nullptr}});
    // The start is on a row that no typed digit leads to, so reaching 101 must come from the
    // search.
    t.seek(Value(2));
    qwfind find(t, {.tag = "KOD"});
    typeText(find.text1(), QStringLiteral("1"));  // no 1, no 10-19: the first of 100-199
    EXPECT_EQ(t.value("kod"), Value(101));
    // The digits now read "14": there is no 14, so the first of 140-149 is taken, which is 145.
    typeText(find.text1(), QStringLiteral("4"));
    EXPECT_EQ(t.value("kod"), Value(145));
    EXPECT_EQ(find.text1().text(), QStringLiteral("145"));
    typeText(find.text1(), QStringLiteral("57"));  // "1457" begins no number: "7" is dropped
    EXPECT_EQ(t.value("kod"), Value(145));
    // Three digits were accepted, "145"; the 5 only confirmed the record already found.
    EXPECT_EQ(find.text1().cursorPosition(), 3);
}

TEST_F(QuickFindTest, TheKeyThatOpenedItIsTypedFirst) {
    tables::Table& t = names();
    // The letter is handled while the window is being built: the record has moved before show() is
    // called.
    qwfind find(t, {.tag = "NAME", .firstKey = QChar(0x0438)});  // "и"
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАКИН"));
    EXPECT_EQ(t.value("kod"), Value(3));
    // Shown and focused, the window goes on from that letter.
    find.show();
    // The event is sent by hand, so the check doesn't depend on the window system really giving
    // the focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&find.text1(), &focus);
    // The cursor must stay behind the "и". Elsewhere, or with the text selected, the following
    // "ван" would not make "иван".
    EXPECT_EQ(find.text1().cursorPosition(), 1);
    typeText(find.text1(), QStringLiteral("ван"));
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАНОВ"));
    EXPECT_EQ(t.value("kod"), Value(2));
}

TEST_F(QuickFindTest, EscGoesBackAndEnterKeepsAndBothPutTheOrderBack) {
    tables::Table& t = names();
    t.seek(Value(4));
    {
        qwfind find(t, {.tag = "NAME", .firstKey = QChar(0x043F)});  // "п"
        // Were the record still on 4 here, the return to 4 after Esc would prove nothing.
        ASSERT_EQ(t.value("kod"), Value(1));
        EXPECT_EQ(t.order(), "NAME");
        pressKey(find.text1(), Qt::Key_Escape);
    }
    // Checked after the block, when the window is both closed and destroyed. Esc undoes the move
    // from 4 to 1 and Enter below keeps it, but the order goes back to KOD in both cases.
    EXPECT_EQ(t.value("kod"), Value(4));
    EXPECT_EQ(t.order(), "KOD");
    {
        qwfind find(t, {.tag = "NAME", .firstKey = QChar(0x043F)});
        pressKey(find.text1(), Qt::Key_Return);
        EXPECT_EQ(find.result(), QDialog::Accepted);
    }
    EXPECT_EQ(t.value("kod"), Value(1));
    EXPECT_EQ(t.order(), "KOD");
}

TEST_F(QuickFindTest, SeekSettingsAndKeyRangeComeBack) {
    tables::Table& t = names();
    // Both settings are the opposite of what the window works with, so a setting left unchanged or
    // not put back shows up in the checks.
    session.settings().nearSeek = false;
    session.settings().exactCompare = true;
    tables::KeyRange range{Value(2), Value(3)};
    t.setRange(range);
    {
        // The range holds numbers, which mean nothing in the order by name. The caller hands it
        // over along with the tag, and it must be in force again when the window has gone.
        qwfind find(t, {.tag = "NAME", .range = range});
        EXPECT_TRUE(session.settings().nearSeek);
        EXPECT_FALSE(session.settings().exactCompare);
    }
    EXPECT_FALSE(session.settings().nearSeek);
    EXPECT_TRUE(session.settings().exactCompare);
    // Without the range the ends of the table would be 1 and 4.
    t.goTop();
    EXPECT_EQ(t.value("kod"), Value(2));
    t.goBottom();
    EXPECT_EQ(t.value("kod"), Value(3));
}

TEST_F(QuickFindTest, KeysWithShiftAreIgnoredButTheDoubleQuote) {
    tables::Table& t = makeFirms({{1, "\"Рога\"", nullptr}, {2, "Альфа", nullptr}});
    t.seek(Value(2));
    qwfind find(t, {.tag = "NAME"});
    typeKey(find.text1(), QChar(0x0410), Qt::ShiftModifier);  // "А" with Shift
    EXPECT_EQ(t.value("kod"), Value(2));                      // untouched
    EXPECT_EQ(find.text1().cursorPosition(), 0);
    // The quote itself needs Shift on common keyboards, and a name may begin with it, so it has to
    // pass where the shifted letter does not.
    typeKey(find.text1(), QChar('"'), Qt::ShiftModifier);
    EXPECT_EQ(t.value("kod"), Value(1));
}

TEST_F(QuickFindTest, TheEndsOfTheTableAreToldAtTheSecondStep) {
    tables::Table& t = names();
    t.seek(Value(3));
    qwfind find(t, {.tag = "NAME"});  // on ИВАКИН, the first by name
    // The first step beyond the top is silent although there is nowhere to go; the message waits
    // for the second.
    pressKey(find.text1(), Qt::Key_Up);
    EXPECT_TRUE(ui.alerts.empty());
    pressKey(find.text1(), Qt::Key_Up);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0], "Это первая запись");
    // The table is moved from outside, straight to Сидоров, the last by name. The first Down then
    // leaves the records and empties the field, and the second brings the message.
    t.goBottom();
    pressKey(find.text1(), Qt::Key_Down);
    EXPECT_TRUE(find.text1().text().isEmpty());
    pressKey(find.text1(), Qt::Key_Down);
    ASSERT_EQ(ui.alerts.size(), 2u);
    EXPECT_EQ(ui.alerts[1], "Это последняя запись");
}

TEST_F(QuickFindTest, StepsPassOverTheRowsTheCallerHides) {
    tables::Table& t = names();  // by name: Ивакин 3, Иванов 2, Петров 1, Сидоров 4
    t.seek(Value(3));
    // The condition takes no row: it reads whatever record the table stands on, so the window must
    // move the table before asking.
    qwfind find(t, {.tag = "NAME", .shown = [&t] { return t.value("kod") != Value(2); }});
    pressKey(find.text1(), Qt::Key_Down);
    EXPECT_EQ(t.value("kod"), Value(1));
    EXPECT_EQ(find.text1().text(), QStringLiteral("ПЕТРОВ"));
    pressKey(find.text1(), Qt::Key_Up);
    EXPECT_EQ(t.value("kod"), Value(3));
    EXPECT_TRUE(ui.alerts.empty());
    // "ива" is accepted on Ивакин. With "н" only the hidden row 2 would fit, so that letter is
    // dropped and the field stays as it was.
    typeText(find.text1(), QStringLiteral("иван"));  // only the hidden Иванов begins so
    EXPECT_NE(t.value("kod"), Value(2));
    EXPECT_EQ(find.text1().text(), QStringLiteral("ИВАКИН"));
}

TEST_F(QuickFindTest, NothingShownAboveIsTheFirstRecord) {
    tables::Table& t = names();
    t.seek(Value(2));  // Иванов; the hidden Ивакин stands above it
    qwfind find(t, {.tag = "NAME", .shown = [&t] { return t.value("kod") != Value(3); }});
    // The step up meets only the hidden 3, so the record returns to 2 and the message comes at
    // once, not at a second step as when nothing at all stands above.
    pressKey(find.text1(), Qt::Key_Up);
    EXPECT_EQ(t.value("kod"), Value(2));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0], "Это первая запись");
}

TEST_F(QuickFindTest, ATableClosedMeanwhileClosesTheWindow) {
    tables::Table& t = names();
    qwfind find(t, {.tag = "NAME"});
    // From here on t must not be used, so the checks ask only the window. It is the next key that
    // makes it notice the closed table.
    session.close(t);
    typeKey(find.text1(), QChar(0x0438));
    EXPECT_EQ(find.result(), QDialog::Rejected);
    EXPECT_FALSE(find.tableOpen());
}

}  // namespace
}  // namespace plat::framework
