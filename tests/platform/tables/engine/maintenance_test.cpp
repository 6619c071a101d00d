// Whole-table work: pack, zap, copies, appends by field name, header check
// and repair, temporary cursors and temporary orders.

#include <filesystem>
#include <functional>

#include "fixture.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::testing {
namespace {

using dbf::FieldType;

// Runs whole-table operations on a six-record table and checks the records, tags and files they
// leave behind. The table belongs to the session, so tests that call closeAll stop using the
// pointer and work through a new opening.
class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = &s.create(dir / "postav.dbf", partnerTable());
        for (int i = 1; i <= 6; ++i) {
            // Records 1 to 6 get kod 10 to 60. The append leaves the table on the new record, so
            // the replacement that follows writes that record's memo.
            addPartner(*t, i * 10, "п" + std::to_string(i), "1.25");
            t->replace("note", values::Value("заметка " + std::to_string(i)));
        }
    }
    // Walks in whatever order is set and skips hidden records; the table is left at its end, so a
    // caller needing a position must move again.
    std::vector<int64_t> kods(Table& table) {
        std::vector<int64_t> all;
        for (table.goTop(); !table.eof(); table.skip())
            all.push_back(table.value("kod").number().toInt64());
        return all;
    }
    Folder dir;
    DataSession s;
    Table* t = nullptr;
};

TEST_F(MaintenanceTest, PackRemovesDeletedRecordsAndKeepsMemosAndTags) {
    // Records 2 and 5 hold kod 20 and 50. Packing renumbers what is left: 10, 30, 40, 60 become
    // records 1 to 4, so record 2 is now kod 30 and record 3 is kod 40.
    for (uint32_t r : {2u, 5u}) {
        t->go(r);
        t->markDeleted();
    }
    auto before = std::filesystem::file_size(dir / "postav.fpt");
    t->pack();
    EXPECT_EQ(t->recordCount(), 4u);
    // The added one lets the memo file keep its size; it only must not grow.
    EXPECT_LT(std::filesystem::file_size(dir / "postav.fpt"), before + 1);
    t->go(2);
    EXPECT_EQ(t->value("kod"), num(30));
    EXPECT_EQ(t->value("note").text(), "заметка 3");
    t->setOrder("kod", Direction::Descending);
    EXPECT_EQ(kods(*t), (std::vector<int64_t>{60, 40, 30, 10}));
    EXPECT_TRUE(t->seek(num(40)));
    EXPECT_EQ(t->recno(), 3u);
}

TEST_F(MaintenanceTest, PackZapAndTagChangesNeedSoleUse) {
    s.closeAll();
    Table& shared = s.open(dir / "postav", {.exclusive = false});
    // No waiting gives sole use: the reason tells the caller not to retry.
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"pack", [&] { shared.pack(); }},
        {"zap", [&] { shared.zap(); }},
        {"addTag",
         [&] {
             shared.addTag({"X", "name"});
         }},
        {"deleteTag", [&] { shared.deleteTag("NAME"); }},
        {"deleteAllTags", [&] { shared.deleteAllTags(); }},
        {"reindex", [&] { shared.reindex(); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << name << " ran on a shared opening";
        } catch (const ConflictError& e) {
            EXPECT_EQ(e.reason(), ConflictError::Reason::SoleUseNeeded) << name;
        }
    }
    // The refused calls must not have done part of their work: all six records and both tags are
    // still there.
    EXPECT_EQ(shared.recordCount(), 6u);
    EXPECT_EQ(shared.tags().size(), 2u);
}

TEST_F(MaintenanceTest, ZapEmptiesTableMemosAndTags) {
    t->zap();
    EXPECT_EQ(t->recordCount(), 0u);
    // The tags survive with no keys in them, so the order can still be chosen, and the record
    // added below is found through it.
    t->setOrder("kod");
    t->goTop();
    EXPECT_TRUE(t->eof());
    addPartner(*t, 5, "снова");
    EXPECT_TRUE(t->seek(num(5)));
    EXPECT_EQ(t->value("note").text(), "");
}

