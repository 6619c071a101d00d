/*
 * Runs install() against a scratch home folder and checks what lands on disk and what the returned
 * report says. The fixture supplies the project's real data folder and a small template folder
 * that the tests can rewrite to play a new release. Most tests install once, change something on
 * the office's side or the release's side, then install again over the same home. Since install()
 * takes all its input from the options, a test steers the next run by editing those or the files
 * they point to.
 */
#include "app/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plat::app {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written before the
// next install() reads them. The folder must already exist.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class InstallationTest : public ::testing::Test {
protected:
    InstallationTest() {
        // Clears what an earlier process with the same id may have left, so that the first
        // install() finds no home.
        fs::remove_all(root);
        fs::create_directories(templates);
        put(templates / "plat_por.frf", "бланк 1");
        put(templates / "dogovor.xls", "договор 1");
        options.home = (root / "home").string();
        options.dataFolder = std::string(PLAT_SOURCE_DIR) + "/data";
        options.templatesFolder = templates.string();
    }
    ~InstallationTest() override { fs::remove_all(root); }

    // Declared first because templates and program are built from it, and members initialise in
    // declaration order.
    fs::path root = fs::temp_directory_path() / ("app_install_" + std::to_string(getpid()));
    fs::path templates = root / "templates";
    fs::path program = root / "home" / "program";
    InstallOptions options;
};

TEST_F(InstallationTest, AFirstRunLaysOutTheWholeInstallation) {
    const InstallReport report = install(options);
    EXPECT_TRUE(report.fresh);
    for (const fs::path& folder :
         {program, program / "report", program / "main", root / "home" / "work"})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_FALSE(report.tablesMade.empty());
    EXPECT_TRUE(fs::exists(program / "usern.dbf"));
    EXPECT_TRUE(fs::exists(program / "dbfdict.dbf"));
    EXPECT_EQ(slurp(program / "report" / "plat_por.frf"), "бланк 1");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(slurp(program / "dbf_dic.mem").rfind("dbf_DateTime=", 0), 0u)
        << "the first start needs no upgrade";
}

TEST_F(InstallationTest, ASecondRunKeepsDataAndChangedTemplatesAndUpdatesTheRest) {
    install(options);
    // The office changes one template.
    const fs::path users = program / "usern.dbf";
    // Write times reveal a rewrite even when the new bytes equal the old.
    const auto usersTime = fs::last_write_time(users);
    const auto dictionaryTime = fs::last_write_time(program / "dbfdict.dbf");
    put(program / "report" / "dogovor.xls", "договор офиса");
    // A new release delivers new templates.
    put(templates / "plat_por.frf", "бланк 2");
    // Now both sides differ from the first delivery, so the office's text must win; plat_por.frf
    // changed only in the release, so it is replaced.
    put(templates / "dogovor.xls", "договор 2");
    put(templates / "dover.frf", "доверенность");

    const InstallReport report = install(options);
    EXPECT_FALSE(report.fresh);
    EXPECT_EQ(fs::last_write_time(users), usersTime) << "a data table is not touched";
    EXPECT_EQ(slurp(program / "report" / "plat_por.frf"), "бланк 2");
    EXPECT_EQ(slurp(program / "report" / "dogovor.xls"), "договор офиса");
    EXPECT_EQ(slurp(program / "report" / "dover.frf"), "доверенность");
    EXPECT_EQ(report.templatesKept,
              std::vector<std::string>{(program / "report" / "dogovor.xls").string()});
    EXPECT_FALSE(report.dictionaryChanged);
    EXPECT_EQ(fs::last_write_time(program / "dbfdict.dbf"), dictionaryTime)
        << "an unchanged dictionary asks for no upgrade";

    // The office's template stays changed through any number of runs.
    install(options);
    EXPECT_EQ(slurp(program / "report" / "dogovor.xls"), "договор офиса");
}

TEST_F(InstallationTest, ANewFieldInTheDictionaryRewritesTheDescriptionsOnly) {
    install(options);
    const std::string described = slurp(program / "dbfdict.dbf");
    const std::string users = slurp(program / "usern.dbf");
    // A release adds a field to the partners.
    fs::copy(options.dataFolder, root / "data", fs::copy_options::recursive);
    const fs::path partners = root / "data" / "tables" / "postav.txt";
    std::string text = slurp(partners);
    const size_t lastField = text.rfind("\nfield ");
    ASSERT_NE(lastField, std::string::npos);
    // Inserts after the end of the last field line. With "\nfield A\n", rfind gives 0, the next
    // newline is at 8, and the text goes in at 9.
    text.insert(text.find('\n', lastField + 1) + 1, "field NOVOE     C 10 0\n");
    put(partners, text);
    options.dataFolder = (root / "data").string();

    const InstallReport report = install(options);
    EXPECT_TRUE(report.dictionaryChanged);
    EXPECT_NE(slurp(program / "dbfdict.dbf"), described);
    EXPECT_NE(slurp(program / "dbfdict.dbf").find("NOVOE"), std::string::npos);
    EXPECT_EQ(slurp(program / "usern.dbf"), users);
}

TEST_F(InstallationTest, TheBuildsWorkbooksAreDeliveredBesideTheTemplates) {
    const fs::path workbooks = root / "workbooks";
    fs::create_directories(workbooks);
    put(workbooks / "pl_por.xls", "поручение 1");
    // The first folder doesn't exist; it must not stop delivery from the second.
    options.moreTemplateFolders = {(root / "missing").string(), workbooks.string()};
    install(options);
    EXPECT_EQ(slurp(program / "report" / "pl_por.xls"), "поручение 1");
    EXPECT_EQ(slurp(program / "report" / "plat_por.frf"), "бланк 1");
    // A later build's workbook replaces the delivered one; one that the
    // office changed stays, as any template.
    put(workbooks / "pl_por.xls", "поручение 2");
    install(options);
    EXPECT_EQ(slurp(program / "report" / "pl_por.xls"), "поручение 2");
    put(program / "report" / "pl_por.xls", "поручение офиса");
    put(workbooks / "pl_por.xls", "поручение 3");
    install(options);
    EXPECT_EQ(slurp(program / "report" / "pl_por.xls"), "поручение офиса");
}

TEST_F(InstallationTest, ADeletedTableIsMadeAgain) {
    install(options);
    fs::remove(program / "usern.dbf");
    fs::remove(program / "usern.cdx");
    install(options);
    EXPECT_TRUE(fs::exists(program / "usern.dbf"));
}

}  // namespace
}  // namespace plat::app
