// The profile choice: which profiles a user may choose, and what a choice
// changes in the session.

#include "admin/profiles/profile_choice_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "core/app/application.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/lists/list_forms.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::fwtest {
namespace {

using values::Value;

// Fixture with two extra profiles and a user whose rights come from a group. Rows of usern play
// three parts: the group "bux", the user "ivan" pointing to it by group_id, and a row that repeats
// the group's id 10 with a profile name in profil.
class ProfileChoice : public ListData {
protected:
    ProfileChoice() {
        forms().add("selprof", [] { return std::make_unique<admin::selprof>(); });
        forms().add("party_list", [] { return std::make_unique<party_list>(); });
        // "sec" is a prefix of "second" and is added after it. The first exposes a comparison by
        // prefix, the second a search that follows the place in the table instead of the name.
        for (const char* name : {"second", "sec"}) {
            std::filesystem::create_directories(installation().program() + "/" + name);
            add("setuplst", {{"setupname", name}, {"pathstr", std::string("$") + name + "/;$"}});
        }
        // A group bound to two profiles, its user, and the group's own rights
        // for the profile "second".
        add("usern", {{"id", 10},
                      {"name", "bux"},
                      {"isgroup", true},
                      {"profile", "\"main\"\r\n\"second\""},
                      {"user_right", ",0,300"}});
        add("usern", {{"id", 2}, {"name", "ivan"}, {"group_id", "10"}, {"user_right", ",0,"}});
        // Same id as the group, but rights 400 instead of 300, so a test can tell from cright
        // which row was used.
        add("usern", {{"id", 10}, {"name", ""}, {"profil", "second"}, {"user_right", ",0,400"}});
    }
    // Sets the session fields directly, as they stand for ivan in the profile "main": the group's
    // rights with a closing comma.
    void logInAsIvan() {
        app().user_id = 2;
        app().user_name = "ivan";
        app().usergroup_id = 10;
        app().cright = ",0,300,";
    }
    admin::selprof& form() {
        auto* form = openForm<admin::selprof>("selprof");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    std::vector<std::string> listed(admin::selprof& form) {
        framework::GridRows& rows = form.Qfgrid1().rows();
        // The window is read from the first row, so the grid is taken to the top before the names
        // are collected.
        rows.goTop();
        std::vector<std::string> names;
        for (int row = 0; row < rows.windowRows(); ++row)
            names.push_back(values::trimBlanks(rows.cell(row, 0).text()));
        return names;
    }
    // Moves the table, brings the grid to that record and saves without the keyboard. An accepted
    // choice closes the form while events are processed, so the reference may be used afterwards
    // only when the choice was refused.
    void choose(admin::selprof& form, const std::string& name) {
        tables::Table& list = form.Qfgrid1().table();
        // The names are trimmed and compared with ==, so looking for "sec" does not stop at
        // "second".
        ASSERT_TRUE(list.locate("ALLTRIM(setupname)==\"" + name + "\""));
        form.Qfgrid1().showCurrent();
        form.save();
        QApplication::processEvents();
    }
    void change(uint32_t recno, std::vector<tables::Assignment> values) {
        tables::Table& usern = open("usern");
        ASSERT_TRUE(usern.go(recno));
        usern.replace(values);
    }

    using Names = std::vector<std::string>;
};

TEST_F(ProfileChoice, QuickFindGoesToTheFirstProfileByNameNotByPlace) {
    admin::selprof& choice = form();
    auto current = [&choice] {
        return values::trimmedText(choice.Qfgrid1().table().value("setupname"));
    };
    for (const auto& [typed, expected] :
         std::vector<std::pair<QChar, std::string>>{{u's', "sec"}, {u'm', "main"}}) {
        // Must be queued before openQuickFind: the find window is modal and runs its own event
        // loop, so the call would not return until something accepts it.
        QTimer::singleShot(0, [] {  // the find window takes what was typed
            if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                find->accept();
        });
        choice.Qfgrid1().openQuickFind(typed, false);
        // For "s" the first match by place would be "second"; by name it is "sec".
        EXPECT_EQ(current(), expected) << "typed " << typed.toLatin1();
    }
}

TEST_F(ProfileChoice, AGroupWithoutAListSeesEveryProfile) {
    // Nobody is logged in with a group here, and the profiles come in table order.
    EXPECT_EQ(listed(form()), (Names{"main", "second", "sec"}));
}

TEST_F(ProfileChoice, AnAllowedListShowsItsProfilesOnlyNotTheirPrefixes) {
    logInAsIvan();
    admin::selprof& list = form();
    EXPECT_EQ(listed(list), (Names{"main", "second"}));
    // The quotes mark where a name ends, so the list needs no line break between names. Trailing
    // blanks, as a fixed-width field gives them, do not count.
    EXPECT_TRUE(admin::profileAllowed("\"main\"\"second\"", "second  "));
    EXPECT_FALSE(admin::profileAllowed("\"main\"\"second\"", "sec"));
}

TEST_F(ProfileChoice, APerProfileRowReplacesTheGroupsRightsAndLeavingItRestoresThem) {
    logInAsIvan();
    choose(form(), "second");
    EXPECT_EQ(app().profilname(), "second");
    EXPECT_NE(app().session().searchPath().find("second"), std::string::npos);
    // 300 is gone, so the row's rights replace the group's instead of being added to them.
    EXPECT_EQ(app().cright, ",0,400,");
    // An accepted choice closes the form, which is why the way back to "main" opens it again.
    EXPECT_EQ(forms().GetFormByName("selprof"), nullptr);
    choose(form(), "main");
    EXPECT_EQ(app().profilname(), "main");
    EXPECT_EQ(app().cright, ",0,300,");
}

TEST_F(ProfileChoice, WithAListOpenNothingChanges) {
    ASSERT_NE(openForm<party_list>("party_list"), nullptr);
    admin::selprof& list = form();
    choose(list, "second");
    EXPECT_EQ(ui().alerts, (std::vector<std::string>{"Необходимо закрыть все окна !!!"}));
    EXPECT_EQ(app().profilname(), "main");
    // A refused choice leaves the form open for another try.
    EXPECT_NE(forms().GetFormByName("selprof"), nullptr);
}

TEST_F(ProfileChoice, AVanishedGroupOrASwitchedOffUserIsRefusedAndNothingChanges) {
    logInAsIvan();
    const std::string path = app().session().searchPath();
    {
        admin::selprof& list = form();  // the allowed list is read now
        tables::Table& usern = open("usern");
        ASSERT_TRUE(usern.locate("ALLTRIM(name)==\"bux\""));
        // Deleted only after the form has read its list, so "second" is still offered and the
        // missing group is met by the save.
        usern.markDeleted();
        choose(list, "second");
        EXPECT_EQ(ui().alerts.back(), "Осутствует группа ,присвоенная пользователю !!!");
        EXPECT_NE(forms().GetFormByName("selprof"), nullptr);
        // The table still stands on the group's record. It is restored here so that the second
        // half is refused for the switched-off user alone.
        usern.recall();
        // The refusal left the form open; it is closed so that the next one is opened afresh.
        list.close();
        QApplication::processEvents();
    }
    tables::Table& usern = open("usern");
    ASSERT_TRUE(usern.locate("ALLTRIM(name)==\"ivan\""));
    usern.replace("us_off", Value(true));
    choose(form(), "second");
    EXPECT_EQ(ui().alerts.back(), "Пользователь отключен ...");
    EXPECT_EQ(app().profilname(), "main");
    // Path, rights and group are checked besides the name, since a refusal halfway could leave
    // some of them changed.
    EXPECT_EQ(app().session().searchPath(), path);
    EXPECT_EQ(app().cright, ",0,300,");
    EXPECT_EQ(app().usergroup_id, 10);
}

}  // namespace
}  // namespace plat::fwtest
