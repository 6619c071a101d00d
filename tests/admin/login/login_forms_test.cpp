// The three dialogs driven by real keys over a fresh installation: the login,
// the program lock and the password change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "admin/login/credentials.h"
#include "admin/login/login_form.h"
#include "admin/login/password_form.h"
#include "admin/login/program_lock_form.h"
#include "core/dictionary/password_checksum.h"
#include "core/settings/settings_file.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::fwtest {
namespace {

using values::Value;

constexpr const char* kPassword = "80716";  // the delivered administrator's

// As a base class it is built before the members of the fixture, so the Qt application exists by
// the time place_ is constructed.
struct QtFirst {
    QtFirst() { qtApp(); }
};

/// Nobody logged in yet; the three dialogs listed.
class LoginForms : public ::testing::Test, QtFirst {
protected:
    LoginForms() : place_({.user = ""}) {
        // The names are the ones the tests hand to open() and isOpen(); a dialog missing here
        // could not be shown by name.
        forms().add("getpas", [] { return std::make_unique<admin::getpas>(); });
        forms().add("blk_app", [] { return std::make_unique<admin::blk_app>(); });
        forms().add("setpas", [] { return std::make_unique<admin::setpas>(); });
    }

    core::aplication& app() { return place_.app(); }
    core::FormRegistry& forms() { return place_.forms(); }
    AnsweringInteraction& ui() { return place_.ui(); }

    /// Opens a dialog and notes what it hands back when it closes.
    template <class Form>
    Form* open(const char* name) {
        // The cast gives null when the form is not of the expected type, so callers assert on the
        // pointer before using it. The result is caught by a connection made after the form is
        // shown, and it arrives only when the form finishes.
        auto* form = dynamic_cast<Form*>(forms().ShowForm(name));
        if (form)
            QObject::connect(form, &core::OpenableForm::finished,
                             [this](const Value& result) { handed = result; });
        settle();
        return form;
    }
    bool isOpen(const char* name) {
        // What the last key set off has to take effect before the registry is asked, or a closing
        // form could still be found.
        settle();
        return forms().GetFormByName(name) != nullptr;
    }
    QLineEdit& box(QWidget& form, const char* name) {
        // The named child must exist and be a QLineEdit, as the cast is dereferenced unchecked.
        return *qobject_cast<QLineEdit*>(named(form, name));
    }
    /// Types into a box after clearing it, as a user who selects all would.
    void retype(QWidget& form, const char* name, const QString& text) {
        box(form, name).clear();
        type(form, name, text);
    }
    // Reads the table file through a session of its own, so it sees what was written to the file
    // and does not disturb the row position of the program's own table. Empty when there is no
    // "admin" row.
    std::string storedPassword() {
        tables::DataSession session;
        tables::Table& usern = session.open(place_.program() + "/usern.dbf");
        for (usern.goTop(); !usern.eof(); usern.skip())
            if (values::trimmedText(usern.value("name")) == "admin")
                return values::trimmedText(usern.value("password"));
        return {};
    }
    int logRows(int event) {
        tables::DataSession session;
        // The log lies in the profile folder, while the users lie in the program folder.
        tables::Table& log = session.open(place_.profile() + "/log.dbf");
        int count = 0;
        for (log.goTop(); !log.eof(); log.skip()) count += log.value("event_id") == Value(event);
        return count;
    }
    /// Logs in through the form.
    void logIn() {
        auto* form = open<admin::getpas>("getpas");
        ASSERT_NE(form, nullptr);
        // The name box may already hold the last user of the workstation, so plain typing would
        // add to it.
        retype(*form, "uname", "admin");
        retype(*form, "upasw", kPassword);
        press(*form, "upasw", Qt::Key_Return);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(isOpen("getpas"));
    }

