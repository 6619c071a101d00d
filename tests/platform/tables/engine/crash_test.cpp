// A transaction over three tables with tags and memos, cut at every write
// and every sync in turn: the next process finds every table old or every
// table new, and every tag agrees with its table.

#include <algorithm>
#include <thread>

#include "fixture.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::testing {
namespace {

using os::Fault;
using os::FaultKind;

struct Row {
    int64_t kod;
    std::string name, note;
    bool deleted;
    friend bool operator==(const Row&, const Row&) = default;
};
using State = std::vector<std::vector<Row>>;  // per table, by record number

const char* const kNames[] = {"/db/alpha", "/db/beta", "/db/gamma"};

CreateOptions itemOf(int table) {
    CreateOptions o = partnerTable(false);
    if (table == 0) o.tags = {{"KOD", "kod"}, {"NAME", "upper(name)"}};
    if (table == 1) o.tags = {{"DKOD", "kod", "", true}};
    if (table == 2) o.tags = {{"BIG", "kod", "kod > 5"}, {"NAME", "name"}};
    return o;
}

/// Record numbers of the live rows in the order of a tag.
std::vector<uint32_t> expectedOrder(const std::vector<Row>& rows, const TagInfo& tag) {
    std::vector<uint32_t> r;
    for (uint32_t i = 1; i <= rows.size(); ++i)
        if (!rows[i - 1].deleted && (tag.filter.empty() || rows[i - 1].kod > 5)) r.push_back(i);
    std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
        const Row &x = rows[a - 1], &y = rows[b - 1];
        int c = tag.key == "kod"
                    ? (x.kod > y.kod) - (x.kod < y.kod)
                    : values::compareText(values::toUpper(x.name), values::toUpper(y.name));
        return c != 0 ? c < 0 : a < b;
    });
    if (tag.descending) std::reverse(r.begin(), r.end());
    return r;
}

/// Every table's rows; each tag is checked against them on the way.
State readAll(os::Vfs& vfs) {
    DataSession s(vfs);
    State state;
    for (const char* name : kNames) {
        Table& t = s.open(name);
        std::vector<Row>& rows = state.emplace_back();
        s.settings().deletedHidden = false;
        for (t.goTop(); !t.eof(); t.skip())
            rows.push_back({t.value("kod").number().toInt64(), t.value("name").text(),
                            t.value("note").text(), t.isDeleted()});
        s.settings().deletedHidden = true;
        for (const TagInfo& tag : t.tags()) {
            t.setOrder(tag.name);
            std::vector<uint32_t> seen;
            for (t.goTop(); !t.eof(); t.skip()) seen.push_back(t.recno());
            EXPECT_EQ(seen, expectedOrder(rows, tag)) << name << " tag " << tag.name;
        }
    }
    return state;
}

void change(DataSession& s) {
    std::vector<Table*> tables;
    for (const char* name : kNames) tables.push_back(&s.open(name));
    Transaction tx;
    for (Table* t : tables) {
        t->append(std::vector<Assignment>{
            {"kod", num(100)}, {"name", "новый"}, {"note", std::string(900, 'n')}});
        t->go(3);
        t->replace(std::vector<Assignment>{{"kod", num(50)}, {"note", "изменено"}});
        t->go(5);
        t->markDeleted();
    }
    tx.commit();
}

std::unique_ptr<os::Vfs> copyOf(os::Vfs& disk) {
    auto out = os::makeMemoryVfs();
    out->createDirectories("/db");
    for (const std::string& name : disk.list("/db")) {
        auto from = disk.open("/db/" + name, {});
        std::vector<std::byte> bytes(from->size());
        from->read(0, bytes);
        out->open("/db/" + name, {.create = true})->write(0, bytes);
    }
    return out;
}

/// The old state: ten records in each table.
void makeTables(os::Vfs& vfs) {
    DataSession s(vfs);
    for (int i = 0; i < 3; ++i) {
        Table& t = s.create(kNames[i], itemOf(i));
        Transaction tx;
        for (int k = 1; k <= 10; ++k) {
            addPartner(t, k, "имя" + std::to_string(11 - k));
            t.replace("note", values::Value("заметка " + std::to_string(k)));
        }
        tx.commit();
    }
}

