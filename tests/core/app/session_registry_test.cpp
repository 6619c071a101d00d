/*
 * Runs the session registry, the exclusive-use calls, the one-copy check and the clearing of
 * scratch files against real tables on disk. A session appends a row to reset.dbf and keeps that
 * record locked while it lives, so the tests recognise a held row by failing to lock it from a
 * separate DataSession. OtherCopy supplies a second running program, whose locks go when it ends.
 * Expected registry rows read as user, profile, live or deleted, and exit mark.
 */
#include <algorithm>
#include <array>
#include <fstream>

#include "app_fixture.h"
#include "platform/tables/errors.h"

namespace plat::core::testing {
namespace {

using values::Value;

TEST_F(AppTest, SessionRowIsLockedFromItsAppendUntilTheCleanEnd) {
    auto app = registered(work());
    ASSERT_NE(app->res_rn, 0u);
    {
        // A table session of its own acts as another user, since the lock conflict shows even
        // within one process. The block closes it before the registry is read.
        tables::DataSession other;
        tables::Table& reset = other.open(program() + "/reset.dbf");
        EXPECT_FALSE(reset.canLockRecord(app->res_rn));
    }
    EXPECT_EQ(registry(), (std::vector<std::string>{"admin|main|live|"}));
    app->setProfilname("другой");
    app->openprof();
    EXPECT_EQ(registry(), (std::vector<std::string>{"admin|другой|live|"}));
    app->close_reset();
    EXPECT_EQ(app->res_rn, 0u);
    EXPECT_EQ(registry(), (std::vector<std::string>{"admin|другой|deleted|texit"}));
    // The first call has set res_rn to 0, so there is no row left to close.
    app->close_reset();
    EXPECT_EQ(registry().size(), 1u) << "nothing more is written";
}

TEST_F(AppTest, ExitClosesTheRowAndLogsEventTwo) {
    auto app = registered(work());
    app->exit();
    EXPECT_EQ(registry(), (std::vector<std::string>{"admin|main|deleted|texit"}));
    tables::DataSession s;
    tables::Table& log = s.open(profile() + "/log.dbf");
    log.goBottom();
    EXPECT_EQ(log.value("event_id"), Value(2));
    // Character values come back padded to the field width, so only the ten characters of the
    // expected text are compared.
    EXPECT_EQ(log.value("computer").text().substr(0, 10), "pc1 # ivan");
}

TEST_F(AppTest, ExclusiveUseIsRefusedWhileAnotherCopyRuns) {
    auto app = registered(work());
    int ran = 0;
    {
        // The returned pointer keeps the other session registered until finish(); its locked row
        // is what stands in the way of sole use.
        OtherCopy other(
            [this] { return std::shared_ptr<void>(registered(root_ + "/work2", "petrov")); });
        ASSERT_TRUE(other.ready());
        // Opens the table anew at each call, so no state of an earlier probe counts; true means
        // the row of app is still locked.
        auto held = [&] {
            tables::DataSession probe;
            return !probe.open(program() + "/reset.dbf").canLockRecord(app->res_rn);
        };
        EXPECT_TRUE(held());
        EXPECT_FALSE(app->do_exclusiv([&] { ++ran; }));
        EXPECT_TRUE(held()) << "after do_exclusiv";
        EXPECT_EQ(messages_.alerts,
                  (std::vector<std::string>{"В программе работают другие пользователи\n"
                                            "выполнение операции невозможно!!!"}));
        EXPECT_FALSE(app->data_lock());
        // Unlocking after a refused data_lock must not release the session's own row lock.
        app->data_unlock();
        EXPECT_TRUE(held()) << "after data_unlock";
        // One open window refuses packing with its own message. The count returns to 0 so that
        // indfile is refused on account of the other copy.
        app->ndscount = 1;
        EXPECT_FALSE(app->packfile());
        EXPECT_EQ(messages_.alerts.back(), "Необходимо предварительно закрыть все окна ...");
        app->ndscount = 0;
        EXPECT_FALSE(app->indfile());
        EXPECT_TRUE(held()) << "after indfile";
        EXPECT_EQ(other.finish(), 0);
    }
    EXPECT_EQ(ran, 0);
    tables::DataSession probe;
    tables::Table& reset = probe.open(program() + "/reset.dbf");
    EXPECT_FALSE(reset.canLockRecord(app->res_rn)) << "own row locked again";
    // Left open, this probe would itself count as another user of reset.dbf and block the
    // exclusive opens below.
    probe.closeAll();

    EXPECT_TRUE(app->do_exclusiv([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(app->exclusive_do([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(app->session().find("reset")->isRecordLocked(app->res_rn));
    EXPECT_TRUE(app->data_lock());
    EXPECT_TRUE(app->session().find("reset")->isExclusive());
    app->data_unlock();
    EXPECT_TRUE(app->session().find("reset")->isRecordLocked(app->res_rn));
    messages_.alerts.clear();
    EXPECT_TRUE(app->indfile()) << ::testing::PrintToString(messages_.alerts);
    EXPECT_TRUE(app->packfile()) << ::testing::PrintToString(messages_.alerts);
}

// The registry's pointer may stand anywhere when sole use is asked for: the
// own row stays locked all the same, and the pointer comes back.
TEST_F(AppTest, ExclusiveUseKeepsTheOwnRowLockedWhereverThePointerStands) {
    {
        // A row appended before the session registers takes the top place, so goTop below lands on
        // a record other than res_rn.
        tables::DataSession s;
        s.open(program() + "/reset.dbf")
            .append(std::array{tables::Assignment{"fio", Value("закончил")}});
    }
    auto app = registered(work());
    tables::Table& reset = app->session().table("reset");
    reset.goTop();
    ASSERT_NE(reset.recno(), app->res_rn);
    const uint32_t elsewhere = reset.recno();
    bool othersLockedOut = false;
    EXPECT_TRUE(app->do_exclusiv([&] {
        tables::DataSession probe;
        try {
            // Even a shared open must fail while the operation runs, which shows that the whole
            // table is held and not just a row.
            probe.open(program() + "/reset.dbf");
        } catch (const tables::ConflictError&) {
            othersLockedOut = true;
        }
    }));
    EXPECT_TRUE(othersLockedOut);
    tables::DataSession probe;
    EXPECT_FALSE(probe.open(program() + "/reset.dbf").canLockRecord(app->res_rn));
    // The table is looked up again by name, so the check does not rely on the earlier reference
    // outliving the change of open mode.
    EXPECT_EQ(app->session().table("reset").recno(), elsewhere);
}

TEST_F(AppTest, SecondCopyInOneFolderEndsAndRaisesTheFirst) {
    OtherCopy first([this] {
        auto app = start();
        // A throw here makes ready() false, so the test stops unless the first copy really holds
        // the folder.
        if (app->isinstance() != InstanceResult::Holding) throw std::runtime_error("not first");
        return std::shared_ptr<void>(std::move(app));
    });
    ASSERT_TRUE(first.ready());
    auto second = start();
    EXPECT_EQ(second->isinstance(), InstanceResult::OtherRunning);
    EXPECT_TRUE(messages_.alerts.empty());
    // The hold is per work folder: a copy in work2 gets its own while the one in the shared folder
    // is refused.
    auto elsewhere = start(root_ + "/work2");
    EXPECT_EQ(elsewhere->isinstance(), InstanceResult::Holding);
    EXPECT_TRUE(std::filesystem::exists(work() + "/linstan.raise")) << "the first is asked";
    EXPECT_EQ(first.finish(), 0);

    EXPECT_EQ(second->isinstance(), InstanceResult::Holding) << "the lock dies with the process";
    // The request still lies there from this copy's own refused try. Reading it uses it up, so the
    // second call returns false.
    EXPECT_TRUE(second->raiseRequested());
    EXPECT_FALSE(second->raiseRequested());
}

TEST_F(AppTest, OneCopyTableIsMadeAgainOrGivenItsRow) {
    {
        auto app = start();
        ASSERT_EQ(app->isinstance(), InstanceResult::Holding);
    }
    std::filesystem::remove(work() + "/linstan.dbf");
    {
        auto app = start();
        EXPECT_EQ(app->isinstance(), InstanceResult::Holding);
        auto again = start();
        EXPECT_EQ(again->isinstance(), InstanceResult::OtherRunning)
            << "locks hold between sessions";
    }
    {
        tables::DataSession s;
        tables::Table& t = s.open(work() + "/linstan.dbf", {.exclusive = true});
        // An emptied table has no record to lock, so isinstance has to supply the row first.
        t.zap();
    }
    auto app = start();
    EXPECT_EQ(app->isinstance(), InstanceResult::Holding);
}

TEST_F(AppTest, ScratchFilesOfEarlierRunsAreCleared) {
    auto app = start();
    const std::string scratch = app->scratchFolder();
    // The names tell the patterns apart: _SEL1.CDX goes despite its capitals, while _x.txt stays
    // although it starts with an underscore.
    for (const std::string name :
         {"_sel1.dbf", "_SEL1.CDX", "tmp.txt", "sort.idx", "keep.dbf", "_x.txt", "linstan.dbf"})
        std::ofstream(work() + "/" + name) << "x";
    for (const std::string name : {"a.tmp", "b.cdx", "c.dbf"})
        std::ofstream(scratch + "/" + name) << "x";
    app->clearScratchFiles();
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(work()))
        if (e.is_regular_file()) left.push_back(e.path().filename().string());
    for (const auto& e : std::filesystem::directory_iterator(scratch))
        left.push_back(".scratch/" + e.path().filename().string());
    // Directory order is unspecified. Sorted by bytes, the dot comes before the underscore and
    // both before small letters, as in the expected list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".scratch/c.dbf", "_x.txt", "keep.dbf", "linstan.dbf"}));
}

}  // namespace
}  // namespace plat::core::testing
