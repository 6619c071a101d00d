// The program as main() starts it, over an installation of its own: the
// main window's pads and bars answer to Ctrl and Alt with a Russian letter
// before any form has been opened (the keyboard filter stands from the
// start, not from the first form).

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "../core/shell/fake_form.h"
#include "../core/shell/recording_interaction.h"
#include "../support/qt_app.h"
#include "app/installation.h"
#include "app/program.h"
#include "core/shell/form_registry.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::app {
namespace {

namespace fs = std::filesystem;

QMainWindow* mainWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(top); window && window->isVisible())
            return window;
    return nullptr;
}

/// A key as the Russian layout gives it: the letter's own code and text.
void russian(QWidget& window, char16_t letter, Qt::KeyboardModifier modifier) {
    QApplication::setActiveWindow(&window);
    const QString text = QChar(letter).toLower();
    QTest::sendKeyEvent(QTest::Press, &window, Qt::Key(letter), text, modifier);
    QTest::sendKeyEvent(QTest::Release, &window, Qt::Key(letter), text, modifier);
}

TEST(ProgramKeys, ThePadsAndBarsAnswerUnderTheRussianLayoutBeforeAnyForm) {
    test::qtApp();
    const fs::path root = fs::temp_directory_path() / ("program_keys_" + std::to_string(getpid()));
    fs::remove_all(root);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    install(
        {.home = (root / "home").string(), .dataFolder = std::string(PLAT_SOURCE_DIR) + "/data"});
    const fs::path program = root / "home" / "program";

    core::StartOptions options =
        programOptions(program.string(), (root / "home" / "work").string());
    test::RecordingInteraction ui;
    test::FormCalls calls;
    options.interaction = &ui;
    const auto listed = options.listForms;
    options.listForms = [&](core::FormRegistry& forms) {
        listed(forms);
        forms.add("getpas", [&calls] {  // a login that logs in at once
            auto form = std::make_unique<test::FakeForm>("getpas", calls);
            form->handBack = true;
            QTimer::singleShot(0, form.get(), &QWidget::close);
            return form;
        });
    };
    QString opened;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {  // the session stands, and no form is open
            QMainWindow* window = mainWindow();
            ASSERT_NE(window, nullptr);
            russian(*window, u'З', Qt::AltModifier);  // Alt+P: "Прочее..."
            if (QAction* pad = window->menuBar()->activeAction()) opened = pad->text();
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            window->menuBar()->setActiveAction(nullptr);
            russian(*window, u'Й', Qt::ControlModifier);  // Ctrl+Q: "Закрыть программу"
        });
    });
    EXPECT_EQ(core::startProgram(std::move(options)), 0);
    EXPECT_EQ(opened, "Прочее...");
    EXPECT_EQ(calls.opened.size(), 1u);
    {
        tables::DataSession session;
        tables::Table& log = session.open((program / "main" / "log.dbf").string());
        std::vector<values::Value> events;
        for (log.goTop(); !log.eof(); log.skip())
            if (!log.isDeleted()) events.push_back(log.value("EVENT_ID"));
        EXPECT_EQ(events, (std::vector<values::Value>{1, 2})) << "Ctrl+Й ended the session";
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace plat::app
