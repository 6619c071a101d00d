// The report dialog over a temporary installation: its commands, the
// rights on its pickers' buttons, the base run, and the page that has the
// focus after a run.

#include "reporting/params/report_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>

#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "report_fixture.h"

namespace plat::reporting::params {
namespace {

using testing::test_rep;

// The fixture stores a maker for test_rep and dialog() opens it by name, so a test works on a real
// form with the selection pages evn and usr.
class ReportDialog : public fwtest::FrameworkTest {
protected:
    ReportDialog() {
        forms().add("test_rep", [] { return std::make_unique<test_rep>("test_rep", ",evn,usr,"); });
    }
    test_rep& dialog() {
        auto* form = openForm<test_rep>("test_rep");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    /// The pointer enters the button; whether it is enabled then.
    static bool enabledUnderPointer(QWidget& button) {
        // sendEvent delivers the event before it returns, so whatever the button does on entry
        // already shows in isEnabled() on the next line. No real pointer is needed.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&button, &enter);
        return button.isEnabled();
    }
};

// ordered() mixes plain commands, separators and popup entries. The first loop keeps entries
// without a popup name, the last one those with a popup name that do not themselves open a
// submenu.
TEST_F(ReportDialog, TheCommandsComeInTheirOrderWithTheirKeys) {
    test_rep& d = dialog();
    std::vector<std::pair<std::string, std::string>> got;
    for (const framework::KeyData* k : d.Dogroup().KeyInfo()->ordered())
        if (!k->isSeparator() && k->ipopupname.empty()) got.emplace_back(k->ipadname, k->ikeyinfo);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Отчет", "Ctrl+Enter"},
        {"Закрыть", "Esc"},
        {"(-) Все", "F4"},
        {"(-) Текущий", "F5"},
        {"Сохранить колонки", "Ctrl+K"},
        {"Колонки по умолчанию", "Ctrl+R"}};
    EXPECT_EQ(got, expected);
    // The column commands reach the form's own methods.
    for (const framework::KeyData* k : d.Dogroup().KeyInfo()->ordered()) {
        // The two commands are found by key, not by position. The check is that they can be called
        // without throwing; the columns themselves are not looked at.
        if (k->ikeyinfo == "Ctrl+K" || k->ikeyinfo == "Ctrl+R") {
            EXPECT_NO_THROW(k->ikommand()) << k->ipadname;
        }
    }
    std::vector<std::string> pages;
    for (const framework::KeyData* k : d.Dogroup().KeyInfo()->ordered())
        if (!k->isSeparator() && !k->isSubmenu() && !k->ipopupname.empty())
            pages.push_back(k->ipadname);
    EXPECT_EQ(pages, (std::vector<std::string>{"Настройка", "События", "Пользователи"}));
}

// A number listed in cright takes a right away: with "0,161," the variants' button goes dead under
// the pointer while the presets' button stays live.
TEST_F(ReportDialog, TheListButtonsOfThePickersFollowRights161And162) {
    struct Case {
        const char* denied;
        bool variants, presets;
    };
    for (const Case& c : {Case{"0,", true, true}, Case{"0,161,", false, true},
                          Case{"0,162,", true, false}, Case{"0,161,162,", false, false}}) {
        SCOPED_TRACE(c.denied);
        // Set before the dialog opens, so the list is in force both while the form is built and
        // when the pointer enters.
        app().cright = c.denied;
        test_rep& d = dialog();
        EXPECT_EQ(enabledUnderPointer(d.Repsel1()._button1), c.variants);
        EXPECT_EQ(enabledUnderPointer(d.Defsel1()._button1), c.presets);
        EXPECT_TRUE(d.Repsel1()._combo1.isEnabled()) << "the variants can still be chosen";
        // Leaves no form open, so the next pass builds its dialog under its own cright.
        installation().closeForms();
    }
}

// No program is set, so test_rep::do_report counts the run and passes on to the base. choose(1)
// picks the first command, and the timer step carries it out.
TEST_F(ReportDialog, TheBaseRunOnlySaysOk) {
    test_rep& d = dialog();
    d.Dogroup().choose(1);
    d.runTimerCommand();
    EXPECT_EQ(d.runs, 1);
    EXPECT_EQ(ui().statusText, "ok");
    EXPECT_TRUE(ui().alerts.empty());
}

TEST_F(ReportDialog, AfterARunTheActivePageCountsItsMarksAndItsGridHasTheKeys) {
    test_rep& d = dialog();
    selection::s_page& users = *d.Sprlist().page("usr");
    const int number = d.Sprlist().numberOf(users);
    d.Sprlist().go_page(number);
    users.datalist().selection()->set(values::Value(1), true);
    EXPECT_EQ(d.Sprlist().caption(number), "Пользователи") << "marking alone refreshes nothing";
    // An empty program is still a program: it sends do_report through run() instead of the base,
    // with nothing produced.
    d.program = [](report&) {};
    d.do_report();
    EXPECT_EQ(d.Sprlist().caption(number), "1:Пользователи");
    ASSERT_FALSE(d.timer_command().empty()) << "the focus goes back through the command timer";
    // Moves the focus elsewhere first, so finding it on the users' list afterwards shows that the
    // timer command put it there.
    d.Printb1().setFocus();
    d.runTimerCommand();
    fwtest::settle();
    EXPECT_EQ(QApplication::focusWidget(), &users.datalist());
}

// Both pages get a mark, then the users' page is made active, because clear_page() takes no page
// and works on the active one.
TEST_F(ReportDialog, ClearingTheCurrentPageLeavesTheOthersMarked) {
    test_rep& d = dialog();
    selection::s_page& events = *d.Sprlist().page("evn");
    selection::s_page& users = *d.Sprlist().page("usr");
    events.datalist().selection()->set(values::Value(1), true);
    users.datalist().selection()->set(values::Value(1), true);
    d.Sprlist().go_page(d.Sprlist().numberOf(users));
    d.Sprlist().clear_page();
    EXPECT_TRUE(events.datalist().is_podbor());
    EXPECT_FALSE(users.datalist().is_podbor());
    d.Sprlist().clear_all();
    EXPECT_FALSE(events.datalist().is_podbor());
    // With no marks left the caption is the bare name, without a count such as "1:" before it.
    EXPECT_EQ(d.Sprlist().caption(d.Sprlist().numberOf(events)), "События");
}

}  // namespace
}  // namespace plat::reporting::params
