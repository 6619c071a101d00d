/*
 * Builds a ServiceMenu on a real MainWindow with fake forms and a temporary settings file, then
 * works its bars by trigger or by key. The hooks stand in for the rest of the program: they read
 * and write fixture fields such as denied, bold and modal, so a test sets the conditions there and
 * finds the effects there. Bars are looked up by object name below the menu bar. Replaced pads are
 * deleted later, so a test that rebuilds delivers the deferred deletes before it looks at the bars
 * again.
 */
#include "core/shell/service_menu.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <filesystem>
#include <set>

#include "../../support/qt_app.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/popup_bars.h"
#include "fake_form.h"
#include "recording_interaction.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;

class ServiceMenuTest : public ::testing::Test {
protected:
    ServiceMenuTest() {
        test::qtApp();
        fs::create_directories(folder);
        for (const char* name : {"selprof", "user", "setpas", "plat_por", "getpas"})
            forms.add(name, [this, name] { return std::make_unique<test::FakeForm>(name, calls); });
        ServiceMenuHooks hooks;
        // True means the right is withheld: a code listed in denied switches off what depends on
        // it.
        hooks.isright = [this](int code) { return denied.count(code) != 0; };
        hooks.exitApp = [this] { ++exits; };
        hooks.fontBold = [this] { return bold; };
        hooks.fontBoldChosen = [this](int value) { bold = value; };
        hooks.fontSizeChosen = [this](int value) { size = value; };
        // Only notes the name and opens nothing, so a test never blocks in a modal loop.
        hooks.runModal = [this](const std::string& name) {
            modal.push_back(name);
            return values::Value(false);
        };
        // The entry lock can't be had in these tests, as if someone else held it.
        hooks.adminLock = [] { return false; };
        hooks.adminUnlock = [] {};
        menu = std::make_unique<ServiceMenu>(window, forms, settings, std::move(hooks));
        menu->build();
        window.show();
        // Shortcuts work only in the active window, so without this the key clicks of the tests
        // would go nowhere.
        QApplication::setActiveWindow(&window);
    }
    ~ServiceMenuTest() override { fs::remove_all(folder); }

    QAction* find(const char* name) { return window.menuBar()->findChild<QAction*>(name); }
    QMenu* pad(const char* name) { return window.menuBar()->findChild<QMenu*>(name); }
    // Refreshes first, because a change to denied reaches the bars only through refresh. A name
    // without a bar reads as disabled.
    bool enabled(const char* name) {
        menu->refresh();
        QAction* action = find(name);
        return action && action->isEnabled();
    }
    std::string stored(std::string_view key) {
        // The default tells a key that was never written, "absent", from one written with an empty
        // value, "".
        return GetPrivStr(kProgDefaults, key, "absent", kValueLength, settings);
    }

    // The process id keeps test programs that run at the same time out of each other's settings.
    // It must stand before settings, whose path is made from it.
    fs::path folder = fs::temp_directory_path() / ("shell_menu_" + std::to_string(getpid()));
    os::IniFile settings = settingsFile((folder / "plat_por.ini").string());
    bool qt = (test::qtApp(), true);  // before the first widget
    test::RecordingInteraction ui;
    test::FormCalls calls;
    MainWindow window;
    FormRegistry forms{window};
    // Declared after the window, forms and settings it is given, so it is destroyed before them.
    std::unique_ptr<ServiceMenu> menu;
    std::set<int> denied;
    std::vector<std::string> modal;
    // size starts at -1 because 0 is a real choice: the designed size.
    int exits = 0, bold = 0, size = -1;
};

TEST_F(ServiceMenuTest, TheNextBarOfAPopupCountsItsBarsAndSeparators) {
    QMenu* service = pad("servis");
    ASSERT_NE(service, nullptr);
    const int bars = static_cast<int>(service->actions().size());
    ASSERT_GT(bars, 2);
    // The popup is found whatever the case of its name. With 9 actions, separators included, the
    // next bar is "10"; an unknown popup counts as empty and gives "1".
    EXPECT_EQ(NextBarId("SERVIS"), std::to_string(bars + 1));
    EXPECT_EQ(NextBarId("нет такого"), "1");
}

