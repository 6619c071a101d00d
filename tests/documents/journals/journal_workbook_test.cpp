// The delivered Excel templates of the three journals, filled by the
// workbook engine from the result table of a run against the real office,
// saved and read back by xlrd: the heading row where the auto-filter
// stands, every document in the journal's order, the rows of the longest
// name high enough to show it, and for payment orders each payer's total
// and the grand total as dbfread computes them; each data row leads back to
// its own record.  PLAT_KEEP_XLS names a folder that
// gets the workbooks for a look.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "documents/journals/journal_query.h"
#include "documents/journals/journal_workbook.h"
#include "journal_folder.h"
#include "reporting/workbook/e_report.h"
#include "support/office_books.h"

namespace plat::documents::journals::test {
namespace {

namespace office = plat::testing_office;

void coreApp() {
    static int argc = 1;
    static char name[] = "journal_workbook_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

std::vector<std::vector<std::string>> expectedLines(const std::string& out) {
    std::vector<std::vector<std::string>> lines;
    std::stringstream in(out.substr(0, out.find("---\n")));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string f; std::getline(parts, f, '|');) fields.push_back(f);
        lines.push_back(fields);
    }
    return lines;
}

class JournalWorkbookTest : public JournalFolder {};

TEST_F(JournalWorkbookTest, EachJournalFillsItsTemplateWithTheRowsAndTotals) {
    coreApp();
    const Date start = day(2026, 1, 1), end = day(2026, 6, 30);
    for (JournalId journal : {JournalId::Orders, JournalId::Powers, JournalId::Contracts}) {
        const JournalKind& kind = journalKind(journal);
        SCOPED_TRACE(kind.formName);
        tables::Table& result =
            runJournalQuery(session_, {.journal = journal, .start = start, .end = end});
        const std::string stem = journal == JournalId::Orders   ? "pp_gurn"
                                 : journal == JournalId::Powers ? "dov_gurn"
                                                                : "dog_gurn";
        auto report = journalWorkbook(
            {.journal = journal,
             .result = &result,
             .templatePath = std::string(PLAT_BINARY_DIR) + "/workbooks/" + stem + ".xls",
             .published = {{"start_date", Value(start)},
                           {"end_date", Value(end)},
                           {"cinfo", Value("Партнер 12, Фирма 1")}}});
        ASSERT_TRUE(report);
        ASSERT_TRUE(buildJournalWorkbook(*report));
        const std::string saved = office::scratchFolder("journal") + "/" + stem + ".xls";
        report->workbook()->saveAs(saved, sheets::FileFormat::Xls);
        if (const char* keep = std::getenv("PLAT_KEEP_XLS"))
            fs::copy_file(saved, std::string(keep) + "/" + stem + ".xls",
                          fs::copy_options::overwrite_existing);
        const QJsonObject sheet = office::sheetOf(office::readXls(saved));

        EXPECT_EQ(QString::fromStdString(office::textOf(sheet, 1, 1)),
                  QString::fromStdString(kind.caption).toUpper());
        EXPECT_EQ(office::textOf(sheet, 2, 1),
                  "за период с " + start.toString() + " по " + end.toString());
        EXPECT_EQ(office::textOf(sheet, 3, 1), "Отбор: Партнер 12, Фирма 1");
        EXPECT_EQ(office::textOf(sheet, 5, 2).rfind("Номер", 0), 0u) << "the heading row";

        // The rows under the column numbers: a document's number in column 2
        // on each data row, in order; its record leads back to its key.
        const auto lines = expectedLines(
            python({folder_, kind.formName, start.toDbf(), end.toDbf(), "-", "-", "-"}));
        std::vector<std::string> numbers, totals;
        std::string grand;
        for (const auto& l : lines) {
            if (l[0] == "row") numbers.push_back(l[2]);
            if (l[0] == "total" && l.size() > 3) totals.push_back(l[3]);
            if (l[0] == "grand" && l.size() > 2) grand = l[2];
        }
        std::vector<std::string> shownNumbers, shownTotals;
        int longRows = 0;
        std::string shownGrand;
        const int rows = sheet["rows"].toInt();
        for (int r = 7; r <= rows; ++r) {
            const int record = report->rowtorecord(r);
            const QJsonObject number = office::cellOf(sheet, r, 2);
            if (record > 0 && record <= static_cast<int>(result.recordCount())) {
                for (int c = 4; c <= 5; ++c)
                    if (office::textOf(sheet, r, c).find("ЯЯЯЯ") != std::string::npos) {
                        ++longRows;
                        EXPECT_GE(sheet["heights"].toObject()[QString::number(r)].toDouble(), 40)
                            << "the longest name is shown whole, row " << r;
                    }
                ASSERT_EQ(number["type"].toString(), "number") << "row " << r;
                shownNumbers.push_back(std::to_string(std::lround(number["value"].toDouble())));
                result.go(static_cast<uint32_t>(record));
                EXPECT_EQ(std::to_string(result.value(kind.filterColumn).number().toInt64()),
                          shownNumbers.back())
                    << "row " << r << " leads to record " << record;
            } else if (journal == JournalId::Orders && record == -1) {
                char total[32];
                std::snprintf(total, sizeof total, "%.2f", office::numberOf(sheet, r, 8));
                if (office::textOf(sheet, r, 1).find("Всего") == 0)
                    shownGrand = total;
                else if (office::textOf(sheet, r, 1).find("Итого") == 0)
                    shownTotals.push_back(total);
            }
        }
        EXPECT_EQ(shownNumbers, numbers);
        if (journal == JournalId::Contracts) {
            EXPECT_GT(longRows, 0);
        }
        EXPECT_EQ(shownTotals, totals);
        EXPECT_EQ(shownGrand, grand);
        report.reset();
        office::closeAll();
        closeResultTable(session_, journal);
    }
}

}  // namespace
}  // namespace plat::documents::journals::test
