// Rows of the report data folder for outside readers: one read-only
// statement over the folder's tables, with bound values.

#include "core/reports/data_set.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "core/reports/report_objects.h"
#include "platform/tables/errors.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;

// Runs SQL through DataSet::Open over a small table in a private report data folder and reads the
// result from recordset(). SetUp points XDG_DATA_HOME at a folder named after the process, lets
// Create_fr make the data folder below it, and fills tmp_plat with three rows. The variable has to
// be set before reportDataFolder() is asked, as the path is derived from it.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ =
            (fs::path(::testing::TempDir()) / ("data_set_" + std::to_string(getpid()))).string();
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(home_);
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
        Create_fr();  // makes the folder, with or without a generator
        // Local to SetUp, so this session has ended before a DataSet reads the table.
        tables::DataSession s;
        s.setDefaultFolder(reportDataFolder());
        using tables::dbf::FieldType;
        tables::Table& t = s.create("tmp_plat", {.fields = {{"NOMD", FieldType::Numeric, 6, 0},
                                                            {"POL", FieldType::Character, 20, 0}}});
        for (int i = 1; i <= 3; ++i) {
            const tables::Assignment row[] = {{"NOMD", values::Value(i)},
                                              {"POL", values::Value("фирма " + std::to_string(i))}};
            t.append(row);
        }
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(home_);
    }
    std::string home_;
};

TEST_F(DataSetTest, TheReportDataFolderLiesInTheUsersDataFolder) {
    EXPECT_EQ(reportDataFolder(), home_ + "/plat_por/rdata");
    EXPECT_TRUE(fs::is_directory(reportDataFolder()));
}

TEST_F(DataSetTest, OpenGivesTheRowsOfTheStatement) {
    DataSet set;
    EXPECT_EQ(set.recordset(), nullptr);
    // The 2 is bound to the question mark: rows 2 and 3 qualify, and the descending order puts 3
    // first.
    set.Open("select nomd, pol from tmp_plat where nomd >= ? order by nomd desc", {2});
    tables::Table* rows = set.recordset();
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> got;
    for (rows->goTop(); !rows->eof(); rows->skip())
        got.push_back(values::trimmedText(rows->value("pol")));
    EXPECT_EQ(got, (std::vector<std::string>{"фирма 3", "фирма 2"}));

    set.Open("select count(*) as n from tmp_plat");
    // The record set is asked for again, since the second Open replaced the statement behind rows.
    EXPECT_EQ(set.recordset()->value("n").toDisplay(), "3");
}

TEST_F(DataSetTest, StatementsOnlyReadAndFindBareNamesInTheFolder) {
    DataSet set;
    EXPECT_THROW(set.Open("delete from tmp_plat"), tables::TableError);
    {
        tables::DataSession s;
        // home_ lies two levels above the data folder, so the table exists but not where bare
        // names are looked up.
        s.setDefaultFolder(home_);
        s.create("beside", {.fields = {{"N", tables::dbf::FieldType::Numeric, 3, 0}}});
    }
    EXPECT_THROW(set.Open("select * from beside"), tables::TableError)
        << "a table beside the folder is not found";
    // Also shows that the same object still works after two statements that threw.
    set.Open("select count(*) as n from tmp_plat");
    EXPECT_EQ(set.recordset()->value("n").toDisplay(), "3") << "nothing was deleted";
}

}  // namespace
}  // namespace plat::core
