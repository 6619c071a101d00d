/*
 * Checks that hot keys work under the Russian keyboard layout, where Ctrl+K arrives as Ctrl+Л. The
 * letter mapping is tested directly through latinKeyOf; the rest sends key events to real widgets
 * after installLayoutKeys. A main window's shortcuts note themselves in fired, while a form's
 * commands wait in its timer until runTimer. The cases settle who gets a key: the text box, the
 * form that holds the focus, or the main window.
 */
#include "framework/commands/layout_keys.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include "command_form.h"

namespace plat::framework {
namespace {

using test::CommandForm;

TEST(LayoutKeys, EveryRussianLetterIsTheLatinKeyInItsPlace) {
    const struct {
        char16_t letter;
        int latin;
    } cases[] = {
        {u'Й', Qt::Key_Q},         {u'й', Qt::Key_Q},           {u'Л', Qt::Key_K},
        {u'л', Qt::Key_K},         {u'П', Qt::Key_G},           {u'В', Qt::Key_D},
        {u'З', Qt::Key_P},         {u'Ь', Qt::Key_M},           {u'Ф', Qt::Key_A},
        {u'Я', Qt::Key_Z},         {u'Х', Qt::Key_BracketLeft}, {u'Ю', Qt::Key_Period},
        {u'Ё', Qt::Key_QuoteLeft}, {u'Т', Qt::Key_N},           {u'К', Qt::Key_R},
    };
    for (const auto& c : cases) EXPECT_EQ(latinKeyOf(c.letter), c.latin) << char(c.latin);
    // Zero means "no Russian letter": Latin keys, function keys, digits, the Ukrainian і and zero
    // itself are left for the caller to use as they are.
    for (int other : {int(Qt::Key_K), int(Qt::Key_F2), int('1'), 0x0456 /* і */, 0})
        EXPECT_EQ(latinKeyOf(other), 0) << other;
}

/// A main window with shortcuts as the service menu sets them, and a form
/// inside it.
class LayoutKeysTest : public ::testing::Test {
protected:
    LayoutKeysTest() {
        installLayoutKeys(test::qtApp());
        window.setCentralWidget(form = new CommandForm);
        auto* pad = new QShortcut(QKeySequence("Alt+G"), &window);
        // The application context lets this shortcut fire whichever window of the program is
        // active; the menu's Ctrl+K keeps the default window context.
        pad->setContext(Qt::ApplicationShortcut);
        QObject::connect(pad, &QShortcut::activated, [this] { fired.push_back("Alt+G"); });
        QMenu* menu = window.menuBar()->addMenu("Подбор");
        QAction* bar = menu->addAction("Искать следующую выбранную строку");
        bar->setShortcut(QKeySequence("Ctrl+K"));
        QObject::connect(bar, &QAction::triggered, [this] { fired.push_back("Ctrl+K"); });
        window.show();
    }

    // Codes above 0x7F and below Key_Escape (0x01000000) are letters outside ASCII: Л is 0x41B and
    // is sent with its own text. K (0x4B) and Key_Delete (0x01000007) fall outside that range and
    // go through keyClick.
    void pressIn(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        widget.setFocus();
        // A Russian letter comes as the Russian layout delivers it: its own
        // key code and character.
        if (key > 0x7F && key < Qt::Key_Escape)
            QTest::sendKeyEvent(QTest::Click, &widget, static_cast<Qt::Key>(key),
                                QString(QChar(key)), modifiers);
        else
            QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
    }

