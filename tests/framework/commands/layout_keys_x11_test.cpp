// Hot keys in a real window on an X server whose only keyboard layout is the
// Russian one, pressed as real keys (XTEST) through xdotool.  The test runs
// its own Xvfb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QShortcut>
#include <QTest>
#include <csignal>
#include <filesystem>

#include <sys/prctl.h>

#include "command_form.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"

namespace plat::framework {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 5000;  // for the X server to deliver a key

/// An X server of the test's own, with the Russian layout alone.
class RussianDisplay {
public:
    RussianDisplay() {
        server_.setProgram("Xvfb");
        // The server goes with the test, also when the test dies.
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -noreset: a server without clients would reset its keyboard to the
        // default layout as soon as setxkbmap has gone.
        server_.setArguments(
            {"-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        server_.start();
        if (!server_.waitForStarted() || !server_.waitForReadyRead(kWaitMs)) return;
        display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
        qputenv("DISPLAY", display_.toLatin1());
        ok_ = run("setxkbmap", {"-display", display_, "ru"});
    }
    ~RussianDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    bool ok() const { return ok_; }
    /// The layouts the server has now.
    QString layouts() const {
        QProcess query;
        query.start("setxkbmap", {"-display", display_, "-query"});
        query.waitForFinished();
        return QString::fromLatin1(query.readAllStandardOutput());
    }
    static bool run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

private:
    QProcess server_;
    QString display_;
    bool ok_ = false;
};

/// Types keys into the window that has the X focus, as a keyboard would.
bool typeKeys(const QWidget& window, const char* keys) {
    const QString id = QString::number(window.winId());
    return RussianDisplay::run("xdotool", {"windowfocus", "--sync", id}) &&
           RussianDisplay::run("xdotool", {"key", "--clearmodifiers", keys});
}

/// The first key press that reaches a widget.
class KeySeen final : public QObject {
public:
    int key = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType() && key == 0) {
            const int pressed = static_cast<QKeyEvent*>(event)->key();
            if (pressed != Qt::Key_Control) key = pressed;
        }
        return false;
    }
};

TEST(LayoutKeysOnX11, CtrlAndAltWithRussianLettersReachFormsAndTheMainWindow) {
    RussianDisplay display;
    ASSERT_TRUE(display.ok()) << "Xvfb, setxkbmap and xdotool are needed";
    ASSERT_TRUE(display.layouts().contains(QRegularExpression("layout:\\s+ru\\s")))
        << display.layouts().toStdString();
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The application goes before its server does.
    static int argc = 1;
    static char name[] = "commands_x11_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(app.platformName(), "xcb");

    const fs::path folder = fs::temp_directory_path() / ("fw_x11_" + std::to_string(getpid()));
    fs::create_directories(folder);
    os::IniFile settings = core::settingsFile((folder / "plat_por.ini").string());
    core::MainWindow window;
    core::FormRegistry forms{window};
    core::ServiceMenu menu{window, forms, settings, {}};
    menu.build();
    core::WorkplaceGuard place{{.forms = &forms, .menu = &menu, .settings = &settings}};
    std::vector<std::string> ran;
    int searched = 0;
    auto* search = new QShortcut(QKeySequence("Ctrl+L"), &window);
    QObject::connect(search, &QShortcut::activated, [&searched] { ++searched; });

    // Qt alone: the main window's Ctrl+L is lost under the Russian layout.
    window.resize(800, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KeySeen seen;
    app.installEventFilter(&seen);
    ASSERT_TRUE(typeKeys(window, "ctrl+Cyrillic_de"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.key != 0; }, kWaitMs));
    EXPECT_EQ(seen.key, 0x414) << "the key comes as the Russian letter Д";
    EXPECT_EQ(searched, 0) << "Qt took Ctrl+Д as Ctrl+L by itself";
    app.removeEventFilter(&seen);

    auto* form = new test::CommandForm;  // its registry installs the filter
    window.area().addSubWindow(form)->showMaximized();
    form->registry.setkey({.pad = "Сохранить колонки",
                           .key = "Ctrl+K",
                           .command = test::recording("save_grd_data()", ran)});
    form->registry.setkey(
        {.pad = "Изменить", .key = "Alt+F2", .command = test::recording("new(3)", ran)});
    form->registry.showkey();
    form->list->setFocus();

    ASSERT_TRUE(typeKeys(window, "ctrl+Cyrillic_el"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->timer.empty(); }, kWaitMs));
    EXPECT_EQ(form->runTimer(), "save_grd_data()");

    ASSERT_TRUE(typeKeys(window, "ctrl+Cyrillic_de"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return searched == 1; }, kWaitMs));

    ASSERT_TRUE(typeKeys(window, "alt+Cyrillic_ze"));  // Alt+P: "Прочее..."
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.menuBar()->activeAction() != nullptr; }, kWaitMs));
    ASSERT_NE(window.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction()->text(), "Прочее...");
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);

    form->list->setFocus();
    ASSERT_TRUE(typeKeys(window, "alt+F2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->timer.empty(); }, kWaitMs));
    EXPECT_EQ(form->runTimer(), "new(3)");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace plat::framework
