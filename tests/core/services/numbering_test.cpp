/*
 * Checks the counters that number documents, one row of nom_doc for each kind and firm, with firm
 * 0 for a common counter. The row keeps the last number given out, so get_nom normally returns
 * that number plus one and stores it, and adds the row at first use. Flags, substitution in
 * subst_n and set_nom change which row is used or whether it moves. Nearly every test compares the
 * whole table, so an unexpected extra row fails it as well.
 */
#include "core/services/numbering.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "installation.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

class NumberingTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        s_ = dataSession();
        s_->open("nom_doc");
        s_->open("subst_n");
    }
    /// The rows of nom_doc as "kind/firm/nom".
    std::vector<std::string> rows() {
        // No order is set on nom_doc, so the rows come in the order in which they were added.
        std::vector<std::string> out;
        tables::Table& t = s_->table("nom_doc");
        for (t.goTop(); !t.eof(); t.skip())
            out.push_back(t.value("npp").number().toString() + "/" +
                          t.value("kodf").number().toString() + "/" +
                          t.value("nom").number().toString());
        return out;
    }
    // An empty result, which means the wait was given up, makes value() throw and fails the test.
    int64_t draw(NumberRequest r, NumberingSwitches sw = {}) { return get_nom(*s_, r, sw).value(); }
    std::unique_ptr<tables::DataSession> s_;
};

TEST_F(NumberingTest, FirstNumberOfANewFirmIsOneAndAddsItsRow) {
    EXPECT_EQ(draw({.kind = 30, .firm = 7}, {.isnumrazd = true}), 1);
    EXPECT_EQ(draw({.kind = 30, .firm = 7}, {.isnumrazd = true}), 2);
    // With perFirm false the switch no longer counts and firm 0 is used, which starts its own row
    // at 1. With perFirm true, kind 31 gets a row for firm 7 even without the switch.
    EXPECT_EQ(draw({.kind = 30, .firm = 7, .perFirm = false}), 1) << "common counter";
    EXPECT_EQ(draw({.kind = 31, .firm = 7, .perFirm = true}), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"30/7/2", "30/0/1", "31/7/1"}));
}

TEST_F(NumberingTest, FlagsThatHandOutWithoutAdvancing) {
    ASSERT_EQ(draw({.kind = 30}), 1);
    // With the counter at 1, inc_set and noAdvance repeat 1. noWrite gives the next number, 2,
    // without storing it, so the plain draw after it gives 2 again.
    EXPECT_EQ(draw({.kind = 30}, {.inc_set = true}), 1);
    EXPECT_EQ(draw({.kind = 30}, {.inc_set = true}), 1);
    EXPECT_EQ(draw({.kind = 30, .noAdvance = true}), 1);
    EXPECT_EQ(draw({.kind = 30, .noWrite = true}), 2);
    EXPECT_EQ(draw({.kind = 30}), 2);
    // Kind 0 stands for no numbering: it gives 0 and adds no row.
    EXPECT_EQ(draw({.kind = 0}), 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"30/0/2"}));
}

TEST_F(NumberingTest, SubstitutedKindDrawsFromTheOtherCounter) {
    // Kind 32 is sent to the counter of kind 30: after 30 draws 1, 32 draws 2, and no row for 32
    // appears.
    s_->table("subst_n").append(std::array{tables::Assignment{"doc1", Value(32)},
                                           tables::Assignment{"doc2", Value(30)},
                                           tables::Assignment{"isnu", Value(false)}});
    EXPECT_EQ(draw({.kind = 30}), 1);
    EXPECT_EQ(draw({.kind = 32}), 2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"30/0/2"}));
}

TEST_F(NumberingTest, SetNomRestoresAtMostOneBack) {
    for (int i = 0; i < 5; ++i) draw({.kind = 30});
    // The counter stands at 5. With true it goes back by one at most, so asking for 2 gives 4;
    // with false the 9 is stored as it is.
    EXPECT_TRUE(set_nom(*s_, 30, 2, true, 0, {}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"30/0/4"}));
    EXPECT_TRUE(set_nom(*s_, 30, 9, false, 0, {}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"30/0/9"}));
    EXPECT_TRUE(set_nom(*s_, 44, 9, false, 0, {})) << "a missing row is not made";
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(NumberingTest, GivingUpTheWaitLeavesTheCounter) {
    ASSERT_EQ(draw({.kind = 30}), 1);
    auto other = dataSession();
    tables::Table& theirs = other->open("nom_doc");
    theirs.goTop();
    // The only row is the counter of kind 30, so its lock is what the next draw has to wait for.
    ASSERT_TRUE(theirs.lockRecord());
    GiveUp user;
    EXPECT_EQ(get_nom(*s_, {.kind = 30}, {}, user.wait()), std::nullopt);
    EXPECT_FALSE(user.told.empty());
    theirs.unlockAll();
    // The draw that was given up used no number: 2 follows 1 without a gap.
    EXPECT_EQ(draw({.kind = 30}), 2);
}

TEST_F(NumberingTest, PrefixIsTrimmed) {
    // Asking for the prefix must also leave a row for kind 30 behind, as goTop and replace below
    // need one to write to.
    ASSERT_EQ(get_prefix(*s_, 30, 0, {}), "");
    s_->table("nom_doc").goTop();
    s_->table("nom_doc").replace("pref", Value(" ПП-  "));
    EXPECT_EQ(get_prefix(*s_, 30, 0, {}), "ПП-");
    EXPECT_EQ(get_prefix(*s_, 0, 0, {}), "");
}

// Eight processes draw from a counter that none of them has seen: every
// number from 1 on comes out once, and the counter has one row.
TEST_F(NumberingTest, EightProcessesDrawWithoutRepeatOrGap) {
    // 8 processes with 25 draws each make 200 numbers, so the counter must end at 200.
    constexpr int kProcesses = 8, kEach = 25;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeEnds[0]);
            int status = 0;
            try {
                // Each child opens its own session after the fork, so that it competes for the row
                // with locks of its own.
                auto own = dataSession();
                own->open("nom_doc");
                own->open("subst_n");
                for (int i = 0; i < kEach; ++i) {
                    const int64_t n = get_nom(*own, {.kind = 77, .firm = 3}, {.isnumrazd = true},
                                              [](const std::string&, int) { return true; })
                                          .value();
                    // Each number goes out in one write of eight bytes, which a pipe keeps whole
                    // however the processes alternate.
                    if (write(pipeEnds[1], &n, sizeof n) != sizeof n) status = 2;
                }
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(pid);
    }
    // Without this the parent would hold a write end itself, and the loop below would wait for
    // ever once the children are done.
    close(pipeEnds[1]);
    std::vector<int64_t> drawn;
    int64_t n = 0;
    while (read(pipeEnds[0], &n, sizeof n) == sizeof n) drawn.push_back(n);
    close(pipeEnds[0]);
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Numbers arrive in no fixed order. Once sorted, a single comparison with 1 to 200 shows a
    // repeat, a gap or a lost number.
    std::sort(drawn.begin(), drawn.end());
    std::vector<int64_t> expected(kProcesses * kEach);
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int64_t>(i) + 1;
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(rows(), (std::vector<std::string>{"77/3/200"}));
}

}  // namespace
}  // namespace plat::core::testing
