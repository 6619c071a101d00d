#include "core/services/messages.h"

#include <array>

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
    reset.append(std::array{tables::Assignment{"comp_info", Value("pc2#petrov")}}, {.lock = true});
    EXPECT_EQ(Send_Message(*s, "Привет", "PETROV", "pc1#ivanov"), 0);
    EXPECT_EQ(Send_Message(*s, "Пока", "sidorov", "pc1#ivanov"), 1);

    EXPECT_TRUE(receiveMessages(*petrov, "sidorov").empty());
    const std::vector<Message> got = receiveMessages(*petrov, "petrov");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Привет");
    EXPECT_EQ(got[0].from, "pc1#ivanov");
    EXPECT_TRUE(receiveMessages(*petrov, "petrov").empty()) << "shown once";

    reset.unlockAll();
    EXPECT_EQ(Send_Message(*s, "Привет", "petrov", "pc1#ivanov"), 1) << "its copy has ended";
}

}  // namespace
}  // namespace plat::core::testing
