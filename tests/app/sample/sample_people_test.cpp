// The people of a sample: the second profile laid out empty beside the
// first, the group with its member and the user with rights denied.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/sample/sample.h"
#include "app/sample/sample_support.h"
#include "app/sample/users.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::app::sample::test {
namespace {

namespace fs = std::filesystem;

// Like readRows, but for tables that lie in the program folder itself, not in a profile's. Rows
// come in table order, with no check for deleted records, and are gathered in full before the
// session ends.
std::vector<Row> programRows(const std::string& home, const std::string& table) {
    tables::DataSession session;
    tables::Table& t = session.open(home + "/program/" + table + ".dbf", {.readOnly = true});
    std::vector<Row> rows;
    for (t.goTop(); !t.eof(); t.skip()) {
        Row row;
        for (size_t i = 0; i < t.fieldCount(); ++i)
            row[values::toLower(t.field(i).name())] = t.value(i);
        rows.push_back(row);
    }
    return rows;
}

TEST(SamplePeople, ASecondProfileAGroupAndAUserWithRightsDenied) {
    const std::string home = freshHome("people");
    fillSample(optionsFor(home));

    std::vector<std::string> profiles;
    for (const Row& row : programRows(home, "setuplst"))
        profiles.push_back(text(row, "setupname") + " " + text(row, "pathstr"));
    // Comparing the whole vector also fixes the order of the profiles and that there are two and
    // no more.
    EXPECT_EQ(profiles, (std::vector<std::string>{"main $main/;$", "filial $filial/;$"}));
    const fs::path second = fs::path(home) / "program" / kSecondProfile;
    EXPECT_TRUE(fs::exists(second / "konst.dbf"));
    tables::DataSession session;
    EXPECT_EQ(session.open((second / "postav.dbf").string(), {.readOnly = true}).recordCount(),
              0u);  // laid out before the first profile was filled

    std::map<std::string, Row> named;
    std::vector<Row> perProfile;
    for (const Row& row : programRows(home, "usern")) {
        // A row without a name holds what a user has in one particular profile; it is tied to the
        // user by id.
        if (text(row, "name").empty())
            perProfile.push_back(row);
        else
            named[text(row, "name")] = row;
    }
    // operator[] below would quietly add an empty row for a missing name, and at() would then
    // throw, so presence is settled first.
    ASSERT_TRUE(named.count(kSampleGroup) && named.count(kGroupMember) &&
                named.count(kRestrictedUser));
    const Row& group = named[kSampleGroup];
    EXPECT_TRUE(group.at("isgroup").logical());
    EXPECT_EQ(text(named[kGroupMember], "group_id"), std::to_string(number(group, "id")));
    EXPECT_EQ(text(named[kGroupMember], "profil"), "?");  // none of its own
    // The commas belong to the pattern: without them 320 would also be found inside a longer
    // number such as 1320.
    EXPECT_NE(text(group, "user_right").find(",320,"), std::string::npos);
    const Row& cashier = named[kRestrictedUser];
    EXPECT_NE(text(cashier, "user_right").find(",618,"), std::string::npos);
    EXPECT_EQ(text(cashier, "user_right").find(",616,"), std::string::npos);
    EXPECT_EQ(text(cashier, "password"), text(named["admin"], "password"));
    // Only the restricted user may have such a row, and perProfile[0] needs it to exist.
    ASSERT_EQ(perProfile.size(), 1u);
    EXPECT_EQ(number(perProfile[0], "id"), number(cashier, "id"));
    EXPECT_EQ(text(perProfile[0], "profil"), kSecondProfile);
    EXPECT_NE(text(perProfile[0], "user_right").find(",402,"), std::string::npos);
    fs::remove_all(homesFolder());
}

}  // namespace
}  // namespace plat::app::sample::test
