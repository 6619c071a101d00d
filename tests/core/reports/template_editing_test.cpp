// Opening registered report files for editing, by the end of their names,
// and handing files to the desktop.

#include "core/reports/template_editing.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "../services/installation.h"
#include "core/reports/report_objects.h"
#include "core/reports/shell_execute.h"

namespace plat::core {
namespace {

// Drives Edit_report and ShExecute with the desktop and the designer replaced by recorders. The
// shell opener notes "operation path" in opened_ and reports success, the designer presenter notes
// the path in designed_, and messages_ holds the alerts, so a test can tell which of the three
// ways a file name took and that the others stayed unused.
class TemplateEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The designer's report data folder is made in a folder of the test's.
        home_ = (std::filesystem::path(::testing::TempDir()) /
                 ("template_editing_" + std::to_string(getpid())))
                    .string();
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
        setShellOpener([this](const std::string& path, const std::string& operation) {
            opened_.push_back(operation + " " + path);
            return true;
        });
        printing::setDesignerPresenter(
            [this](const printing::DesignRequest& request) { designed_.push_back(request.path); });
    }
    void TearDown() override {
        // The installed callbacks capture this fixture, so they are cleared before it is
        // destroyed; a later call would otherwise use a dead object.
        setShellOpener({});
        printing::setDesignerPresenter({});
        setReportMaker({});
        unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(home_);
    }
    std::string home_;
    testing::Messages messages_;
    std::vector<std::string> opened_, designed_;
};

TEST_F(TemplateEditingTest, ANameThatEndsInADocumentTypeGoesToTheDesktop) {
    for (const char* name : {"/r/plat.xls", "/r/ЖУРНАЛ.XLSX", "/r/dog.rtf"}) {
        // The whole list is compared below, so entries of the previous name must go first.
        opened_.clear();
        Edit_report(name, false);
        EXPECT_EQ(opened_, (std::vector<std::string>{std::string("Open ") + name})) << name;
        EXPECT_TRUE(designed_.empty()) << name;
    }
    EXPECT_TRUE(messages_.alerts.empty());
}

TEST_F(TemplateEditingTest, ANameThatOnlyHoldsADocumentTypeIsNotOpened) {
    // Each name contains .xls or .rtf, but not at its end, so each gives one alert that quotes the
    // name.
    for (const char* name : {"/r/plat.xls.bak", "/r/old.rtf.txt", "/r/plat.xlsx1"}) {
        messages_.alerts.clear();
        Edit_report(name, true);
        ASSERT_EQ(messages_.alerts.size(), 1u) << name;
        EXPECT_NE(messages_.alerts[0].find(name), std::string::npos) << messages_.alerts[0];
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(designed_.empty());
}

TEST_F(TemplateEditingTest, ATemplateOpensInTheDesigner) {
    // The ending is matched in any letter case, and the path reaches the designer unchanged.
    Edit_report("/r/plat.FRF", false);
    EXPECT_EQ(designed_, (std::vector<std::string>{"/r/plat.FRF"}));
    EXPECT_TRUE(std::filesystem::is_directory(home_ + "/plat_por/rdata"));
    EXPECT_TRUE(opened_.empty());
}

TEST_F(TemplateEditingTest, WithoutTheGeneratorATemplateCannotBeDesigned) {
    // A maker that returns null stands for a generator that is not installed.
    setReportMaker([](std::string_view) { return nullptr; });
    Edit_report("/r/plat.frf", false);
    EXPECT_EQ(messages_.alerts, (std::vector<std::string>{"Необходимо установить FastReport !!!"}));
    EXPECT_TRUE(designed_.empty());
}

TEST_F(TemplateEditingTest, ShExecuteTrimsPlacesAndRefusesAnEmptyName) {
    // Blanks are trimmed before the name is checked, so three spaces count as no name and the
    // opener is not called.
    EXPECT_EQ(ShExecute("   "), kShellNoName);
    EXPECT_TRUE(opened_.empty()) << "nothing was tried";
    // Only a relative name is joined to the folder: " plat.xls " becomes /office/r/plat.xls, while
    // the absolute path and the web address below stay as given, inner space included.
    EXPECT_EQ(ShExecute(" plat.xls ", "/office/r", "print"), kShellOpened);
    EXPECT_EQ(ShExecute("/abs/a.rtf", "/office/r"), kShellOpened);
    EXPECT_EQ(ShExecute("https://example.org/a b", "/work"), kShellOpened);
    EXPECT_EQ(opened_, (std::vector<std::string>{"print /office/r/plat.xls", "Open /abs/a.rtf",
                                                 "Open https://example.org/a b"}));
    setShellOpener([](const std::string&, const std::string&) { return false; });
    EXPECT_EQ(ShExecute("a.xls"), kShellFailed);
}

}  // namespace
}  // namespace plat::core
