/*
 * Checks the field step, Dict_Upd, which brings tables to the structure in the field dictionary,
 * and new_dbf, which creates a table from it. A rebuild writes NAME_new files, swaps them in by
 * renaming, memo file before table file, and keeps the former files as NAME_old if data was lost.
 * The tests look at the files afterwards through fresh sessions. Several of them fail or stop the
 * file system midway, to show that the table stays whole or that the next run completes the swap.
 */
#include <fstream>

#include "core/upkeep/dictionary_update.h"
#include "core/upkeep/done_list.h"
#include "core/upkeep/repair.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/errors.h"
#include "upkeep_fixture.h"

namespace plat::core::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The names are in lower case here and in upper case in kReordered, yet the data must be carried
// from one to the other by name.
const std::vector<FieldDef> kOld{{"id", FieldType::Numeric, 5},
                                 {"name", FieldType::Character, 20},
                                 {"summa", FieldType::Numeric, 10, 2}};
// The fields of kOld with the first two exchanged, plus a date field that no old table has.
const std::vector<FieldDef> kReordered{{"NAME", FieldType::Character, 20},
                                       {"ID", FieldType::Numeric, 5},
                                       {"SUMMA", FieldType::Numeric, 10, 2},
                                       {"DATE_DOC", FieldType::Date, 8}};

class RestructureTest : public UpkeepTest {
protected:
    // Marking does not remove the record: it stays in the file and in the header's count until a
    // rebuild leaves it behind.
    void deleteRecord(const std::string& table, uint32_t recno) {
        tables::DataSession s;
        tables::Table& t = s.open(inData(table + ".dbf"));
        t.go(recno);
        t.markDeleted();
    }
    // Takes the count from the file header, deleted records included. That is how a test tells a
    // rebuilt table from an untouched one, as the rows alone would look the same.
    uint32_t recordsInFile(const std::string& table) {
        tables::DataSession s;
        return s.checkHeader(inData(table + ".dbf")).recordCount;
    }
};

TEST_F(RestructureTest, OtherFieldOrderIsRebuiltAndKeepsTheDataByName) {
    makeTable(
        "PLAT", kOld,
        {{1, "Альфа", values::Decimal::parse("10.50").value()}, {2, "Бета", 7}, {3, "Гамма", 0}});
    deleteRecord("PLAT", 2);
    writeFileList({{.f_name = "PLAT"}});
    writeFieldDictionary({{"PLAT", kReordered}});
    EXPECT_TRUE(Dict_Upd(context_, true, "main"));
    std::vector<std::string> names;
    for (const FieldDef& f : fieldsOfTable("PLAT")) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"NAME", "ID", "SUMMA", "DATE_DOC"}));
    // Deleted records stay behind; the new field starts empty.
    EXPECT_EQ(rowsOf("PLAT", {"id", "name", "summa"}),
              (Rows{{"1", "Альфа", "10.50"}, {"3", "Гамма", "0.00"}}));
    EXPECT_EQ(recordsInFile("PLAT"), 2u);
    EXPECT_TRUE(ui_.alerts.empty());
    // Nothing was lost, so neither the copy of the old table nor the working file may remain.
    EXPECT_FALSE(exists("PLAT_old.dbf"));
    EXPECT_FALSE(exists("PLAT_new.dbf"));
    EXPECT_EQ(ui_.progress, (std::vector<std::string>{"start 1 Модифицирую  ...",
                                                      "step 1 main :  PLAT.dbf", "end"}));
    {
        // The rebuilt table takes writes beside the journal of the old one.
        tables::DataSession s;
        s.open(inData("PLAT.dbf"))
            .append(std::vector<tables::Assignment>{{"ID", values::Value(values::Decimal(4))}});
    }
    // The two records that were carried over plus the one just appended.
    EXPECT_EQ(recordsInFile("PLAT"), 3u);
    // A second run finds nothing to do.
    EXPECT_TRUE(Dict_Upd(context_, true, "main"));
    EXPECT_EQ(recordsInFile("PLAT"), 3u);
}

