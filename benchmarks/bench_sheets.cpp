// ./bench sheets: with the office warm, a template report of 50,000 rows by
// 8 columns with 1,000 groups, subtotals and a formula column, built in a
// hidden workbook, against writing the same values into a new workbook in
// one block; the same report with a second, outer group level against one
// level; against the same report of 5,000 rows; and the peak memory of a
// process that builds the 50,000-row report.

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/ui/interaction.h"
#include "harness.h"
#include "no_questions.h"
#include "platform/sheets/sheets.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/group_step.h"

namespace fs = std::filesystem;
using namespace plat;
using reporting::workbook::e_report;
using values::Decimal;
using values::Value;

namespace {

// Measures how long e_report takes to fill template workbooks, with the workbooks this code opens
// itself going through the same shared office. source fills a cursor with generated rows,
// writeTemplate saves the template, build runs a report over the two, and bare sends the cursor's
// values to a workbook as one block. main does one untimed build, then the timed pairs, then the
// memory figure. The --memory mode serves that last figure: it builds only the big report and
// prints the peak.
constexpr int kBig = 50000, kSmall = 5000, kGroups = 1000, kRegions = 100;

// Turns a missing office into an exception that carries the library's own problem text, so callers
// can use the reference unchecked.
sheets::Office& theOffice() {
    sheets::Office* o = sheets::office();
    if (!o) throw std::runtime_error("no office: " + sheets::lastProblem());
    return *o;
}

using Row = std::vector<sheets::Cell>;

/// The template: one group level (grp) or two (region, then grp).
std::string writeTemplate(const fs::path& folder, bool twoLevels) {
    // The first column holds the row marker, or is blank, and the eight after it line up from row
    // to row: "Кол" in PGHEAD, "*qty" in DETAIL and the first plus sign are all sixth cells.
    std::vector<Row> rows{
        {"PGHEAD", "Регион", "Группа", "Наименование", "Код", "Кол", "Цена", "Сумма", "Итого"}};
    // The region level goes in ahead of grp, which makes it the outer one. source writes its rows
    // in that same nesting order.
    if (twoLevels) rows.push_back({"GROUP", "'Регион '+alltrim(region)", "region"});
    rows.push_back({"GROUP", "'Группа '+alltrim(grp)", "grp"});
    rows.push_back(
        {"DETAIL", "*region", "*grp", "*name", "*code", "*qty", "*price", "*summa", "total"});
    // Plus signs stand under quantity, sum and total; the price column has none.
    rows.push_back({"", "", "", "", "", "+", "", "+", "+"});
    rows.push_back({"", "", "", "", "", "", "", "", "qty*price"});
    rows.push_back({"END"});
    auto book = theOffice().create("");
    book->apply({sheets::op::SetValues{1, 1, 1, rows}});
    // The two variants get different names, so both can lie in one folder.
    const std::string path = (folder / (twoLevels ? "two.xls" : "one.xls")).string();
    book->saveAs(path, sheets::FileFormat::Xls);
    book->close();
    return path;
}

tables::Table& source(tables::DataSession& session, const std::string& alias, int count) {
    using tables::dbf::FieldType;
    tables::CreateOptions options;
    options.fields = {{"REGION", FieldType::Character, 10}, {"GRP", FieldType::Character, 10},
                      {"NAME", FieldType::Character, 30},   {"CODE", FieldType::Character, 20},
                      {"QTY", FieldType::Numeric, 6},       {"PRICE", FieldType::Numeric, 10, 2},
                      {"SUMMA", FieldType::Numeric, 12, 2}};
    tables::Table& t = session.createCursor(alias, options);
    // Dividing by the group count keeps 1,000 groups at either size: 50 rows each for 50,000 and 5
    // each for 5,000. count must be at least kGroups, or this is zero and the division below
    // fails; a count that is not a multiple yields extra groups.
    const int perGroup = count / kGroups;
    for (int i = 0; i < count; ++i) {
        const int group = i / perGroup;
        const int qty = 1 + i % 17;
        // Prices run from 10.0 to 99.9. Row 20 has quantity 4 and price 12, so its SUMMA is 48.
        const Decimal price = Decimal(100 + i % 900) / Decimal(10);
        // Ten groups share a region: row 1250 falls in group 25 and region 2. Both numbers only
        // grow with i, so equal keys lie together without sorting.
        t.append({{{"REGION", Value("Р" + std::to_string(group / (kGroups / kRegions)))},
                   {"GRP", Value("Г" + std::to_string(group))},
                   {"NAME", Value("Товар номер " + std::to_string(i))},
                   {"CODE", Value("4070281000000000" + std::to_string(1000 + i % 9000))},
                   {"QTY", Value(Decimal(qty))},
                   {"PRICE", Value(price)},
                   {"SUMMA", Value(price * Decimal(qty))}}});
    }
    t.goTop();
    return t;
}

/// The report built in a hidden workbook, which goes with the object.
void build(tables::Table& table, const std::string& templatePath) {
    reporting::workbook::ReportRequest r;
    r.cfile = "bench";
    r.templateFile = templatePath;
    r.nTHeight = Value(true);  // built, not shown
    r.source = &table;
    r.switches.lERNoShowMessage = true;
    std::shared_ptr<e_report> report = e_report::Init(r);
    // A failed build has to stop the run, or its short time would pass for a fast report.
    if (!report || !report->workbook()) throw std::runtime_error("the report was not built");
}

/// The same values as one block into a new workbook.
void bare(tables::Table& table) {
    std::vector<std::vector<sheets::Cell>> cells;
    cells.reserve(table.recordCount());
    // Starts from the top each time, since an earlier pass leaves the table at its end.
    for (table.goTop(); !table.eof(); table.skip()) {
        Row row;
        for (size_t f = 0; f < table.fieldCount(); ++f)
            row.push_back(reporting::workbook::toCell(table.value(f)));
        // The table has seven fields; this zero stands in for the formula column and brings the
        // block to eight.
        row.emplace_back(0.0);
        cells.push_back(std::move(row));
    }
    auto book = theOffice().create("");
    book->apply({sheets::op::SetValues{1, 2, 1, std::move(cells)}});
    book->close();
}

int memoryChild(const std::string& folder) {
    bench::NoQuestions quiet;
    core::setInteraction(&quiet);
    tables::DataSession session;
    tables::Table& big = source(session, "big", kBig);
    build(big, writeTemplate(folder, false));
    // Printed as a whole number of bytes, before the office is shut down.
    std::printf("%.0f\n", bench::peakMemoryBytes());
    sheets::shutdown();
    // quiet lives in this function, so the global pointer to it is cleared before returning.
    core::setInteraction(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    const fs::path root =
        fs::temp_directory_path() / ("plat_bench_sheets_" + std::to_string(getpid()));
    fs::create_directories(root);
    // Set before the office is first asked for. The folder carries the process id, so a --memory
    // process does not share a profile with the one that started it.
    sheets::setProfileFolder((root / "profile").string());
    if (argc == 3 && std::string(argv[1]) == "--memory") {
        const int rc = memoryChild(argv[2]);
        // Removes this process's own folder only; the template went into the folder passed as an
        // argument, which stays.
        fs::remove_all(root);
        return rc;
    }
    int status = 1;
    try {
        bench::NoQuestions quiet;
        core::setInteraction(&quiet);
        tables::DataSession session;
        tables::Table& big = source(session, "big", kBig);
        tables::Table& small = source(session, "small", kSmall);
        const std::string one = writeTemplate(root, false), two = writeTemplate(root, true);
        build(small, one);  // the office warm

        std::vector<bench::Figure> figures;
        figures.push_back(bench::compare(
            "template report 50,000 x 8, 1,000 groups / bare block of values", 3, 1,
            [&] { build(big, one); }, [&] { bare(big); }, 2.5));
        figures.push_back(bench::compare(
            "two group levels / one, 50,000 rows", 3, 1, [&] { build(big, two); },
            [&] { build(big, one); }, 1.3));
        // Ten times the rows with the same 1,000 groups, so the small report spends relatively
        // more of its time on group rows.
        figures.push_back(bench::compare(
            "template report 50,000 / 5,000 rows", 3, 1, [&] { build(big, one); },
            [&] { build(small, one); }, 12.0));
        // This figure has no second side to divide by, so it is filled in by hand as an absolute
        // number of bytes.
        bench::Figure memory;
        memory.name = "peak memory of the program building the 50,000-row report";
        memory.ours = bench::memoryOfChild(root.string());
        if (memory.ours < 0) throw std::runtime_error("the memory was not measured");
        memory.limit = 300e6;
        memory.absolute = true;
        memory.unit = "B";
        figures.push_back(memory);
        status = bench::report(figures);
        core::setInteraction(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench sheets: %s\n", e.what());
        status = 1;
    }
    // Comes after the try block, so it runs on success and after a caught exception alike, and
    // before the removal, because the office's profile lies under root.
    sheets::shutdown();
    fs::remove_all(root);
    return status;
}