TEST_F(ServiceMenuTest, PadsStandInTheirOrderWithoutAHelpPad) {
    QStringList titles;
    for (QAction* padAction : window.menuBar()->actions()) titles << padAction->text();
    const QStringList expected{"Правка", "Действия", "Подбор", "Прочее...", "Сервис", "Окна"};
    EXPECT_EQ(titles, expected);
    menu->build();  // a rebuild replaces every pad
    // Until the old pads are really gone, findChildren below would count them along with the new
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    titles.clear();
    for (QAction* padAction : window.menuBar()->actions()) titles << padAction->text();
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(window.menuBar()->findChildren<QMenu*>("prochee").size(), 1);
    EXPECT_FALSE(menu->selectionPad()->isEnabled()) << "the build disables Подбор";
    EXPECT_FALSE(menu->actionsMenu()->menuAction()->isEnabled()) << "no form is open";
    // The test calls no refresh from here on: the menu has to hear from the registry that a form
    // opened or closed.
    OpenableForm* form = forms.ShowForm("plat_por");
    EXPECT_TRUE(menu->actionsMenu()->menuAction()->isEnabled());
    form->close();  // the menu hears of it while the form is being destroyed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(menu->actionsMenu()->menuAction()->isEnabled());
}

TEST_F(ServiceMenuTest, ARebuildKeepsTheMainMenuOfTheLastBuild) {
    // The menu keeps this function, and rebuild runs it again, so whatever it captures must live
    // as long as rebuilds can happen. Its pad goes in front of the action it is handed, here
    // between Правка and Действия.
    menu->build([](QMenuBar& bar, QAction* before) {
        bar.insertMenu(before, new QMenu("Документы", &bar));
    });
    menu->rebuild();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList titles;
    for (QAction* padAction : window.menuBar()->actions()) titles << padAction->text();
    EXPECT_EQ(titles, (QStringList{"Правка", "Документы", "Действия", "Подбор", "Прочее...",
                                   "Сервис", "Окна"}));
}

TEST_F(ServiceMenuTest, RightsAndOpenFormsDisableTheirBars) {
    EXPECT_TRUE(enabled("selprof"));
    EXPECT_TRUE(enabled("changeUser"));
    EXPECT_FALSE(enabled("umonitor")) << "a form the program does not list";
    denied = {300, 210};
    // pad doesn't refresh as enabled does, so the new rights are applied by hand.
    menu->refresh();
    EXPECT_FALSE(pad("servis")->menuAction()->isEnabled()) << "the whole pad, entry lock too";
    EXPECT_FALSE(enabled("selprof"));
    // With all rights back, only the open form can account for the bars that are still off; setpas
    // shows that not every bar minds an open form.
    denied.clear();
    forms.ShowForm("plat_por");
    EXPECT_FALSE(enabled("selprof"));
    EXPECT_FALSE(enabled("changeUser"));
    EXPECT_TRUE(enabled("setpas"));
}

TEST_F(ServiceMenuTest, FontBarsStoreTheirChoiceAndCheckTheirBar) {
    // Size 8 is stored and passed on as 0, while 12 stays 12. Choosing one size takes the mark off
    // the other.
    find("fontSize8")->trigger();
    EXPECT_EQ(stored("DefFontSize"), "0") << "8 is the designed size";
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(find("fontSize8")->isChecked());
    find("fontSize12")->trigger();
    EXPECT_EQ(stored("DefFontSize"), "12");
    EXPECT_TRUE(find("fontSize12")->isChecked());
    EXPECT_FALSE(find("fontSize8")->isChecked());

    // The bar works as a switch: bold goes from 0 to 1 and back to 0. The two bold hooks share one
    // field, so the menu reads back what it last chose.
    find("fontBold")->trigger();
    EXPECT_EQ(stored("DefFontBold"), "1");
    EXPECT_TRUE(find("fontBold")->isChecked());
    find("fontBold")->trigger();
    EXPECT_EQ(stored("DefFontBold"), "0");
    EXPECT_FALSE(find("fontBold")->isChecked());
}

TEST_F(ServiceMenuTest, LookBarsWriteTheSettingsFile) {
    find("noWallpaper")->trigger();
    // The choice is stored as an empty value, not by leaving the key out, which would read as
    // "absent".
    EXPECT_EQ(stored("Picture"), "");
    find("defaultColor")->trigger();
    EXPECT_EQ(stored("BackColor"), "");
    EXPECT_FALSE(window.backColor().has_value());
}