TEST_F(RestructureTest, AMemoWidthDifferenceDoesNotRebuild) {
    std::vector<FieldDef> fields{{"ID", FieldType::Numeric, 5}, {"NOTE", FieldType::Memo, 4}};
    makeTable("NOTES", fields, {{1, "первая"}, {2, "вторая"}});
    deleteRecord("NOTES", 1);
    writeFileList({{.f_name = "NOTES"}});
    // Now the memo width is the sole difference between table and dictionary. The record deleted
    // above is the witness: a rebuild would drop it and leave a count of 1.
    fields[1].width = 10;
    writeFieldDictionary({{"NOTES", fields}});
    EXPECT_TRUE(Dict_Upd(context_, true));
    EXPECT_EQ(recordsInFile("NOTES"),
              2u);  // the deleted record is still there: nothing was rebuilt
}

/// A table as another program writes it: Debian's own dBase module (run by
/// Debian's interpreter), version 0x03, CP866, no memo.  Fields are given
/// as that module writes them ("NAME C(20); ID N(5,0)").
void writeCp866Table(const std::string& path, const std::string& fields,
                     const std::vector<std::string>& rows) {
    // The path goes into a Python string and a shell command, both in single quotes, so it must
    // not contain one itself.
    const std::string script = path + ".py";
    std::ofstream(script) << "import dbf\n"
                          << "t = dbf.Table(r'" << path << "', '" << fields
                          << "', codepage='cp866', dbf_type='db3')\n"
                          << "t.open(mode=dbf.READ_WRITE)\n";
    {
        // The scope closes the stream, so that the whole script is on disk before the interpreter
        // reads it.
        std::ofstream out(script, std::ios::app);
        // A row is the inside of a Python tuple: "'Щит', 12" becomes t.append(('Щит', 12)).
        for (const std::string& row : rows) out << "t.append((" << row << "))\n";
        out << "t.close()\n";
    }
    const std::string command = "/usr/bin/python3 '" + script + "' 2>&1";
    // A fatal assertion leaves this helper but not the calling test; the script then stays beside
    // the table.
    ASSERT_EQ(std::system(command.c_str()), 0) << "python3-dbf is needed: " << command;
    std::filesystem::remove(script);
}

TEST_F(RestructureTest, ACp866TableIsTakenOverWithItsData) {
    // One written with another field order, one with the dictionary's fields.
    writeCp866Table(inData("PARTNER.DBF"), "NAME C(20); ID N(5,0)",
                    {"'Ёлка и ко', 7", "'Щит', 12"});
    // BANK already has the dictionary's fields in their order, so the code page alone must be
    // reason enough to convert it.
    writeCp866Table(inData("BANK.DBF"), "ID N(5,0); NAME C(20)", {"3, 'Сбербанк'"});
    writeFileList({{.f_name = "PARTNER"}, {.f_name = "BANK"}});
    std::vector<FieldDef> dictionary{{"ID", FieldType::Numeric, 5},
                                     {"NAME", FieldType::Character, 20}};
    writeFieldDictionary({{"PARTNER", dictionary}, {"BANK", dictionary}});
    EXPECT_TRUE(Dict_Upd(context_, true));
    for (const char* name : {"PARTNER", "BANK"}) {
        tables::DataSession s;
        tables::Table& t =
            s.open(inData(std::string(name) + ".DBF"), {.readOnly = true, .exclusive = false});
        EXPECT_EQ(t.structure().codePage(), values::CodePage::Windows1251) << name;
        // Opened by the name it was written under, extension in upper case: where the file system
        // minds case, the takeover must not change the name.
        std::ifstream in(inData(std::string(name) + ".DBF"), std::ios::binary);
        // Byte 29 of a DBF header is the code page mark, and 0xC9 stands for Windows-1251. Reading
        // it raw checks what other programs will see, not just what this library reports.
        in.seekg(29);
        EXPECT_EQ(in.get(), 0xC9) << name;
    }
    EXPECT_EQ(rowsOf("PARTNER", {"id", "name"}), (Rows{{"7", "Ёлка и ко"}, {"12", "Щит"}}));
    EXPECT_EQ(rowsOf("BANK", {"id", "name"}), (Rows{{"3", "Сбербанк"}}));
    EXPECT_TRUE(ui_.alerts.empty());
}

