// Eight processes add to counters in three shared tables at once, taking the
// tables in random order: no update is lost or doubled and nobody deadlocks.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/tables/errors.h"
#include "platform/tables/storage/journal.h"
#include "test_table.h"

namespace plat::tables {
namespace {

using testing::TestTable;

constexpr int kProcesses = 8;
constexpr int kRounds = 100;
constexpr uint64_t kTotal = 16;  // offset of the shared counter

uint64_t slotOf(int process) {
    return 24 + 8 * static_cast<uint64_t>(process);
}

std::vector<std::unique_ptr<TestTable>> openTables(const std::string& dir) {
    std::vector<std::unique_ptr<TestTable>> out;
    out.push_back(std::make_unique<TestTable>(os::realVfs(), dir + "/one",
                                              std::vector<std::string>{".dbf", ".cdx"}));
    out.push_back(std::make_unique<TestTable>(os::realVfs(), dir + "/two"));
    out.push_back(std::make_unique<TestTable>(os::realVfs(), dir + "/three",
                                              std::vector<std::string>{".dbf", ".fpt"}));
    return out;
}

/// One process: kRounds transactions, each adding one to the shared counter
/// and to its own slot in every table.  Exit code 0 when all went through.
int work(const std::string& dir, int process) {
    alarm(120);  // a deadlock ends the process, and the test fails
    storageSettings().lockWait = std::chrono::seconds(20);
    auto tables = openTables(dir);
    std::mt19937 random(process);
    std::vector<size_t> order{0, 1, 2};
    for (int round = 0; round < kRounds; ++round) {
        for (;;) {
            std::shuffle(order.begin(), order.end(), random);
            try {
                Transaction tx;
                for (size_t i : order) {
                    tx.enlist(*tables[i]);
                    TestTable& t = *tables[i];
                    t.setNumber(0, kTotal, t.number(0, kTotal) + 1);
                    t.setNumber(0, slotOf(process), t.number(0, slotOf(process)) + 1);
                    // Index and memo files change too.
                    if (t.pagers().size() > 1)
                        t.setNumber(1, 8 * kPageSize, t.number(1, 8 * kPageSize) + 1);
                }
                tx.commit();
                break;
            } catch (const ConflictError&) {
                // Taken out of order by someone else: try again, as a user would.
            }
        }
    }
    for (auto& t : tables)
        if (t->number(0, slotOf(process)) != kRounds) return 3;
    return 0;
}

TEST(Processes, EightWritersLoseNothingDoubleNothingAndNeverDeadlock) {
    std::string dir =
        (std::filesystem::temp_directory_path() / ("storage-processes-" + std::to_string(getpid())))
            .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    { openTables(dir); }  // the files exist before anyone starts

    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int code = 4;
            try {
                code = work(dir, p);
            } catch (...) {
            }
            _exit(code);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "process ended by signal " << WTERMSIG(status);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }

    auto tables = openTables(dir);
    for (auto& t : tables) {
        EXPECT_EQ(t->number(0, kTotal), uint64_t{kProcesses} * kRounds) << t->tableName();
        for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(t->number(0, slotOf(p)), uint64_t{kRounds});
        if (t->pagers().size() > 1) {
            EXPECT_EQ(t->number(1, 8 * kPageSize), uint64_t{kProcesses} * kRounds);
        }
        EXPECT_EQ(t->counter(), uint64_t{kProcesses} * kRounds);  // one change per commit
    }
    std::filesystem::remove_all(dir);
}

// A forked child draws transaction ids of its own: with the parent's, a
// journal's stale tail written under a reused id would pass for part of a
// live journal, and undoing it would put back pages of another commit.
TEST(Processes, AForkedChildDrawsTransactionIdsOfItsOwn) {
    journal::newId();  // the parent has drawn before it forks
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const uint64_t id = journal::newId();
        _exit(write(pipeEnds[1], &id, sizeof id) == sizeof id ? 0 : 1);
    }
    const uint64_t mine = journal::newId();
    uint64_t childs = 0;
    ASSERT_EQ(read(pipeEnds[0], &childs, sizeof childs), static_cast<ssize_t>(sizeof childs));
    waitpid(pid, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_NE(childs, mine);
}

}  // namespace
}  // namespace plat::tables
