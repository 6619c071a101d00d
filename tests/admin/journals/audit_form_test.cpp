// The audit report's dialog: what its settings page hands to the report
// program.

#include <gtest/gtest.h>

#include <memory>

#include "admin/journals/audit_form.h"
#include "framework/support/test_installation.h"
#include "platform/os/clock.h"
#include "reporting/registry/variant_form.h"
#include "reporting/selection/selection_frame.h"

namespace plat::admin::journals::testing {
namespace {

// Registers the forms by name, since openForm() finds them that way.
class AuditFormTest : public fwtest::FrameworkTest {
protected:
    AuditFormTest() {
        forms().add("log_inf", [] { return std::make_unique<log_inf>(); });
        forms().add("rpts_new", [] { return std::make_unique<reporting::rpts_new>(); });
    }
    // Forms are closed here, while the fixture's base and its installation still exist.
    ~AuditFormTest() override { installation().closeForms(); }
};

TEST_F(AuditFormTest, ThePageStartsOnTodayAndHandsOverTrimmedLowerCaseWords) {
    auto* dialog = openForm<log_inf>("log_inf");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Отчет по  журналу событий");
    EXPECT_EQ(dialog->report1(), "loginf.xls");
    EXPECT_NE(dialog->Sprlist().page("evn"), nullptr);
    EXPECT_NE(dialog->Sprlist().page("usr"), nullptr);

    // Read before anything is typed, so these are the page's defaults: the event period is today
    // on both sides, the other period is open and both conditions are off.
    AuditParams start = dialog->readPage();
    EXPECT_EQ(start.start_sdate, os::clock().today());
    EXPECT_EQ(start.end_sdate, os::clock().today());
    EXPECT_TRUE(start.start_odate.isEmpty());
    EXPECT_TRUE(start.end_odate.isEmpty());
    EXPECT_FALSE(start.or1);
    EXPECT_FALSE(start.or2);

    // The second box stays empty and must come back as an empty word, without the third moving
    // into its place.
    dialog->exp(1).setText("  ПЛАТЕЖНОЕ Поручение ");
    dialog->exp(3).setText("Ромашка");
    // The first condition box sets or1 alone; or2 must stay false.
    dialog->cond(1).setCurrentIndex(1);  // "ИЛИ"
    const AuditParams p = dialog->readPage();
    EXPECT_EQ(p.cexp1, "платежное поручение");
    EXPECT_EQ(p.cexp2, "");
    EXPECT_EQ(p.cexp3, "ромашка");
    EXPECT_TRUE(p.or1);
    EXPECT_FALSE(p.or2);
}

}  // namespace
}  // namespace plat::admin::journals::testing
