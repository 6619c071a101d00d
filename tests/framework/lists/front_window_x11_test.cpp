// Which window has the keys, in real windows: an X server of the test's own
// with a window manager, the main window with its lists inside, an edit form
// standing as a window of its own, and real message boxes.  After the
// chooser's round trip and after a message box, the edit form that was in
// front is the active window again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>

#include <sys/prctl.h>

#include "core/settings/window_placement.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/qt_interaction.h"
#include "core/shell/workplace.h"
#include "framework/controls/buttons.h"
#include "framework/forms/modalform.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "list_data.h"
#include "list_forms.h"

namespace plat::fwtest {
namespace {

using values::Value;

constexpr int kWaitMs = 5000;  // for the server and the window manager to answer

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

/// Whether a key press has reached the program.
class KeySeen final : public QObject {
public:
    bool pressed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) pressed = true;
        return false;
    }
};

/// Xvfb and openbox for the whole test program, before Qt starts.
class WindowManagerDisplay final : public ::testing::Environment {
public:
    void SetUp() override {
        for (QProcess* p : {&server_, &manager_})
            p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        ASSERT_TRUE(server_.waitForStarted() && server_.waitForReadyRead(kWaitMs)) << "Xvfb";
        const QString display = ":" + QString::fromLatin1(server_.readLine()).trimmed();
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        manager_.start("openbox", {});
        ASSERT_TRUE(manager_.waitForStarted()) << "openbox";
        // The manager is there once it names itself on the root window;
        // each look is a run of xprop.
        QElapsedTimer started;
        started.start();
        while (started.elapsed() < kWaitMs) {
            QProcess probe;
            probe.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            probe.waitForFinished(kWaitMs);
            if (probe.readAllStandardOutput().contains("window id")) return;
        }
        FAIL() << "openbox did not start";
    }
    void TearDown() override {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            p->waitForFinished();
        }
    }

private:
    QProcess server_;
    QProcess manager_;
};

[[maybe_unused]] ::testing::Environment* const display =
    ::testing::AddGlobalTestEnvironment(new WindowManagerDisplay);

/// The main window, its forms by name, and real message boxes over it.
class FrontWindow : public ListData {
protected:
    FrontWindow()
        : forms_(window_),
          place_({.app = &app(),
                  .forms = &forms_,
                  .window = &window_,
                  .settings = &installation().settings()}),
          boxes_({.parent = &window_, .statusBar = window_.statusBar()}) {
        core::setInteraction(&boxes_);

        forms_.add("party_list", [] { return std::make_unique<party_list>(); });
        forms_.add("order_card", [] { return std::make_unique<order_card>(); });
        add("postav", {{"kod", 1}, {"name", "Альфа"}});
        add("postav", {{"kod", 2}, {"name", "Бета"}});
        window_.resize(1000, 650);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_, kWaitMs));
    }
    ~FrontWindow() override {
        for (int round = 0; round < 5 && !forms_.openForms().empty(); ++round) {
            for (core::OpenableForm* form : forms_.openForms()) form->close();
            settle();
        }
        core::setInteraction(&ui());
    }
    /// A new payment order's card, active in front.  It opens on a key, as
    /// for a user: the window manager gives the keys to a window that opens
    /// after the user's last key.
    order_card* newCard() {
        KeySeen seen;
        qApp->installEventFilter(&seen);
        EXPECT_TRUE(typeKeys("shift"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.pressed; }, kWaitMs));
        qApp->removeEventFilter(&seen);
        auto* card = dynamic_cast<order_card*>(forms_.CallMetod(
            {.inMethod = "new", .formName = "order_card", .values = {Value(1), Value(0)}}));
        EXPECT_NE(card, nullptr);
        if (card) {
            EXPECT_TRUE(becomesActive(card)) << activeName();
        }
        return card;
    }
    /// What a failure names: the class and title of the active window.
    std::string activeName() {
        QWidget* w = QApplication::activeWindow();
        if (!w) return "none";
        return std::string(w->metaObject()->className()) + " " + w->windowTitle().toStdString();
    }

    /// What a failure names: the focused widget, its class and its window.
    std::string focusName() {
        QWidget* w = QApplication::focusWidget();
        if (!w) return "no focus; active: " + activeName();
        return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() +
               " in " + w->window()->windowTitle().toStdString();
    }
    /// Waits until `window` is the active window; false after kWaitMs.
    static bool becomesActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                               kWaitMs);
    }
    /// Real keys, typed into the window that has the X focus.
    static bool typeKeys(const QString& keys) { return run("xdotool", {"key", keys}); }

    core::MainWindow window_;
    core::FormRegistry forms_;
    core::WorkplaceGuard place_;
    core::QtInteraction boxes_;
};