TEST_F(ServiceMenuTest, EntryLockIsMarkedOnlyWhenTaken) {
    QAction* lock = menu->entryLockBar();
    lock->trigger();
    // QAction::trigger flips a checkable action by itself, so the mark has to follow adminLock's
    // answer and not the click.
    EXPECT_FALSE(lock->isChecked()) << "another administrator holds it";
    EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(ServiceMenuTest, HotKeysReachTheirBars) {
    QTest::keyClick(&window, Qt::Key_F6);
    EXPECT_NE(forms.GetFormByName("selprof"), nullptr);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exits, 1);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(pad("prochee")->isVisible());
    // An open popup takes the keyboard, so it is closed before the test ends.
    pad("prochee")->close();
}

TEST_F(ServiceMenuTest, TheDeskAccessoriesOpenFromTheirBars) {
    for (const char* name : {"deskcalc", "puzzle", "game"})
        forms.add(name, [this, name] { return std::make_unique<test::FakeForm>(name, calls); });
    // These forms were added after the menu was built; refresh alone is enough to make their bars
    // usable.
    menu->refresh();
    QTest::keyClick(&window, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_NE(forms.GetFormByName("deskcalc"), nullptr);
    QStringList games;
    for (QAction* bar : window.menuBar()->findChild<QMenu*>("games")->actions())
        games << bar->text();
    EXPECT_EQ(games, (QStringList{"Пятнашки", "Тетрис"}));
    find("puzzle")->trigger();
    EXPECT_NE(forms.GetFormByName("puzzle"), nullptr);
}

TEST_F(ServiceMenuTest, TheLockHidesEveryWindowAndShowsBackWhatIsLeft) {
    forms.add("blk_app", [this] { return std::make_unique<test::FakeForm>("blk_app", calls); });
    QWidget kept;
    kept.show();
    // A bare pointer, because the test deletes the window in the middle of the lock. The menu must
    // notice that and not touch it when it shows the windows again.
    auto* going = new QWidget;  // a window that goes while the lock is open
    going->show();
    std::function<void()> duringLock;
    bool exiting = false;
    ServiceMenuHooks hooks;
    // Stands in for the lock's modal run: the windows must already be hidden when it starts.
    // duringLock then plays what happens meanwhile, and returning ends the lock.
    hooks.runModal = [&](const std::string& name) {
        modal.push_back(name);
        EXPECT_EQ(name, "blk_app");
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(kept.isVisible());
        if (duringLock) duringLock();
        return values::Value(true);
    };
    hooks.exiting = [&] { return exiting; };
    menu = std::make_unique<ServiceMenu>(window, forms, settings, std::move(hooks));
    menu->build();
    // Otherwise find could return the bar of the same name from the replaced menu, which is still
    // waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old bar's pads

    duringLock = [&] { delete going; };
    find("blk_app")->trigger();
    EXPECT_EQ(modal.size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(kept.isVisible());

    // exiting turns true only while the lock is open, so the menu has to ask after runModal
    // returns, not before.
    duringLock = [&] { exiting = true; };  // the system's log-off, say
    find("blk_app")->trigger();
    EXPECT_FALSE(window.isVisible()) << "an exit shows nothing of the locked program";
    EXPECT_FALSE(kept.isVisible());
}

TEST_F(ServiceMenuTest, AltGStaysWithTheMainMenusPad) {
    int opened = 0;
    menu->build([&](QMenuBar& bar, QAction* before) {
        auto* data = new QMenu("Данные", &bar);
        bar.insertMenu(before, data);
        // Takes the same key as the selection pad. Qt reports two enabled shortcuts on one key as
        // ambiguous and activates neither, so the menu has to give way for opened to reach 1.
        auto* key = new QShortcut(QKeySequence("Alt+G"), &window);
        QObject::connect(key, &QShortcut::activated, [&] { ++opened; });
    });
    // The build leaves this pad disabled, and then its key could not compete at all.
    menu->selectionPad()->setEnabled(true);  // a grid with a selection has the focus
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(opened, 1);  // not lost between two shortcuts on one key
}

}  // namespace
}  // namespace plat::core
