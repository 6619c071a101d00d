// The events of a report bound to its form, handled without an office:
// which double clicks reach the form's action, what the action is given, and
// what a closing workbook frees.

#include "reporting/workbook/er_to_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../support/qt_app.h"
#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "report_support.h"

namespace plat::reporting::workbook::testing {
namespace {

using tables::dbf::FieldType;
using values::Decimal;
using values::Value;

using plat::test::qtApp;

class Host final : public core::FormHost {
public:
    // Released, not destroyed: the fixture keeps the pointer from ShowForm and deletes the form in
    // its destructor.
    void place(std::unique_ptr<core::OpenableForm> form) override { form.release(); }
    core::OpenableForm* activeForm() const override { return nullptr; }
};

class JournalForm final : public core::OpenableForm, public ReportForm {
public:
    std::string formName() const override { return "plat_gur"; }
    bool open(const core::OpenArguments&) override { return true; }
    Value callMethod(std::string_view, const std::vector<Value>&) override { return false; }
    std::string reportFormName() const override { return windowName(); }
    // Fills the map and leaves current alone, so a report found in oereport() was put there by the
    // binding itself, as ReportToForm does.
    void ers_add(std::shared_ptr<e_report> report, const std::string& name) override {
        reports[name] = std::move(report);
    }
    std::shared_ptr<e_report>& oereport() override { return current; }

    std::map<std::string, std::shared_ptr<e_report>> reports;
    std::shared_ptr<e_report> current;
};

struct Click {
    std::string form;
    int column = 0;
    int record = 0;
    // Keeps just whether a cell was passed, which is all these tests ask about.
    bool cell = false;
};

class ErToFormTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so folder_ is ready for app_, host_ for
    // forms_, and both app_ and forms_ for place_. The body runs after ui_ exists too, so messages
    // from e_report::Init are already recorded.
    ErToFormTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("plat-er-to-form-" + std::to_string(::getpid()))),
          app_({.cappname = "plat_por",
                .programFolder = folder_.string(),
                .workingFolder = folder_.string()}),
          forms_(host_),
          place_({.app = &app_, .forms = &forms_}) {
        qtApp();
        forms_.add("plat_gur", [] { return std::make_unique<JournalForm>(); });
        form_ = dynamic_cast<JournalForm*>(forms_.ShowForm("plat_gur", true));
        // Three records with ids 11, 12 and 13: record 2 must give id 12, and 4 is the first
        // number past the end.
        source_ = &cursor(session_, "tmp_plat", {{"ID", FieldType::Numeric, 5}},
                          {{Value(Decimal(11))}, {Value(Decimal(12))}, {Value(Decimal(13))}});
        ReportRequest r;
        r.cfile = "журнал";
        r.source = source_;
        report_ = e_report::Init(r);
    }
    // The body of a destructor runs before the members go, so the form lets go of its reports
    // while the session and its table still exist.
    ~ErToFormTest() override {
        if (form_) delete form_;
    }
    DoubleClickAction recording() {
        return [this](const std::string& form, int column, int record,
                      std::optional<ClickedCell> cell) {
            clicks_.push_back({form, column, record, cell.has_value()});
        };
    }
    // Hands the handler a ready event with the record number already in it, so no workbook is
    // needed. The sheet position stays the same and just the column and the record vary.
    bool doubleClick(int record, int column = 2) {
        return onexeven({ExcelEventId::DoubleClick, report_.get(), 1, 7, column, record});
    }

    std::filesystem::path folder_;
    core::aplication app_;
    Host host_;
    core::FormRegistry forms_;
    core::WorkplaceGuard place_;
    JournalForm* form_ = nullptr;
    tables::DataSession session_;
    tables::Table* source_ = nullptr;
    std::shared_ptr<e_report> report_;
    std::vector<Click> clicks_;
    Recorded ui_;
};