TEST_F(RestructureTest, LostDataKeepsTheOldFilesAndTellsTheUser) {
    // EXTRA and SPARE are missing from both dictionaries used below. A dropped field counts as
    // lost data just when some record has a value in it.
    std::vector<FieldDef> old{{"ID", FieldType::Numeric, 5},
                              {"NAME", FieldType::Character, 20},
                              {"EXTRA", FieldType::Memo},
                              {"SPARE", FieldType::Character, 5}};
    makeTable("DROPPED", old, {{1, "Альфа", "важное", ""}, {2, "Бета", "", ""}});
    makeTable("CUT", old, {{1, "Очень длинное имя", "", ""}, {2, "Кор", "", ""}});
    makeTable("EMPTY", old, {{1, "Альфа", "", ""}});
    writeFileList({{.f_name = "DROPPED"}, {.f_name = "CUT"}, {.f_name = "EMPTY"}});
    // Five characters hold "Кор" and cut "Очень длинное имя" to "Очень", so CUT loses data by
    // width, not by a dropped field with content.
    std::vector<FieldDef> narrow{{"ID", FieldType::Numeric, 5}, {"NAME", FieldType::Character, 5}};
    std::vector<FieldDef> without{{"ID", FieldType::Numeric, 5},
                                  {"NAME", FieldType::Character, 20}};
    writeFieldDictionary({{"DROPPED", without}, {"CUT", narrow}, {"EMPTY", without}});
    EXPECT_TRUE(Dict_Upd(context_, true));

    // Two alerts for three tables, in the order of the file list. EMPTY loses two fields without
    // content and is not mentioned; for the same reason SPARE is not named for DROPPED.
    ASSERT_EQ(ui_.alerts.size(), 2u);
    EXPECT_EQ(ui_.alerts[0],
              "При перестройке таблицы DROPPED.DBF потеряна часть данных.\n"
              "Удалены заполненные поля: EXTRA\n"
              "Прежние данные сохранены в файле " +
                  inData("DROPPED_old.dbf"));
    EXPECT_EQ(ui_.alerts[1],
              "При перестройке таблицы CUT.DBF потеряна часть данных.\n"
              "Усечены или очищены значения полей: NAME\n"
              "Прежние данные сохранены в файле " +
                  inData("CUT_old.dbf"));
    // Reading the memo text through DROPPED_old shows that the memo file was kept along with the
    // table, under a matching name.
    EXPECT_EQ(rowsOf("DROPPED_old", {"id", "extra"}), (Rows{{"1", "важное"}, {"2", ""}}));
    EXPECT_EQ(rowsOf("CUT_old", {"name"}), (Rows{{"Очень длинное имя"}, {"Кор"}}));
    EXPECT_EQ(rowsOf("CUT", {"name"}), (Rows{{"Очень"}, {"Кор"}}));
    EXPECT_EQ(rowsOf("DROPPED", {"id", "name"}), (Rows{{"1", "Альфа"}, {"2", "Бета"}}));
    EXPECT_FALSE(exists("EMPTY_old.dbf"));
    // The new structure has no memo field, so the old memo file must not be left beside the table.
    EXPECT_FALSE(exists("EMPTY.fpt"));
}

