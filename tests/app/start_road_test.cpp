/*
 * Runs startProgram as a whole, from a fresh installation to the exit, and checks what it leaves:
 * alerts, the session's record in reset.dbf, the event log and the settings file. The fixture
 * points the program at a temporary root and puts recording fakes in place of its message boxes
 * and login form. startProgram returns only when the program ends, so whatever a test does during
 * a session is queued with zero timers beforehand and runs inside an event loop. Tables are read
 * back after it returns.
 */
#include "core/shell/start_road.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../core/shell/fake_form.h"
#include "../core/shell/recording_interaction.h"
#include "../support/qt_app.h"
#include "app/installation.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "platform/os/components.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;

/// Rows of a table that are not deleted, with the value of one field each.
std::vector<values::Value> liveRows(const std::string& path, const std::string& field) {
    tables::DataSession session;
    tables::Table& table = session.open(path);
    std::vector<values::Value> values;
    for (table.goTop(); !table.eof(); table.skip())
        if (!table.isDeleted()) values.push_back(table.value(field));
    return values;
}

/// The main window's bar of that name.
QAction* bar(const char* name) {
    // Searches the top-level windows, so no pointer to the main window is needed; gives nullptr
    // while no main window has such an action.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(top))
            if (QAction* action = window->findChild<QAction*>(name)) return action;
    return nullptr;
}

class StartRoadTest : public ::testing::Test {
protected:
    StartRoadTest() {
        test::qtApp();
        fs::remove_all(root);
        // Set before startProgram runs, so that the settings are read and written under root and
        // not in the user's own configuration.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        app::install({.home = (root / "home").string(),
                      .dataFolder = std::string(PLAT_SOURCE_DIR) + "/data"});
        options.application = {.cappname = "plat_por",
                               .cmainwindcaption = "Платежные поручения",
                               .programFolder = program.string(),
                               .workingFolder = (root / "home" / "work").string()};
        options.interaction = &ui;
    }
    ~StartRoadTest() override { fs::remove_all(root); }

    /// A login form that logs in (or not) and closes itself.
    void listLogin(bool loggedIn) {
        options.listForms = [this, loggedIn](FormRegistry& forms) {
            forms.add("getpas", [this, loggedIn] {
                auto form = std::make_unique<test::FakeForm>("getpas", calls);
                form->handBack = loggedIn;
                // Queued before the form is shown and run by the event loop; it is tied to the
                // form, so it lapses if the form is destroyed first.
                QTimer::singleShot(0, form.get(), &QWidget::close);
                return form;
            });
        };
    }

    // Must stay above program, which is built from it: members are initialised in the order of
    // their declaration.
    fs::path root = fs::temp_directory_path() / ("start_road_" + std::to_string(getpid()));
    fs::path program = root / "home" / "program";
    test::RecordingInteraction ui;
    test::FormCalls calls;
    StartOptions options;
};

TEST_F(StartRoadTest, WithoutTheLoginFormTheStartSaysSoAndEnds) {
    EXPECT_EQ(startProgram(options), 0);
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_NE(ui.alerts.back().find("Форма входа в программу"), std::string::npos);
    EXPECT_TRUE(liveRows((program / "reset.dbf").string(), "FIO").empty());
}

TEST_F(StartRoadTest, TheComponentsCarriedInAxDataAreRegisteredBeforeTheGates) {
    std::ifstream in(TEST_COMPONENT, std::ios::binary);
    const std::string library((std::istreambuf_iterator<char>(in)), {});
    {
        // The inner block ends this session, so the table is closed again before the program
        // starts.
        tables::DataSession session;
        tables::Table& files = session.open((program / "ax_data.dbf").string());
        // The checksum covers the raw bytes of the library, before they are decoded into text for
        // the table.
        const std::string crc =
            std::to_string(os::crc32(std::as_bytes(std::span(library.data(), library.size()))));
        // The second name climbs out of its folder: it must be refused with an alert, yet without
        // stopping the start.
        for (const char* name : {"carried.so", "../astray.so"}) {
            const std::vector<tables::Assignment> row{
                {"file_name", values::Value(name)},
                {"file_data",
                 values::Value(values::decode(library, values::CodePage::Windows1251))},
                {"obj_name", values::Value("plat.TestObject")},
                {"file_crc", values::Value(crc)}};
            files.append(row);
        }
    }
    // Moves the per-user data folder under root, where the accepted component is then looked for.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    listLogin(false);
    EXPECT_EQ(startProgram(options), 0);
    unsetenv("XDG_DATA_HOME");
    const fs::path system = root / "data" / "plat_por" / "system";
    EXPECT_TRUE(fs::exists(system / "carried.so"));
    EXPECT_FALSE(fs::exists(root / "home" / "astray.so"));
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_NE(ui.alerts.front().find("\"../astray.so\""), std::string::npos) << ui.alerts.front();
    EXPECT_EQ(calls.opened.size(), 1u) << "the start went on to the login";
}