TEST_F(ErToFormTest, ADoubleClickOnARecordMakesItCurrentAndRunsTheAction) {
    ASSERT_NE(form_, nullptr);
    ASSERT_NE(report_, nullptr);
    ErToForm(report_, "plat_gur", *form_, recording());
    EXPECT_EQ(form_->reports.at("plat_gur"), report_);
    EXPECT_EQ(report_->Parent_name, "plat_gur");
    EXPECT_EQ(report_->Report_Id, "plat_gur");
    // NoShowScreen is an optional, so this checks that a binding without the flag leaves it unset,
    // not that it holds false.
    EXPECT_FALSE(report_->NoShowScreen);

    EXPECT_TRUE(doubleClick(2, 3));
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0].form, "plat_gur");
    EXPECT_EQ(clicks_[0].column, 3);
    EXPECT_EQ(clicks_[0].record, 2);
    EXPECT_FALSE(clicks_[0].cell) << "the cell only when asked";
    EXPECT_EQ(source_->recno(), 2u);
    EXPECT_EQ(source_->value("id"), Value(Decimal(12)));
}

TEST_F(ErToFormTest, RowsThatStandForNoRecordAndAWaitingMessageDoNothing) {
    ErToForm(report_, "plat_gur", *form_, recording());
    // -1 is what a band row gives, 0 a header row, and 4 lies past the three records. claims()
    // must agree with the handler on each, since it tells beforehand whether a double click will
    // be taken.
    for (int record : {-1, 0, 4}) {
        EXPECT_FALSE(doubleClick(record)) << record;
        EXPECT_FALSE(report_->onevent.claims(record, 3)) << record;
    }
    EXPECT_TRUE(report_->onevent.claims(3, 3));
    // Record 1 is valid, so the variable alone causes the refusal. It is set back before the
    // source is closed, so that the next refusal has one possible cause as well.
    app_.store_var("is_alert", true);
    EXPECT_FALSE(doubleClick(1)) << "a message box is up";
    app_.store_var("is_alert", false);
    session_.close(*source_);
    EXPECT_FALSE(doubleClick(1)) << "the source was closed";
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(ErToFormTest, ClosingTheWorkbookEndsTheLinkAndFreesTheFormsReport) {
    // The flags ask for NoShowScreen but not for the column. The click in column 5 on record 3 is
    // therefore still handled and returns true, while the action gets 0 for both numbers.
    ReportToForm(report_, *form_, recording(), true, false);
    EXPECT_EQ(form_->oereport(), report_);
    EXPECT_TRUE(report_->NoShowScreen.value_or(false));
    EXPECT_TRUE(doubleClick(3, 5));
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0].column, 0) << "the older binding gives the column only when asked";
    EXPECT_EQ(clicks_[0].record, 0);

    EXPECT_FALSE(onexeven({ExcelEventId::RightClick, report_.get(), 1, 7, 1, 3}));
    EXPECT_FALSE(onexeven({ExcelEventId::BeforePrint, report_.get()}));
    // After the reset the form holds the last reference, so the close event goes in through a raw
    // pointer. The handler clears that reference while it works on the report, and raw must not be
    // used after the call.
    std::weak_ptr<e_report> weak = report_;
    e_report* raw = report_.get();
    report_.reset();
    EXPECT_FALSE(onexeven({ExcelEventId::BeforeClose, raw}));
    EXPECT_EQ(form_->oereport(), nullptr);
    EXPECT_TRUE(weak.expired()) << "the form held the last reference";
}

TEST_F(ErToFormTest, TheMainWindowComesForwardUnlessTheActionOrTheBindingSaysNo) {
    core::MainWindow window;
    // Stands in front of the fixture's own guard within this test and adds the main window, which
    // the other tests do without.
    core::WorkplaceGuard withWindow({.app = &app_, .forms = &forms_, .window = &window});
    struct Case {
        const char* what;
        bool refuse;  // the action sets lnoshowscreen, as a list that shows nothing
        bool noShowScreen;
        bool forward;
    };
    for (const Case& c :
         {Case{"a journal", false, false, true}, Case{"the action refused", true, false, false},
          Case{"bound with NoShowScreen", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // One window and one report serve all three cases. Hiding the window and clearing
        // NoShowScreen keep the outcome of one case from deciding the next.
        window.hide();
        report_->NoShowScreen.reset();
        ErToForm(
            report_, "plat_gur", *form_,
            [this, refuse = c.refuse](const std::string&, int, int, std::optional<ClickedCell>) {
                if (refuse) app_.store_var("lnoshowscreen", true);
            },
            c.noShowScreen);
        EXPECT_TRUE(doubleClick(1));
        EXPECT_EQ(window.isVisible(), c.forward);
        EXPECT_EQ(window.isVisible() && window.isMaximized(), c.forward);
    }
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
