// ./bench lists: a list grid over 200,000 rows against the same grid over
// 200 (opening the list, a page down, the jump to its end, a quick-find
// key), sorting 200,000 rows by a column against SQLite's unindexed ORDER
// BY of the same rows, marking all of them against that sort, and what the
// open, sorted list adds to the memory of a process of its own.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "framework/grids/qfgrid.h"
#include "framework/grids/quick_find.h"
#include "harness.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Value;

namespace {

// Times a list grid over 200,000 rows against one over 200, then sorting and marking on the large
// one, and measures the memory of the open list. SQLite receives the large table's rows during
// generation and serves as the yardstick for sorting. The opening test builds lists of its own;
// the tests after it share two lists that stay open, so each timed action first brings its list to
// a known state. Memory is measured by starting this program again with --memory, which branches
// off before any data is made.
constexpr int kBig = 200000;
constexpr int kSmall = 200;

std::vector<tables::dbf::FieldDef> fields() {
    using tables::dbf::FieldType;
    return {{"KOD", FieldType::Numeric, 10, 0},        {"NOMD", FieldType::Character, 10, 0},
            {"DATD", FieldType::Date, 8, 0},           {"SUMMA", FieldType::Numeric, 18, 2},
            {"NAME_PL", FieldType::Character, 160, 0}, {"NAME_POL", FieldType::Character, 160, 0},
            {"NAZ_PL", FieldType::Character, 210, 0}};
}

/// Both sides get the same rows: written to our table and to SQLite.
void makeRows(const std::string& path, int count, sqlite3* lite) {
    tables::DataSession session;
    tables::CreateOptions o;
    o.fields = fields();
    // NAME_POL is the tag the list is ordered by and quick find searches, on the first 40 letters
    // in upper case. Sorting by the column is a separate matter and compares with SQLite's order
    // on name_pol.
    o.tags = {{"KOD", "kod"}, {"NAME_POL", "UPPER(LEFT(name_pol,40))"}};
    tables::Table& t = session.create(path, o);
    sqlite3_stmt* insert = nullptr;
    // The small table is made without SQLite: insert then stays null and the binding below is
    // skipped.
    if (lite) {
        sqlite3_exec(lite,
                     "CREATE TABLE plat_por(kod INTEGER, nomd TEXT, datd TEXT, summa NUMERIC, "
                     "name_pl TEXT, name_pol TEXT, naz_pl TEXT); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(lite, "INSERT INTO plat_por VALUES(?,?,?,?,?,?,?)", -1, &insert,
                           nullptr);
    }
    std::mt19937 rng(42);
    // Only the inner loop advances done; 200,000 rows take 20 transactions, and the 200 rows fit
    // in one.
    for (int done = 0; done < count;) {
        tables::Transaction tx;
        for (int n = 0; n < 10000 && done < count; ++n, ++done) {
            // Days up to 28 exist in every month, so the date is always valid.
            auto date = *values::Date::fromYmd(2020 + int(rng() % 6), 1 + int(rng() % 12),
                                               1 + int(rng() % 28));
            auto sum = values::Decimal::fromParts(static_cast<int64_t>(rng() % 100000000), 2);
            // Drawn once into locals, so the table and SQLite store the same texts.
            std::string nomd = std::to_string(rng() % 100000), pl = bench::nameWords(rng, 4),
                        pol = bench::nameWords(rng, 4), naz = bench::nameWords(rng, 10);
            std::vector<tables::Assignment> a = {{"kod", Value(int64_t{done + 1})},
                                                 {"nomd", Value(nomd)},
                                                 {"datd", Value(date)},
                                                 {"summa", Value(sum)},
                                                 {"name_pl", Value(pl)},
                                                 {"name_pol", Value(pol)},
                                                 {"naz_pl", Value(naz)}};
            t.append(a);
            if (insert) {
                sqlite3_bind_int64(insert, 1, done + 1);
                // SQLite copies the text at once, so strings made only for the call, as for the
                // date and the sum, may go before the step.
                sqlite3_bind_text(insert, 2, nomd.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, date.toDbf().c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 4, sum.toString().c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 5, pl.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 6, pol.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 7, naz.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        tx.commit();
    }
    if (lite) {
        sqlite3_finalize(insert);
        sqlite3_exec(lite, "COMMIT", nullptr, nullptr, nullptr);
    }
}

framework::QfgridOptions listOptions() {
    framework::QfgridOptions o;
    o.grid.name = "datalist";
    // The position matters: sortbycolumn(3) counts from zero and means name_pol. Moving a column
    // would leave our sort on another field than SQLite's.
    o.grid.columns = {{"nomd", "Номер", 70},
                      {"datd", "Дата", 80},
                      {"summa", "Сумма", 110},
                      {"name_pol", "Получатель", 260},
                      {"naz_pl", "Назначение", 300}};
    // Codes run from 1 without repeats, so each row has its own key and the number of marks can
    // equal the number of rows.
    o.podbor_key = "kod";
    o.lqfenable = true;
    o.ctagname = "NAME_POL";
    return o;
}

/// A list as a list form holds it: its own session, the table in its
/// order, the grid over it at the size of a list form.
struct List {
    // Members are destroyed in reverse order, so the grid goes before the session whose table it
    // shows.
    tables::DataSession session;
    tables::Table* table;
    std::unique_ptr<framework::qfgrid> grid;
    explicit List(const std::string& path) {
        tables::OpenOptions o;
        // Shared opening lets several lists hold one file, which the memory run needs: it opens
        // big.dbf while the parent still has it open.
        o.exclusive = false;
        table = &session.open(path, o);
        // Order and position are set first, so the grid is built over a table that already stands
        // at its first row.
        table->setOrder("NAME_POL");
        table->goTop();
        grid = std::make_unique<framework::qfgrid>(*table, listOptions());
        grid->resize(900, 560);
        // Showing the grid is part of opening a list, so it counts in the opening time.
        grid->show();
    }
};

double currentRss() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    // The second number in statm is the resident part, counted in pages; 1,000 pages of 4,096
    // bytes give 4,096,000. If the file cannot be read, both stay 0.
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The memory figure runs alone in a fresh process: this program again.
int memoryChild(const std::string& path) {
    // Taken after QApplication exists, so what Qt already holds is subtracted from the result.
    double before = currentRss();
    List list(path);
    list.grid->sortbycolumn(3);
    list.grid->rows().page(1);
    // The larger of what stays and what the build needed at its peak.
    double after = std::max(currentRss(), bench::peakMemoryBytes());
    // Nothing but the plain number of bytes is printed here, with no unit or label.
    std::printf("%.0f\n", after - before);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform on construction; a platform
    // already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--memory") return memoryChild(argv[2]);
    try {
        std::string root =
            (fs::temp_directory_path() / ("plat_bench_lists_" + std::to_string(getpid()))).string();
        fs::create_directories(root);
        sqlite3* lite = nullptr;
        sqlite3_open((root + "/orders.db").c_str(), &lite);
        makeRows(root + "/big.dbf", kBig, lite);
        makeRows(root + "/small.dbf", kSmall, nullptr);

        std::vector<bench::Figure> figures;
        // The 10 matches the ten lists each callback opens and closes one after another.
        figures.push_back(bench::compare(
            "open a list, 200,000 / 200 rows", 7, 10,
            [&] {
                for (int i = 0; i < 10; ++i) List list(root + "/big.dbf");
            },
            [&] {
                for (int i = 0; i < 10; ++i) List list(root + "/small.dbf");
            },
            1.5));

        List big(root + "/big.dbf"), small(root + "/small.dbf");
        // Copies the action into the new callback, while the action itself still refers to big or
        // small; both lists outlive the comparisons.
        auto repeat = [](int n, auto f) {
            return [n, f] {
                for (int i = 0; i < n; ++i) f();
            };
        };
        // Going to the top first makes each repeat the same move; otherwise fifty pages would run
        // the short list to its end.
        figures.push_back(bench::compare(
            "page down, 200,000 / 200 rows", 9, 50,
            repeat(50, [&] { big.grid->rows().goTop(), big.grid->rows().page(1); }),
            repeat(50, [&] { small.grid->rows().goTop(), small.grid->rows().page(1); }), 1.5));
        // Without the return to the top, every jump after the first would start at the end
        // already.
        figures.push_back(bench::compare(
            "jump to the end, 200,000 / 200", 9, 50,
            repeat(50, [&] { big.grid->rows().goTop(), big.grid->rows().goBottom(); }),
            repeat(50, [&] { small.grid->rows().goTop(), small.grid->rows().goBottom(); }), 1.5));
        const QString letters = QStringLiteral("ИПСРТАБЮВЛ");
        // Each run makes a new finder, so no typed text carries over from the run before. The list
        // is held by reference.
        auto quickFind = [&](List& list) {
            return [&list, letters] {
                framework::qwfind find(*list.table, {.tag = "NAME_POL"}, list.grid.get());
                // The grid follows every pointer move, as it would for a user, so its update
                // counts in the time of a key.
                QObject::connect(&find, &framework::qwfind::pointerMoved, list.grid.get(),
                                 [&list] { list.grid->showCurrent(); });
                // Fifty keys go five times through the ten letters.
                for (int i = 0; i < 50; ++i) find.typed(letters[i % letters.size()], 0);
            };
        };
        figures.push_back(bench::compare("quick-find key, 200,000 / 200", 9, 50, quickFind(big),
                                         quickFind(small), 1.5));

        sqlite3_stmt* order = nullptr;
        // Prepared once and kept for every run; the reset in liteSort lets it start over.
        sqlite3_prepare_v2(lite, "SELECT rowid FROM plat_por ORDER BY name_pol DESC", -1, &order,
                           nullptr);
        auto liteSort = [&] {
            int64_t n = 0;
            while (sqlite3_step(order) == SQLITE_ROW) n += sqlite3_column_int64(order, 0) > 0;
            sqlite3_reset(order);
            // Rowids here start at 1, so every delivered row adds one and the count must reach
            // 200,000.
            if (n != kBig) throw std::runtime_error("the ORDER BY lost rows");
        };
        // Ctrl+click on "Получатель": descending, ascending, back to the
        // list's order (two sorts and a return).
        auto ourSort = [&] {
            for (int i = 0; i < 3; ++i) big.grid->sortbycolumn(3);
            // Status 0 means the third click brought back the list's order, so each run starts
            // from the same state.
            if (big.grid->sort_status != 0) throw std::runtime_error("the sorting cycle broke");
        };
        bench::Figure sort =
            bench::compare("sort 200,000 rows by a column", 5, 2, ourSort, liteSort, 1.0);
        figures.push_back(sort);
        auto markAll = [&] {
            // Marks left by the run before are dropped first, so all_mark has the full work to do
            // every time.
            big.grid->all_unmark(true);
            big.grid->all_mark();
            if (big.grid->podbor_cnt() != kBig) throw std::runtime_error("marks lost");
        };
        // Three clicks are two sorts: the limit 0.5 holds marking to one.
        figures.push_back(bench::compare(
            "mark all 200,000 rows / our sort", 5, 1, markAll,
            [&] {
                big.grid->sortbycolumn(3);
                big.grid->sortbycolumn(3);
                big.grid->sortbycolumn(3);
            },
            0.5));
        // Filled by hand, as there is no second side to compare: the absolute limit is 40,000,000
        // bytes.
        bench::Figure memory;
        memory.name = "memory of the open, sorted list";
        memory.ours = bench::memoryOfChild(root + "/big.dbf");
        memory.limit = 40e6;
        memory.absolute = true;
        memory.unit = "B";
        // A negative size means the child gave no figure; it must not reach the report, where it
        // would pass under the limit.
        if (memory.ours < 0) throw std::runtime_error("the memory run failed");
        figures.push_back(memory);

        // The statement goes first, because SQLite refuses to close a connection that still has
        // one.
        sqlite3_finalize(order);
        sqlite3_close(lite);
        int rc = bench::report(figures);
        fs::remove_all(root);
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench lists: %s\n", e.what());
        return 2;
    }
}
