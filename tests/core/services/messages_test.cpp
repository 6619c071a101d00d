/*
 * Checks messages passed between running copies through a shared queue table. A user counts as
 * running while a session holds the lock on his row in reset; Send_Message then queues the text
 * and returns 0, otherwise it returns 1. receiveMessages gives each message once and clears the
 * queue when no other session has it open. The sessions here stand for separate copies, so which
 * of them holds a table or lock decides each result.
 */
#include "core/services/messages.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "installation.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

TEST_F(InstallationTest, MessageReachesOnlyARunningUser) {
    auto s = dataSession();
    EXPECT_EQ(Send_Message(*s, "Привет", "petrov", "pc1#ivanov"), 1) << "nobody runs";

    // petrov's session keeps its registry row locked, as a running copy does.
    auto petrov = dataSession();
    tables::Table& reset = petrov->open("reset");
    // The lock option keeps the new row locked after the append, until unlockAll below.
    reset.append(std::array{tables::Assignment{"comp_info", Value("pc2#petrov")}}, {.lock = true});
    // The name is matched without regard to case: PETROV reaches petrov.
    EXPECT_EQ(Send_Message(*s, "Привет", "PETROV", "pc1#ivanov"), 0);
    EXPECT_EQ(Send_Message(*s, "Пока", "sidorov", "pc1#ivanov"), 1);

    // A poll for another user returns nothing and must not use up petrov's message.
    EXPECT_TRUE(receiveMessages(*petrov, "sidorov").empty());
    const std::vector<Message> got = receiveMessages(*petrov, "petrov");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Привет");
    EXPECT_EQ(got[0].from, "pc1#ivanov");
    EXPECT_TRUE(receiveMessages(*petrov, "petrov").empty()) << "shown once";

    // The row itself stays in reset. Losing the lock alone makes petrov count as gone.
    reset.unlockAll();
    EXPECT_EQ(Send_Message(*s, "Привет", "petrov", "pc1#ivanov"), 1) << "its copy has ended";
}

TEST_F(InstallationTest, ShownMessagesLeaveTheQueueOnceNobodyElseHasItOpen) {
    auto s = dataSession();
    auto petrov = dataSession();
    petrov->open("reset").append(std::array{tables::Assignment{"comp_info", Value("pc2#petrov")}},
                                 {.lock = true});
    ASSERT_EQ(Send_Message(*s, "Первое", "petrov", "pc1#ivanov"), 0);
    ASSERT_EQ(Send_Message(*s, "Второе", "petrov", "pc1#ivanov"), 0);

    // A sender has the queue open while petrov reads: the shown rows stay
    // marked until a later poll finds the queue free.
    auto sender = dataSession();
    tables::Table& held = sender->open("messages");
    EXPECT_EQ(receiveMessages(*petrov, "petrov").size(), 2u);
    EXPECT_EQ(held.recordCount(), 2u);
    sender->closeAll();

    ASSERT_EQ(Send_Message(*s, "Третье", "petrov", "pc1#ivanov"), 0);
    // Only the new message comes back, although the two shown earlier are still in the queue. This
    // poll finds the queue free and can empty it.
    const std::vector<Message> third = receiveMessages(*petrov, "petrov");
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].text, "Третье");
    EXPECT_EQ(sender->open("messages").recordCount(), 0u) << "the queue does not grow";
}

TEST_F(InstallationTest, AQueueThatAnotherCopyIsStillMakingIsWaitedFor) {
    auto s = dataSession();
    auto petrov = dataSession();
    petrov->open("reset").append(std::array{tables::Assignment{"comp_info", Value("pc2#petrov")}},
                                 {.lock = true});
    ASSERT_EQ(Send_Message(*s, "Первое", "petrov", "pc1#ivanov"), 0);
    const std::filesystem::path queue = *s->findFile("messages");
    // The queue is closed here so that petrov's poll has to open it anew and meets the missing
    // memo file.
    s->closeAll();
    // The queue's table is there, its memo file not yet.
    const std::filesystem::path memo = std::filesystem::path(queue).replace_extension(".fpt");
    const std::filesystem::path aside = memo.string() + ".making";
    std::filesystem::rename(memo, aside);
    std::thread maker([&] {
        // For these 300 ms the poll finds a table without its memo; it has to keep trying instead
        // of throwing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::filesystem::rename(aside, memo);
    });
    std::vector<Message> got;
    EXPECT_NO_THROW(got = receiveMessages(*petrov, "petrov"));
    // The join comes before the ASSERT, which may leave the test early: destroying a thread that
    // was not joined ends the process. For the same reason an exception from the poll is caught
    // above.
    maker.join();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Первое");
}

}  // namespace
}  // namespace plat::core::testing
