// The rules of the users table without a window: rights texts, the ids a
// new row may take and the new users' password.

#include "admin/users/user_rules.h"

#include "core/dictionary/password_checksum.h"
#include "core/services/constants.h"
#include "framework/lists/list_data.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::users {
namespace {

using values::Value;

TEST(RightsText, ListsTheDeniedCodesBetweenCommas) {
    EXPECT_EQ(rightsText({}), ",0,");
    EXPECT_EQ(rightsText({401, 616}), ",0,401,616,");
    EXPECT_EQ(rightsText({0, 7}), ",0,7,");
    struct Case {
        const char* text;
        std::vector<int64_t> codes;
    } cases[] = {
        {",0,", {}},
        {"", {}},
        {",0,401,616,", {401, 616}},
        {",0,401,616,,", {401, 616}},  // as the session's deny-list holds it
        {" ,0, 618 ,x,618,9999,", {618, 9999}},
    };
    for (const Case& c : cases) EXPECT_EQ(deniedCodes(c.text), c.codes) << c.text;
}

TEST(RightsText, GroupIdsStandRightAlignedInFiveCharacters) {
    EXPECT_EQ(groupIdText(5), "    5");
    EXPECT_EQ(groupIdText(0), "");
    EXPECT_EQ(groupIdText(12345), "12345");
    EXPECT_EQ(groupIdOf("    5"), 5);
    EXPECT_EQ(groupIdOf(""), 0);
    EXPECT_EQ(groupIdOf(" 5x"), 0);
}

class UserRulesTest : public fwtest::ListData {};

TEST_F(UserRulesTest, ANewIdPassesEveryIdAndEveryGroupNamedByAMember) {
    tables::Table& users = open("usern");  // the delivered admin has id 1
    EXPECT_EQ(nextUserId(users), 2);
    add("usern", {{"id", 3}, {"profil", "main"}});  // a per-profile row of nobody
    EXPECT_EQ(nextUserId(users), 4);
    add("usern", {{"id", 4}, {"name", "buh"}, {"group_id", "   12"}});  // its group is gone
    EXPECT_EQ(nextUserId(users), 13);
    EXPECT_TRUE(idTaken(users, 12));
    EXPECT_TRUE(idTaken(users, 3));
    EXPECT_FALSE(idTaken(users, 4, users.recno()));  // its own row is passed over
    EXPECT_FALSE(idTaken(users, 5));
    EXPECT_TRUE(nameTaken(users, "buh "));
    EXPECT_FALSE(nameTaken(users, "Buh"));
    EXPECT_TRUE(namedRowHas(users, 4));
    EXPECT_FALSE(namedRowHas(users, 3));
}

TEST_F(UserRulesTest, TheNewUsersPasswordIsKeptOnlyAsItsChecksum) {
    EXPECT_EQ(defaultPasswordChecksum(session()), core::passwordChecksum("80716"));
    ASSERT_TRUE(setDefaultPassword(session(), "Зима2026"));
    EXPECT_EQ(defaultPasswordChecksum(session()), core::passwordChecksum("Зима2026"));
    EXPECT_EQ(rows("konst", "\"Зима2026\"$cvalue"), 0);
    EXPECT_EQ(rows("konst",
                   "id=195 .and. ALLTRIM(cvalue)==\"" + core::passwordChecksum("Зима2026") + "\""),
              1);
}

TEST_F(UserRulesTest, ANewUsersPasswordIsRefusedWhenNothingGivesIt) {
    // Neither the profile nor the catalogue has the constant.
    tables::Table& list = open("kons_lst");
    ASSERT_TRUE(list.locate("id=195"));
    list.markDeleted();
    EXPECT_EQ(defaultPasswordChecksum(session()), std::nullopt);
}

}  // namespace
}  // namespace plat::admin::users