TEST_F(RestructureTest, AnInterruptedRebuildLeavesTheTableWhole) {
    std::vector<FieldDef> old{{"ID", FieldType::Numeric, 5}, {"NOTE", FieldType::Memo}};
    std::vector<FieldDef> wanted{{"NOTE", FieldType::Memo}, {"ID", FieldType::Numeric, 5}};
    writeFileList({{.f_name = "PLAT"}});
    writeFieldDictionary({{"PLAT", wanted}});
    // Puts the old table back before a round, because the round before may have rebuilt it.
    auto fresh = [&] {
        makeTable("PLAT", old, {{1, "первая"}, {2, std::string(300, 'x')}, {3, "третья"}});
    };
    const Rows whole{{"1", "первая"}, {"2", std::string(300, 'x')}, {"3", "третья"}};

    fresh();
    uint64_t events = 0;
    {
        // A first run without a fault counts the file system events. The loop below then fails
        // them one at a time, from 1 to that count, so both runs must start from the same table.
        os::FaultVfs counting(os::realVfs());
        tables::DataSession s(counting);
        s.setSearchPath(dataFolder());
        UpkeepContext c{.session = s, .endProgram = [] {}};
        ASSERT_TRUE(Dict_Upd(c, true));
        events = counting.events();
    }
    // Guards the loop: with a count near zero it would pass while checking next to nothing.
    ASSERT_GT(events, 5u);
    for (uint64_t at = 1; at <= events; ++at) {
        fresh();
        {
            // Declared before the session, so it is destroyed after it; the session uses it until
            // its end. The scope also ends before the check, which then reads the table through
            // the real file system.
            os::FaultVfs faulty(os::realVfs());
            faulty.arm({.kind = os::FaultKind::Fail, .atEvent = at});
            tables::DataSession s(faulty);
            s.setSearchPath(dataFolder());
            UpkeepContext c{.session = s, .endProgram = [] {}};
            // Whether the run returns or throws is left open. What counts is the state it leaves
            // on disk.
            try {
                Dict_Upd(c, true);
            } catch (const std::exception&) {
            }
        }
        // The rows are read by field name, so the check holds whether the failure left the old
        // table or came after the new one was in place.
        EXPECT_EQ(rowsOf("PLAT", {"id", "note"}), whole) << "failed at write " << at;
        EXPECT_FALSE(exists("PLAT_new.dbf")) << "failed at write " << at;
    }
}

/// Passes everything to the real file system, but stops the process (throws
/// os::ProcessCut) at the rename of one file.
class StopAtRename final : public os::Vfs {
public:
    explicit StopAtRename(std::string from) : from_(std::move(from)) {}
    std::unique_ptr<os::File> open(const std::string& p, os::OpenMode m) override {
        return real().open(p, m);
    }
    bool exists(const std::string& p) override { return real().exists(p); }
    bool isDirectory(const std::string& p) override { return real().isDirectory(p); }
    void remove(const std::string& p) override { real().remove(p); }
    // The match is on the exact string, so a test must give the path just as the code under test
    // builds it. The throw comes before the real rename, leaving the file under its former name.
    void rename(const std::string& from, const std::string& to) override {
        if (from == from_) throw os::ProcessCut{};
        real().rename(from, to);
    }
    void createDirectories(const std::string& p) override { real().createDirectories(p); }
    std::vector<std::string> list(const std::string& d) override { return real().list(d); }
    void syncDirectory(const std::string& d) override { real().syncDirectory(d); }
    int64_t modifiedTime(const std::string& p) override { return real().modifiedTime(p); }

private:
    static os::Vfs& real() { return os::realVfs(); }
    std::string from_;
};

TEST_F(RestructureTest, ARebuildStoppedBetweenItsRenamesIsCompletedByTheNextRun) {
    std::vector<FieldDef> old{{"ID", FieldType::Numeric, 5}, {"NOTE", FieldType::Memo}};
    std::vector<FieldDef> wanted{{"NOTE", FieldType::Memo}, {"ID", FieldType::Numeric, 5}};
    // The first memo belongs to the record deleted next. Without it the other two texts move to
    // other places in the new memo file, so the old table read with the new memo file would give
    // wrong text.
    makeTable("PLAT", old, {{0, std::string(200, 'z')}, {1, "первая"}, {2, std::string(300, 'x')}});
    deleteRecord("PLAT", 1);  // so that the memos lie elsewhere in the new memo file
    writeFileList({{.f_name = "PLAT"}});
    writeFieldDictionary({{"PLAT", wanted}});
    {
        // The memo file is renamed, the table file not yet.
        StopAtRename stop(inData("PLAT_new.dbf"));
        tables::DataSession s(stop);
        s.setSearchPath(dataFolder());
        UpkeepContext c{.session = s};
        EXPECT_THROW(Dict_Upd(c, true), os::ProcessCut);
    }
    // This run uses the fixture's own session on the real file system. It has to recognise the
    // half-done swap from the files alone.
    EXPECT_TRUE(Dict_Upd(context_, true));
    // NOTE in first place proves that the new table was put in, not the old one put back.
    EXPECT_EQ(fieldsOfTable("PLAT")[0].name, "NOTE");
    EXPECT_EQ(rowsOf("PLAT", {"id", "note"}),
              (Rows{{"1", "первая"}, {"2", std::string(300, 'x')}}));
    EXPECT_FALSE(exists("PLAT_new.dbf"));
    // The .swp file must go too once the swap is complete.
    EXPECT_FALSE(exists("PLAT_new.swp"));
    EXPECT_FALSE(exists("PLAT_old.dbf")) << "nothing was lost: the copy of the old files goes";
    EXPECT_TRUE(ui_.alerts.empty());
}

