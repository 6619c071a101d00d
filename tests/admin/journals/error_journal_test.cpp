// The error journal over errors that the program's error handler logged,
// and the one text viewer that shows their long texts.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "admin/journals/error_journal.h"
#include "admin/journals/text_viewer.h"
#include "core/errors/error_handler.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals::testing {
namespace {

using values::Value;

// The function must stay out of line and keep its name: the first test looks for
// "postOrderToTheBank" in the logged stack, and inlining could remove its frame.
[[gnu::noinline]] void postOrderToTheBank(const std::string& why) {
    throw std::runtime_error(why);
}

// The log is filled in the constructor, so each test starts with the same two error records and
// the two forms registered.
class ErrorJournalTest : public fwtest::FrameworkTest {
protected:
    ErrorJournalTest() {
        forms().add("egurnal", [] { return std::make_unique<egurnal>(); });
        forms().add(kTextViewer, [] { return std::make_unique<edittxt>(); });
        // Two unexpected errors, as a command of the program meets them.
        core::runCommand("post", [] { postOrderToTheBank("Банк не отвечает"); });
        // The order of the two commands matters: this error becomes record 2, which the tests take
        // for the newest. The exception does not leave runCommand, so the constructor goes on
        // after each throw.
        core::runCommand("post", [] { postOrderToTheBank("Сбой связи с банком"); });
    }
    ~ErrorJournalTest() override { installation().closeForms(); }

    // Reads one field of one record through a session of its own, shared and read-only, so the
    // journal's position in its table stays where it is. The tests compare this text with what the
    // viewer shows.
    std::string logged(uint32_t recno, const char* field) {
        tables::DataSession own;
        tables::Table& log = own.open(installation().program() + "/errinfo.dbf",
                                      {.readOnly = true, .exclusive = false});
        log.go(recno);
        return log.value(field).text();
    }
    // Gives null when no form of that name is open, which is also how the second test sees that
    // the viewer has gone.
    edittxt* viewer() { return dynamic_cast<edittxt*>(forms().GetFormByName(kTextViewer)); }
};

TEST_F(ErrorJournalTest, OpensOnTheNewestErrorAndShowsItsStack) {
    egurnal* journal = openForm<egurnal>("egurnal");
    ASSERT_NE(journal, nullptr);
    tables::Table& log = journal->mainTable();
    ASSERT_EQ(log.recordCount(), 2u);
    EXPECT_EQ(log.recno(), 2u) << "the newest error";
    EXPECT_EQ(values::trimBlanks(log.value("mess1").text()).find("Сбой связи с банком") !=
                  std::string::npos,
              true);

    framework::qfgrid& grid = journal->datalist();
    // The row is a place in the grid's window, not a record number, so it is checked against 0
    // before any cell is read by it.
    const int row = grid.rows().currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid.rows().cell(row, grid.columnIndex("operator")).text(), "0:")
        << "an error before any login: the id 0 and a colon";
    // The cell joins several parts, so only the separator and the start of the message are looked
    // for.
    EXPECT_NE(grid.rows().cell(row, grid.columnIndex("error")).text().find(" : Сбой связи"),
              std::string::npos);

    // The number picks the long text: 0 is the stack and 3 the status, as the caption prefixes
    // checked below show.
    journal->showText(0);
    edittxt* shown = viewer();
    ASSERT_NE(shown, nullptr);
    const std::string stack = shown->txt_edit().toPlainText().toStdString();
    EXPECT_NE(stack.find("postOrderToTheBank"), std::string::npos) << stack;
    EXPECT_EQ(shown->windowTitle().toStdString(), journal->textCaption(0));
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(shown->windowTitle().toStdString().rfind("Стек : ", 0), 0u);
    EXPECT_NE(shown->windowTitle().toStdString().find(" ,"), std::string::npos);

    // A second "..." replaces the text and caption of the one viewer.
    journal->showText(3);
    // The same pointer means that the open window was reused and no second one was made.
    EXPECT_EQ(viewer(), shown);
    EXPECT_EQ(shown->windowTitle().toStdString().rfind("Статус : ", 0), 0u);
    // The status is compared in full with the field of record 2, the row on which the journal
    // opened.
    EXPECT_EQ(shown->txt_edit().toPlainText().toStdString(), logged(2, "d_status"));
}

TEST_F(ErrorJournalTest, EditingTheViewedTextLeavesTheLogAsItWas) {
    egurnal* journal = openForm<egurnal>("egurnal");
    ASSERT_NE(journal, nullptr);
    // The stack is read before the viewer opens, to have the stored text to compare with after the
    // edit.
    const std::string before = logged(2, "d_stackinf");
    journal->showText(0);
    edittxt* shown = viewer();
    ASSERT_NE(shown, nullptr);
    shown->txt_edit().setPlainText("переписано");
    shown->close();
    // Closing needs the pending events to run before the form is gone; without this step viewer()
    // could still find it.
    fwtest::settle();
    EXPECT_EQ(logged(2, "d_stackinf"), before);
    EXPECT_EQ(viewer(), nullptr);
}

}  // namespace
}  // namespace plat::admin::journals::testing