    // Members are initialised in the order of declaration, so this must stay above window; the
    // constructor's body would run too late.
    bool qt = (test::qtApp(), true);  // before the first widget
    QMainWindow window;
    CommandForm* form;
    std::vector<std::string> fired;
    std::vector<std::string> ran;
};

// П sits on the G key and Л on the K key, hence Alt+G and then Ctrl+K. The third press shows that
// the lower-case code and the focus in a text box change nothing.
TEST_F(LayoutKeysTest, CtrlOrAltWithARussianLetterReachesTheMainWindowsShortcuts) {
    pressIn(*form->list, u'П', Qt::AltModifier);
    pressIn(*form->list, u'Л', Qt::ControlModifier);
    pressIn(*form->text, u'л', Qt::ControlModifier);
    EXPECT_EQ(fired, (std::vector<std::string>{"Alt+G", "Ctrl+K", "Ctrl+K"}));
}

// Shift does not make a letter a command: Shift+Л is just a capital, so neither press may reach
// the shortcuts.
TEST_F(LayoutKeysTest, ARussianLetterWithoutCtrlOrAltIsTyped) {
    pressIn(*form->text, u'л', Qt::NoModifier);
    pressIn(*form->text, u'Л', Qt::ShiftModifier);
    EXPECT_TRUE(fired.empty());
}

// Both the form and the menu claim Ctrl+K. With the focus inside the form its command wins, for
// the Latin K as for the Russian Л, and the menu action stays silent.
TEST_F(LayoutKeysTest, TheFormsHotKeyComesBeforeTheMainWindowsBarOfTheSameKey) {
    form->registry.setkey({.pad = "Сохранить колонки",
                           .key = "Ctrl+K",
                           .command = test::recording("save_grd_data()", ran)});
    form->registry.showkey();
    pressIn(*form->list, Qt::Key_K, Qt::ControlModifier);
    pressIn(*form->list, u'Л', Qt::ControlModifier);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(form->runTimer(), "save_grd_data()");
}

TEST_F(LayoutKeysTest, ATextBoxKeepsItsEditingKeysAndTheFormKeepsTheRest) {
    form->registry.setkey(
        {.pad = "Удалить", .key = "Del", .command = test::recording("delete()", ran)});
    form->registry.setkey(
        {.pad = "Создать", .key = "Ins", .command = test::recording("new(1)", ran)});
    form->registry.setkey(
        {.pad = "Закрыть", .key = "Esc", .command = test::recording("release()", ran)});
    form->registry.showkey();
    form->text->setText("абв");
    form->text->setCursorPosition(0);
    // From "абв" with the cursor at 0, Delete leaves "бв", Insert changes nothing, End and
    // Backspace leave "б", and Left and Home only move the cursor. Del and Ins are also the form's
    // hot keys, yet its timer must stay empty.
    for (int key : {Qt::Key_Delete, Qt::Key_Insert, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Left,
                    Qt::Key_Home})
        pressIn(*form->text, key, Qt::NoModifier);
    EXPECT_EQ(form->text->text(), "б");
    EXPECT_TRUE(form->timer.empty());
    pressIn(*form->text, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(form->runTimer(), "release()");
    pressIn(*form->list, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(form->runTimer(), "delete()");
    // A read-only box has no use for Insert, so the same key that it kept above now runs the
    // form's command.
    form->text->setReadOnly(true);
    pressIn(*form->text, Qt::Key_Insert, Qt::NoModifier);
    EXPECT_EQ(form->runTimer(), "new(1)");
}

TEST(LayoutKeysForms, AKeyTypedInOneFormNeverRunsAnotherFormsCommand) {
    installLayoutKeys(test::qtApp());
    QWidget window;
    auto* list = new CommandForm("list_form");
    auto* edit = new CommandForm("edit_form");
    // Both forms live in one top-level window, so the active window does not tell whose key it is;
    // that depends on the form round the focused widget.
    list->setParent(&window);
    edit->setParent(&window);
    edit->move(0, 220);
    std::vector<std::string> ran;
    list->registry.setkey(
        {.pad = "Удалить", .key = "Del", .command = test::recording("delete()", ran)});
    list->registry.showkey();
    window.show();
    QApplication::setActiveWindow(&window);
    for (QWidget* target : {static_cast<QWidget*>(edit->list), static_cast<QWidget*>(edit->text)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Delete);
    }
    EXPECT_TRUE(list->timer.empty());
    EXPECT_TRUE(edit->timer.empty());
    // The same key in its own form does run the command, which proves that the empty timers above
    // do not come from a dead registration.
    list->list->setFocus();
    QTest::keyClick(list->list, Qt::Key_Delete);
    EXPECT_EQ(list->runTimer(), "delete()");
}

TEST(LayoutKeysForms, ADialogOverAFormIsNotThatForm) {
    installLayoutKeys(test::qtApp());
    CommandForm form;
    std::vector<std::string> ran;
    form.registry.setkey(
        {.pad = "Удалить", .key = "Del", .command = test::recording("delete()", ran)});
    form.registry.showkey();
    form.show();
    // The form is the dialog's parent, so a plain walk up the parents from the list would reach it
    // and run delete(). The search has to stop at the dialog, a window of its own. Declared after
    // the form, the dialog is destroyed first, before its parent could delete it.
    QDialog dialog(&form);
    auto* choices = new QListWidget(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    choices->setFocus();
    QTest::keyClick(choices, Qt::Key_Delete);
    EXPECT_TRUE(form.timer.empty());
}

}  // namespace
}  // namespace plat::framework
