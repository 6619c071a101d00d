// ./bench filters: the filter of a list over 200,000 payment orders.  A text
// condition from the filter rows ("Получатель содержит ...") against
// SQLite's unindexed WHERE on the same rows, and the filter by 5,000 marked
// partners against the same filter by 5; and the load of a tree of 5,000
// partner groups against one of 500.

#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "framework/filters/filter_condition.h"
#include "framework/grids/key_sets.h"
#include "framework/lists/list_order.h"
#include "framework/trees/cttree.h"
#include "harness.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Value;

namespace {

// Times three things a list window does: a text filter, a filter by marked partners and the
// loading of a group tree. One generator fills our table and an SQLite table with the same rows,
// so SQLite's count can check the text filter before any timing starts. The conditions are built
// once, outside the timed calls, and the list applies them through a single open table. Each
// comparison adds a figure with its limit, and the report over them gives the exit code.
constexpr int kOrders = 200000;
constexpr int kPartners = 20000;

/// The orders, in our table and in SQLite: the same rows on both sides.
void makeOrders(const std::string& path, sqlite3* lite) {
    using tables::dbf::FieldType;
    tables::DataSession session;
    tables::CreateOptions o;
    o.fields = {{"ID", FieldType::Numeric, 10, 0},         {"NOMD", FieldType::Character, 10, 0},
                {"DATA", FieldType::Date, 8, 0},           {"SUMMA", FieldType::Numeric, 18, 2},
                {"P_ID", FieldType::Numeric, 10, 0},       {"POL", FieldType::Character, 160, 0},
                {"SOD_PLAT", FieldType::Character, 210, 0}};
    // The list opens in the DATA order, so that tag has to exist. No tag covers pol, and the
    // SQLite table has no index either, so the text condition is compared on equal terms.
    o.tags = {{"ID", "id"}, {"DATA", "dtos(data)"}};
    tables::Table& t = session.create(path, o);
    // BEGIN opens one SQLite transaction for the whole load, closed by the COMMIT at the end;
    // without it every insert would commit by itself.
    sqlite3_exec(lite,
                 "CREATE TABLE plat_por(id INTEGER, nomd TEXT, data TEXT, summa NUMERIC, "
                 "p_id INTEGER, pol TEXT, sod_plat TEXT); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(lite, "INSERT INTO plat_por VALUES(?,?,?,?,?,?,?)", -1, &insert, nullptr);
    std::mt19937 rng(7);
    // The inner loop advances done, so the outer one only starts the next transaction: 200,000
    // rows make 20 commits of 10,000.
    for (int done = 0; done < kOrders;) {
        tables::Transaction tx;
        for (int n = 0; n < 10000 && done < kOrders; ++n, ++done) {
            // Days stop at 28, so every drawn month has the day and the dereference holds a date.
            auto date = *values::Date::fromYmd(2020 + int(rng() % 6), 1 + int(rng() % 12),
                                               1 + int(rng() % 28));
            auto sum = values::Decimal::fromParts(static_cast<int64_t>(rng() % 100000000), 2);
            const int64_t partner = 1 + static_cast<int64_t>(rng() % kPartners);
            // The random values go into locals first, because drawing again for SQLite would give
            // it different rows.
            std::string nomd = std::to_string(rng() % 100000), pol = bench::nameWords(rng, 4),
                        sod = bench::nameWords(rng, 10);
            std::vector<tables::Assignment> a = {{"id", Value(int64_t{done + 1})},
                                                 {"nomd", Value(nomd)},
                                                 {"data", Value(date)},
                                                 {"summa", Value(sum)},
                                                 {"p_id", Value(partner)},
                                                 {"pol", Value(pol)},
                                                 {"sod_plat", Value(sod)}};
            t.append(a);
            sqlite3_bind_int64(insert, 1, done + 1);
            // SQLITE_TRANSIENT makes SQLite copy the text during the call. The date and the sum
            // need that, as their strings may be gone before the step runs.
            sqlite3_bind_text(insert, 2, nomd.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, date.toDbf().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, sum.toString().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 5, partner);
            sqlite3_bind_text(insert, 6, pol.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, sod.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // The reset readies the statement for the next row; old bindings survive it, but all
            // seven are bound anew.
            sqlite3_reset(insert);
        }
        tx.commit();
    }
    sqlite3_finalize(insert);
    sqlite3_exec(lite, "COMMIT", nullptr, nullptr, nullptr);
}

/// The list's view of the orders: its own session, the table in its
/// starting order, the list's orders over it.
struct OrderList {
    // The session is declared first and so destroyed last, after the order that works on its
    // table.
    tables::DataSession session;
    tables::Table* table;
    std::unique_ptr<framework::ListOrder> order;
    explicit OrderList(const std::string& path) {
        tables::OpenOptions o;
        o.exclusive = false;
        table = &session.open(path, o);
        // The order is set before ListOrder is made, which therefore finds the table in its
        // starting order.
        table->setOrder("DATA");
        table->goTop();
        order = std::make_unique<framework::ListOrder>(*table, false);
    }
    /// Rows the filtered order shows.
    int64_t rows() {
        int64_t n = 0;
        // The walk moves the table's own record pointer and leaves it at the end.
        for (table->goTop(); !table->eof(); table->skip()) ++n;
        return n;
    }
};

framework::FilterConditions rowsCondition(const std::string& word) {
    // The filter row below finds its field by the id "pp_pol", so the two ids must stay equal.
    framework::FilterFields fields({{.id = "pp_pol",
                                     .table = "plat_por",
                                     .field = "pol",
                                     .type = 1,
                                     .caption = "Получатель"}});
    framework::FilterRow row{.npp = 1, .id_fld = "pp_pol", .condit_fld = 3, .value_fld = word};
    framework::BuiltCondition built = framework::buildCondition({row}, fields);
    // An empty text would filter nothing and the timing would mean nothing, so it stops the run.
    if (built.text.empty()) throw std::runtime_error("the filter rows made no condition");
    // The text travels with the functions of its values. It fills the first member here, while the
    // marked partners fill the second.
    return {
        built.text, {}, std::make_shared<const expr::FunctionLibrary>(built.values.functions())};
}

framework::FilterConditions partnersCondition(int marked) {
    framework::Selection keys;
    // Marks are spread evenly over the partners: 5 marks step by 4,000 and give 1, 4001, 8001,
    // 12001 and 16001, while 5,000 step by 4. More marks than partners would make the step 0 and
    // repeat one key.
    for (int i = 0; i < marked; ++i) keys.set(Value(int64_t{1 + i * (kPartners / marked)}), true);
    framework::KeySets sets;
    // The keys move into sets here, so the function library has to be made from sets after this
    // call.
    std::string text = sets.term("plat_por.p_id", std::move(keys));
    return {{},
            text,
            std::make_shared<const expr::FunctionLibrary>(
                framework::markedKeyFunctions(sets, expr::FunctionLibrary::builtins()))};
}

/// A table of `count` nested groups: each one under an earlier group (or at
/// the top), three levels deep at most, in a shuffled record order.
void makeGroups(const std::string& path, int count) {
    using tables::dbf::FieldType;
    tables::DataSession session;
    tables::CreateOptions o;
    o.fields = {{"KOD", FieldType::Numeric, 5, 0},
                {"NAME", FieldType::Character, 100, 0},
                {"PARENT_KOD", FieldType::Numeric, 5, 0}};
    o.tags = {{"KOD", "kod"}};
    tables::Table& t = session.create(path, o);
    std::mt19937 rng(11);
    // Indexed by the group's code, which starts at 1; hence the extra slot.
    std::vector<int> depth(static_cast<size_t>(count) + 1, 0);
    std::vector<std::vector<tables::Assignment>> rows;
    for (int kod = 1; kod <= count; ++kod) {
        // Parents come from lower codes, so no cycle can arise. The test for kod > 1 also keeps
        // the first group from a remainder by zero.
        int parent = kod > 1 && rng() % 4 != 0 ? 1 + static_cast<int>(rng() % (kod - 1)) : 0;
        // Each step goes to a lower code whose depth is already known, so the loop ends: a parent
        // 9 can lead to 4 and then to 1, which is at depth 1.
        while (parent > 0 && depth[static_cast<size_t>(parent)] >= 3)
            parent = (parent - 1) / 2;  // an ancestor higher up, or the top
        depth[static_cast<size_t>(kod)] = parent ? depth[static_cast<size_t>(parent)] + 1 : 1;
        rows.push_back(
            {{"kod", Value(int64_t{kod})},
             {"name", Value("Группа " + bench::nameWords(rng, 2) + " " + std::to_string(kod))},
             {"parent_kod", Value(int64_t{parent})}});
    }
    std::shuffle(rows.begin(), rows.end(), rng);  // children before parents, often
    tables::Transaction tx;
    for (const auto& row : rows) t.append(row);
    tx.commit();
}

/// A tree control over a group table, loaded as the group list loads it.
struct GroupTree {
    tables::DataSession session;
    tables::Table* table;
    framework::TreeControl control;
    // The alias must match the one the constructor opens the table under.
    framework::TreeSettings settings{
        .alias = "groups", .node_id = "kod", .node_parent_id = "parent_kod", .node_text = "name"};
    explicit GroupTree(const std::string& path) {
        tables::OpenOptions o;
        o.alias = "groups";
        o.exclusive = false;
        table = &session.open(path, o);
        // This root node is the one extra in the 5,001 nodes checked later.
        control.addnode("Группы партнеров", 0, 1);
        control.setUpdatesEnabled(false);
    }
    void load() { framework::loadTreeNodes(control, *table, settings, false); }
};

// Counts by stepping through the matching rows, so the time includes delivering them as well as
// the search. Preparing the statement is part of every call.
int64_t liteCount(sqlite3* lite, const char* sql, const std::string& bound) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(lite, sql, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
    int64_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) n += sqlite3_column_int64(st, 0) > 0;
    sqlite3_finalize(st);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform while QApplication is constructed, so the default is set before it; a
    // value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    try {
        std::string root =
            (fs::temp_directory_path() / ("plat_bench_filters_" + std::to_string(getpid())))
                .string();
        fs::create_directories(root);
        sqlite3* lite = nullptr;
        sqlite3_open((root + "/orders.db").c_str(), &lite);
        makeOrders(root + "/plat_por.dbf", lite);

        std::vector<bench::Figure> figures;

        // --- a text condition of the filter rows against SQLite's WHERE ---
        OrderList list(root + "/plat_por.dbf");
        const std::string word = "Ромашка";
        const framework::FilterConditions text = rowsCondition(word);
        // The words stand in one letter case, so SQLite's instr finds what
        // the upper-cased "contains" finds.
        const char* where = "SELECT rowid FROM plat_por WHERE instr(pol, ?) > 0";
        // SQLite's count is the reference for our filter and for its own later runs.
        const int64_t expected = liteCount(lite, where, word);
        list.order->applyFilter(text, true);
        if (list.rows() != expected) throw std::runtime_error("the filter and SQLite disagree");
        // Our side is timed on applying the filter alone; the walk over its rows was done once
        // above.
        figures.push_back(bench::compare(
            "text condition, 200,000 orders / SQLite WHERE", 7, 1,
            [&] { list.order->applyFilter(text, true); },
            [&] {
                if (liteCount(lite, where, word) != expected)
                    throw std::runtime_error("SQLite lost rows");
            },
            1.0));

        // --- 5,000 marked partners against 5 ---
        const framework::FilterConditions many = partnersCondition(5000),
                                          few = partnersCondition(5);
        // With about 10 orders per partner, the 5,000 marks let through some 50,000 orders and the
        // 5 marks about 50. The limit 1.5 therefore leaves little room for a cost that grows with
        // the marks.
        figures.push_back(bench::compare(
            "5,000 marked partners / 5", 7, 1, [&] { list.order->applyFilter(many, true); },
            [&] { list.order->applyFilter(few, true); }, 1.5));

        // --- loading a tree of 5,000 groups against one of 500 ---
        makeGroups(root + "/groups5000.dbf", 5000);
        makeGroups(root + "/groups500.dbf", 500);
        GroupTree large(root + "/groups5000.dbf"), small(root + "/groups500.dbf");
        large.load();
        if (large.control.listcount() != 5001) throw std::runtime_error("the tree lost groups");
        // Ten times the groups may take twelve times as long, which allows linear growth; a
        // quadratic load would come near a hundred.
        figures.push_back(bench::compare(
            "tree of 5,000 groups / 500", 7, 1, [&] { large.load(); }, [&] { small.load(); },
            12.0));

        sqlite3_close(lite);
        int rc = bench::report(figures);
        fs::remove_all(root);
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench filters: %s\n", e.what());
        return 2;
    }
}
