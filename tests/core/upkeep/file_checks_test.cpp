#include "core/upkeep/file_checks.h"

#include <fstream>

#include "platform/tables/errors.h"
#include "upkeep_fixture.h"

namespace plat::core::testing {
namespace {

void touch(const std::string& path) {
    std::ofstream(path) << "x";
}

TEST(GetFullNameTest, GivesTheExtensionOfTheKind) {
    EXPECT_EQ(GetFullName("  dogovor ", 1), "dogovor.dbf");
    EXPECT_EQ(GetFullName("modul", 2), "modul.so");
    EXPECT_EQ(GetFullName("plat", 3), "plat.frf");
    EXPECT_EQ(GetFullName("konv", 4), "konv.frl");
    EXPECT_EQ(GetFullName("readme ", 7), "readme");
}

TEST_F(UpkeepTest, FileFindStopsAtTheFirstMissingFile) {
    makeTable("partner", {{"id", FieldType::Numeric, 5}}, {});
    writeFileList({{.f_name = "partner"}, {.f_name = "Dogovor"}, {.f_name = "nosuch"}});
    EXPECT_FALSE(FileFind(context_));
    ASSERT_EQ(ui_.alerts.size(), 1u);
    EXPECT_EQ(ui_.alerts[0], "Отсутствует файл:Dogovor.dbf\nобратитесь к программисту !!!");
    // The status bar names the file in upper case, and is cleared at the end.
    EXPECT_EQ(ui_.statuses, (std::vector<std::string>{"Проверяю наличие файла : PARTNER.DBF",
                                                      "Проверяю наличие файла : DOGOVOR.DBF", ""}));
}

TEST_F(UpkeepTest, FileFindRequiresTheIndexOfEveryIndexedRow) {
    makeTable("partner", {{"id", FieldType::Numeric, 5}}, {}, {{.name = "id", .key = "id"}});
    touch(inData("plat.frf"));
    writeFileList(
        {{.f_name = "partner", .db_index = true}, {.f_name = "plat", .type = 3, .db_index = true}});
    EXPECT_FALSE(FileFind(context_));
    ASSERT_EQ(ui_.alerts.size(), 1u);
    EXPECT_EQ(ui_.alerts[0], "Отсутствует индекс :plat.cdx\nобратитесь к программисту !!!");
    touch(inData("plat.cdx"));
    ui_.alerts.clear();
    EXPECT_TRUE(FileFind(context_));
    EXPECT_TRUE(ui_.alerts.empty());
}

TEST_F(UpkeepTest, FileFindReportsAMissingFileList) {
    EXPECT_FALSE(FileFind(context_));
    EXPECT_EQ(ui_.alerts, std::vector<std::string>{
                              "Отсутствует файл:db_list.dbf\nобратитесь к программисту !!!"});
}

TEST_F(UpkeepTest, PackFileRemovesDeletedRecordsOfFlaggedTables) {
    std::vector<FieldDef> fields{{"id", FieldType::Numeric, 5}, {"note", FieldType::Memo}};
    for (const char* name : {"packed", "kept"})
        makeTable(name, fields, {{1, "один"}, {2, "два"}, {3, "три"}},
                  {{.name = "id", .key = "id"}});
    for (const char* name : {"packed", "kept"}) {
        tables::DataSession s;
        tables::Table& t = s.open(inData(std::string(name) + ".dbf"));
        t.go(2);
        t.markDeleted();
    }
    writeFileList({{.f_name = "packed", .db_pack = true}, {.f_name = "kept"}});
    PackFile(context_);
    tables::DataSession check;
    check.settings().deletedHidden = false;
    EXPECT_EQ(check.open(inData("packed.dbf")).recordCount(), 2u);
    EXPECT_EQ(check.open(inData("kept.dbf")).recordCount(), 3u);
    EXPECT_EQ(rowsOf("packed", {"id", "note"}),
              (std::vector<std::vector<std::string>>{{"1", "один"}, {"3", "три"}}));
    EXPECT_EQ(ui_.progress,
              (std::vector<std::string>{"start 1 Упаковка данных  ...", "step 1 packed", "end"}));
}

TEST_F(UpkeepTest, PackFileOfATableHeldElsewhereThrows) {
    makeTable("packed", {{"id", FieldType::Numeric, 5}}, {{1}});
    writeFileList({{.f_name = "packed", .db_pack = true}});
    tables::DataSession other;
    other.open(inData("packed.dbf"), {.exclusive = false});
    EXPECT_THROW(PackFile(context_), tables::ConflictError);
    EXPECT_EQ(ui_.progress.back(), "end");
}

TEST_F(UpkeepTest, PackFileUsesTheMainSessionsExclusiveOpening) {
    makeTable("reset", {{"id", FieldType::Numeric, 5}}, {{1}, {2}});
    writeFileList({{.f_name = "reset", .db_pack = true}});
    tables::DataSession main;
    tables::Table& reset = main.open(inData("reset.dbf"), {.exclusive = true});
    reset.go(1);
    reset.markDeleted();
    context_.mainSession = &main;
    PackFile(context_);
    EXPECT_EQ(reset.recordCount(), 1u);
}

TEST_F(UpkeepTest, DataZapEmptiesFlaggedTablesAndSkipsHeldOnes) {
    for (const char* name : {"a", "b", "c"})
        makeTable(name, {{"id", FieldType::Numeric, 5}}, {{1}, {2}});
    writeFileList({{.f_name = "a", .db_clear = true},
                   {.f_name = "b", .db_clear = true},
                   {.f_name = "c"},
                   {.f_name = "gone", .db_clear = true}});
    tables::DataSession other;
    other.open(inData("b.dbf"), {.exclusive = false});
    EXPECT_FALSE(data_zap(context_));
    EXPECT_TRUE(rowsOf("a", {"id"}).empty());
    EXPECT_EQ(rowsOf("b", {"id"}).size(), 2u);
    EXPECT_EQ(rowsOf("c", {"id"}).size(), 2u);
    other.closeAll();
    EXPECT_TRUE(data_zap(context_));
    EXPECT_TRUE(rowsOf("b", {"id"}).empty());
}

}  // namespace
}  // namespace plat::core::testing
