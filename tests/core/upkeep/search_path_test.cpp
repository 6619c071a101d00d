/*
 * Checks how the table search path is put together: Trans_path replaces the "$" and "#" place
 * holders in a folder list, path_make collects the folders of the file list, and NetPath_Make
 * builds a fixed list from the program folder. The last two write their result into the session,
 * and path_make does so just when no path is set yet.
 */
#include "core/upkeep/search_path.h"

#include "upkeep_fixture.h"

namespace plat::core::testing {
namespace {

struct TransCase {
    std::string program;
    bool ismakepath;
    std::string list;
    std::string expected;
};

class TransPathTest : public ::testing::TestWithParam<TransCase> {};

TEST_P(TransPathTest, ReplacesPlaceHolders) {
    tables::DataSession session;
    const TransCase& c = GetParam();
    UpkeepContext context{
        .programFolder = c.program, .session = session, .ismakepath = c.ismakepath};
    EXPECT_EQ(Trans_path(context, c.list), c.expected);
}

// "$" becomes the program folder with one slash after it, whether or not the folder ends in one.
// "#" becomes its start up to the first slash: "/" for /opt/prog, "C:\" for C:\prog. The last case
// fixes the order of replacement: a "#" that comes in with the program folder must stay as it is.
INSTANTIATE_TEST_SUITE_P(
    Lists, TransPathTest,
    ::testing::Values(TransCase{"/opt/prog", false, "$data;#common", "/opt/prog/data;/common"},
                      TransCase{"/opt/prog/", false, "$data;#common", "/opt/prog/data;/common"},
                      TransCase{"C:\\prog\\", false, "$data;#common", "C:\\prog\\data;C:\\common"},
                      // A share path: "#" is the first slash alone.
                      TransCase{"\\\\srv\\share\\prog", false, "#common", "\\common"},
                      TransCase{"//srv/share/prog", false, "#common", "/common"},
                      // With the switch "$" is the parent of the program folder.
                      TransCase{"/opt/prog", true, "$data;$", "/opt/data;/opt/"},
                      TransCase{"C:\\prog", true, "$data", "C:\\data"},
                      // Nothing else changes; a "#" in the program folder is not touched.
                      TransCase{"/srv/c#/prog", false, "$d;x;y", "/srv/c#/prog/d;x;y"}));

TEST_F(UpkeepTest, PathMakeKeepsTheFirstOccurrenceAndTheOrder) {
    writeFileList({{.f_name = "a", .path = "/data/b"},
                   {.f_name = "b", .path = "  "},
                   {.f_name = "c", .path = "/data/a"},
                   {.f_name = "d", .path = "/data/b"},
                   {.f_name = "e", .path = "b"},  // a part of "/data/b", yet a folder of its own
                   {.f_name = "f", .path = "/data/a"}});
    // The path must be emptied first, since path_make leaves a set one alone.
    session_->setSearchPath("");
    session_->setDefaultFolder(dataFolder());
    // Set to the opposite of what is expected, to show that path_make turns it on.
    session_->settings().deletedHidden = false;
    path_make(context_);
    // Blank folders are skipped and a repeated one keeps its first place. Whole entries are
    // compared, so "b" is kept although "/data/b" contains it. The result ends in a semicolon.
    EXPECT_EQ(session_->searchPath(), "/data/b;/data/a;b;");
    EXPECT_TRUE(session_->settings().deletedHidden);
}

TEST_F(UpkeepTest, PathMakeLeavesASetSearchPath) {
    writeFileList({{.f_name = "a", .path = "/elsewhere"}});
    path_make(context_);
    EXPECT_EQ(session_->searchPath(), dataFolder());
}

TEST_F(UpkeepTest, NetPathMakeAddsTheCurrentPathUnlessTold) {
    session_->setSearchPath("/x;");
    NetPath_Make(context_, true);
    const std::string p = programFolder();
    const std::string fixed = p + ";" + p + "/dbf;" + p + "/report;" + p + "/userrep;";
    EXPECT_EQ(session_->searchPath(), fixed);
    // Set again because the first call replaced it. Without the second argument the former path is
    // put behind the fixed folders.
    session_->setSearchPath("/x;");
    NetPath_Make(context_);
    EXPECT_EQ(session_->searchPath(), fixed + "/x;");
}

}  // namespace
}  // namespace plat::core::testing
