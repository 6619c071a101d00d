// The editing toolbar: its keys reach the focused control of the active
// form, its user and profile buttons wait until every form is closed, the
// desk tools open one at a time; and the timer of the toolbars' states.

#include "framework/toolbars/edit_toolbar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "core/app/application.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/lists/list_forms.h"
#include "framework/support/qt_app.h"
#include "framework/toolbars/find_toolbar.h"
#include "framework/toolbars/toolbar_timer.h"

namespace plat::fwtest {
namespace {

/// A form that counts its openings (the desk tools, the login, the
/// profile choice), with one text box.
class Counted final : public framework::myform {
public:
    // The count goes up on construction, so a form that the registry never makes leaves its number
    // alone.
    Counted(const std::string& name, int& opened)
        : myform({.name = name, .caption = name}), opened_(opened) {
        box.setObjectName("box");
        arrange(framework::Column{box});
        start_control = &box;
        ++opened_;
    }
    QLineEdit box{this};

private:
    // Used only in the constructor. A form still open at the end of a test is closed by the base
    // class's installation, when the fixture's map is already gone.
    int& opened_;
};

class EditToolbar : public ListData {
protected:
    EditToolbar() {
        forms().add("party_list", [] { return std::make_unique<party_list>(); });
        // The factory looks up opened[name] when the form is made, not here; the captured pointer
        // stays good because it points to a string literal.
        for (const char* name : {"calcul", "calendar", "getpas", "selprof", "editor"})
            forms().add(name,
                        [this, name] { return std::make_unique<Counted>(name, opened[name]); });
        add("postav", {{"kod", 1}, {"name", "Альфа"}});
    }
    QToolButton& button(const char* name) {
        auto* b = bar->findChild<QToolButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }

    std::map<std::string, int> opened;
    std::unique_ptr<framework::tbedit> bar = std::make_unique<framework::tbedit>();
};

TEST_F(EditToolbar, ClipboardButtonsTypeTheirKeysIntoTheFocusedBox) {
    auto* form = dynamic_cast<Counted*>(forms().ShowForm("editor"));
    ASSERT_NE(form, nullptr);
    form->box.setFocus();
    form->box.setText("первый");
    form->box.selectAll();
    // Cut needs the selection made above. It empties the box, two pastes give the word twice, and
    // one undo takes back only the second paste.
    button("cmd_Cut").click();
    EXPECT_EQ(form->box.text(), "");
    button("cmd_Paste").click();
    button("cmd_Paste").click();
    EXPECT_EQ(form->box.text(), "первыйпервый");
    button("cmd_Undo").click();
    EXPECT_EQ(form->box.text(), "первый");
    // A button that took the focus on a click would draw the keys away from the box, so each must
    // refuse it.
    for (const char* name : {"cmd_Cut", "cmd_Copy", "cmd_Paste", "cmd_Undo", "cmd_Redo"})
        EXPECT_EQ(button(name).focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(EditToolbar, RedoSendsCtrlRWhichAListAnswersWithItsDefaultColumns) {
    auto* list = openForm<party_list>("party_list");
    ASSERT_NE(list, nullptr);
    QApplication::setActiveWindow(list);  // hot keys answer in the active window
    list->datalist().setFocus();
    button("cmd_Redo").click();
    list->runTimerCommand();  // hot keys run from the form's timer
    ASSERT_EQ(ui().alerts.size(), 1u);
    EXPECT_NE(ui().alerts[0].find("по умолчанию"), std::string::npos) << ui().alerts[0];
}

TEST_F(EditToolbar, UserAndProfileWaitUntilEveryFormIsClosed) {
    ASSERT_NE(openForm<party_list>("party_list"), nullptr);
    // One open list is enough to refuse both buttons; each click gives its own alert and neither
    // form is made.
    button("Username").click();
    button("ProfilName").click();
    EXPECT_EQ(ui().alerts,
              (std::vector<std::string>{"Закройте все окна !!!", "Закройте все окна !!!"}));
    EXPECT_EQ(opened["getpas"], 0);
    EXPECT_EQ(opened["selprof"], 0);
    installation().closeForms();
    QApplication::processEvents();
    button("ProfilName").click();
    EXPECT_EQ(opened["selprof"], 1);
}

TEST_F(EditToolbar, TheProfileButtonObeysTheRightAsTheMenuDoes) {
    // The string lists the rights that are denied: with 210 in it the profile button is off,
    // without it on. The bar takes up a change when showSession() is called.
    app().cright = ",0,210,";
    bar->showSession();
    EXPECT_FALSE(button("ProfilName").isEnabled());
    button("ProfilName").click();  // a click that still arrives
    EXPECT_EQ(opened["selprof"], 0);
    app().cright = ",0,";
    bar->showSession();
    EXPECT_TRUE(button("ProfilName").isEnabled());
}

TEST_F(EditToolbar, TheLabelsShowTheSessionAndTheDate) {
    EXPECT_EQ(button("Username").text().toStdString(), values::trimBlanks(app().user_name));
    EXPECT_EQ(button("ProfilName").text().toStdString(), app().profilname());
    // The date comes from the standing clock, 15.06.2026, a Monday; five days later, the 20th, is
    // a Saturday.
    EXPECT_EQ(bar->work_date().text(), "15.06.26");
    EXPECT_EQ(bar->work_week().text(), "Понедельник");
    bar->showWorkDate(*values::Date::parse("20.06.26"));
    EXPECT_EQ(bar->work_week().text(), "Суббота");
}

TEST_F(EditToolbar, OneDeskToolAtATime) {
    button("cmd_Calendar").click();
    EXPECT_EQ(opened["calendar"], 1);
    button("cmd_Calc").click();
    // The calendar is still open, so the calculator is not made. After closing, the roles turn
    // round: the calculator opens, and the calendar's count stays at 1 from its first opening.
    EXPECT_EQ(opened["calcul"], 0);
    installation().closeForms();
    QApplication::processEvents();
    button("cmd_Calc").click();
    EXPECT_EQ(opened["calcul"], 1);
    button("cmd_Calendar").click();
    EXPECT_EQ(opened["calendar"], 1);
}

TEST_F(EditToolbar, TheTimerFollowsOpenFormsAndTheFocusedGrid) {
    // Both toolbars are entered in the registry under their names so that the timer can reach
    // them; tick() is called directly instead of waiting for it to fire.
    forms().addWindow(*bar, "tbedit");
    framework::tblocate find;
    forms().addWindow(find, "tblocate");
    framework::mytimer timer;
    timer.tick();
    // The two toolbar windows just registered do not count as open forms, or this button would be
    // off already.
    EXPECT_TRUE(button("Username").isEnabled());
    EXPECT_FALSE(find.bt_find().isEnabled());  // no grid has the focus
    auto* list = openForm<party_list>("party_list");
    ASSERT_NE(list, nullptr);
    list->datalist().setFocus();
    timer.tick();
    EXPECT_FALSE(button("Username").isEnabled());
    EXPECT_FALSE(button("ProfilName").isEnabled());
    EXPECT_TRUE(find.bt_find().isEnabled());
    EXPECT_TRUE(find.Combo1().isEnabled());
}

}  // namespace
}  // namespace plat::fwtest