TEST_F(MaintenanceTest, CopyToTakesChosenFieldsVisibleRecordsAndTags) {
    t->go(1);
    t->markDeleted();
    t->setOrder("kod", Direction::Descending);
    // Record 1 (kod 10) is deleted and the filter drops 50 and 60, which leaves 40, 30, 20 in the
    // descending order set above. The copy takes them in that sequence as its records 1 to 3.
    t->copyTo(dir / "copy.dbf",
              {.fields = {"name", "KOD"}, .filter = "kod < 50", .withTags = true});
    DataSession other;
    Table& c = other.open(dir / "copy");
    ASSERT_EQ(c.fieldCount(), 2u);
    // Fields come in the order of the list, and their names match in either letter case.
    EXPECT_EQ(c.field(0).name(), "NAME");
    EXPECT_EQ(kods(c), (std::vector<int64_t>{40, 30, 20}));  // in the order they were read
    c.setOrder("kod");
    EXPECT_EQ(kods(c), (std::vector<int64_t>{20, 30, 40}));
    t->copyTo(dir / "empty.dbf", {.structureOnly = true});
    EXPECT_EQ(other.open(dir / "empty").recordCount(), 0u);
}

TEST_F(MaintenanceTest, AppendFromMatchesFieldsByNameAndConverts) {
    CreateOptions o;
    // the fields in another order, kod as text, summa wider, a new field
    o.fields = {{"EXTRA", FieldType::Logical},
                {"SUMMA", FieldType::Numeric, 15, 3},
                {"KOD", FieldType::Character, 8},
                {"NAME", FieldType::Character, 30}};
    Table& target = s.create(dir / "newpostav.dbf", o);
    t->go(3);
    t->markDeleted();
    // The filter admits kod 10 to 50, five records, and the deleted record 3 is passed over, so
    // four are added.
    AppendFromResult r = target.appendFrom(*t, {.filter = "kod <= 50"});
    EXPECT_EQ(r.appended, 4u);
    target.goTop();
    // A number put into a text field starts at the left and is filled with blanks: two digits and
    // six blanks for width 8.
    EXPECT_EQ(target.value("kod").text(), "10      ");
    EXPECT_EQ(target.value("summa"), money("1.250"));
    // Width is counted in characters, not bytes: two characters and 28 blanks make 30.
    EXPECT_EQ(target.value("name").text(), "п1" + std::string(28, ' '));
    EXPECT_EQ(target.value("extra"), values::Value(false));

    // back into the narrower numeric field: a text that is no number is
    // refused by name, and nothing of that append stays
    addPartner(*t, 1, "x");
    // This row comes after four whose kod converts to a number, so the append fails partway; the
    // count of 0 below shows that the earlier rows are undone as well.
    target.append(std::vector<Assignment>{{"kod", "абв"}});
    CreateOptions narrow = partnerTable(false);
    Table& back = s.create(dir / "back.dbf", narrow);
    try {
        back.appendFrom(target);
        ADD_FAILURE() << "a text went into a number";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), "KOD");
    }
    EXPECT_EQ(back.recordCount(), 0u);
}

TEST_F(MaintenanceTest, HeaderCheckAndRepairOfAWrongRecordCount) {
    s.closeAll();
    {
        std::FILE* f = std::fopen((dir / "postav.dbf").c_str(), "r+b");
        ASSERT_TRUE(f);
        // The record count takes four bytes from offset 4, low byte first, so the header now
        // claims 9 records where the file holds 6.
        std::fseek(f, 4, SEEK_SET);
        unsigned char count[4] = {9, 0, 0, 0};
        std::fwrite(count, 1, 4, f);
        std::fclose(f);
    }
    HeaderCheck check = s.checkHeader(dir / "postav");
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.recordCount, 9u);
    EXPECT_NE(check.problem.find("postav.dbf"), std::string::npos);
    // An ordinary opening accepts the wrong count. While it lasts the repair is refused, even to
    // the same session, so the table is closed before the second try.
    Table& open = s.open(dir / "postav");
    EXPECT_THROW(s.repairHeader(dir / "postav"), ConflictError);  // in use
    s.close(open);
    dbf::RepairResult repaired = s.repairHeader(dir / "postav");
    EXPECT_EQ(repaired.oldCount, 9u);
    EXPECT_EQ(repaired.newCount, 6u);
    EXPECT_TRUE(s.checkHeader(dir / "postav").ok);
    EXPECT_EQ(s.open(dir / "postav", {.validation = dbf::Validation::Full}).recordCount(), 6u);
}

