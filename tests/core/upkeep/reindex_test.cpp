/*
 * Checks the index step, Ind_Dict_Upd, on real tables in the fixture's folders, and cd_remake,
 * which runs the field step before it. A test writes the tables, the file list and the
 * dictionaries, runs the step, and then reads the tags back through a separate session. Compare
 * mode (true) rebuilds a table whose tags differ from the dictionary. With several profiles, the
 * done list has to live across the runs so that a shared table is restructured once.
 */
#include "core/upkeep/dictionary_update.h"
#include "core/upkeep/done_list.h"
#include "core/upkeep/index_update.h"
#include "upkeep_fixture.h"

namespace plat::core::testing {
namespace {

const std::vector<FieldDef> kFields{{"ID", FieldType::Numeric, 5},
                                    {"NAME", FieldType::Character, 20}};

// The part of a tag that the dictionary decides. Lists of these are compared as vectors, so the
// order of the tags in the index counts as well as their content.
struct TagView {
    std::string name, key, filter;
    bool descending = false, unique = false;
    friend bool operator==(const TagView&, const TagView&) = default;
};

class ReindexTest : public UpkeepTest {
protected:
    // The session is local and the table is opened shared, so nothing stays open here that could
    // stand in the way of the next reindexing, which fails on a table held elsewhere.
    std::vector<TagView> tagsOf(const std::string& table) {
        tables::DataSession s;
        tables::Table& t = s.open(inData(table + ".dbf"), {.readOnly = true, .exclusive = false});
        std::vector<TagView> tags;
        for (const tables::TagInfo& i : t.tags())
            tags.push_back({i.name, i.key, i.filter, i.descending, i.unique});
        return tags;
    }
};

// The order of the entries is the order expected of the built tags: NAME before ID for PLAT.
// Fields not given stay empty or false, so an entry without filt_exp demands a tag without a
// filter.
const std::vector<TagEntry> kDictionary{
    {.f_name = "PLAT",
     .tag_name = "NAME",
     .ind_exp = "upper(name)",
     .filt_exp = "id > 1",
     .ind_desc = true},
    {.f_name = "PLAT", .tag_name = "ID", .ind_exp = "id"},
    {.f_name = "DOG", .tag_name = "ID", .ind_exp = "id", .ind_uniq = true},
};

// Only the first tag's filter differs; rebuilding that tag alone would put
// it behind the other.
TEST_F(ReindexTest, CompareModeRebuildsEveryTagOfATableWithOneChangedFilter) {
    makeTable("PLAT", kFields, {{1, "а"}, {2, "б"}},
              {{.name = "NAME", .key = "upper(name)", .filter = "id > 0", .descending = true},
               {.name = "ID", .key = "id"}});
    makeTable("DOG", kFields, {{1, "а"}}, {{.name = "ID", .key = "id", .unique = true}});
    writeFileList({{.f_name = "PLAT", .db_index = true}, {.f_name = "DOG", .db_index = true}});
    writeTagDictionary(kDictionary);
    // DOG already matches the dictionary, so compare mode must leave its tags as they are.
    const std::vector<TagView> dogBefore = tagsOf("DOG");
    EXPECT_EQ(Ind_Dict_Upd(context_, true, "main"), ReindexResult::Done);
    EXPECT_EQ(tagsOf("PLAT"), (std::vector<TagView>{{"NAME", "upper(name)", "id > 1", true, false},
                                                    {"ID", "id", "", false, false}}));
    EXPECT_EQ(tagsOf("DOG"), dogBefore);
    // The count and the steps follow the file list, not the work done: DOG gets its step although
    // its tag already matches.
    EXPECT_EQ(ui_.progress,
              (std::vector<std::string>{"start 2 Индексирую  ...", "step 1 main :   PLAT.DBF",
                                        "step 2 main :   DOG.DBF", "end"}));
    // The run must leave nothing open under this alias in the caller's session.
    EXPECT_FALSE(session_->find("dbupd"));
}

TEST_F(ReindexTest, CompareModeLeavesAMatchingTagAloneAndFullModeRebuildsIt) {
    makeTable("DOG", kFields, {{1, "а"}}, {{.name = "ID", .key = "id", .unique = true}});
    writeFileList({{.f_name = "DOG", .db_index = true}});
    writeTagDictionary(kDictionary);
    {
        // A record written behind the index's back is missing from its keys
        // until the tag is built again.
        tables::DataSession s;
        tables::Table& t = s.open(inData("DOG.dbf"), {.exclusive = true});
        t.deleteAllTags();
        t.append(std::vector<tables::Assignment>{{"ID", values::Value(values::Decimal(5))}});
        // The filter keeps the record with ID 5 out of the index, so the tag has one key for two
        // records. It also makes the tag differ from the dictionary, which has no filter for it,
        // and that is what compare mode acts on.
        t.addTag({.name = "ID", .key = "id", .filter = "id < 5", .unique = true});
    }
    // Counts the records reached in tag order, that is, the keys of the index. Without setOrder
    // the walk would follow the record order and give 2 from the start.
    auto keys = [&] {
        tables::DataSession s;
        tables::Table& t = s.open(inData("DOG.dbf"), {.readOnly = true, .exclusive = false});
        t.setOrder("ID");
        size_t n = 0;
        for (t.goTop(); !t.eof(); t.skip(1)) ++n;
        return n;
    };
    ASSERT_EQ(keys(), 1u);
    EXPECT_EQ(Ind_Dict_Upd(context_, true), ReindexResult::Done);  // filter differs: rebuilt
    EXPECT_EQ(keys(), 2u);
    EXPECT_EQ(tagsOf("DOG"), (std::vector<TagView>{{"ID", "id", "", false, true}}));
    // Running full mode over a tag that already matches must end with that one tag again, not with
    // a second one beside it.
    EXPECT_EQ(Ind_Dict_Upd(context_, false), ReindexResult::Done);
    EXPECT_EQ(tagsOf("DOG"), (std::vector<TagView>{{"ID", "id", "", false, true}}));
}

TEST_F(ReindexTest, FailuresAreResults) {
    makeTable("PLAT", kFields, {});
    makeTable("DOG", kFields, {});
    writeFileList({{.f_name = "PLAT", .db_index = true}, {.f_name = "DOG", .db_index = true}});
    EXPECT_EQ(Ind_Dict_Upd(context_), ReindexResult::NoIndexDictionary);
    writeTagDictionary(kDictionary);
    tables::DataSession other;
    // Even a shared opening in another session is enough to make the run fail at PLAT, the first
    // table in the list.
    other.open(inData("PLAT.dbf"), {.exclusive = false});
    EXPECT_EQ(Ind_Dict_Upd(context_), ReindexResult::TableNotOpened);
    EXPECT_TRUE(tagsOf("DOG").empty());  // the tables after it are not handled
    // Failures are handed back as results alone; telling the user is left to the caller.
    EXPECT_TRUE(ui_.alerts.empty());
}

TEST_F(ReindexTest, AfterARebuildTheIndexStepBuildsTheTagsInCompareMode) {
    // PLAT's tags already equal the dictionary's and its field order does not. The field step
    // therefore rebuilds the table, and the tags must be there again afterwards, in the same
    // order. DOG is the opposite case: right fields, no tag yet.
    makeTable("PLAT", {{"NAME", FieldType::Character, 20}, {"ID", FieldType::Numeric, 5}},
              {{"б", 2}, {"а", 1}},
              {{.name = "NAME", .key = "upper(name)", .filter = "id > 1", .descending = true},
               {.name = "ID", .key = "id"}});
    makeTable("DOG", kFields, {});
    writeFileList({{.f_name = "PLAT", .db_index = true}, {.f_name = "DOG", .db_index = true}});
    writeFieldDictionary({{"PLAT", kFields}, {"DOG", kFields}});
    writeTagDictionary(kDictionary);
    EXPECT_TRUE(cd_remake(context_, true, "main"));
    EXPECT_EQ(tagsOf("PLAT"), (std::vector<TagView>{{"NAME", "upper(name)", "id > 1", true, false},
                                                    {"ID", "id", "", false, false}}));
    EXPECT_EQ(tagsOf("DOG"), (std::vector<TagView>{{"ID", "id", "", false, true}}));
    // The rebuild keeps the record order: ID 2 was written first and stays first.
    EXPECT_EQ(rowsOf("PLAT", {"id", "name"}),
              (std::vector<std::vector<std::string>>{{"2", "б"}, {"1", "а"}}));
}

TEST_F(ReindexTest, TheMainSessionsExclusiveOpeningIsReindexedInPlace) {
    makeTable("RESET", kFields, {{1, "а"}, {2, "б"}});
    writeFileList({{.f_name = "RESET", .db_index = true}});
    writeTagDictionary({{.f_name = "RESET", .tag_name = "ID", .ind_exp = "id"}});
    tables::DataSession main;
    // With the table held exclusively here, a second opening would fail as in FailuresAreResults.
    // The run has to find this opening through context_.mainSession and work on it.
    tables::Table& reset = main.open(inData("RESET.dbf"), {.exclusive = true});
    reset.go(2);
    reset.lockRecord();
    context_.mainSession = &main;
    EXPECT_EQ(Ind_Dict_Upd(context_), ReindexResult::Done);
    EXPECT_EQ(reset.tags().size(), 1u);
    // The opening belongs to the caller, so its state must survive the reindexing: the record
    // pointer on 2, no active order although a tag was just built, and the lock on record 2.
    EXPECT_EQ(reset.recno(), 2u);
    EXPECT_EQ(reset.order(), "");
    EXPECT_TRUE(reset.isRecordLocked(2));
}

// Both profiles have an OWN table of their own and use one SHARED table. All three files start
// with the wrong field order, so a table left out or taken twice shows in the progress list.
TEST_F(ReindexTest, AnUpgradeOfTwoProfilesHandlesASharedTableOnce) {
    const std::string second = root_.string() + "/program/second";
    std::filesystem::create_directories(second);
    const std::vector<FieldDef> old{{"NAME", FieldType::Character, 20},
                                    {"ID", FieldType::Numeric, 5}};
    makeTable("OWN", old, {{"главный", 1}});
    makeTable(second + "/OWN", old, {{"второй", 2}});
    makeTable("SHARED", old, {{"общий", 3}});
    writeFileList({{.f_name = "OWN"}, {.f_name = "SHARED", .db_index = true}});
    writeFieldDictionary({{"OWN", kFields}, {"SHARED", kFields}});
    writeTagDictionary({{.f_name = "SHARED", .tag_name = "ID", .ind_exp = "id"}});

    // Created before the first profile and dropped after the last; a list made anew for each run
    // would forget that SHARED is done.
    createDoneList(*session_);
    session_->setSearchPath(dataFolder());
    EXPECT_TRUE(cd_remake(context_, true, "main"));
    // The second folder stands first, so OWN is found there, while SHARED, which it lacks, is
    // still found in the data folder.
    session_->setSearchPath(second + ";" + dataFolder());
    EXPECT_TRUE(cd_remake(context_, true, "second"));
    dropDoneList(*session_);

    // In the second run the field step has no line for SHARED, because the done list holds it, yet
    // its start line still counts 2 tables. OWN is handled again since it is another file of the
    // same name. The index step does go over SHARED a second time.
    EXPECT_EQ(ui_.progress,
              (std::vector<std::string>{
                  "start 2 Модифицирую  ...", "step 1 main :  OWN.dbf", "step 2 main :  SHARED.dbf",
                  "end", "start 1 Индексирую  ...", "step 1 main :   SHARED.DBF", "end",
                  "start 2 Модифицирую  ...", "step 1 second :  OWN.dbf", "end",
                  "start 1 Индексирую  ...", "step 1 second :   SHARED.DBF", "end"}));
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(rowsOf("OWN", {"id", "name"}), (Rows{{"1", "главный"}}));
    EXPECT_EQ(rowsOf(second + "/OWN", {"id", "name"}), (Rows{{"2", "второй"}}));
    EXPECT_EQ(rowsOf("SHARED", {"id", "name"}), (Rows{{"3", "общий"}}));
    EXPECT_EQ(fieldsOfTable(second + "/OWN")[0].name, "ID");
    EXPECT_EQ(tagsOf("SHARED"), (std::vector<TagView>{{"ID", "id", "", false, false}}));
}

}  // namespace
}  // namespace plat::core::testing
