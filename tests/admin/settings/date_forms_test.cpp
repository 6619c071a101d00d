// The period boundary (sd_set and its constant 179) and the working date
// (td_set), from the keyboard over a fresh installation.

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolBar>

#include "admin/settings/boundary_form.h"
#include "admin/settings/period_boundary.h"
#include "admin/settings/working_date_form.h"
#include "core/services/constants.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using fwtest::press;
using fwtest::settle;
using fwtest::type;
using values::Date;
using values::Value;

// Takes the result without checking it, so it is meant for dates that exist.
Date ymd(int year, int month, int day) {
    return *Date::fromYmd(year, month, day);
}

// Fixture for two values that may differ: the boundary in force in this copy, kept on the screen
// as stop_data, and the one stored as a constant for everyone. Tests check both after each step.
class DateForms : public fwtest::ListData {
protected:
    DateForms() {
        forms().add("sd_set", [] { return std::make_unique<sd_set>(); });
        forms().add("td_set", [] { return std::make_unique<td_set>(); });
    }
    /// Constant 179 as the profile keeps it, read afresh; nullopt: none.
    std::optional<Value> stored() {
        tables::Table& konst = open("konst");
        konst.setOrder("id");
        // The row is sought first, so a missing constant gives nullopt and cannot be mistaken for
        // an empty value.
        if (!konst.seek(Value(kBoundaryConstant))) return std::nullopt;
        return core::GetKonst(session(), kBoundaryConstant);
    }
    // Deletes until no row is found, which leaves a profile without the constant even if it had
    // duplicates.
    void dropBoundary() {
        tables::Table& konst = open("konst");
        konst.setOrder("id");
        while (konst.seek(Value(kBoundaryConstant))) konst.markDeleted();
    }
    /// Opens sd_set, types the date, ticks "Локально" when asked, Ctrl+Enter.
    void setBoundary(const QString& typed, bool locally = false) {
        auto* form = openForm<sd_set>("sd_set");
        ASSERT_NE(form, nullptr);
        // Turns null when the form is destroyed, so the check at the end can tell a closed dialog
        // without touching a dangling pointer.
        QPointer<sd_set> guard = form;
        type(*form, "data", typed);
        if (locally) press(*form, "setlock", Qt::Key_Space);
        press(*form, "data", Qt::Key_Return, Qt::ControlModifier);
        settle();
        EXPECT_FALSE(guard) << "Ctrl+Enter closes the dialog";
    }
    Date boundary() { return app().screen().date("stop_data"); }
};

TEST_F(DateForms, TheBoundaryIsStoredForEveryWorkstationOrForThisCopyOnly) {
    // With no row left, the save has to create the constant and not just replace its value.
    dropBoundary();  // a profile that never had one: the constant is made
    setBoundary("31.05.26");
    EXPECT_EQ(boundary(), ymd(2026, 5, 31));
    EXPECT_EQ(stored(), Value(ymd(2026, 5, 31)));
    EXPECT_TRUE(ui().alerts.empty());

    setBoundary("30.06.26", /*locally=*/true);
    EXPECT_EQ(boundary(), ymd(2026, 6, 30));
    // The boundary here is now 30 June while the stored one is still 31 May; the reload below
    // settles the difference in favour of the stored one.
    EXPECT_EQ(stored(), Value(ymd(2026, 5, 31))) << "a local boundary is not stored";
    // The next reload of the constants (a change of profile) brings back the stored one.
    app().read_konst();
    EXPECT_EQ(boundary(), ymd(2026, 5, 31));
}

TEST_F(DateForms, TheDialogStartsAtTheBoundaryAndEscChangesNothing) {
    // Written to the screen only, so the dialog's opening text shows that it starts from the
    // boundary in force and not from the constant.
    app().store_var("stop_data", Value(ymd(2026, 1, 31)));
    auto* form = openForm<sd_set>("sd_set");
    ASSERT_NE(form, nullptr);
    QPointer<sd_set> guard = form;
    auto* box = static_cast<QLineEdit*>(fwtest::named(*form, "data"));
    EXPECT_EQ(box->text().toStdString(), "31.01.26");
    // A date is typed before Esc, so there is a change to be dropped.
    type(*form, "data", "01.03.26");
    press(*form, "data", Qt::Key_Escape);
    form->runTimerCommand();
    settle();
    EXPECT_FALSE(guard);
    EXPECT_EQ(boundary(), ymd(2026, 1, 31));
}

