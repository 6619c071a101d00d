/*
 * Checks how names are tied to the program folder and how the table search path is replaced and
 * restored.
 */
#include "core/app/system_paths.h"

#include "app_fixture.h"

namespace plat::core::testing {
namespace {

using values::Value;

TEST_F(AppTest, ProgramFolderNamesEndWithASlash) {
    auto app = aplication::create(options(work()));
    EXPECT_EQ(GetExeDir(*app), program() + "/");
    EXPECT_EQ(GetExeDir(*app, "App_lock.dbf"), program() + "/App_lock.dbf");
    // Only the file name of the given path survives; its drive and folder give way to the program
    // folder.
    EXPECT_EQ(ForceExePath(*app, "C:\\help\\plat_por.hlp"), program() + "/plat_por.hlp");
    EXPECT_EQ(GetNewFileName("/a/b/report.frf", "copy"), "/a/b/copy.frf");
}

TEST_F(AppTest, SearchPathComesBackToTheProfiles) {
    auto app = start();
    const std::string profilePath = app->session().searchPath();
    SetNewPath(*app, "   ");
    EXPECT_EQ(app->session().searchPath(), profilePath) << "an empty list changes nothing";
    // The outer blanks are dropped and the dollar sign becomes the program folder with its slash.
    SetNewPath(*app, " $other/ ");
    EXPECT_EQ(app->session().searchPath(), program() + "/other/");
    app->store_var("tmp_set_path", std::string("x"));
    RestorePath(*app);
    EXPECT_EQ(app->session().searchPath(), profilePath);
    // Restoring also empties tmp_set_path, whatever it held before.
    EXPECT_EQ(app->screen().get("tmp_set_path"), Value(""));
    app->session().setDefaultFolder("/tmp");
    SetDefDir(*app);
    EXPECT_EQ(app->session().defaultFolder(), work());
}

}  // namespace
}  // namespace plat::core::testing
