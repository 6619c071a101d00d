// Sources read from a folder of tables: a table, a query, and the refusals.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "grid_measure.h"
#include "platform/printing/folder_connection.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/tables/data_session.h"

namespace plat::printing {
namespace {

// Writes a real table of three records with the second marked deleted, then prints templates over
// it. The print method runs the whole path from the template text through the opened sources to
// the laid-out texts, and lets a TemplateError pass to the test.
class FolderConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = (std::filesystem::path(::testing::TempDir()) /
                   ("report_data_" + std::to_string(getpid())))
                      .string();
        // A folder left by an earlier process with the same id would otherwise bring its tables
        // along.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The session is local and ends with SetUp, so print reads the table through a connection
        // of its own.
        tables::DataSession session;
        session.setDefaultFolder(folder_);
        using tables::dbf::FieldType;
        tables::Table& t =
            session.create("tmp_plat", {.fields = {{"NOMD", FieldType::Numeric, 6, 0},
                                                   {"POL", FieldType::Character, 40, 0},
                                                   {"SUMMA", FieldType::Numeric, 12, 2}}});
        const char* names[] = {"Ромашка", "Лютик", "Василек"};
        for (int i = 0; i < 3; ++i) {
            // Record i holds number i + 1 and the sum 10 * (i + 1) + 0.25, that is 10.25, 20.25
            // and 30.25, parsed as decimals so that totals come out exact.
            std::vector<tables::Assignment> row = {
                {"NOMD", values::Value(i + 1)},
                {"POL", values::Value(names[i])},
                {"SUMMA",
                 values::Value(*values::Decimal::parse(std::to_string(10 * (i + 1)) + ".25"))}};
            t.append(row);
        }
        // Marks the second record, "Лютик", so the tests expect the numbers 1 and 3.
        t.go(2);
        t.markDeleted();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The body follows a first line "frf 1", so its line n is line n + 1 of the template. The
    // connection stays in scope until the layout is done, because the map holds plain pointers to
    // the sources.
    std::vector<std::string> print(const std::string& body) {
        ReportTemplate t = parseTemplate("frf 1\n" + body, "journal.frf");
        FolderConnection connection(folder_);
        std::map<std::string, DataSource*, std::less<>> sources;
        connection.open(t, sources);
        test::GridMeasure measure;
        Document doc = layoutReport({&t, sources, {}, &measure, nullptr});
        std::vector<std::string> out;
        for (const Page& p : doc.pages) {
            for (const TextRun& r : p.texts) out.push_back(r.text);
        }
        return out;
    }

    std::string folder_;
};

TEST_F(FolderConnectionTest, TableRowsWithoutTheDeletedOne) {
    // The total leaves the deleted record out as well: 10.25 + 30.25 = 40.50.
    EXPECT_EQ(print("source j table tmp_plat\nband data source j\nbox 0 0 90 5 = [j.nomd] [j.pol]\n"
                    "band summary\nbox 0 0 90 5 = [sum(j.summa)]\n"),
              (std::vector<std::string>{"1 Ромашка", "3 Василек", "40.50"}));
}

TEST_F(FolderConnectionTest, QueryRows) {
    // A query skips the deleted record too. Ordered by name, "Василек" comes first with 30.25 * 2
    // = 60.5, then "Ромашка" with 10.25 * 2 = 20.5.
    EXPECT_EQ(print("source q sql \"select pol, summa * 2 as twice from tmp_plat order by pol\"\n"
                    "band data source q\nbox 0 0 90 5 = [q.pol] [q.twice]\n"),
              (std::vector<std::string>{"Василек 60.5", "Ромашка 20.5"}));
}

TEST_F(FolderConnectionTest, RefusalsNameTheSourceLine) {
    for (const char* body :
         {"title x\nsource j table ../tmp_plat\n", "title x\nsource j table nothere\n",
          "title x\nsource q sql \"delete from tmp_plat\"\n"}) {
        try {
            print(body);
            ADD_FAILURE() << body;
        } catch (const TemplateError& e) {
            EXPECT_EQ(e.line(), 3) << e.what();
        }
    }
    // Records 1 and 3 still print after the refused delete.
    EXPECT_EQ(
        print("source j table tmp_plat\nband data source j\nbox 0 0 90 5 = [j.nomd]\n").size(),
        2u);  // nothing was deleted
}

TEST(ConnectionFolder, ReadsBothForms) {
    EXPECT_EQ(connectionFolder("Provider=Tables.1;Data Source=/home/u/rdata;Mode=Read;"
                               "Password=\"\";Collating Sequence=MACHINE"),
              "/home/u/rdata");
    // Here the folder is the SourceDB entry inside the quoted Extended Properties, and its blank
    // belongs to the path.
    EXPECT_EQ(connectionFolder("Provider=MSDASQL.1;User ID=\"\";Extended Properties=\"Driver={Free "
                               "Table Driver};UID=;PWD=;SourceDB=/srv/rep data;SourceType=DBF;"
                               "Exclusive=No\""),
              "/srv/rep data");
    // A text that names no folder gives an empty string, not an error.
    EXPECT_EQ(connectionFolder("Provider=X"), "");
}

}  // namespace
}  // namespace plat::printing
