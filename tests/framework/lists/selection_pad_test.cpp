// The pad "Подбор" of the main window over a list inside it, with real
// keys: its bars reach the list grid that has the focus, and the pad is
// enabled only while such a grid has a selection.  A list that comes back
// to the front gives the keys to its grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "framework/grids/selection_menu.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "list_data.h"
#include "list_forms.h"

namespace plat::fwtest {
namespace {

using values::Value;

core::ServiceMenuHooks selectionHooks() {
    core::ServiceMenuHooks hooks;
    hooks.selection = [](int code, const Value& argument) {
        framework::Podbor_proc(code, argument);
    };
    hooks.selectionDisabled = framework::Podbor_enabled;
    return hooks;
}

class SelectionPad : public ListData {
protected:
    SelectionPad()
        : forms_(window_),
          menu_(window_, forms_, installation().settings(), selectionHooks()),
          guard_({.app = &app(),
                  .forms = &forms_,
                  .window = &window_,
                  .menu = &menu_,
                  .settings = &installation().settings()}) {
        menu_.build();
        forms_.add("party_list", [] { return std::make_unique<party_list>(); });
        forms_.add("front_list", [] { return std::make_unique<party_list>(); });
        for (int kod : {1, 2, 3})
            add("postav", {{"kod", kod}, {"name", "Фирма " + std::to_string(kod)}});
        window_.resize(900, 600);
        window_.show();
    }
    ~SelectionPad() override {
        for (core::OpenableForm* form : forms_.openForms()) form->close();
        settle();
    }
    party_list& list() {
        auto* form = dynamic_cast<party_list*>(forms_.ShowForm("party_list"));
        EXPECT_NE(form, nullptr);
        settle();
        return *form;
    }
    bool padEnabled() {
        menu_.refresh();
        return menu_.selectionPad()->isEnabled();
    }
    static int64_t kod(party_list& form) {
        return form.mainTable().value("kod").number().toInt64();
    }

    core::MainWindow window_;
    core::FormRegistry forms_;
    core::ServiceMenu menu_;
    core::WorkplaceGuard guard_;
};

TEST_F(SelectionPad, TheBarsKeysMarkRowsOfTheFocusedListGrid) {
    EXPECT_FALSE(padEnabled());  // no form
    party_list& form = list();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(form.parentWidget()));
    framework::qfgrid& grid = form.datalist();
    press(grid, Qt::Key_Right, Qt::ControlModifier);  // "Выделить"
    EXPECT_TRUE(grid.is_key_select(Value(1)));
    EXPECT_EQ(kod(form), 1);
    EXPECT_TRUE(padEnabled());
    press(grid, Qt::Key_Down, Qt::ControlModifier);  // "Выделить вниз": marks and moves
    EXPECT_FALSE(grid.is_key_select(Value(1)));      // a second press unmarks
    EXPECT_EQ(kod(form), 2);
    press(grid, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(grid.is_key_select(Value(2)));
    EXPECT_EQ(grid.podbor_cnt(), 1);

    QAction* invert = window_.menuBar()->findChild<QAction*>("podbor7");  // "Инвертировать"
    ASSERT_NE(invert, nullptr);
    invert->trigger();
    EXPECT_EQ(grid.podbor_cnt(), 2);
    EXPECT_FALSE(grid.is_key_select(Value(2)));
}

TEST_F(SelectionPad, AListBackInFrontGivesTheKeysToItsGridNotToAButton) {
    party_list& form = list();
    auto* button = form.Dogroup().findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    button->setFocus();  // where Qt leaves them when the form in front goes
    auto* front = dynamic_cast<framework::myform*>(forms_.ShowForm("front_list"));
    ASSERT_NE(front, nullptr);
    settle();
    front->release();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), &form.datalist()) << "Enter edits, it creates nothing";
}

TEST_F(SelectionPad, TheBarsDoNothingWhereNoSelectionGridHasTheFocus) {
    party_list& form = list();
    QWidget* other = &form.rep_focus();
    other->setEnabled(true);
    other->setFocus();
    EXPECT_FALSE(padEnabled());
    framework::Podbor_proc(3);  // "Выделить все" with the focus elsewhere
    EXPECT_EQ(form.datalist().podbor_cnt(), 0);
    form.datalist().setFocus();
    EXPECT_TRUE(padEnabled());
    framework::Podbor_proc(3);
    EXPECT_EQ(form.datalist().podbor_cnt(), 3);
}

}  // namespace
}  // namespace plat::fwtest
