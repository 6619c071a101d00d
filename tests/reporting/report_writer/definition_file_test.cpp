// Writing a printer's settings into a definition's header: what comes from
// the printer, what the definition keeps of its own, and every case in which
// nothing changes.

#include "reporting/report_writer/definition_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "definition_fixture.h"
#include "platform/tables/data_session.h"

namespace plat::reporting::testing {
namespace {

namespace fs = std::filesystem;

// The first entry leaves copies, defaultSource and printQuality at the struct's own defaults and
// is not the default printer, so a list holding just that entry serves as the case with no
// default. The second fills in each of the fields that the first test looks for.
const std::vector<PrinterSetup> kPrinters = {
    {.name = "Kyocera FS-1020", .port = "USB001", .orientation = 1, .paperSize = 9},
    {.name = "Office Laser",
     .port = "IP_10.0.0.7",
     .isDefault = true,
     .orientation = 2,
     .paperSize = 8,
     .copies = 2,
     .defaultSource = 15,
     .printQuality = 1200}};

// The folder name carries the process id, so test processes running side by side do not write into
// each other's definition. The destructor removes the folder with whatever a test left in it.
class DefinitionFile : public ::testing::Test {
protected:
    DefinitionFile() : dir_(fs::temp_directory_path() / ("rep_def_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        file_ = (dir_ / "sklad.rpd").string();
        // With the default folder set, a test can pass the bare name sklad.rpd, while the fixture
        // itself makes and reads the file by its full path.
        session_.setDefaultFolder(dir_.string());
    }
    ~DefinitionFile() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::string file_;
    tables::DataSession session_;
};

TEST_F(DefinitionFile, TheDefaultPrinterWritesItsSettingsAndEmptiesTheDevice) {
    makeDefinition(file_, "ORIENTATION=0\r\n");
    // An empty printer name asks for the entry marked isDefault. The stored ORIENTATION=0 is kept
    // against the printer's 2, while PAPERSIZE, which the definition does not name, becomes the
    // printer's 8.
    ASSERT_TRUE(writePrinterSettings(session_, "sklad.rpd", kPrinters, ""));
    EXPECT_EQ(headerField(file_, "expr"),
              "TTOPTION = 1\r\nDRIVER=WINSPOOL\r\nDEVICE=Office Laser\r\nOUTPUT=IP_10.0.0.7\r\n"
              "ORIENTATION=0\r\nPAPERSIZE=8\r\nCOPIES=2\r\nDEFAULTSOURCE=15\r\n"
              "PRINTQUALITY=1200\r\n")
        << "the definition's own orientation wins, the paper comes from the printer";
    // makeDefinition stored text in both memos, so empty values here prove that they were cleared
    // and not merely blank from the start.
    EXPECT_EQ(headerField(file_, "tag"), "");
    EXPECT_EQ(headerField(file_, "tag2"), "");
    EXPECT_FALSE(fs::exists(dir_ / kPrinterSettingsScratch));
}

TEST_F(DefinitionFile, ADefinitionThatNamesItsPageKeepsIt) {
    makeDefinition(file_, "DEVICE=Old\r\nPAPERSIZE=11\r\norientation=2\r\n");
    // The printer is asked for in lower case and still found, and DEVICE is then written in the
    // spelling of the printer list.
    ASSERT_TRUE(writePrinterSettings(session_, file_, kPrinters, "kyocera fs-1020"));
    const std::string text = headerField(file_, "expr");
    EXPECT_NE(text.find("DEVICE=Kyocera FS-1020\r\nOUTPUT=USB001\r\n"), std::string::npos) << text;
    // A setting is recognised whatever the case of its key, and the line stays as it was written:
    // orientation=2 holds against the printer's 1, and paper 11 against 9. COPIES was not stored,
    // so it is added.
    EXPECT_NE(text.find("orientation=2\r\nPAPERSIZE=11\r\nCOPIES=1\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("DEVICE=Old"), std::string::npos);
}

TEST_F(DefinitionFile, NothingChangesWhenTheSettingsCannotBeWritten) {
    const std::string stored = "PAPERSIZE=9\r\n";
    // Each row spoils one condition of a write that would otherwise succeed. An empty file stands
    // for the full path of the test's definition.
    struct Case {
        const char* what;
        std::vector<PrinterSetup> printers;
        std::string printer;
        bool header = true;
        std::string file = "sklad.rpd";
        std::string folder;  // the session's default folder; empty: the test's
    };
    const Case cases[] = {
        {"no printer installed", {}, ""},
        {"a printer that is not installed", kPrinters, "Canon"},
        {"no default printer", {kPrinters[0]}, ""},
        {"no header record", kPrinters, "", false},
        {"no such definition", kPrinters, "", true, "nothing.rpd"},
        {"no scratch file in a missing folder", kPrinters, "", true, "", "/nonexistent/rep"},
    };
    for (const Case& c : cases) {
        // The definition is made anew for each case, so a change made by one case cannot hide in
        // or spoil the next.
        makeDefinition(file_, stored, c.header);
        // A session of its own starts with no open tables, so the check of tables() below sees
        // just what this call left open.
        tables::DataSession s;
        s.setDefaultFolder(c.folder.empty() ? dir_.string() : c.folder);
        // In the missing-folder case a bare name would not be found at all. The full path lets the
        // definition open, so that the scratch file is what fails.
        const std::string file = c.file.empty() ? file_ : c.file;
        EXPECT_FALSE(writePrinterSettings(s, file, c.printers, c.printer)) << c.what;
        EXPECT_EQ(headerField(file_, "expr"), c.header ? stored : "(no header)") << c.what;
        EXPECT_TRUE(s.tables().empty()) << c.what << ": the definition is closed again";
    }
}

TEST_F(DefinitionFile, TheLayoutAndTheKindsOfDefinition) {
    makeDefinition(file_, "");
    EXPECT_EQ(definitionLayout(session_, "sklad.rpd"), std::string(kItemsLayout));
    EXPECT_FALSE(definitionLayout(session_, "other.rpd").has_value());
    EXPECT_EQ(definitionFile("sklad", false), "sklad.rpd");
    EXPECT_EQ(definitionFile("sklad", true), "sklad.lbd");
    // A name that already has an extension is taken as it stands, folder included, and the label
    // flag's extension is not added.
    EXPECT_EQ(definitionFile("old/sklad.def", false), "old/sklad.def");
}

}  // namespace
}  // namespace plat::reporting::testing