TEST_F(MaintenanceTest, TagsAreReplacedDeletedAndRebuilt) {
    {
        Transaction tx;  // tags of several pages
        // Adds 394 records to the six, which makes 400 with a highest kod of 4000.
        for (int i = 7; i <= 400; ++i) addPartner(*t, i * 10, "п");
        tx.commit();
    }
    t->addTag({"KOD", "-kod"});  // a tag of that name is replaced
    EXPECT_EQ(t->tag("kod")->key, "-kod");
    // No setOrder was called: a tag just added becomes the current order, and by -kod the largest
    // kod comes first.
    EXPECT_EQ(kods(*t).front(), 4000);
    t->deleteTag("name");
    EXPECT_FALSE(t->tag("name"));
    t->setOrder("kod");
    // Deleting the tag in use drops the table back to record order, where kod 10 is first.
    t->deleteTag("kod");
    EXPECT_EQ(t->order(), "");
    EXPECT_EQ(kods(*t).front(), 10);
    // Text of fixed width 6 sorts like the numbers, since short ones get leading blanks. The last
    // value makes the tag descending, so 4000 leads.
    t->addTag({"NAME", "str(kod, 6)", "", true});
    t->reindex();
    EXPECT_EQ(kods(*t).front(), 4000);
    EXPECT_EQ(kods(*t).size(), 400u);
    s.closeAll();
    Table& again = s.open(dir / "postav", {.exclusive = false});
    ASSERT_EQ(again.tags().size(), 1u);
    EXPECT_TRUE(again.tag("name")->descending);
}

TEST_F(MaintenanceTest, TemporaryCursorRunsLikeATable) {
    CreateOptions o;
    o.fields = {{"KEY", FieldType::Character, 10}, {"MARK", FieldType::Logical}};
    o.tags = {{"KEY", "key"}};
    Table& c = s.createCursor("podbor", o);
    EXPECT_TRUE(c.isTemporary());
    c.append(std::vector<Assignment>{{"key", "b"}, {"mark", true}});
    c.append(std::vector<Assignment>{{"key", "a"}});
    c.setOrder("key");
    EXPECT_TRUE(c.seek(values::Value("b")));
    EXPECT_EQ(c.value("mark"), values::Value(true));
    EXPECT_TRUE(t->locate("kod = 20"));
    // The relation's key is the constant 'b', so wherever the parent moves, the cursor looks for
    // the same key in its current order.
    t->setRelation("'b'", c);
    t->skip();
    EXPECT_TRUE(c.found());
    // The cursor may be closed while the parent still relates to it; its name is then free of any
    // table.
    s.close(c);
    EXPECT_FALSE(std::filesystem::exists(dir / "podbor.dbf"));
    EXPECT_FALSE(s.find("podbor"));
}

TEST_F(MaintenanceTest, TemporaryOrderFollowsThisSessionsWrites) {
    s.closeAll();
    Table& shared = s.open(dir / "postav", {.exclusive = false});
    // Adding this tag works on a shared opening, where an ordinary one is refused for want of sole
    // use.
    shared.addTag({"TMP", "name", "kod > 20", true, false, true});
    EXPECT_EQ(shared.order(), "TMP");
    EXPECT_EQ(kods(shared), (std::vector<int64_t>{60, 50, 40, 30}));
    // Record 1 goes from kod 10 to 25 and so passes the filter kod > 20. Its name ends in 1, which
    // puts it last in the descending order, while the new record ending in 7 comes first.
    shared.go(1);
    shared.replace("kod", num(25));
    addPartner(shared, 70, "п7");
    EXPECT_EQ(kods(shared), (std::vector<int64_t>{70, 60, 50, 40, 30, 25}));
    EXPECT_FALSE(std::filesystem::exists(dir / "TMP.cdx"));
    DataSession other;
    EXPECT_FALSE(other.open(dir / "postav").tag("tmp"));  // nobody else sees it
}

}  // namespace
}  // namespace plat::tables::testing
