// The rules of partners that need no window: what a role type restricts,
// which role a new partner gets, and the member lists a deleted partner
// leaves.

#include <gtest/gtest.h>

#include "documents/partners/group_members.h"
#include "documents/partners/partner_roles.h"

namespace plat::documents {
namespace {

using values::Value;

TEST(RoleFilter, EachTypeRestrictsAsTheChoosersAsk) {
    struct Case {
        Value type;
        bool applies, firms;
        std::string condition;
    } cases[] = {
        {Value(false), false, false, ""},
        {Value(), false, false, ""},
        {Value(""), false, false, ""},
        {Value(0), false, false, ""},
        {Value(1), true, true, ""},
        {Value(2), true, false, "realiz"},
        {Value(5), true, false, "sklad"},
        {Value(6), true, false, "voditel"},
        {Value(7), true, false, ""},
        {Value("r:k:"), true, false, "(realiz .or. lpokup)"},
        {Value("R:K:"), true, false, "(realiz .or. lpokup)"},
        {Value("u:s:"), true, false, "(sklad)"},                  // two codes of one role
        {Value("x:"), true, false, ".F."},                        // names no role: nobody
        {Value("name)) .or. .T.; r:"), true, false, "(realiz)"},  // only the codes count
    };
    for (const Case& c : cases) {
        const RoleFilter filter = roleFilter(c.type);
        const std::string shown = c.type.toDisplay();
        EXPECT_EQ(filter.applies, c.applies) << shown;
        EXPECT_EQ(filter.firmsOnly, c.firms) << shown;
        EXPECT_EQ(filter.condition, c.condition) << shown;
    }
}

TEST(RolePreset, TheFirstCodeInTheRoleOrderAndNoneForNumbers) {
    EXPECT_EQ(presetRole(Value("r:k:")), "realiz");
    EXPECT_EQ(presetRole(Value("k:r:")), "realiz");  // the order of the roles, not of the text
    EXPECT_EQ(presetRole(Value("v:s:")), "sklad");
    EXPECT_EQ(presetRole(Value("f:")), "firma");
    EXPECT_EQ(presetRole(Value("u:")), "sklad");
    EXPECT_EQ(presetRole(Value(1)), "");
    EXPECT_EQ(presetRole(Value("")), "");
    EXPECT_EQ(roleTypeText(Value(1)), "1");
    EXPECT_EQ(roleTypeText(Value("r:k:")), "r:k:");
    EXPECT_EQ(roleTypeText(Value(false)), "");
}

TEST(MemberList, TheKeyLeavesAndTheOtherLinesStay) {
    struct Case {
        std::string members;
        int64_t key;
        std::string left;
        bool held;
    } cases[] = {
        {"1\n2\n3", 2, "1\n3", true},
        {"1\r\n2\r\n3\r\n", 2, "1\r\n3\r\n", true},
        {"    2\n12\n21", 2, "12\n21", true},  // padded as key lists are
        {"2", 2, "", true},
        {"2\n2\n", 2, "", true},
        {"12\n120", 2, "12\n120", false},
        {"", 2, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutMember(c.members, c.key), c.left) << c.members;
        EXPECT_EQ(holdsMember(c.members, c.key), c.held) << c.members;
    }
}

}  // namespace
}  // namespace plat::documents