// Each case prepares a constant that refuses the date in its own way. The boundary must still hold
// in this copy, the constant stay as it was, and one message give both the reason and the local
// effect.
TEST_F(DateForms, ABoundaryThatCannotBeStoredIsToldAndHoldsHere) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a constant 179 of text",
         [this] {
             dropBoundary();
             add("konst", {{"id", kBoundaryConstant}, {"vtype", "C"}, {"cvalue", "31.12.25"}});
         },
         "хранит не дату"},
        {"a constant locked elsewhere",
         [this] {
             // Cleared first, since the text row of the case before would otherwise still be found
             // under the same id.
             dropBoundary();
             add("konst",
                 {{"id", kBoundaryConstant}, {"vtype", "D"}, {"dvalue", ymd(2025, 12, 31)}});
             tables::Table& konst = open("konst");
             ASSERT_TRUE(konst.seek(Value(kBoundaryConstant), "id"));
             // The lock is held through the test's own table while the dialog tries to write,
             // which stands for another workstation.
             ASSERT_TRUE(konst.lockRecord());
         },
         "заблокирована"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after the case is arranged, so it is the value the failed save must leave alone.
        const std::optional<Value> before = stored();
        ui().alerts.clear();
        setBoundary("15.04.26");
        EXPECT_EQ(boundary(), ymd(2026, 4, 15));
        EXPECT_EQ(stored(), before);
        ASSERT_EQ(ui().alerts.size(), 1u);
        // Only the part of the message that names the reason is looked for, and the whole text is
        // printed when it is absent.
        EXPECT_NE(ui().alerts[0].find(c.says), std::string::npos) << ui().alerts[0];
        EXPECT_NE(ui().alerts[0].find("только на этом компьютере"), std::string::npos);
        // Frees the record locked by the case; where nothing was locked this changes nothing.
        open("konst").unlockAll();
    }
}

TEST_F(DateForms, TheWorkingDateIsSetAndShownOnTheEditToolbar) {
    // The bar and its labels must exist before the date is saved, as the labels are filled at that
    // moment. They are given the object names by which they are to be found.
    QToolBar bar;  // the editing toolbar, as the program names its parts
    bar.setObjectName("tbedit");
    auto* date = new QLabel(&bar);
    date->setObjectName("work_date");
    auto* week = new QLabel(&bar);
    week->setObjectName("work_week");

    auto* form = openForm<td_set>("td_set");
    ASSERT_NE(form, nullptr);
    QPointer<td_set> guard = form;
    type(*form, "Data_set", "21.06.26");  // a Sunday
    press(*form, "Data_set", Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(guard);
    // The same save reaches three places: the screen property and the two labels.
    EXPECT_EQ(app().screen().date("Work_data"), ymd(2026, 6, 21));
    EXPECT_EQ(date->text().toStdString(), "21.06.26");
    EXPECT_EQ(week->text().toStdString(), "Воскресение");
}

// Needs no installation: today is passed in as the second argument, so the result does not depend
// on the day the test runs.
TEST(WorkingDateLabels, AnEmptyDateShowsToday) {
    const Date monday = ymd(2026, 6, 15);
    EXPECT_EQ(workingDateLabels(Date(), monday).date, "15.06.26");
    EXPECT_EQ(workingDateLabels(Date(), monday).weekday, "Понедельник");
    // A date that is set wins over today: 20 June gives Saturday although the second argument is a
    // Monday.
    EXPECT_EQ(workingDateLabels(ymd(2026, 6, 20), monday).weekday, "Суббота");
}

}  // namespace
}  // namespace plat::admin