TEST_F(RestructureTest, ACutSwapThatLostDataIsToldByTheRunThatCompletesIt) {
    std::vector<FieldDef> old{{"ID", FieldType::Numeric, 5}, {"EXTRA", FieldType::Memo}};
    makeTable("DROPPED", old, {{1, "важное"}, {2, ""}});
    writeFileList({{.f_name = "DROPPED"}});
    // The dictionary has just ID, so the filled EXTRA field is dropped and the rebuild loses data.
    writeFieldDictionary({{"DROPPED", {{"ID", FieldType::Numeric, 5}}}});
    {
        StopAtRename stop(inData("DROPPED_new.dbf"));
        tables::DataSession s(stop);
        s.setSearchPath(dataFolder());
        UpkeepContext c{.session = s};
        EXPECT_THROW(Dict_Upd(c, true), os::ProcessCut);
    }
    EXPECT_TRUE(ui_.alerts.empty()) << "the cut run told nothing";
    // The session and context of the cut run are gone, so the names of the lost fields must come
    // from what that run left on disk.
    EXPECT_TRUE(Dict_Upd(context_, true));
    EXPECT_EQ(ui_.alerts, std::vector<std::string>{
                              "При перестройке таблицы DROPPED.DBF потеряна часть данных.\n"
                              "Удалены заполненные поля: EXTRA\n"
                              "Прежние данные сохранены в файле " +
                              inData("DROPPED_old.dbf")});
    EXPECT_EQ(rowsOf("DROPPED_old", {"id", "extra"}), (Rows{{"1", "важное"}, {"2", ""}}));
    EXPECT_EQ(fieldsOfTable("DROPPED").size(), 1u);
}

TEST_F(RestructureTest, MissingFilesAreReportedAndStopTheRun) {
    makeTable("A", kOld, {});
    // NOSUCH stands between A and B: A shows that the tables before the gap are handled, B that
    // those after it are not.
    writeFileList({{.f_name = "A"}, {.f_name = "NOSUCH"}, {.f_name = "B"}});
    EXPECT_FALSE(Dict_Upd(context_, true));
    EXPECT_EQ(ui_.alerts, std::vector<std::string>{
                              "Отсутствует файл словаря данных\nобратитесь к программисту !!!"});
    EXPECT_TRUE(session_->settings().exclusiveByDefault);

    // Just the alerts are cleared. The progress list expected below thus also shows that the first
    // call, which had no dictionary, reported no progress.
    ui_.alerts.clear();
    writeFieldDictionary({{"A", kOld}});
    EXPECT_FALSE(Dict_Upd(context_, true, "main"));
    EXPECT_EQ(ui_.alerts, std::vector<std::string>{
                              "Отсутствует файл:\nNOSUCH.DBF\nобратитесь к программисту !!!"});
    // "end" comes although the run failed, so the progress display is closed. Neither NOSUCH nor B
    // has a step, while the start line counts all three.
    EXPECT_EQ(ui_.progress, (std::vector<std::string>{"start 3 Модифицирую  ...",
                                                      "step 1 main :  A.dbf", "end"}));
}

