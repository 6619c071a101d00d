// The registry test and the association of report file types.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/file_types.h"
#include "settings_fixture.h"

namespace plat::core {
namespace {

using FileTypes = testing::SettingsTest;

TEST_F(FileTypes, RegKeyTestTellsWhetherTheAssociationIsMissing) {
    os::UserRegistry reg(os::realVfs(), dir() + "/registry.ini");
    // True means that the association is absent or names another type, so a registry without a
    // file also gives true.
    EXPECT_TRUE(RegKeyTest(reg, "HKCR\\.frf\\", "frf_auto_file"));  // no file
    reg.write("HKCR\\.frf\\", "FRF_AUTO_FILE");
    reg.write("HKCR\\.frp\\", "other_file");
    // The stored name is in capitals and still counts as the same: case is ignored.
    EXPECT_FALSE(RegKeyTest(reg, "HKCR\\.frf\\", "frf_auto_file"));
    EXPECT_TRUE(RegKeyTest(reg, "HKCR\\.frp\\", "frp_auto_file"));
    EXPECT_TRUE(RegKeyTest(reg, "HKCR\\.xls\\", "xls_auto_file"));
}

TEST_F(FileTypes, RegExtenWritesTheRegistryAndTheDesktopFiles) {
    os::UserRegistry reg(os::realVfs(), dir() + "/conf/plat_por/registry.ini");
    // Both folders lie in the test's own directory, so the user's real associations are not
    // touched.
    const DesktopFolders desktop{.data = dir() + "/data", .config = dir() + "/conf"};
    // The space and the dollar sign are there to make the quoting below necessary.
    const std::string viewer = dir() + "/Отчеты $HOME/fr_view";
    ASSERT_TRUE(Reg_Exten(reg, "frf", viewer, desktop));

    EXPECT_FALSE(RegKeyTest(reg, "HKCR\\.frf\\", "frf_auto_file"));
    // The registry keeps the viewer's path as given and puts only the file's placeholder in
    // quotes.
    EXPECT_EQ(reg.read("HKCR\\frf_auto_file\\shell\\open\\command\\"), viewer + " \"%1\"");
    // The value is compared as stored, so both backslashes before the dollar sign are expected.
    const os::IniFile entry(os::realVfs(),
                            dir() + "/data/applications/plat_por-frf_auto_file.desktop");
    // Quoted, "$" escaped for the launcher and the escape escaped for the file.
    EXPECT_EQ(entry.value("Desktop Entry", "Exec"),
              "\"" + dir() + "/Отчеты \\\\$HOME/fr_view\" %f");
    EXPECT_EQ(entry.value("Desktop Entry", "MimeType"), "application/x-plat-por-frf;");
    const os::IniFile defaults(os::realVfs(), dir() + "/conf/mimeapps.list");
    // Has to be the name of the desktop file read above, or the type would point to no entry.
    EXPECT_EQ(defaults.value("Default Applications", "application/x-plat-por-frf"),
              "plat_por-frf_auto_file.desktop");
    EXPECT_TRUE(std::filesystem::exists(dir() + "/data/mime/packages/plat_por-frf.xml"));
}

TEST_F(FileTypes, RegExtenRefusesNamesThatWouldLeaveTheirFolder) {
    os::UserRegistry reg(os::realVfs(), dir() + "/registry.ini");
    const DesktopFolders desktop{.data = dir() + "/data", .config = dir() + "/conf"};
    // The extension becomes part of file names, so a path in it could lead out of the folders; a
    // line break in the viewer could start a new registry section.
    EXPECT_FALSE(Reg_Exten(reg, "../../x", "/bin/view", desktop));
    EXPECT_FALSE(Reg_Exten(reg, "frf", "/bin/view\n[HKCR\\.frp]", desktop));
    EXPECT_FALSE(Reg_Exten(reg, "", "/bin/view", desktop));
    // Each refusal comes before the first write.
    EXPECT_TRUE(std::filesystem::is_empty(dir()));
}

TEST_F(FileTypes, RegExtenReportsAFailedWrite) {
    std::filesystem::create_directories(dir() + "/registry.ini");  // cannot be a file
    os::UserRegistry reg(os::realVfs(), dir() + "/registry.ini");
    const DesktopFolders desktop{.data = dir() + "/data", .config = dir() + "/conf"};
    // The failure comes back as false, not as an exception.
    EXPECT_FALSE(Reg_Exten(reg, "frp", "/bin/view", desktop));
}

}  // namespace
}  // namespace plat::core
