/*
 * Tests the main menu first alone on a bare menu bar and then inside the whole bar that the core
 * builds. In the first setting the menu asks its questions through hooks that read the fixture's
 * fields, so a test changes a field and enabled() makes the menu read its conditions again. In the
 * second, real window, registry and service menu objects are joined with fake forms, to check the
 * order of the pads and the keys that open them, also after a rebuild.
 */
#include "documents/app/main_menu.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <set>

#include "../../core/shell/fake_form.h"
#include "../../support/qt_app.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"

namespace plat::documents {
namespace {

// These names serve as the forms the hooks know, as the forms registered for the whole bar, and as
// the object names by which the tests find the menu's actions.
const char* const kEveryForm[] = {"dover1",   "dogovor", "plat_por", "postavn",  "pgroup1",
                                  "plat_gur", "dov_gur", "dog_gur",  "prog_set", "sd_set",
                                  "konst_s",  "number",  "info"};

/// Qt stands before any widget of a fixture.
struct QtFirst {
    QtFirst() { test::qtApp(); }
};

/// The main menu alone on a bar, with rights and open forms the test sets.
class MainMenuTest : public ::testing::Test, QtFirst {
protected:
    // The hooks capture this and look at the fields when called, so changes made by a test after
    // construction count. The pad "Окна" has to be on the bar first, because addMainMenu is given
    // it as the place to insert before.
    MainMenuTest() {
        before = bar.addAction("Окна");
        // True means that the code is denied: with an empty set every bar is allowed.
        hooks.isright = [this](int code) { return denied.count(code) != 0; };
        hooks.formsOpen = [this] { return formsOpen; };
        hooks.knows = [this](const std::string& name) { return listed.count(name) != 0; };
        hooks.showForm = [this](const std::string& name) { shown.push_back(name); };
        // Passing context as the receiver ends the connection when that object is destroyed, so
        // refresh is not called for a menu that is gone.
        hooks.onChange = [this](QObject* context, std::function<void()> refresh) {
            QObject::connect(&changes, &QTimer::timeout, context, std::move(refresh));
        };
        listed.insert(std::begin(kEveryForm), std::end(kEveryForm));
        addMainMenu(bar, before, hooks);
        addAboutMenu(bar, hooks);
    }
    /// The enabled state of a pad or bar once the conditions have been read.
    bool enabled(const char* name) {
        // The timer is never started; its signal is emitted by hand. The empty braces fill the
        // private argument that keeps outsiders from emitting it by accident. The connected
        // functions run before emit returns, so the state read next is current.
        emit changes.timeout({});
        QAction* action = bar.findChild<QAction*>(name);
        // A missing action is reported and then counts as disabled, so the test goes on without a
        // null dereference.
        EXPECT_NE(action, nullptr) << name;
        return action && action->isEnabled();
    }
    std::set<std::string> disabledOf(std::initializer_list<const char*> names) {
        std::set<std::string> off;
        for (const char* name : names)
            if (!enabled(name)) off.insert(name);
        return off;
    }

