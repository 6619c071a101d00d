// Where the printing procedures find a registered file, and how a chosen
// file becomes a registered name.

#include "reporting/registry/report_files.h"

#include <gtest/gtest.h>

#include <QObject>
#include <filesystem>
#include <fstream>

#include "framework/support/test_installation.h"

namespace plat::reporting {
namespace {

namespace fs = std::filesystem;

// Both kinds of slash end a folder, blanks around the name are dropped and Cyrillic capitals are
// lowered too. A path with nothing after its last slash gives an empty name.
TEST(ReportNames, AChosenFileIsStoredBareAndInLowerCase) {
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/home/office/Other Folder/PL_POR.FRF", "pl_por.frf"},
        {"C:\\Отчеты\\Журнал.XLS", "журнал.xls"},
        {"  dover.rtf  ", "dover.rtf"},
        {"pp_gurn.frf", "pp_gurn.frf"},
        {"/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(bareReportName(c.chosen), c.stored) << c.chosen;
}

// Case does not matter, and "journal.xlsx" counts as Excel because it contains ".xls". A name of
// blanks is None, while a real name of an unknown type is Other.
TEST(ReportNames, TheTypeIsJudgedByWhatTheNameContains) {
    const struct {
        const char* name;
        ReportFileType type;
    } cases[] = {
        {"pl_por.frf", ReportFileType::Generator}, {"LOGINF.XLS", ReportFileType::Excel},
        {"journal.xlsx", ReportFileType::Excel},   {"dogrea.rtf", ReportFileType::Word},
        {"plain.txt", ReportFileType::Other},      {"  ", ReportFileType::None},
    };
    for (const auto& c : cases) EXPECT_EQ(reportFileType(c.name), c.type) << c.name;
}

// A number outside the known kinds, such as 99, gives empty names instead of failing.
TEST(ReportNames, EveryKindOfTheProgramHasItsDeliveredFiles) {
    EXPECT_EQ(deliveredFiles(ReportKind::PaymentOrder).file1, "pl_por.frf");
    const DeliveredFiles journal = deliveredFiles(ReportKind::PaymentOrderJournal);
    EXPECT_EQ(journal.file1, "pp_gurn.frf");
    EXPECT_EQ(journal.file2, "pp_gurn.xls");
    EXPECT_EQ(deliveredFiles(ReportKind(99)).file1, "");
}

// The file number selects the property: 1 reads "report1", with its trailing blank removed. A
// property that is empty or was never set gives an empty name.
TEST(ReportNames, TheFormsChoiceIsReadFromItsProperties) {
    QObject form;
    form.setProperty("report1", QString("pl_por.frf "));
    form.setProperty("report2", QString());
    EXPECT_EQ(chosenReportFile(form, 1), "pl_por.frf");
    EXPECT_EQ(chosenReportFile(form, 2), "");
    EXPECT_EQ(chosenReportFile(form, 3), "") << "no such property";
    EXPECT_EQ(chosenReportFile(form, 4), "");
}

// put() creates a small file in a chosen folder and found() asks where a registered name leads, so
// a test can build up the search order place by place.
class ReportPlaces : public fwtest::FrameworkTest {
protected:
    void put(const std::string& folder, const std::string& name) {
        fs::create_directories(folder);
        std::ofstream(folder + "/" + name) << "template";
    }
    std::string found(const std::string& name) { return registeredFilePath(app(), name); }
};

// Files are added from the last place searched to the first. Each new copy must win over those
// already there, so nothing has to be removed between the steps.
TEST_F(ReportPlaces, WorkingFolderThenProfileThenDeliveredTemplates) {
    fwtest::TestInstallation& place = installation();
    put(place.program() + "/report", "pl_por.frf");
    EXPECT_EQ(found("pl_por.frf"), place.program() + "/report/pl_por.frf");
    // The name is asked for in lower case but found in capitals, and the path returned keeps the
    // spelling on disk.
    put(place.profile(), "PL_POR.FRF");  // the office's own copy, in capitals
    EXPECT_EQ(found("pl_por.frf"), place.profile() + "/PL_POR.FRF");
    put(place.work(), "pl_por.frf");
    EXPECT_EQ(found("pl_por.frf"), place.work() + "/pl_por.frf");
    EXPECT_EQ(found("missing.frf"), "");
    EXPECT_EQ(found(""), "");
}

// The folder part is cut off and the bare name is searched in the usual places, so both spellings
// lead to the copy in the working folder.
TEST_F(ReportPlaces, AFolderInTheNameIsNotFollowed) {
    fwtest::TestInstallation& place = installation();
    put(place.root() + "/elsewhere", "secret.xls");
    put(place.work(), "secret.xls");
    EXPECT_EQ(found(place.root() + "/elsewhere/secret.xls"), place.work() + "/secret.xls");
    EXPECT_EQ(found("../elsewhere/secret.xls"), place.work() + "/secret.xls");
    // With that copy gone the result is empty, although the file named by the relative path still
    // exists.
    fs::remove(place.work() + "/secret.xls");
    EXPECT_EQ(found("../elsewhere/secret.xls"), "");
    EXPECT_EQ(found(".."), "");
}

}  // namespace
}  // namespace plat::reporting