    TestInstallation place_;
    // Holds the result of the last dialog that closed. It is not reset when another one opens.
    Value handed;
};

TEST_F(LoginForms, AWrongPasswordIsRefusedAndTheRightOneLogsIn) {
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    type(*form, "uname", "admin");
    type(*form, "upasw", "wrong");
    press(*form, "upasw", Qt::Key_Return);
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Ошибка при вводе пароля ..."});
    ASSERT_TRUE(isOpen("getpas"));
    // After a wrong password only the password has to be typed again, so the focus goes there and
    // not to the name.
    EXPECT_EQ(QApplication::focusWidget(), named(*form, "upasw"));
    EXPECT_TRUE(app().user_name.empty());

    retype(*form, "upasw", kPassword);
    press(*form, "uname", Qt::Key_Return);  // Enter in either box
    EXPECT_FALSE(isOpen("getpas"));
    EXPECT_EQ(handed, Value(true));
    EXPECT_EQ(app().user_name, "admin");
    EXPECT_EQ(app().user_id, 1);
    EXPECT_EQ(core::readUserDefault(place_.settings()), "admin");
}

// The password is right and the name differs from "admin" only in its capital letter, so the
// refusal can come from the name alone.
TEST_F(LoginForms, AnUnknownNameSendsTheFocusBackToIt) {
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    type(*form, "uname", "Admin");
    type(*form, "upasw", kPassword);
    press(*form, "upasw", Qt::Key_Return);
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Нет пользователя с таким именем ..."});
    EXPECT_TRUE(isOpen("getpas"));
    EXPECT_EQ(QApplication::focusWidget(), named(*form, "uname"));
}

TEST_F(LoginForms, ADisabledUserGoesBackToTheNameAndAMissingGroupEndsTheLogin) {
    {
        // The block ends this session, and with it its hold on the table, before the form looks
        // the users up.
        tables::DataSession session;
        tables::Table& usern = session.open(place_.program() + "/usern.dbf");
        const std::string password = core::passwordChecksum("1234");
        usern.append(std::vector<tables::Assignment>{
            {"id", 2}, {"name", "off"}, {"password", password}, {"us_off", true}});
        // Group "9" has no row, which is what makes the login of "lost" fail although its password
        // is right.
        usern.append(std::vector<tables::Assignment>{
            {"id", 3}, {"name", "lost"}, {"password", password}, {"group_id", "9"}});
    }
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    type(*form, "uname", "off");
    type(*form, "upasw", "1234");
    press(*form, "upasw", Qt::Key_Return);
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Пользователь отключен ..."});
    ASSERT_TRUE(isOpen("getpas"));
    EXPECT_EQ(QApplication::focusWidget(), named(*form, "uname"));

    retype(*form, "uname", "lost");
    retype(*form, "upasw", "1234");
    press(*form, "upasw", Qt::Key_Return);
    // The alert about the disabled user is still in the list, so only the last entry is compared.
    EXPECT_EQ(ui().alerts.back(), "Осутствует группа ,присвоенная пользователю !!!");
    EXPECT_FALSE(isOpen("getpas"));
    // A missing group cannot be mended by typing again: the dialog closes and hands back false,
    // where the disabled user above got another try.
    EXPECT_EQ(handed, Value(false));
    EXPECT_TRUE(app().user_name.empty());
}

// The two Cyrillic letters pass and only "ł" is dropped, leaving "ад". The refusal goes to the
// status text and names the box by its caption, "Имя".
TEST_F(LoginForms, ARefusedCharacterNamesItsBox) {
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    type(*form, "uname", QString::fromUtf8("адł"));
    EXPECT_EQ(box(*form, "uname").text(), QString::fromUtf8("ад"));
    EXPECT_EQ(ui().statusText,
              "Символа «ł» нет в кодовой странице Windows-1251: поле «Имя» его не примет");
}

TEST_F(LoginForms, EscapeCancelsAndLeavesTheUserWhoWorks) {
    logIn();
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(box(*form, "uname").text(), "admin") << "the last user of the workstation";
    press(*form, "upasw", Qt::Key_Escape);
    // The cancel is carried out by the form's timer command. Running it by hand spares the test a
    // wait.
    form->runTimerCommand();
    EXPECT_FALSE(isOpen("getpas"));
    EXPECT_EQ(handed, Value(false));
    EXPECT_EQ(app().user_name, "admin");
}

// The stored name has 26 letters and the box shows the first 19, up to "s".
TEST_F(LoginForms, ALongRememberedNameComesBackCut) {
    core::WritePrivStr(core::kProgDefaults, core::kUserDefault, "abcdefghijklmnopqrstuvwxyz",
                       place_.settings());
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(box(*form, "uname").text(), "abcdefghijklmnopqrs");
}

TEST_F(LoginForms, AtTheStartAltDOpensTheLoginsOwnActionsPad) {
    // The start, before the service menu: the login hangs its own pad on
    // the main window's bar, and its key answers under either layout.
    core::MainWindow window;
    // Makes the window the current workplace while the guard lives. The form must be opened within
    // that time to find the bar, and the window is declared first so that it outlives the guard.
    core::WorkplaceGuard start(
        {.app = &app(), .forms = &forms(), .window = &window, .settings = &place_.settings()});
    window.show();
    auto* form = open<admin::getpas>("getpas");
    ASSERT_NE(form, nullptr);
    QWidget* name = named(*form, "uname");
    // Kept for the check after the loop: the letter pressed with Alt must not end up in the box.
    const QString typed = box(*form, "uname").text();
    struct Case {
        Qt::Key key;
        QString text;
    } cases[] = {{Qt::Key_D, "d"}, {Qt::Key(0x0412), QString::fromUtf8("в")}};  // В on D
    // The same physical key is tried twice, as Latin D and as the Cyrillic letter a Russian layout
    // puts on it.
    for (const Case& c : cases) {
        // Without this the action left active by the first pass could make the second one succeed
        // by itself.
        window.menuBar()->setActiveAction(nullptr);
        name->setFocus();
        QTest::sendKeyEvent(QTest::Press, name, c.key, c.text, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, name, c.key, c.text, Qt::AltModifier);
        QAction* pad = window.menuBar()->activeAction();
        ASSERT_NE(pad, nullptr) << c.text.toStdString();
        EXPECT_EQ(pad->text(), "Действия");
        EXPECT_TRUE(pad->menu()->isVisible());
        QStringList bars;
        for (QAction* bar : pad->menu()->actions()) bars << bar->text();
        EXPECT_EQ(bars, (QStringList{"Завершить регистрацию", "Отменить регистрацию"}));
        // An open popup would stay in the way of the next key press.
        pad->menu()->close();
    }
    EXPECT_EQ(box(*form, "uname").text(), typed) << "the key typed nothing";
    // A bar of the pad runs its command as the form's key would.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_D, "d", Qt::AltModifier);
    ASSERT_NE(window.menuBar()->activeAction(), nullptr);
    // The last bar is "Отменить регистрацию", so the form is expected to close with false, just as
    // after Escape.
    window.menuBar()->activeAction()->menu()->actions().back()->trigger();
    form->runTimerCommand();
    EXPECT_FALSE(isOpen("getpas"));
    EXPECT_EQ(handed, Value(false));
    EXPECT_TRUE(window.menuBar()->findChildren<QMenu*>("deistviya").isEmpty())
        << "the pad goes with the form";
}

// The wrong password differs from the right one in its last digit only. Escape is pressed after it
// to show that the lock, unlike the login, cannot be cancelled.
TEST_F(LoginForms, TheLockOpensOnlyToThePassword) {
    logIn();
    auto* form = open<admin::blk_app>("blk_app");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(app().screen().logical("app_locked"));
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint))
        << "a title and nothing else: no window button leads past the lock";
    type(*form, "upasw", "80717");
    press(*form, "upasw", Qt::Key_Return);
    press(*form, "upasw", Qt::Key_Escape);
    ASSERT_TRUE(isOpen("blk_app"));
    // The refusal is written into the form's own label; an alert would need somebody to answer it.
    EXPECT_EQ(qobject_cast<QLabel*>(named(*form, "message"))->text(),
              "Ошибка при вводе пароля ...");
    EXPECT_TRUE(ui().alerts.empty()) << "the lock's message waits for nobody";
    // Closing from code still works while Escape does not, so a locked program can be shut down.
    // The second half then opens a new lock and leaves it with the password.
    form->close();  // as the program's exit closes it
    ASSERT_FALSE(isOpen("blk_app"));

    form = open<admin::blk_app>("blk_app");
    ASSERT_NE(form, nullptr);
    type(*form, "upasw", kPassword);
    press(*form, "upasw", Qt::Key_Return);
    EXPECT_FALSE(isOpen("blk_app"));
    EXPECT_FALSE(app().screen().logical("app_locked"));
}