TEST_F(RestructureTest, ADamagedTableIsReportedAndEndsTheProgram) {
    // These 18 bytes are shorter than the 32-byte start of a DBF header, so even with autorepair
    // on there is nothing to repair from.
    std::ofstream(inData("BAD.dbf"), std::ios::binary) << "not a table at all";
    writeFileList({{.f_name = "BAD", .autorepair = true}});
    writeFieldDictionary({{"BAD", kOld}});
    EXPECT_FALSE(Dict_Upd(context_, true));
    EXPECT_EQ(ui_.alerts, std::vector<std::string>{
                              "Поврежден файл данных :\nBAD.DBF\nобратитесь к программисту !!!"});
    // Unlike a plain false result, damage also asks for the end of the program, and does so once.
    EXPECT_EQ(ended_, 1);
}

TEST_F(RestructureTest, AWrongRecordCountIsRepairedWhenAllowed) {
    makeTable("PLAT", kOld, {{1, "а", 1}, {2, "б", 2}});
    {
        std::fstream f(inData("PLAT.dbf"), std::ios::binary | std::ios::in | std::ios::out);
        // The record count is stored at byte 4 of the header, low byte first. The header now
        // claims 9 records while the file holds 2.
        f.seekp(4);
        f.put(9);
    }
    writeFileList({{.f_name = "PLAT", .autorepair = true}});
    writeFieldDictionary({{"PLAT", kOld}});
    EXPECT_TRUE(Dict_Upd(context_, true));
    EXPECT_TRUE(ui_.alerts.empty());
    // The count was corrected from the data in the file: 2, not 9, and without an alert.
    EXPECT_EQ(recordsInFile("PLAT"), 2u);
}

TEST_F(RestructureTest, FullModeDetachesTheIndexAndATableInTheDoneListIsSkipped) {
    makeTable("A", kOld, {{1, "а", 1}}, {{.name = "id", .key = "id"}});
    makeTable("B", kOld, {{1, "б", 1}});
    writeFileList({{.f_name = "A", .db_index = true}, {.f_name = "B"}});
    writeFieldDictionary({{"A", kOld}, {"B", kReordered}});
    createDoneList(*session_);
    // The list must exist before a table is entered, and the entry is the full path of the file.
    markDone(*session_, inData("B.dbf"));
    EXPECT_TRUE(Dict_Upd(context_, false, "main"));
    // A's fields match the dictionary, yet full mode (false) removes its index file. The record
    // itself must stay.
    EXPECT_FALSE(exists("A.cdx"));
    EXPECT_EQ(rowsOf("A", {"id"}), (Rows{{"1"}}));
    // B differs from its dictionary entry and would have four fields after a rebuild; three show
    // that it was skipped.
    EXPECT_EQ(fieldsOfTable("B").size(), kOld.size());
    EXPECT_EQ(ui_.progress, (std::vector<std::string>{"start 2 Модифицирую  ...",
                                                      "step 1 main :  A.dbf", "end"}));
}

TEST_F(RestructureTest, NewDbfCreatesAnEmptyTableFromTheDictionary) {
    writeFieldDictionary({{"KASSA", kReordered}});
    // The dictionary has KASSA and the call says kassa: the lookup ignores case.
    EXPECT_TRUE(new_dbf(context_, "kassa", workingFolder()));
    EXPECT_EQ(fieldsOfTable(workingFolder() + "/kassa"), kReordered);
    EXPECT_TRUE(rowsOf(workingFolder() + "/kassa", {"id"}).empty());
    // A name without fields in the dictionary gives false, not an exception.
    EXPECT_FALSE(new_dbf(context_, "nosuch", workingFolder()));
    // An existing table keeps its data.
    makeTable("KASSA", kOld, {{1, "а", 1}});
    // An existing file is an error and is not overwritten, as the row read back afterwards shows.
    EXPECT_THROW(new_dbf(context_, "KASSA", dataFolder()), tables::TableError);
    EXPECT_EQ(rowsOf("KASSA", {"id"}), (Rows{{"1"}}));
}

}  // namespace
}  // namespace plat::core::testing
