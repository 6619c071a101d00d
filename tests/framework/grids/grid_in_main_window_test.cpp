// Saving a list's columns inside the main window: the list's own window
// goes back to its designed width, and the main window stays as it was.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QTest>

#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"
#include "framework/forms/myform.h"
#include "framework/grids/grid_base.h"
#include "framework/grids/layout_store.h"
#include "framework/grids/qfgrid.h"
#include "framework/grids/quick_find.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {
namespace {

/// The users as a plain list, with the command that saves its columns.
class UserList final : public framework::myform {
public:
    UserList() : myform({.name = "user_list", .caption = "Пользователи"}) {}
    std::unique_ptr<framework::_grid> grid;

protected:
    bool opendata() override {
        session().open("usern");
        setMainAlias("usern");
        return true;
    }
    bool befor_init() override {
        grid = std::make_unique<framework::_grid>(
            session().table("usern"),
            framework::GridOptions{.name = "datalist",
                                   .columns = {{"id", "Код", 60}, {"name", "Имя", 200}},
                                   .path = "user_list.datalist"},
            this);
        grid->setStatusTip("Пользователи");
        grid->setMinimumSize(300, 160);
        arrange(framework::Column{*grid});
        return true;
    }
    void commands(framework::dogr& registry) override {
        registry.setstdkey(framework::StdKey::SaveColumn);
    }
};

/// A chooser of users: a selection grid made without a path, on which a
/// double click runs the form's Enter command.
class UserPicker final : public framework::myform {
public:
    UserPicker() : myform({.name = "user_pick", .caption = "Выбор пользователя"}) {}
    std::unique_ptr<framework::qfgrid> grid;
    int entered = 0;

protected:
    bool opendata() override {
        session().open("usern");
        setMainAlias("usern");
        return true;
    }
    bool befor_init() override {
        framework::QfgridOptions o;
        o.grid = {.name = "picks", .columns = {{"id", "Код", 60}, {"name", "Имя", 200}}};
        o.podbor_key = "id";
        o.dblclick_as_enter = true;
        grid = std::make_unique<framework::qfgrid>(session().table("usern"), o, this);
        grid->setMinimumSize(300, 160);
        arrange(framework::Column{*grid});
        onenter = framework::Command("choose()", [this] { ++entered; });
        return true;
    }
};

class GridInMainWindow : public FrameworkTest {
protected:
    GridInMainWindow()
        : forms_(window_),
          menu_(window_, forms_, installation().settings(), core::ServiceMenuHooks{}),
          guard_({.app = &app(),
                  .forms = &forms_,
                  .window = &window_,
                  .menu = &menu_,
                  .settings = &installation().settings()}) {
        menu_.build();
        forms_.add("user_list", [] { return std::make_unique<UserList>(); });
        forms_.add("user_pick", [] { return std::make_unique<UserPicker>(); });
        window_.setGeometry(40, 30, 1000, 700);
        window_.showMaximized();
        settle();
    }
    ~GridInMainWindow() override {
        for (core::OpenableForm* form : forms_.openForms()) form->close();
        settle();
    }

    core::MainWindow window_;
    core::FormRegistry forms_;
    core::ServiceMenu menu_;
    core::WorkplaceGuard guard_;
};

TEST_F(GridInMainWindow, CtrlKBringsTheListToItsDesignedWidthAndLeavesTheMainWindow) {
    ASSERT_TRUE(window_.isMaximized());
    const QRect main = window_.geometry();
    auto* form = dynamic_cast<UserList*>(forms_.ShowForm("user_list"));
    ASSERT_TRUE(form);
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->isMaximized());
    ASSERT_GT(form->width(), form->minimumWidth());

    installation().ui().answers = {true};
    press(*form, "datalist", Qt::Key_K, Qt::ControlModifier);
    form->runTimerCommand();
    settle();
    ASSERT_FALSE(installation().ui().alerts.empty());
    EXPECT_EQ(installation().ui().alerts.back(), "Сохранить расположение колонок ?");
    EXPECT_TRUE(window_.isMaximized());
    EXPECT_EQ(window_.geometry(), main);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(form->width(), form->minimumWidth());
    EXPECT_TRUE(framework::LayoutStore(form->session()).find("user_list.datalist"));
}

TEST_F(GridInMainWindow, QuickFindStandsOverItsListNotOverTheMainWindow) {
    auto* form = dynamic_cast<UserList*>(forms_.ShowForm("user_list"));
    ASSERT_TRUE(form);
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(frame);
    frame->showNormal();
    frame->setGeometry(60, 50, 420, 300);
    framework::qwfind find(form->session().table("usern"), {}, form->grid.get());
    EXPECT_EQ(find.pos(), frame->mapToGlobal(QPoint()));
    EXPECT_EQ(find.width(), 426);
}

TEST_F(GridInMainWindow, TheOpenWindowsToolbarIsOffWhileQuickFindIsOpen) {
    QWidget bar;
    forms_.addWindow(bar, "windowsbar");
    auto* form = dynamic_cast<UserList*>(forms_.ShowForm("user_list"));
    ASSERT_TRUE(form);
    for (const bool accept : {true, false}) {
        {
            framework::qwfind find(form->session().table("usern"), {}, form->grid.get());
            EXPECT_FALSE(bar.isEnabled());
            accept ? find.accept() : find.reject();
            EXPECT_TRUE(bar.isEnabled());
        }
        EXPECT_TRUE(bar.isEnabled());
    }
}

TEST_F(GridInMainWindow, ADoubleClickRunsTheEnterCommandOfTheGridsOwnForm) {
    auto* form = dynamic_cast<UserPicker*>(forms_.ShowForm("user_pick"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    settle();
    framework::qfgrid& grid = *form->grid;
    ASSERT_GT(grid.rows().windowRows(), 0);
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form->entered, 1);
    EXPECT_FALSE(grid.is_key_select(grid.rows().keyAt(0)));  // not marked instead
}

TEST_F(GridInMainWindow, AGridMadeWithoutAPathTakesItFromItsForm) {
    auto* form = dynamic_cast<UserPicker*>(forms_.ShowForm("user_pick"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->grid->saved_name, "user_pick.picks");
    form->grid->save_data();
    framework::LayoutStore store(form->session());
    EXPECT_TRUE(store.find("user_pick.picks"));
    EXPECT_FALSE(store.find(""));
}

}  // namespace
}  // namespace plat::fwtest
