// The declared tables of a data environment: opened and closed only when
// asked, each in its order and under its filter.

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/data_environment.h"
#include "platform/os/file.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

using values::Value;

// Gives each test two closed tables in a file system held in memory: postav with three named rows
// and grp with kod 1 and 2 and no names.
class DataEnvironment : public ::testing::Test {
protected:
    DataEnvironment() {
        vfs_->createDirectories("/data");
        session_.setDefaultFolder("/data");
        tables::CreateOptions o;
        o.fields = {{"KOD", tables::dbf::FieldType::Numeric, 5, 0},
                    {"NAME", tables::dbf::FieldType::Character, 20, 0}};
        o.tags = {{.name = "NAME", .key = "name"}};
        tables::Table& t = session_.create("postav", o);
        // The rows are deliberately out of alphabetical order: the first one stored is "Щука", the
        // first by name is "Аист", so a test can tell whether the order was applied.
        for (auto [kod, name] : {std::pair{1, "Щука"}, {2, "Аист"}, {3, "Волк"}})
            t.append(std::vector<tables::Assignment>{{"kod", Value(kod)}, {"name", Value(name)}});
        // Closed again so that find("postav") gives null until a test opens the table.
        session_.close(t);
        tables::Table& g = session_.create("grp", o);
        for (int kod : {1, 2}) g.append(std::vector<tables::Assignment>{{"kod", Value(kod)}});
        session_.close(g);
    }
    // Must stay above session_, which keeps working on it and has to be destroyed first.
    std::unique_ptr<os::Vfs> vfs_ = os::makeMemoryVfs();
    tables::DataSession session_{*vfs_};
};

TEST_F(DataEnvironment, NothingOpensOrClosesUntilAsked) {
    {
        _dataenvironment de;
        de.cursors = {{.table = "postav"}};
        EXPECT_EQ(session_.find("postav"), nullptr);
        de.OpenTables(session_);
        ASSERT_NE(session_.find("postav"), nullptr);
    }
    // Going out of scope closes nothing either.
    EXPECT_NE(session_.find("postav"), nullptr);
}

TEST_F(DataEnvironment, EachCursorOpensInItsOrderUnderItsFilterAndClosesAgain) {
    _dataenvironment de;
    de.cursors = {{.table = "postav", .alias = "sorted", .order = "name", .readOnly = true},
                  {.table = "grp.dbf", .alias = "some", .filter = "kod > 1"}};
    de.OpenTables(session_);
    tables::Table& sorted = session_.table("sorted");
    // The NAME field is 20 wide and padded with blanks, so they are trimmed before the comparison.
    EXPECT_EQ(values::trimBlanks(sorted.value("name").text()), "Аист");
    EXPECT_THROW(sorted.replace("kod", Value(9)), tables::TableError);
    // The filter hides kod 1, so opening must leave the table on the first row that passes, kod 2.
    EXPECT_EQ(session_.table("some").value("kod"), Value(2));

    de.CloseTables(session_);
    EXPECT_EQ(session_.find("sorted"), nullptr);
    EXPECT_EQ(session_.find("some"), nullptr);
}

// CloseTables closes what its own OpenTables opened. A table found open already is not taken over,
// or the owner would lose it.
TEST_F(DataEnvironment, ATableTheOwnerOpenedIsLeftToTheOwner) {
    session_.open("postav");
    _dataenvironment de;
    de.cursors = {{.table = "postav"}};
    de.OpenTables(session_);  // already open under its stem: left as it is
    de.CloseTables(session_);
    EXPECT_NE(session_.find("postav"), nullptr);
}

// Cursors open in their listed order: postav is open when no_such throws. It must still be
// remembered as opened here, so that CloseTables can close it afterwards.
TEST_F(DataEnvironment, AMissingTableThrowsAndKeepsWhatWasOpened) {
    _dataenvironment de;
    de.cursors = {{.table = "postav"}, {.table = "no_such"}};
    EXPECT_THROW(de.OpenTables(session_), tables::TableError);
    ASSERT_NE(session_.find("postav"), nullptr);
    de.CloseTables(session_);
    EXPECT_EQ(session_.find("postav"), nullptr);
}

}  // namespace
}  // namespace plat::framework
