// Create_obj: the generator's own classes in any letter case, and nothing
// for a class that no registered server serves.
#include "core/reports/report_objects.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace plat::core {
namespace {

// Checks which class names Create_obj turns into an object, of which report kind, and which inputs
// give null. The fixture points XDG_CONFIG_HOME at a folder named by the process id, which is
// already initialised when the constructor body runs. Its destructor clears whatever report maker
// a test installed, so that one test's maker does not reach the next.
class CreateObjTest : public ::testing::Test {
protected:
    CreateObjTest() { setenv("XDG_CONFIG_HOME", folder.c_str(), 1); }
    ~CreateObjTest() override {
        setReportMaker({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("create_obj_" + std::to_string(getpid()));
};

TEST_F(CreateObjTest, TheGeneratorsClassesAreThePrograms) {
    struct Case {
        const char* name;
        printing::Report::Kind kind;
    };
    for (const Case& c : {Case{"FRWrapper.Report", printing::Report::Kind::Template},
                          Case{"frwrapper.compositereport", printing::Report::Kind::Composite}}) {
        const os::ComRef made = Create_obj(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        // The object keeps the name in the letter case it was asked for:
        // "frwrapper.compositereport" is not changed to a canonical spelling.
        EXPECT_EQ(made->className(), c.name);
        EXPECT_EQ(static_cast<const ReportComObject&>(*made).report().kind(), c.kind);
    }
}

TEST_F(CreateObjTest, FailuresAreANullObject) {
    EXPECT_EQ(Create_obj("adodb.connection"), nullptr) << "no server registered";
    EXPECT_EQ(Create_obj(""), nullptr);
    setReportMaker([](std::string_view) -> std::unique_ptr<printing::Report> {
        throw std::runtime_error("the generator cannot start");
    });
    // An exception thrown by the maker ends as a null object; it does not reach the caller.
    EXPECT_EQ(Create_obj("frwrapper.report"), nullptr);
    EXPECT_EQ(createTemplateObject(), nullptr);
}

}  // namespace
}  // namespace plat::core
