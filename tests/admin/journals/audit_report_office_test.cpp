// The audit report against the real office: a payment order added, changed
// and deleted through the framework's edit and list forms, reported from
// the dialog log_inf and read back from the saved workbook by xlrd; the
// protection of the sheets for a user refused right 683, read from the
// saved file's own records; an empty selection.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <string>
#include <vector>

#include "admin/journals/audit_form.h"
#include "admin/journals/audit_report.h"
#include "framework/editing/dataedit.h"
#include "framework/lists/datagrid.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/variant_form.h"
#include "support/office_books.h"

namespace plat::admin::journals::testing {
namespace {

namespace office = plat::testing_office;
using values::Value;

/// The framework's edit and list forms over the orders: what they log is
/// what every document form logs.
class order_edit final : public framework::dataedit {
public:
    order_edit()
        : dataedit({.name = "order_edit", .table = "plat_por", .caption = "платежное поручение"}) {}
};

// The list has one column, the order number, because the test only needs a current row for
// delete_() to work on.
class order_list final : public framework::datagrid {
public:
    order_list()
        : datagrid({.name = "order_list",
                    .caption = "Платежные поручения",
                    .table = "plat_por",
                    .columns = {{"nomd", "Номер", 60}}}) {}
};

// The fixture for the tests of the report: it registers the dialog, the report form and the two
// order forms, and holds the shared steps that log events and save the workbook.
class AuditReportTest : public fwtest::FrameworkTest {
protected:
    // Each form is registered as a factory under the name that openForm and CallMetod later look
    // up, so a form has to be added here before a test can open it. The workbooks are delivered
    // into the program folder, which is why the password check at the end of the file has that
    // folder in its search path.
    AuditReportTest() {
        office::deliverWorkbooks(installation().program());
        forms().add("log_inf", [] { return std::make_unique<log_inf>(); });
        forms().add("rpts_new", [] { return std::make_unique<reporting::rpts_new>(); });
        forms().add("order_edit", [] { return std::make_unique<order_edit>(); });
        forms().add("order_list", [] { return std::make_unique<order_list>(); });
    }
    // The office's workbooks are closed before the forms, so no workbook of one test is left for
    // the next; the empty-selection test relies on that when it expects no workbooks.
    ~AuditReportTest() override {
        office::closeAll();
        installation().closeForms();
    }

    // The two values passed are the mode and the key: mode 1 with key 0 adds an order, mode 3 with
    // an id changes that order. The form is made without being shown. The cast gives null when the
    // result is not an order_edit, so callers check it before touching record().
    order_edit* editor(int mode, const Value& key) {
        return dynamic_cast<order_edit*>(forms().CallMetod({.noShow = true,
                                                            .inMethod = "new",
                                                            .formName = "order_edit",
                                                            .values = {Value(mode), key}}));
    }
    // The step is in milliseconds: 60 * 1000 is one minute of the installation's own clock, so no
    // real time passes.
    void minuteLater() { installation().clock().advance(60 * 1000); }

    /// Adds an order, changes its sum and deletes it, a minute apart.
    void addChangeAndDelete() {
        // Three operations are logged in a fixed order, each building on the one before: the
        // change needs the id of the added order, and the deletion meets the changed sum. The
        // method has to return void, because the ASSERT macros leave it with a plain return.
        order_edit* added = editor(1, Value(0));
        ASSERT_NE(added, nullptr);
        added->record()["nomd"] = Value(7);
        added->record()["data"] = Value(*values::Date::fromYmd(2026, 6, 15));
        added->record()["plat"] = Value("ООО Ромашка");
        added->record()["pol"] = Value("АО Получатель");
        added->record()["summa"] = Value(*values::Decimal::parse("100.00"));
        ASSERT_TRUE(added->save(true));
        fwtest::settle();
        // The id is given to the record on saving, so it is read back through a separate session.
        // The table holds just this one order, so the row on which it opens is the right one. It
        // is opened shared, and closed again before the editor comes back to the order.
        tables::DataSession own;
        own.setSearchPath(installation().profile());
        const Value id = own.open("plat_por", {.exclusive = false}).value("id");
        own.closeAll();

        minuteLater();
        order_edit* changed = editor(3, id);
        ASSERT_NE(changed, nullptr);
        changed->record()["summa"] = Value(*values::Decimal::parse("250.00"));
        ASSERT_TRUE(changed->save(true));
        fwtest::settle();

        minuteLater();
        auto* list = openForm<order_list>("order_list");
        ASSERT_NE(list, nullptr);
        // The answer is queued before the call because delete_() asks its question while it runs.
        ui().answers.push_back(true);  // "delete?"
        ASSERT_TRUE(list->delete_());
        list->close();
        fwtest::settle();
        minuteLater();
    }

