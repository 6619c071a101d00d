// ./bench journals: the journal query of one month out of 200,000 payment
// orders against the same query on a table that holds only that month; and
// a payment journal of 50,000 rows built into its workbook from the
// delivered template (groups by payer with totals, rows as high as their
// texts need, the auto-filter), the office warm, against writing the same
// values into a new workbook in one block.

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/dictionary/table_text.h"
#include "core/ui/interaction.h"
#include "documents/journals/journal_query.h"
#include "documents/journals/journal_workbook.h"
#include "harness.h"
#include "no_questions.h"
#include "platform/sheets/sheets.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/group_step.h"

namespace fs = std::filesystem;
using namespace plat;
using documents::journals::JournalId;
using values::Date;
using values::Value;

namespace {

constexpr int kOrders = 200000, kJournalRows = 50000, kPayers = 20;

// Opened in binary mode, so the definition arrives byte for byte; a file that does not open gives
// an empty string.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A folder holding plat_por with `count` orders dated by `dateOf(i)`.
void makeOrders(const fs::path& folder, int count, const std::function<Date(int)>& dateOf) {
    fs::create_directories(folder);
    const auto def =
        core::dictionary::parseTableText(readSource("data/tables/plat_por.txt"), "plat_por.txt");
    tables::DataSession session;
    session.setDefaultFolder(folder.string());
    tables::Table& t = session.create("plat_por", {.fields = def.fields, .tags = def.tags});
    // The fixed seed repeats the same draws on every run, so figures from different runs compare
    // the same orders.
    std::mt19937 random(7);
    // All the orders go in under one transaction, committed once after the loop.
    tables::Transaction transaction;
    for (int i = 1; i <= count; ++i) {
        // The name in plat is made from this same number, so fr_id and plat agree and the journal
        // gets at most 20 payer groups.
        const int payer = 1 + static_cast<int>(random() % kPayers);
        const tables::Assignment row[] = {
            {"id", Value(i)},
            {"nomd", Value(i)},
            {"data", Value(dateOf(i))},
            {"fr_id", Value(payer)},
            {"plat", Value("ООО Фирма " + std::to_string(payer))},
            {"plat_inn", Value("7701234567")},
            {"p_id", Value(static_cast<int>(random() % 500))},
            {"pol", Value("АО " + bench::purposeWords(random, 4))},
            {"pol_inn", Value("7702345678")},
            {"pol_kpp", Value("770201001")},
            {"pol_s", Value("40702810100000054321")},
            {"summa",
             Value(values::Decimal::fromParts(static_cast<int64_t>(random() % 10000000), 2))},
            {"sod_plat", Value(bench::purposeWords(random, 12))}};
        t.append(row);
    }
    transaction.commit();
}

Date dayOfYear(int i) {
    // 2026 has 365 days, so the remainder never leaves the year: order 1 falls on 2 January, order
    // 364 on 31 December and order 365 on 1 January again.
    return Date::fromYmd(2026, 1, 1)->addDays(i % 365);
}

/// The query of March into the result table of a session over `folder`.
void queryMonth(const fs::path& folder) {
    tables::DataSession session;
    session.setDefaultFolder(folder.string());
    tables::Table& result =
        documents::journals::runJournalQuery(session, {.journal = JournalId::Orders,
                                                       .start = *Date::fromYmd(2026, 3, 1),
                                                       .end = *Date::fromYmd(2026, 3, 31)});
    // Around 17,000 orders are expected in either folder; the low bound only catches a query that
    // found next to nothing.
    if (result.recordCount() < 1000) throw std::runtime_error("March holds too few orders");
}

/// The journal's workbook, built in a hidden workbook that goes with it.
void journalWorkbook(tables::Table& result, const std::string& templatePath) {
    auto report = documents::journals::journalWorkbook(
        {.journal = JournalId::Orders,
         .result = &result,
         .templatePath = templatePath,
         .published = {{"start_date", Value(*Date::fromYmd(2026, 1, 1))},
                       {"end_date", Value(*Date::fromYmd(2026, 12, 31))},
                       {"cinfo", Value(std::string())}}});
    // The checks run left to right, so a missing report is caught before it is dereferenced.
    if (!report || !documents::journals::buildJournalWorkbook(*report) || !report->workbook())
        throw std::runtime_error("the journal was not built");
}

/// The values the journal shows, in one block into a new workbook.
void bare(tables::Table& result) {
    static const char* const kShown[] = {"nomd",    "data",  "pol",   "pol_inn",
                                         "pol_kpp", "pol_s", "summa", "sod_plat"};
    // Field positions are looked up once by name, which spares the row loop a search per cell;
    // every name in kShown must exist in the result.
    std::vector<size_t> fields;
    for (const char* f : kShown) fields.push_back(*result.fieldIndex(f));
    std::vector<std::vector<sheets::Cell>> cells;
    cells.reserve(result.recordCount());
    int n = 0;
    for (result.goTop(); !result.eof(); result.skip()) {
        // The first cell is the row's running number, given as a double, and the eight shown
        // fields follow it.
        std::vector<sheets::Cell> row{static_cast<double>(++n)};
        for (size_t f : fields) row.push_back(reporting::workbook::toCell(result.value(f)));
        cells.push_back(std::move(row));
    }
    sheets::Office* office = sheets::office();
    if (!office) throw std::runtime_error("no office: " + sheets::lastProblem());
    auto book = office->create("");
    // The cells are moved into a single operation, so the office gets the whole block at once and
    // the rows are not copied.
    book->apply({sheets::op::SetValues{1, 7, 1, std::move(cells)}});
    // Closed in every run, so workbooks do not pile up in the office between timings.
    book->close();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    const fs::path root =
        fs::temp_directory_path() / ("plat_bench_journals_" + std::to_string(getpid()));
    fs::create_directories(root);
    // Set before the first call for the office, and placed under root so that the final cleanup
    // takes the profile too.
    sheets::setProfileFolder((root / "profile").string());
    int status = 1;
    try {
        bench::NoQuestions quiet;
        core::setInteraction(&quiet);
        makeOrders(root / "year", kOrders, dayOfYear);
        // Sized to match March in the year folder: 200,000 * 31 / 365 gives 16,986 orders here
        // against 16,988 there. The two queries return nearly equal results and differ in the rows
        // around them.
        makeOrders(root / "march", kOrders * 31 / 365,
                   [](int i) { return Date::fromYmd(2026, 3, 1)->addDays(i % 31); });
        makeOrders(root / "journal", kJournalRows, dayOfYear);

        std::vector<bench::Figure> figures;
        figures.push_back(bench::compare(
            "query of one month out of 200,000 orders / the same month alone", 5, 1,
            [&] { queryMonth(root / "year"); }, [&] { queryMonth(root / "march"); }, 2.0));

        // This session outlives both timed calls below, which read its result table; the query
        // itself stays out of their time.
        tables::DataSession session;
        session.setDefaultFolder((root / "journal").string());
        tables::Table& result =
            documents::journals::runJournalQuery(session, {.journal = JournalId::Orders,
                                                           .start = *Date::fromYmd(2026, 1, 1),
                                                           .end = *Date::fromYmd(2026, 12, 31)});
        const std::string templatePath = std::string(PLAT_BINARY_DIR) + "/workbooks/pp_gurn.xls";
        // Checked up front, so a missing template is reported by its path and not as a journal
        // that was not built.
        if (!fs::exists(templatePath)) throw std::runtime_error("no template " + templatePath);
        bare(result);  // the office warm
        // Both sides read the same 50,000 result rows. The limit 3.0 is what grouping, totals, row
        // heights and the filter may cost over plain values.
        figures.push_back(bench::compare(
            "payment journal of 50,000 rows into its workbook / bare block of its values", 3, 1,
            [&] { journalWorkbook(result, templatePath); }, [&] { bare(result); }, 3.0));
        status = bench::report(figures);
        // The object lives only inside this block, so its pointer is withdrawn before it goes.
        core::setInteraction(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench journals: %s\n", e.what());
        status = 1;
    }
    // The office works with a profile under root, so it stops before the folder is deleted.
    sheets::shutdown();
    fs::remove_all(root);
    return status;
}
