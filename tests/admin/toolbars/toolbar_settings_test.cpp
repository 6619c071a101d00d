// The toolbar settings form: its ticks come from the settings file, and
// "Запомнить" shows, hides and stores the toolbars.

#include "admin/toolbars/toolbar_settings_form.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "core/settings/settings_file.h"
#include "core/shell/main_window.h"
#include "core/shell/start_toolbars.h"
#include "core/shell/toolbars.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/table.h"

namespace plat::fwtest {
namespace {

// Drives the toolbar settings form over a real main window and checks the open toolbars and the
// stored Show values together. A test first opens the toolbars with TBShow, then opens the form,
// changes a tick and leaves by Enter or Esc. The guard makes the window, forms, settings and
// toolbars of the fixture the current workplace while the test runs.
class ToolbarSettings : public FrameworkTest {
protected:
    ToolbarSettings()
        : toolbars_(window_, forms(), installation().settings()),
          guard_({.app = &app(),
                  .forms = &forms(),
                  .window = &window_,
                  .settings = &installation().settings(),
                  .toolbars = &toolbars_}) {
        // Plain empty toolbars stand in under the three class names; the tests need only their
        // presence, not their buttons.
        for (const char* name : {"tbedit", "tblocate", "windowsbar"})
            toolbars_.addClass(name, [] { return new QToolBar; });
        forms().add("tbset", [] { return std::make_unique<admin::tbset>(); });
        window_.show();
    }
    admin::tbset& form() {
        auto* form = openForm<admin::tbset>("tbset");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    /// The ticks of the list, by class name.
    std::map<std::string, bool> ticks(admin::tbset& form) {
        std::map<std::string, bool> out;
        for (const core::ToolbarRow& row : core::toolbarRows(form.tmptblist()))
            out[row.tbname] = row.tbsel;
        return out;
    }
    std::string show(const char* section) {
        // The default differs from both stored values, so a key that was never written can be told
        // from "0" and "1".
        return core::GetPrivStr(section, "Show", "absent", core::kValueLength,
                                installation().settings());
    }

    // The order of these members matters: toolbars_ is built on window_, and guard_ takes the
    // addresses of both, so it must be built last and go first.
    core::MainWindow window_;
    core::Toolbars toolbars_;
    core::WorkplaceGuard guard_;
};

TEST_F(ToolbarSettings, UntickingTheEditToolbarAndPressingEnterClosesItForGood) {
    toolbars_.TBShow(core::readToolbarList(app().session()));
    ASSERT_NE(forms().GetWindow("tbedit"), nullptr);
    admin::tbset& list = form();
    using Ticks = std::map<std::string, bool>;
    EXPECT_EQ(ticks(list), (Ticks{{"tbedit", true}, {"tblocate", true}, {"windowsbar", true}}));
    // The delivered list begins with the editing toolbar; Space unticks it.
    list.tmptblist().goTop();
    // goTop() moved only the table; the grid has to follow it before Space, which acts on the
    // grid's row.
    list.Qfgrid1().showCurrent();
    press(list.Qfgrid1(), Qt::Key_Space);
    EXPECT_EQ(ticks(list)["tbedit"], false);
    press(list.Qfgrid1(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(forms().GetWindow("tbedit"), nullptr);
    EXPECT_EQ(toolbars_.variable("oEdit"), nullptr);
    EXPECT_EQ(show("tbedit"), "0");
    // Saving writes the toolbars left ticked as well, not only the changed one.
    EXPECT_EQ(show("tblocate"), "1");
    EXPECT_EQ(forms().GetFormByName("tbset"), nullptr);  // closed
    // Opened again, the list says so.
    EXPECT_EQ(ticks(form())["tbedit"], false);
}

TEST_F(ToolbarSettings, EscClosesWithoutAChange) {
    toolbars_.TBShow(core::readToolbarList(app().session()));
    admin::tbset& list = form();
    list.tmptblist().goTop();
    // The tick is changed without a key, so Esc has a pending change to drop.
    list.switchTick();
    press(list.Qfgrid1(), Qt::Key_Escape);
    list.runTimerCommand();
    QApplication::processEvents();
    EXPECT_NE(forms().GetWindow("tbedit"), nullptr);
    // TBShow itself stores nothing, so a value here could only have come from the form.
    EXPECT_EQ(show("tbedit"), "absent");
}

}  // namespace
}  // namespace plat::fwtest