    /// Runs the report from its dialog; the workbook shown, saved as .xls.
    std::string runAndSave(log_inf& dialog, const std::string& name) {
        // The caller passes its own folder name, so the files of two tests do not overwrite each
        // other. The title is checked with EXPECT, since an ASSERT cannot be used in a method that
        // returns a value.
        dialog.do_report();
        fwtest::settle();
        const std::string path = office::scratchFolder(name) + "/audit.xls";
        const std::string title = office::saveShown(path);
        EXPECT_EQ(title, "Отчет по журналу событий");
        return path;
    }
};

TEST_F(AuditReportTest, AnOrderAddedChangedAndDeletedShowsItsImagesInOrder) {
    addChangeAndDelete();
    auto* dialog = openForm<log_inf>("log_inf");
    ASSERT_NE(dialog, nullptr);
    const std::string path = runAndSave(*dialog, "images");
    const QJsonObject sheet = office::sheetOf(office::readXls(path));

    // The data rows: the event's name, its image mark and the first slice
    // of its text stand side by side.
    int first = 0, column = 0;
    // The search looks for the caption of the new order instead of assuming a fixed cell, so a
    // change to the report's heading does not break the test. Positions are stored 1-based, as
    // textOf takes them, which leaves 0 to mean "not found": a hit at r = 4, c = 1 gives first = 5
    // and column = 2. The outer loop stops after the row with the hit.
    const QJsonArray rows = sheet["cells"].toArray();
    for (int r = 0; r < rows.size() && !first; ++r)
        for (int c = 0; c < rows[r].toArray().size(); ++c)
            if (rows[r].toArray()[c].toObject()["value"].toString() ==
                "Новое платежное поручение") {
                first = r + 1;
                column = c + 1;
            }
    ASSERT_GT(first, 0) << "the new order is in the workbook";
    struct Row {
        std::string event, mark, sum;
    };
    // Three operations give four rows, because a change is logged as two images: "/" carries the
    // order before it, with 100.00, and "\" the order after it, with 250.00. Adding and deleting
    // have one image each and no mark, and the deleted order shows the last sum.
    const std::vector<Row> want = {{"Новое платежное поручение", "", "сумма 100.00"},
                                   {"Изменение платежного поручения", "/", "сумма 100.00"},
                                   {"Изменение платежного поручения", "\\", "сумма 250.00"},
                                   {"Удаление платежного поручения", "", "сумма 250.00"}};
    for (size_t i = 0; i < want.size(); ++i) {
        const int r = first + static_cast<int>(i);
        EXPECT_EQ(office::textOf(sheet, r, column), want[i].event) << "row " << r;
        EXPECT_EQ(office::textOf(sheet, r, column + 1), want[i].mark) << "row " << r;
        std::string info;
        // The slices start two columns right of the event's name, after the mark. They are joined
        // before the search, so a phrase cut by the border between two slices is still found.
        for (int k = 0; k < kInfoSlices; ++k) info += office::textOf(sheet, r, column + 2 + k);
        EXPECT_NE(info.find("П/п N 7"), std::string::npos) << info;
        EXPECT_NE(info.find(want[i].sum), std::string::npos) << info;
    }
    EXPECT_EQ(sheet["rows"].toInt() >= first + 3, true);

    // Short texts: only the slices that hold text stay in sight.
    dialog->do_report();
    fwtest::settle();
    const reporting::workbook::e_report* live = dialog->liveReport(kAuditReportName);
    ASSERT_NE(live, nullptr);
    const auto& columns = live->definition().columns;
    // An unknown column name is reported as a failure of its own; the false returned alone would
    // read as "visible" and could let a misspelt name pass.
    auto hidden = [&](const std::string& name) {
        for (const auto& c : columns)
            if (c.name == name) return c.hidden;
        ADD_FAILURE() << "no column " << name;
        return false;
    };
    EXPECT_FALSE(hidden("inf1"));
    EXPECT_TRUE(hidden("inf10"));
    // The path still names the file saved by the first run; the second run above was not saved.
    EXPECT_EQ(office::protectionOf(path)[0].toObject()["protected"].toBool(), false)
        << "right 683 is not refused to this user";
}

TEST_F(AuditReportTest, SheetsStayProtectedInTheSavedWorkbookForAUserRefusedRight683) {
    addChangeAndDelete();
    // The right is refused only after the orders were made, so it plays no part in logging them.
    // Each number in the list stands between commas, the first and the last too.
    app().cright = ",0,683,";
    auto* dialog = openForm<log_inf>("log_inf");
    ASSERT_NE(dialog, nullptr);
    const std::string path = runAndSave(*dialog, "protected");
    const QJsonArray sheets = office::protectionOf(path);
    // An empty list would let the loop below pass without checking a single sheet.
    ASSERT_FALSE(sheets.isEmpty());
    for (const QJsonValue& s : sheets) {
        EXPECT_TRUE(s.toObject()["protected"].toBool());
        EXPECT_TRUE(s.toObject()["password"].toBool()) << "protected with the password";
    }
    // The password is the profile's setting, delivered with its value.
    tables::DataSession own;
    // The search path names two folders, parted by a semicolon, with the profile first.
    own.setSearchPath(installation().profile() + ";" + installation().program());
    EXPECT_EQ(auditSheetPassword(own), "Зарница");
}

TEST_F(AuditReportTest, NothingSelectedSaysSoAndShowsNoWorkbook) {
    addChangeAndDelete();
    auto* dialog = openForm<log_inf>("log_inf");
    ASSERT_NE(dialog, nullptr);
    // No logged event contains these words, so the selection is empty although the log itself is
    // not.
    dialog->exp(1).setText("такого слова нет");
    dialog->do_report();
    fwtest::settle();
    EXPECT_EQ(ui().alerts.back(), "пустая выборка !!!");
    EXPECT_TRUE(office::theOffice().workbooks().empty());
}

}  // namespace
}  // namespace plat::admin::journals::testing
