// One operation in a private data session: the session has the working
// environment and the profile's path, and whatever the operation opened is
// closed when it ends, also when it fails.  The pack of the data runs so.

#include "core/reports/do_local.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../app/app_fixture.h"
#include "platform/tables/errors.h"

namespace plat::core {
namespace {

class DoLocalTest : public testing::AppTest {
protected:
    /// Whether another session of this process can have the table to itself.
    bool soleUsePossible(const std::string& name) {
        tables::DataSession other;
        other.setDefaultFolder(work());
        other.setSearchPath(profile() + ";" + program());
        try {
            other.open(name, {.exclusive = true});
            return true;
        } catch (const tables::ConflictError&) {
            return false;
        }
    }
};

TEST_F(DoLocalTest, ClosesWhatTheOperationOpenedAndLeavesTheMainSession) {
    auto app = start();
    const size_t before = app->session().tables().size();
    do_local(*app, [&](tables::DataSession& local) {
        EXPECT_NE(&local, &app->session());
        EXPECT_EQ(local.defaultFolder(), app->workingFolder());
        EXPECT_EQ(local.searchPath(), app->session().searchPath());
        local.open("konst");
        local.open("postav");
        EXPECT_FALSE(soleUsePossible("postav"));
    });
    EXPECT_EQ(app->session().tables().size(), before);
    EXPECT_TRUE(soleUsePossible("konst"));
    EXPECT_TRUE(soleUsePossible("postav"));
}

TEST_F(DoLocalTest, AFailedOperationClosesItsTablesToo) {
    auto app = start();
    EXPECT_THROW(do_local(*app,
                          [](tables::DataSession& local) {
                              local.open("postav");
                              throw std::runtime_error("сбой");
                          }),
                 std::runtime_error);
    EXPECT_TRUE(soleUsePossible("postav"));
}

TEST_F(DoLocalTest, AfterThePackNoTableItOpenedStaysOpen) {
    auto app = registered(work());
    std::vector<std::string> kept;
    for (tables::Table* t : app->session().tables()) kept.push_back(t->alias());
    ASSERT_TRUE(app->packfile());
    std::vector<std::string> after;
    for (tables::Table* t : app->session().tables()) after.push_back(t->alias());
    std::sort(kept.begin(), kept.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, kept) << "the main session has its own tables again, and no other";
    for (const char* table : {"postav", "plat_por", "nom_doc", "reports"})
        EXPECT_TRUE(soleUsePossible(table)) << table;
}

}  // namespace
}  // namespace plat::core