TEST(CrashTest, EveryCutLeavesAllOldOrAllNewWithTagsMatching) {
    auto base = os::makeMemoryVfs();
    makeTables(*base);
    const State before = readAll(*base);
    uint64_t events = 0;
    State after;
    {
        auto disk = copyOf(*base);
        os::FaultVfs counting(*disk);
        {
            DataSession s(counting);
            change(s);
        }
        events = counting.events();
        after = readAll(*disk);
    }
    ASSERT_NE(before, after);
    ASSERT_GT(events, 5u);

    for (FaultKind kind : {FaultKind::Kill, FaultKind::PowerCut}) {
        for (uint64_t at = 1; at <= events; ++at) {
            SCOPED_TRACE((kind == FaultKind::Kill ? "kill at " : "power cut at ") +
                         std::to_string(at));
            auto disk = copyOf(*base);
            {
                // The cut process runs on a thread of its own, whose lock
                // bookkeeping dies with it as a process's would.
                os::FaultVfs vfs(*disk);
                vfs.arm({kind, at});
                std::thread process([&] {
                    try {
                        DataSession s(vfs);
                        change(s);
                    } catch (const os::ProcessCut&) {
                    }
                });
                process.join();
            }
            State seen = readAll(*disk);
            EXPECT_TRUE(seen == before || seen == after);
            // and the next process can go on writing
            DataSession next(*disk);
            addPartner(next.open(kNames[0]), 7, "дальше");
        }
    }
}

// One transaction over a table on disk and a cursor in memory: the cursor's
// part is kept or undone together with the table's, whether the commit
// succeeds, fails on a full disk or is cut.
TEST(CrashTest, ACursorInMemoryCommitsAndRollsBackWithTheTable) {
    auto base = os::makeMemoryVfs();
    makeTables(*base);
    const State before = readAll(*base);
    // Returns the cursor's names after the attempt, or nothing when cut.
    auto attempt = [](os::Vfs& vfs, std::vector<std::string>& names) {
        DataSession s(vfs);
        Table& t = s.open(kNames[0]);
        Table& c = s.createCursor("spisok", partnerTable());
        addPartner(c, 1, "до");
        try {
            Transaction tx;
            addPartner(t, 100, "новый");
            addPartner(c, 2, "вместе");
            c.go(1);
            c.replace("name", values::Value("изменено"));
            tx.commit();
        } catch (const TableError&) {
        }
        c.setOrder("kod");
        for (c.goTop(); !c.eof(); c.skip()) {
            std::string name = c.value("name").text();
            names.push_back(name.erase(name.find_last_not_of(' ') + 1));
        }
        return t.recordCount();
    };
    std::vector<std::string> names;
    uint64_t events = 0;
    State after;
    {
        auto disk = copyOf(*base);
        os::FaultVfs counting(*disk);
        EXPECT_EQ(attempt(counting, names), 11u);
        events = counting.events();
        after = readAll(*disk);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"изменено", "вместе"}));
    ASSERT_GT(events, 3u);
    for (uint64_t at = 1; at <= events; ++at) {
        SCOPED_TRACE("event " + std::to_string(at));
        {  // a full disk: neither part is kept
            auto disk = copyOf(*base);
            os::FaultVfs vfs(*disk);
            vfs.arm({FaultKind::Fail, at, 28 /* ENOSPC */, true});
            names.clear();
            EXPECT_EQ(attempt(vfs, names), 10u);
            EXPECT_EQ(names, std::vector<std::string>{"до"});
            EXPECT_EQ(readAll(*disk), before);
        }
        {  // a cut: the table is old or new, and the next process writes on
            auto disk = copyOf(*base);
            os::FaultVfs vfs(*disk);
            vfs.arm({FaultKind::Kill, at});
            std::thread process([&] {
                try {
                    std::vector<std::string> lost;
                    attempt(vfs, lost);
                } catch (const os::ProcessCut&) {
                }
            });
            process.join();
            State seen = readAll(*disk);
            EXPECT_TRUE(seen == before || seen == after);
            DataSession next(*disk);
            addPartner(next.open(kNames[0]), 7, "дальше");
        }
    }
}

TEST(CrashTest, FullDiskFailsTheCommitAndKeepsTheOldState) {
    auto disk = os::makeMemoryVfs();
    makeTables(*disk);
    const State before = readAll(*disk);
    int refused = 0;
    for (uint64_t at = 1; at <= 40; at += 3) {
        os::FaultVfs vfs(*disk);
        vfs.arm({FaultKind::Fail, at, 28 /* ENOSPC */, true});
        try {
            DataSession s(vfs);
            change(s);
            break;  // the disk had room enough for all of it
        } catch (const TableError&) {
            ++refused;
        } catch (const os::IoError&) {
            ++refused;
        }
        EXPECT_EQ(readAll(*disk), before) << "failed at " << at;
    }
    EXPECT_GT(refused, 3);
}

}  // namespace
}  // namespace plat::tables::testing