TEST_F(LoginForms, TheLockTakesTheMenuBarAwayUntilItOpens) {
    logIn();
    core::MainWindow window;
    core::WorkplaceGuard place(
        {.app = &app(), .forms = &forms(), .window = &window, .settings = &place_.settings()});
    // Gives the bar a pad of the program, so there is a menu for the lock to take away.
    window.menuBar()->addMenu("Данные");
    window.show();
    settle();
    auto* form = open<admin::blk_app>("blk_app");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(window.menuBar()->isHidden());
    // Hidden and disabled are checked separately, and both must be undone when the lock opens.
    EXPECT_FALSE(window.menuBar()->isEnabled()) << "no hot key of a pad reaches the program";
    type(*form, "upasw", kPassword);
    press(*form, "upasw", Qt::Key_Return);
    ASSERT_FALSE(isOpen("blk_app"));
    EXPECT_FALSE(window.menuBar()->isHidden());
    EXPECT_TRUE(window.menuBar()->isEnabled());
}

TEST_F(LoginForms, ThePasswordChangeRefusesThenStoresAndLogs) {
    logIn();
    auto* form = open<admin::setpas>("setpas");
    ASSERT_NE(form, nullptr);
    // Both entries are equal, so the length is the only ground for refusal: three characters,
    // where more than three are needed.
    type(*form, "upasw1", "abc");
    type(*form, "upasw2", "abc");
    press(*form, "upasw2", Qt::Key_Return);
    EXPECT_EQ(ui().alerts,
              std::vector<std::string>{"Длина пароля должна быть более 3 символов ..."});
    EXPECT_EQ(QApplication::focusWidget(), named(*form, "upasw1"));
    ASSERT_TRUE(isOpen("setpas"));

    retype(*form, "upasw1", "klyuch");
    // Long enough but in another case, which counts as a mismatch. Return is pressed in the first
    // box this time, and it submits the form as well.
    retype(*form, "upasw2", "KLYUCH");
    press(*form, "upasw1", Qt::Key_Return);
    EXPECT_EQ(ui().alerts.back(), "Ошибка при вводе пароля ...");
    EXPECT_EQ(storedPassword(), core::passwordChecksum(kPassword));

    // Only the second box is typed again: the first still holds "klyuch" after the mismatch.
    retype(*form, "upasw2", "klyuch");
    press(*form, "upasw2", Qt::Key_Return);
    EXPECT_FALSE(isOpen("setpas"));
    EXPECT_EQ(storedPassword(), core::passwordChecksum("klyuch"));
    // Three attempts leave one event, so the two refusals logged nothing.
    EXPECT_EQ(logRows(4), 1);
}

}  // namespace
}  // namespace plat::fwtest