TEST_F(FrontWindow, TheCardHasTheKeysAgainAfterItsChooser) {
    order_card* card = newCard();
    ASSERT_NE(card, nullptr);
    QWidget& button = card->payer().button();
    button.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &button; }, kWaitMs));
    ASSERT_TRUE(typeKeys("space"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return forms_.GetFormByName("party_listorder_card"); }, kWaitMs));
    auto* chooser = dynamic_cast<party_list*>(forms_.GetFormByName("party_listorder_card"));
    ASSERT_NE(chooser, nullptr);
    // the chooser stands in the main window and takes the keys
    ASSERT_TRUE(becomesActive(&window_)) << activeName();
    EXPECT_EQ(window_.area().activeSubWindow(), chooser->parentWidget());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == named(*chooser, "datalist"); }, kWaitMs));
    ASSERT_TRUE(typeKeys("Down"));
    ASSERT_TRUE(typeKeys("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->payer().key() == Value(2); }, kWaitMs));
    EXPECT_TRUE(becomesActive(card)) << activeName();
    EXPECT_TRUE(card->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(FrontWindow, TheCardHasTheKeysAgainAfterAMessageBox) {
    order_card* card = newCard();
    ASSERT_NE(card, nullptr);
    QWidget* focused = QApplication::focusWidget();
    // The box is answered as soon as it has the keys.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isActiveWindow()) box->defaultButton()->click();
    });
    answer.start(20);

    for (const bool error : {false, true}) {
        SCOPED_TRACE(error ? "error box" : "message box");
        if (error)
            core::interaction().errorBox(
                {.text = "Проба", .defaultChoice = core::ErrorChoice::Ignore});
        else
            core::alert("Проба");
        EXPECT_TRUE(becomesActive(card)) << activeName();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }, kWaitMs));
    }
}

TEST_F(FrontWindow, APlaceSavedAtTheTopComesBackWithItsTitleBarOnTheScreen) {
    order_card* card = newCard();
    ASSERT_NE(card, nullptr);
    const QRect screen = card->screen()->availableGeometry();
    const QSize size = card->size();
    card->close();
    settle();
    // saved by a window whose inside stood at the screen's top edge
    core::SaveWin(installation().settings(), "order_card",
                  {.present = {.left = 100,
                               .top = screen.top(),
                               .width = size.width(),
                               .height = size.height()}},
                  core::WindowRole::Form);
    card = newCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->frameGeometry() != card->geometry(); }, kWaitMs))
        << "the window manager gives it a title bar";
    EXPECT_GE(card->frameGeometry().top(), screen.top());
    EXPECT_EQ(card->geometry().left(), 100);
}

TEST_F(FrontWindow, AfterASaveTheListStandsOnTheSavedRowWithTheKeys) {
    // The card as a window of its own, and inside the main window.
    std::string saved = "Бета";
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "card inside the main window" : "card of its own");
        forms_.add("party_card", [inside] { return std::make_unique<party_card>(inside); });
        auto* list = dynamic_cast<party_list*>(forms_.ShowForm("party_list"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(becomesActive(&window_)) << activeName();
        QWidget* grid = named(*list, "datalist");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grid; }, kWaitMs));
        ASSERT_TRUE(typeKeys("Down"));
        ASSERT_TRUE(typeKeys("Return"));  // edits Бета
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget* focus = QApplication::focusWidget();
                return focus && focus->objectName() == QLatin1String("name");
            },
            kWaitMs))
            << focusName();
        ASSERT_TRUE(typeKeys("End"));
        ASSERT_TRUE(run("xdotool", {"type", "--delay", "20", "2"}));
        ASSERT_TRUE(typeKeys("ctrl+Return"));
        saved += "2";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return values::trimmedText(list->mainTable().value("name")) == saved; },
            kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grid; }, kWaitMs))
            << focusName();
        // and the keys reach the list: Up goes to the row above
        ASSERT_TRUE(typeKeys("Up"));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return list->mainTable().value("kod") == Value(1); }, kWaitMs));
        list->close();
        settle();
    }
}

/// A modal dialog of the tests.
class Dialog final : public framework::modalform {
public:
    explicit Dialog(const std::string& name) : modalform({.name = name, .caption = name}) {}
};

TEST_F(FrontWindow, TheInnermostDialogTakesTheFrontBack) {
    forms_.add("outer", [] { return std::make_unique<Dialog>("outer"); });
    forms_.add("inner", [] { return std::make_unique<Dialog>("inner"); });
    QWidget* outer = forms_.ShowForm("outer");
    ASSERT_NE(outer, nullptr);
    ASSERT_TRUE(becomesActive(outer)) << activeName();
    QWidget* inner = forms_.ShowForm("inner");
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(becomesActive(inner)) << activeName();
    // another window takes the front: the innermost dialog takes it back
    ASSERT_TRUE(run("xdotool", {"windowactivate", QString::number(outer->winId())}));
    EXPECT_TRUE(becomesActive(inner)) << activeName();
    inner->close();
    settle();
    EXPECT_TRUE(becomesActive(outer)) << activeName();  // now the innermost
    ASSERT_TRUE(run("xdotool", {"windowactivate", QString::number(window_.winId())}));
    EXPECT_TRUE(becomesActive(outer)) << activeName();
}

}  // namespace
}  // namespace plat::fwtest
