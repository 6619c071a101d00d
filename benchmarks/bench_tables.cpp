// ./bench tables: 200,000 rows of about 1.1 KB with four tags, against
// SQLite on the same rows (a file per table, rollback journal, synchronous
// FULL).  Figures: key seek, a full scan with a text and a number condition,
// building the four tags, a durable save of one row and one log row, and our
// peak memory (measured in a child process that runs only our side).

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/values/date.h"

namespace fs = std::filesystem;
using namespace plat;
using values::Date;
using values::Decimal;
using values::Value;

namespace {

// Puts one workload through our tables and through SQLite and compares the times. Rows produces a
// repeatable sequence of generated rows, which Ours and Lite each load in create; their seeks,
// scan, buildTags and save then form the timed pairs. create must come first on either side,
// because it opens the tables and statements the other methods use. main takes the memory figure
// in a forked child before opening anything itself, and checks that both scans count the same rows
// before timing. The saves are timed last, since they add rows.
constexpr int kRows = 200000;
constexpr int kSeeks = 20000;

// One generated row; both sides store the same values.
struct Row {
    // Counts up from 1 without gaps, which is what lets seekKeys pick existing keys by number
    // alone.
    int64_t kod;
    std::string nomd;
    Date datd;
    Decimal summa;
    std::string names[4];  // name_pl, bank_pl, name_pol, bank_pol (160)
    std::string codes[6];  // inn_pl kpp_pl sch_pl inn_pol kpp_pol sch_pol
    std::string purpose;   // naz_pl (210)
};

// "ИВАН" is one word of the twenty and supplies the matches for scan. "Иванов" differs in case, so
// SQLite's instr does not count it.
const char* kWords[] = {"ООО",    "Иванов", "Петров", "Сидоров", "Ромашка", "Торг",    "Снаб",
                        "Сервис", "Банк",   "Сбер",   "Альфа",   "Север",   "Юг",      "Восток",
                        "ИВАН",   "Строй",  "Маркет", "Лес",     "Ёлка",    "Поставка"};

// Lengths are counted with charCount rather than size(), as a Cyrillic letter takes two bytes in
// UTF-8. Each word is counted with its trailing space, so a limit of 150 gives at most 149
// characters once the last space is trimmed.
std::string words(std::mt19937& rng, size_t maxChars) {
    std::string s;
    size_t chars = 0;
    for (;;) {
        std::string w = kWords[rng() % std::size(kWords)];
        size_t wc = values::charCount(w) + 1;
        // The first word that does not fit ends the text, even if a shorter one would still have
        // fitted.
        if (chars + wc > maxChars) break;
        s += w;
        s += ' ';
        chars += wc;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Kept as text, so leading zeros survive and the length is exactly n.
std::string digits(std::mt19937& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char('0' + rng() % 10);
    return s;
}

// The result depends only on the generator's state and kod. That is how Ours and Lite, with equal
// seeds, get equal rows without sharing any.
Row makeRow(std::mt19937& rng, int64_t kod) {
    Row r;
    r.kod = kod;
    r.nomd = std::to_string(rng() % 100000);
    // Days stop at 28, so every month has the date and the result can be dereferenced without a
    // check.
    r.datd = *Date::fromYmd(2020 + int(rng() % 6), 1 + int(rng() % 12), 1 + int(rng() % 28));
    // Two decimal places: 12345678 becomes 123456.78. The largest sum is 999,999.99, so the scan's
    // limit of 500,000 lets through about half the rows.
    r.summa = Decimal::fromParts(static_cast<int64_t>(rng() % 100000000), 2);
    for (auto& n : r.names) n = words(rng, 150);
    // These widths must agree with kCodeWidths, which sizes the fields the codes are stored in.
    int widths[6] = {12, 9, 20, 12, 9, 20};
    for (int i = 0; i < 6; ++i) r.codes[i] = digits(rng, widths[i]);
    r.purpose = words(rng, 200);
    return r;
}

// The same rows for both sides, made one at a time so that the benchmark's
// own data never weighs on the memory it measures.
class Rows {
public:
    // Gives kod 1 to kRows, then returns false and leaves row as it was.
    bool next(Row& row) {
        if (kod_ > kRows) return false;
        row = makeRow(rng_, kod_++);
        return true;
    }

private:
    // The fixed seed makes every Rows object repeat the same sequence, so each side can load from
    // one of its own.
    std::mt19937 rng_{42};
    int64_t kod_ = 1;
};

// The order must follow Row::names, and kCodeCols that of Row::codes, because values are matched
// to columns by index.
const char* kNameCols[4] = {"name_pl", "bank_pl", "name_pol", "bank_pol"};
const char* kCodeCols[6] = {"inn_pl", "kpp_pl", "sch_pl", "inn_pol", "kpp_pol", "sch_pol"};
const int kCodeWidths[6] = {12, 9, 20, 12, 9, 20};

// --- our side ---------------------------------------------------------------

std::vector<tables::dbf::FieldDef> orderFields() {
    using tables::dbf::FieldType;
    // KOD has to stay first, as seeks reads it back as field 0.
    std::vector<tables::dbf::FieldDef> f = {
        {"KOD", FieldType::Numeric, 10, 0},
        {"NOMD", FieldType::Character, 10, 0},
        {"DATD", FieldType::Date, 8, 0},
        {"SUMMA", FieldType::Numeric, 18, 2},
    };
    for (auto* n : kNameCols) f.push_back({n, FieldType::Character, 160, 0});
    for (int i = 0; i < 6; ++i)
        f.push_back({kCodeCols[i], FieldType::Character, kCodeWidths[i], 0});
    f.push_back({"NAZ_PL", FieldType::Character, 210, 0});
    // KBK, OKATO, CODE and REZ get no value from assignments and only add width. The widths sum to
    // 46 + 640 + 82 + 210 + 103 = 1,081, which is the 1.1 KB row.
    f.push_back({"KBK", FieldType::Character, 20, 0});
    f.push_back({"OKATO", FieldType::Character, 11, 0});
    f.push_back({"STATUS", FieldType::Character, 2, 0});
    f.push_back({"VID", FieldType::Character, 10, 0});
    f.push_back({"CODE", FieldType::Character, 25, 0});
    f.push_back({"REZ", FieldType::Character, 35, 0});
    return f;
}

// Lite::buildTags creates its indexes on the same four keys, so a tag added here needs a partner
// there.
std::vector<tables::TagRequest> orderTags() {
    return {{"KOD", "kod"},
            {"DATD", "datd"},
            {"NOMD", "nomd"},
            {"NAME_POL", "UPPER(LEFT(name_pol,40))"}};
}

// The fixed status and vid texts also appear as literals in Lite's INSERT; the two places must
// agree.
std::vector<tables::Assignment> assignments(const Row& r) {
    std::vector<tables::Assignment> a = {{"kod", Value(r.kod)},        {"nomd", Value(r.nomd)},
                                         {"datd", Value(r.datd)},      {"summa", Value(r.summa)},
                                         {"naz_pl", Value(r.purpose)}, {"status", Value("01")},
                                         {"vid", Value("электронно")}};
    for (int i = 0; i < 4; ++i) a.push_back({kNameCols[i], Value(r.names[i])});
    for (int i = 0; i < 6; ++i) a.push_back({kCodeCols[i], Value(r.codes[i])});
    return a;
}

struct Ours {
    tables::DataSession session;
    // Replaced on every reopen, so a copy of this pointer must not be kept across buildTags.
    tables::Table* orders = nullptr;
    tables::Table* log = nullptr;
    std::string path;
    // Starts at 200,001, just past the loaded rows, so a save does not repeat a key.
    int64_t nextKod = kRows + 1;
    // Same seed as in Lite, so the n-th save writes the same row on both sides.
    std::mt19937 rng{7};

    void create(const std::string& dir) {
        tables::CreateOptions o;
        o.fields = orderFields();
        path = dir + "/plat_por.dbf";
        orders = &session.create(path, o);
        Rows rows;
        Row r;
        // Loads 10,000 rows per transaction. After the twentieth batch more is still true, so one
        // further transaction opens, finds no row and commits empty.
        for (bool more = true; more;) {
            tables::Transaction tx;
            // The count is tested before next is called; the other way round, a full batch would
            // draw a row and drop it.
            for (int n = 0; n < 10000 && (more = rows.next(r)); ++n) {
                auto a = assignments(r);
                orders->append(a);
            }
            tx.commit();
        }
        // Built once over the loaded rows instead of being kept up through 200,000 appends. It
        // also leaves the table open for shared use, as the log is.
        buildTags();
        using tables::dbf::FieldType;
        tables::CreateOptions l;
        l.fields = {{"EVENT_DATE", FieldType::Date, 8, 0},
                    {"EVENT_TIME", FieldType::Character, 8, 0},
                    {"EVENT", FieldType::Numeric, 5, 0},
                    {"USER", FieldType::Character, 20, 0},
                    {"INFO", FieldType::Memo, 4, 0}};
        l.tags = {{"EVENT_DATE", "event_date"}};
        l.open.exclusive = false;
        log = &session.create(dir + "/log.dbf", l);
    }
    // Tags are changed under exclusive use, as the reindex service does.
    void buildTags() {
        reopen(true);
        orders->deleteAllTags();
        for (const auto& t : orderTags()) orders->addTag(t);
        reopen(false);
        // The table has just been opened anew, so the order has to be chosen again.
        orders->setOrder("KOD");
    }
    void reopen(bool exclusive) {
        session.close(*orders);
        tables::OpenOptions o;
        o.exclusive = exclusive;
        orders = &session.open(path, o);
    }
    void seeks(const std::vector<int64_t>& keys) {
        // scan leaves the table without an order, and seek needs the KOD tag.
        orders->setOrder("KOD");
        int64_t sum = 0;
        for (auto k : keys) {
            if (!orders->seek(Value(k))) throw std::runtime_error("seek missed");
            // Reading the field makes the lookup fetch the row and not just find the key. Keys
            // start at 1, so the sum can be zero only for an empty list.
            sum += orders->value(size_t{0}).number().toInt64();
        }
        if (sum == 0) throw std::runtime_error("no rows");
    }
    int scan() {
        // Without an order the rows are walked as they are stored, not through a tag.
        orders->setOrder("");
        // With the filter set, goTop and skip stop only at matching rows, so the loop merely
        // counts its steps.
        orders->setFilter("'ИВАН' $ name_pol .and. summa > 500000");
        int n = 0;
        auto hold = orders->holdRead();  // one read lock for the whole scan
        for (orders->goTop(); !orders->eof(); orders->skip()) ++n;
        // Cleared so that later seeks and saves work on the whole table again.
        orders->setFilter("");
        return n;
    }
    void save() {
        Row r = makeRow(rng, nextKod++);
        // One transaction spans both tables, so the order and its log row are committed together.
        tables::Transaction tx;
        auto a = assignments(r);
        orders->append(a);
        std::vector<tables::Assignment> l = {
            {"event_date", Value(r.datd)},
            {"event_time", Value("12:00:00")},
            {"event", Value(11)},
            {"user", Value("admin")},
            {"info", Value("Платежное поручение N " + r.nomd + " от " + r.datd.toString() +
                           " на сумму " + r.summa.toString())}};
        log->append(l);
        tx.commit();
    }
};

// --- SQLite -------------------------------------------------------------

struct Lite {
    // The connection and the three statements are set up in create. The statements are reused from
    // call to call, so parsing SQL is not part of a seek or an insert.
    sqlite3* db = nullptr;
    sqlite3_stmt* seek = nullptr;
    sqlite3_stmt* insertOrder = nullptr;
    sqlite3_stmt* insertLog = nullptr;
    int64_t nextKod = kRows + 1;
    std::mt19937 rng{7};

    void exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The text is copied first, because SQLite allocated it and it must be freed before
            // the throw.
            std::string m = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error("sqlite: " + m + " in " + sql);
        }
    }
    // The caller owns the statement; scan finalizes the one it makes.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
        return s;
    }
    void create(const std::string& dir) {
        sqlite3_open((dir + "/orders.db").c_str(), &db);
        exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
        // A second database file for the log, so that a save has to commit across two files here
        // too.
        exec("ATTACH '" + dir + "/log.db' AS lg");
        // The log database is named explicitly, to give it the same journal and sync settings as
        // the main one.
        exec("PRAGMA lg.journal_mode=DELETE; PRAGMA lg.synchronous=FULL");
        // NUMERIC matters for summa: insert binds it as text, and this affinity turns it into a
        // number, so that the scan compares amounts and not strings.
        std::string cols = "kod INTEGER, nomd TEXT, datd TEXT, summa NUMERIC";
        for (auto* n : kNameCols) cols += std::string(", ") + n + " TEXT";
        for (auto* c : kCodeCols) cols += std::string(", ") + c + " TEXT";
        cols += ", naz_pl TEXT, kbk TEXT, okato TEXT, status TEXT, vid TEXT, code TEXT, rez TEXT";
        exec("CREATE TABLE plat_por(" + cols + ")");
        exec(
            "CREATE TABLE lg.log(event_date TEXT, event_time TEXT, event INTEGER, user TEXT, "
            "info TEXT)");
        exec("CREATE INDEX lg.log_date ON log(event_date)");
        std::string q = "INSERT INTO plat_por(kod,nomd,datd,summa,naz_pl,status,vid";
        for (auto* n : kNameCols) q += std::string(",") + n;
        for (auto* c : kCodeCols) q += std::string(",") + c;
        // Fifteen parameters: five leading values, four names and six codes. The two literals
        // between them take no number.
        q += ") VALUES(?,?,?,?,?,'01','электронно',?,?,?,?,?,?,?,?,?,?)";
        insertOrder = prepare(q);
        // One transaction for the whole load; otherwise each insert would be synced to disk by
        // itself.
        exec("BEGIN");
        Rows rows;
        for (Row r; rows.next(r);) insert(r);
        exec("COMMIT");
        buildTags();
        // Stays usable after buildTags drops and recreates i_kod, since statements from
        // sqlite3_prepare_v2 are recompiled when the schema changes.
        seek = prepare("SELECT kod, summa FROM plat_por WHERE kod = ?");
        insertLog = prepare("INSERT INTO lg.log VALUES(?,?,?,?,?)");
    }
    void bindText(sqlite3_stmt* s, int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy. Callers pass temporaries such as
        // r.datd.toDbf(), which are gone before the statement is stepped.
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    void insert(const Row& r) {
        sqlite3_stmt* s = insertOrder;
        sqlite3_bind_int64(s, 1, r.kod);
        bindText(s, 2, r.nomd);
        bindText(s, 3, r.datd.toDbf());
        bindText(s, 4, r.summa.toString());
        bindText(s, 5, r.purpose);
        // Parameters count from 1: the names take 6 to 9 and the codes 10 to 15, in the column
        // order of the INSERT.
        for (int i = 0; i < 4; ++i) bindText(s, 6 + i, r.names[i]);
        for (int i = 0; i < 6; ++i) bindText(s, 10 + i, r.codes[i]);
        if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        // The statement must be reset before it can be bound again for the next row.
        sqlite3_reset(s);
    }
    void buildTags() {
        // IF EXISTS lets the first call, when there are no indexes yet, share this code with the
        // timed rebuilds.
        exec(
            "DROP INDEX IF EXISTS i_kod; DROP INDEX IF EXISTS i_datd; DROP INDEX IF EXISTS "
            "i_nomd; DROP INDEX IF EXISTS i_name");
        // The four indexes are created in a single transaction; the drops above have already
        // committed by themselves.
        exec("BEGIN");
        exec("CREATE INDEX i_kod ON plat_por(kod)");
        exec("CREATE INDEX i_datd ON plat_por(datd)");
        exec("CREATE INDEX i_nomd ON plat_por(nomd)");
        exec("CREATE INDEX i_name ON plat_por(upper(substr(name_pol,1,40)))");
        exec("COMMIT");
    }
    void seeks(const std::vector<int64_t>& keys) {
        int64_t sum = 0;
        for (auto k : keys) {
            sqlite3_bind_int64(seek, 1, k);
            if (sqlite3_step(seek) != SQLITE_ROW) throw std::runtime_error("seek missed");
            sum += sqlite3_column_int64(seek, 0);
            // Without the reset, the next bind would be refused while the statement still stands
            // on a row.
            sqlite3_reset(seek);
        }
        if (sum == 0) throw std::runtime_error("no rows");
    }
    int scan() {
        // Prepared on every call, so a scan's time includes compiling the query. count(*) yields
        // one row even when nothing matches.
        sqlite3_stmt* s = prepare(
            "SELECT count(*) FROM plat_por WHERE instr(name_pol,'ИВАН') > 0 AND summa > 500000");
        sqlite3_step(s);
        int n = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return n;
    }
    void save() {
        Row r = makeRow(rng, nextKod++);
        // insert runs inside this transaction, so the order and the log row share one commit, as
        // in Ours::save.
        exec("BEGIN");
        insert(r);
        bindText(insertLog, 1, r.datd.toDbf());
        bindText(insertLog, 2, "12:00:00");
        sqlite3_bind_int(insertLog, 3, 11);
        bindText(insertLog, 4, "admin");
        bindText(insertLog, 5,
                 "Платежное поручение N " + r.nomd + " от " + r.datd.toString() + " на сумму " +
                     r.summa.toString());
        if (sqlite3_step(insertLog) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(insertLog);
        exec("COMMIT");
    }
};

// Keys lie between 1 and kRows, so each exists on both sides and a missed seek is an error.
// Repeats can occur.
std::vector<int64_t> seekKeys() {
    std::mt19937 rng(3);
    std::vector<int64_t> k(kSeeks);
    for (auto& v : k) v = 1 + int64_t(rng() % kRows);
    return k;
}

// Our side alone in a child process, so that its peak memory is ours only.
double ourPeakMemory(const std::string& dir) {
    int fd[2];
    if (pipe(fd) != 0) throw std::runtime_error("pipe");
    // main calls this before it opens a table or a database, so the child inherits no open files
    // or connections of either.
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        // Stays at -1 if the run below throws, and is sent to the parent even so.
        double peak = -1;
        try {
            Ours ours;
            ours.create(dir);
            ours.seeks(seekKeys());
            ours.scan();
            ours.buildTags();
            for (int i = 0; i < 20; ++i) ours.save();
            // Read after the whole workload, loading and tag building included, while the tables
            // are still open.
            peak = bench::peakMemoryBytes();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "memory run: %s\n", e.what());
        }
        if (write(fd[1], &peak, sizeof peak) != sizeof peak) _exit(2);
        // _exit skips the exit handlers and buffered output the child inherited, which belong to
        // the parent.
        _exit(0);
    }
    // The parent has to give up its own write end; otherwise read would wait forever if the child
    // died without writing.
    close(fd[1]);
    double peak = -1;
    // Anything short of a whole double counts as no measurement.
    if (read(fd[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(fd[0]);
    // Collects the finished child, so that it does not stay behind as a zombie.
    waitpid(pid, nullptr, 0);
    return peak;
}

}  // namespace

int main() {
    try {
        std::string root =
            (fs::temp_directory_path() / ("plat_bench_" + std::to_string(getpid()))).string();
        fs::create_directories(root + "/ours");
        fs::create_directories(root + "/lite");
        fs::create_directories(root + "/memory");

        double peak = ourPeakMemory(root + "/memory");
        fs::remove_all(root + "/memory");

        Ours ours;
        ours.create(root + "/ours");
        Lite lite;
        lite.create(root + "/lite");
        // One list serves both sides, so they look up the same keys in the same order.
        auto keys = seekKeys();

        // Done before the first save, while both sides hold exactly the generated rows; differing
        // counts would make the timings meaningless.
        if (ours.scan() != lite.scan()) throw std::runtime_error("the scans disagree");

        std::vector<bench::Figure> figures;
        auto seek = bench::compare(
            "key seek", 7, kSeeks, [&] { ours.seeks(keys); }, [&] { lite.seeks(keys); }, 1.0);
        figures.push_back(seek);
        figures.push_back(bench::compare(
            "scan, text and number condition", 7, 1, [&] { ours.scan(); }, [&] { lite.scan(); },
            1.0));
        figures.push_back(bench::compare(
            "build four tags", 5, 1, [&] { ours.buildTags(); }, [&] { lite.buildTags(); }, 1.0));
        figures.push_back(bench::compare(
            "durable save, row and log row", 9, 20,
            [&] {
                // Twenty saves a round on either side, which keeps the two tables growing in step.
                for (int i = 0; i < 20; ++i) ours.save();
            },
            [&] {
                for (int i = 0; i < 20; ++i) lite.save();
            },
            1.5));
        // The peak was taken earlier, in the child; it has no SQLite counterpart and is held
        // against a fixed number of bytes.
        bench::Figure mem;
        mem.name = "peak memory, our side";
        mem.ours = peak;
        mem.limit = 150e6;
        mem.absolute = true;
        mem.unit = "B";
        figures.push_back(mem);

        int rc = bench::report(figures);
        sqlite3_close(lite.db);
        fs::remove_all(root);
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench tables: %s\n", e.what());
        return 2;
    }
}