    QMenuBar bar;
    QAction* before = nullptr;
    QTimer changes;  // stands for forms opening and going
    MainMenuHooks hooks;
    std::set<int> denied;
    std::set<std::string> listed;
    bool formsOpen = false;
    std::vector<std::string> shown;
};

// Every case lists the complete set of disabled names, so a code that turns off too much fails
// too. Code 614 alone disables postavn, pgroup1 and number, and the codes 600, 684 and 615
// together disable the same three. Denying 400 disables the pad dannyePad, while the bars keep
// their own enabled state.
TEST_F(MainMenuTest, RightsDisableTheirBars) {
    struct Case {
        std::set<int> denied;
        std::set<std::string> disabled;
    } cases[] = {
        {{}, {}},
        {{614}, {"postavn", "pgroup1", "number"}},
        {{401, 402, 616}, {"dover1", "dogovor", "plat_por"}},
        {{600, 684, 615}, {"postavn", "pgroup1", "number"}},
        {{722, 725}, {"sd_set", "konst_s"}},
        {{400}, {"dannyePad"}},
        {{100}, {"otchetyPad"}},
        {{500}, {"nastroikaPad"}},
    };
    for (const Case& c : cases) {
        denied = c.denied;
        EXPECT_EQ(disabledOf({"dannyePad", "otchetyPad", "nastroikaPad", "pomoschPad", "dover1",
                              "dogovor", "plat_por", "postavn", "pgroup1", "plat_gur", "dov_gur",
                              "dog_gur", "prog_set", "sd_set", "konst_s", "number", "info"}),
                  c.disabled)
            << "denied: " << c.denied.size() << " codes, first " << *c.denied.begin();
    }
}

// Open forms block only the bar for document numbers: plat_por is checked in the same state to
// show that the condition does not spread.
TEST_F(MainMenuTest, DocumentNumbersWaitForEveryFormToClose) {
    formsOpen = true;
    EXPECT_FALSE(enabled("number"));
    EXPECT_TRUE(enabled("plat_por"));
    formsOpen = false;
    EXPECT_TRUE(enabled("number"));
}

TEST_F(MainMenuTest, AFormTheProgramDoesNotListStaysDisabled) {
    // Removed after the menu was built, so the menu has to ask again on a change and not keep its
    // first answer.
    listed.erase("dogovor");
    EXPECT_FALSE(enabled("dogovor"));
    EXPECT_TRUE(enabled("dover1"));
}

TEST_F(MainMenuTest, ABarOpensItsFormByName) {
    bar.findChild<QAction*>("plat_por")->trigger();
    bar.findChild<QAction*>("info")->trigger();
    EXPECT_EQ(shown, (std::vector<std::string>{"plat_por", "info"}));
}

TEST_F(MainMenuTest, ThePadsStandBeforeTheGivenPadAndHelpLast) {
    QStringList titles;
    for (QAction* action : bar.actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Данные", "Отчеты", "Настройка", "Окна", "Помощь"}));
}

/// The whole bar as the core builds it, with these pads in it.
class WholeBarTest : public ::testing::Test, QtFirst {
protected:
    WholeBarTest() {
        std::filesystem::create_directories(folder);
        // The name is captured by value as a pointer into the static array, so it stays valid
        // whenever the registry creates the form.
        for (const char* name : kEveryForm)
            forms.add(name, [this, name] { return std::make_unique<test::FakeForm>(name, calls); });
        menu.build(showMenu);
        // Keys sent to the window reach menu shortcuts only while it is shown and active; the
        // events are processed so that both have taken effect before a test begins.
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    ~WholeBarTest() override { std::filesystem::remove_all(folder); }
    QStringList pads() {
        QStringList titles;
        for (QAction* action : window.menuBar()->actions()) titles << action->text();
        return titles;
    }

    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("main_menu_" + std::to_string(getpid()));
    os::IniFile settings = core::settingsFile((folder / "plat_por.ini").string());
    // The order of declaration matters: the registry needs the window, the guard takes pointers to
    // both and to the settings, and the menu refers to all three. Destruction runs backwards, so
    // the menu goes before what it refers to.
    core::MainWindow window;
    core::FormRegistry forms{window};
    test::FormCalls calls;
    core::WorkplaceGuard place{{.forms = &forms, .window = &window, .settings = &settings}};
    core::ServiceMenu menu{window, forms, settings, {}};
};

// The full list is compared before and after, so a rebuild that added the pads twice or moved them
// behind "Помощь" would fail.
TEST_F(WholeBarTest, HelpStaysTheLastPadThroughARebuild) {
    const QStringList expected{"Правка", "Данные",    "Отчеты", "Настройка", "Действия",
                               "Подбор", "Прочее...", "Сервис", "Окна",      "Помощь"};
    EXPECT_EQ(pads(), expected);
    menu.build(showMenu);
    QCoreApplication::processEvents();
    EXPECT_EQ(pads(), expected);
}

TEST_F(WholeBarTest, AltGOpensTheDataPadThoughTheSelectionPadAsksForIt) {
    menu.build(showMenu);  // the key must hold through a rebuild too
    QCoreApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    // A key claimed by two pads would be ambiguous to Qt, so an active pad at all shows that the
    // claim was settled, and its title shows for whom.
    ASSERT_NE(window.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction()->text(), "Данные");
}

TEST_F(WholeBarTest, ThePadKeysAnswerUnderTheRussianLayout) {
    struct Case {
        Qt::Key key;  // the letter the Russian layout gives on the Latin key
        Qt::KeyboardModifier modifier;
        const char* pad;
    } cases[] = {{Qt::Key(0x041F), Qt::AltModifier, "Данные"},       // П on G
                 {Qt::Key(0x041D), Qt::AltModifier, "Отчеты"},       // Н on Y
                 {Qt::Key(0x0418), Qt::AltModifier, "Настройка"},    // И on B
                 {Qt::Key(0x0420), Qt::ControlModifier, "Помощь"}};  // Р on H
    for (const Case& c : cases) {
        // Without this the pad opened by the previous case could still be active and pass for the
        // answer to this key.
        window.menuBar()->setActiveAction(nullptr);
        // With its text, as the window system gives it (keyClick knows only
        // Latin keys).
        const QString text = QChar(char16_t(c.key)).toLower();
        // The key code is the capital letter and the text the small one: for the first case U+041F
        // with the text U+043F.
        QTest::sendKeyEvent(QTest::Press, &window, c.key, text, c.modifier);
        QTest::sendKeyEvent(QTest::Release, &window, c.key, text, c.modifier);
        ASSERT_NE(window.menuBar()->activeAction(), nullptr) << c.pad;
        EXPECT_EQ(window.menuBar()->activeAction()->text(), c.pad);
    }
}

}  // namespace
}  // namespace plat::documents