TEST_F(StartRoadTest, ACancelledLoginLeavesNoSessionAndLogsNothing) {
    listLogin(false);
    EXPECT_EQ(startProgram(options), 0);
    EXPECT_EQ(calls.opened.size(), 1u);
    EXPECT_TRUE(liveRows((program / "reset.dbf").string(), "FIO").empty());
    EXPECT_TRUE(liveRows((program / "main" / "log.dbf").string(), "EVENT_ID").empty());
}

TEST_F(StartRoadTest, ASessionRunsUntilTheExitAndLeavesItsTrace) {
    listLogin(true);
    QTimer::singleShot(0, [] {
        // Runs once the event loop has begun: the menu bar stands by then.
        QTimer::singleShot(0, [] {
            QAction* quit = bar("quit");
            ASSERT_NE(quit, nullptr);
            quit->trigger();
        });
    });
    EXPECT_EQ(startProgram(options), 0);
    EXPECT_TRUE(liveRows((program / "reset.dbf").string(), "FIO").empty())
        << "the session's record is deleted at the exit";
    // A whole session logs exactly these two events, in this order.
    EXPECT_EQ(liveRows((program / "main" / "log.dbf").string(), "EVENT_ID"),
              (std::vector<values::Value>{1, 2}));
    std::ifstream ini(root / "config" / "plat_por" / "plat_por.ini");
    std::stringstream text;
    text << ini.rdbuf();
    EXPECT_NE(text.str().find("[mainwindow]"), std::string::npos);
}

TEST_F(StartRoadTest, AGarbledSettingsFileIsToldOnceAndKeptThroughTheExit) {
    const fs::path ini = root / "config" / "plat_por" / "plat_por.ini";
    // The first bytes are not valid UTF-8. The line comes third in the file, after the section
    // heading and UserDefault, which is the number the alert must give; the exit must write the
    // same bytes back.
    const std::string garbled = "\xA5\x80\x13 обрывок";
    fs::create_directories(ini.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the start.
    std::ofstream(ini, std::ios::binary) << "[ProgDefaults]\nUserDefault=Петров\n"
                                         << garbled << "\n[mainwindow]\nWindowState=0\n";
    listLogin(true);
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            if (QAction* quit = bar("quit")) quit->trigger();
        });
    });
    EXPECT_EQ(startProgram(options), 0);

    // Other alerts do not matter here; only those that name the settings file are counted.
    std::vector<std::string> told;
    for (const std::string& text : ui.alerts)
        if (text.find("plat_por.ini") != std::string::npos) told.push_back(text);
    ASSERT_EQ(told.size(), 1u) << "told once, naming the file";
    EXPECT_NE(told[0].find("Файл настроек"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("строка 3"), std::string::npos) << told[0];

    std::ifstream in(ini, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Left="), std::string::npos) << "the exit wrote the placement";
    // Searched together with the line above it, so a garbled line that was moved elsewhere would
    // fail too.
    EXPECT_NE(text.str().find("UserDefault=Петров\n" + garbled + "\n"), std::string::npos)
        << "the line that could not be read is kept where it stood";
}

TEST_F(StartRoadTest, ASecondCopyAtALockedWorkstationBringsOnlyTheLockForward) {
    listLogin(true);
    // login holds a copy of the earlier function, made before the assignment replaces it; calling
    // options.listForms in its place would call this lambda without end.
    options.listForms = [this, login = options.listForms](FormRegistry& forms) {
        login(forms);
        // As the real lock does, it marks the program locked while it is open.
        forms.add("blk_app", [this] {
            auto form = std::make_unique<test::FakeForm>("blk_app", calls);
            workplace().app->store_var("app_locked", true);
            // Tied to the form's destruction, so the mark is cleared however the form goes away.
            QObject::connect(form.get(), &QObject::destroyed,
                             [] { workplace().app->store_var("app_locked", false); });
            return form;
        });
    };
    // Both start with the failing answer, so the test cannot pass if the timer is not found.
    bool mainShown = true, lockShown = false;
    const auto whileLocked = [&] {
        QWidget* lock = workplace().forms->GetWindow("blk_app");
        ASSERT_NE(lock, nullptr);
        // A second application object with the same options plays the second copy; it must find
        // the first one running.
        EXPECT_EQ(aplication::create(options.application)->isinstance(),
                  InstanceResult::OtherRunning);
        // The main window looks for such a request now and then; here at once.
        if (auto* poll = workplace().window->findChild<QTimer*>("raisePoll")) {
            QMetaObject::invokeMethod(poll, "timeout");
            mainShown = workplace().window->isVisible();
            lockShown = lock->isVisible();
        }
        lock->close();
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            // Queued before the trigger, which does not return while the lock is open. whileLocked
            // closes the lock, and only then is quit triggered.
            QTimer::singleShot(0, whileLocked);  // runs inside the lock's own loop
            bar("blk_app")->trigger();
            bar("quit")->trigger();
        });
    });
    EXPECT_EQ(startProgram(options), 0);
    EXPECT_TRUE(lockShown);
    EXPECT_FALSE(mainShown) << "nothing of the locked program comes forward";
}

}  // namespace
}  // namespace plat::core
