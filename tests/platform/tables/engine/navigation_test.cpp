// Moving through a table: orders, seeks, ranges, filters, deleted records,
// locate and relations.

#include "fixture.h"
#include "platform/expr/expression.h"
#include "platform/tables/errors.h"

namespace plat::tables::testing {
namespace {

// Moves through a five-record table whose record order, kod order and name order all differ, so a
// landing place shows which order was followed. SetUp appends kod 30, 10, 50, 20, 40 as records 1
// to 5. The walks return record numbers for the order, range and filter in force. They also move
// the table, so tests set a new position before checking one. Session settings last within a test,
// and some are switched back midway because later checks depend on them.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Table& t = s.create(dir / "postav.dbf", partnerTable());
        // record numbers 1..5
        addPartner(t, 30, "Вега");
        addPartner(t, 10, "альфа");
        addPartner(t, 50, "Бета");
        addPartner(t, 20, "АЛЬФА-2");
        addPartner(t, 40, "Гамма");
        table = &t;
    }

    std::vector<uint32_t> walk() {
        std::vector<uint32_t> seen;
        for (table->goTop(); !table->eof(); table->skip()) seen.push_back(table->recno());
        return seen;
    }
    std::vector<uint32_t> walkBack() {
        std::vector<uint32_t> seen;
        // Records are listed as visited, so the result is the forward walk reversed.
        for (table->goBottom(); !table->bof(); table->skip(-1)) seen.push_back(table->recno());
        return seen;
    }

    Folder dir;
    DataSession s;
    Table* table = nullptr;
};

TEST_F(NavigationTest, RecordOrderAndTagOrdersBothWays) {
    EXPECT_EQ(walk(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    table->setOrder("kod");
    // By kod the values 10, 20, 30, 40, 50 sit in records 2, 4, 1, 5, 3.
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 4, 1, 5, 3}));
    EXPECT_EQ(walkBack(), (std::vector<uint32_t>{3, 5, 1, 4, 2}));
    table->setOrder("KOD", Direction::Descending);
    EXPECT_EQ(walk(), (std::vector<uint32_t>{3, 5, 1, 4, 2}));
    table->setOrder("name");  // machine order of upper(name): А, Б, В, Г
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 4, 3, 1, 5}));
}

TEST_F(NavigationTest, EndsOfTheTable) {
    table->setOrder("kod");
    table->goBottom();
    table->skip();
    EXPECT_TRUE(table->eof());
    // Past the end the record number is one more than the count, and fields read as blanks.
    EXPECT_EQ(table->recno(), 6u);
    EXPECT_TRUE(table->value("name").text().find_first_not_of(' ') == std::string::npos);
    // One step back from the end lands on the last record of the order, kod 50, not on record 5.
    table->skip(-1);
    EXPECT_EQ(table->recno(), 3u);
    table->goTop();
    table->skip(-1);
    EXPECT_TRUE(table->bof());
    EXPECT_EQ(table->recno(), 2u);  // stays on the first record
    // Counts from the first record, where the failed step back left the table: 2, then 4, 1, 5.
    table->skip(3);
    EXPECT_EQ(table->recno(), 5u);
    table->skip(10);
    EXPECT_TRUE(table->eof());
}

TEST_F(NavigationTest, SeekExactNearAndTextPrefixes) {
    table->setOrder("kod");
    EXPECT_TRUE(table->seek(num(20)));
    EXPECT_EQ(table->recno(), 4u);
    // The key 25 lies between 20 and 30, so the table stops on kod 30, record 1, though nothing
    // was found.
    EXPECT_FALSE(table->seek(num(25)));  // near: the next key
    EXPECT_FALSE(table->found());
    EXPECT_EQ(table->recno(), 1u);
    s.settings().nearSeek = false;
    EXPECT_FALSE(table->seek(num(25)));
    EXPECT_TRUE(table->eof());
    s.settings().nearSeek = true;
    // Near seeking is on again, but no key follows 99, so the end is the only place left.
    EXPECT_FALSE(table->seek(num(99)));
    EXPECT_TRUE(table->eof());

    table->setOrder("name");
    EXPECT_TRUE(table->seek(values::Value("АЛЬ")));  // "=" rule: a prefix matches
    EXPECT_EQ(table->recno(), 2u);
    s.settings().exactCompare = true;
    EXPECT_FALSE(table->seek(values::Value("АЛЬ")));
    // The whole name still matches under exact comparison although the stored text is padded with
    // blanks to 20.
    EXPECT_TRUE(table->seek(values::Value("АЛЬФА")));
    EXPECT_EQ(table->recno(), 2u);
}

TEST_F(NavigationTest, SeekOnDescendingOrderLandsOnNextInThatOrder) {
    table->setOrder("kod", Direction::Descending);
    EXPECT_TRUE(table->seek(num(30)));
    EXPECT_EQ(table->recno(), 1u);
    EXPECT_FALSE(table->seek(num(35)));
    EXPECT_EQ(table->recno(), 1u);  // 30 follows 35 when walking down
    // In descending order nothing comes after 10 that could stand in for 5.
    EXPECT_FALSE(table->seek(num(5)));
    EXPECT_TRUE(table->eof());
}

TEST_F(NavigationTest, SeekOnAnotherTagKeepsTheOrder) {
    table->setOrder("name");
    // The tag named here serves this one seek; the skip below goes by name again.
    EXPECT_TRUE(table->seek(num(50), "kod"));
    EXPECT_EQ(table->recno(), 3u);
    EXPECT_EQ(table->order(), "NAME");
    table->skip();
    EXPECT_EQ(table->recno(), 1u);  // next by name after Бета is Вега
}

TEST_F(NavigationTest, ATagOnTheTextOfADateOrdersAndSeeksAsItsExpression) {
    // Records 2 and 4 get a date; the others keep the empty one, whose key
    // is eight blanks as DTOS gives it.
    table->go(2);
    table->replace("data", values::Value(*values::Date::fromYmd(2026, 3, 1)));
    table->go(4);
    table->replace("data", values::Value(*values::Date::fromYmd(2025, 12, 31)));
    table->addTag({.name = "D", .key = "dtos(data)", .temporary = true});
    // Blanks sort before digits, so the undated records 1, 3, 5 lead in record order, followed by
    // 20251231 in record 4 and 20260301 in record 2. The new tag is already the current order.
    EXPECT_EQ(walk(), (std::vector<uint32_t>{1, 3, 5, 4, 2}));
    EXPECT_TRUE(table->seek(values::Value("20251231")));
    EXPECT_EQ(table->recno(), 4u);
    EXPECT_TRUE(table->seek(values::Value("        ")));
    EXPECT_EQ(table->recno(), 1u);
}

TEST_F(NavigationTest, RangesLimitTheOrder) {
    table->setOrder("kod");
    // Both ends belong to the range: 20, 30 and 40 are records 4, 1 and 5.
    table->setRange({num(20), num(40)});
    EXPECT_EQ(walk(), (std::vector<uint32_t>{4, 1, 5}));
    EXPECT_EQ(walkBack(), (std::vector<uint32_t>{5, 1, 4}));
    // The key 50 exists, but outside the range, so the seek fails and finds no nearer place inside
    // it.
    EXPECT_FALSE(table->seek(num(50)));
    EXPECT_TRUE(table->eof());
    table->setOrder("name");
    // The upper bound matches as a prefix: БЕТА is within the range although it sorts after a bare
    // Б.
    table->setRange({values::Value("АЛЬФА"), values::Value("Б")});
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 4, 3}));
    table->clearRange();
    EXPECT_EQ(walk().size(), 5u);
}

TEST_F(NavigationTest, DeletedRecordsAndFiltersAreHidden) {
    table->go(4);
    table->markDeleted();
    table->setOrder("kod");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 1, 5, 3}));
    EXPECT_FALSE(table->seek(num(20)));
    // The deleted record no longer answers for 20, so the near seek goes on to 30.
    EXPECT_EQ(table->recno(), 1u);
    s.settings().deletedHidden = false;
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 4, 1, 5, 3}));
    s.settings().deletedHidden = true;
    // Each summa is 0, so only the kod part decides: it drops 10, and 20 is already hidden as
    // deleted.
    table->setFilter("summa = 0 .and. kod > 15");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{1, 5, 3}));
    EXPECT_TRUE(table->go(2));  // go reaches what the filter hides
    EXPECT_EQ(table->value("kod"), num(10));
    table->setFilter("");
    // Clearing the filter brings back kod 10 but not the deleted record, hence four.
    EXPECT_EQ(walk().size(), 4u);
    // An unknown field is refused when the filter is set, not at the first move.
    EXPECT_THROW(table->setFilter("nosuchfield > 1"), expr::CompileError);
}

TEST_F(NavigationTest, LocateAndContinueFollowTheOrder) {
    table->setOrder("kod", Direction::Descending);
    EXPECT_TRUE(table->locate("kod < 45"));
    // Going down from 50, the first kod under 45 is 40 in record 5; continuing gives 30 in record
    // 1.
    EXPECT_EQ(table->recno(), 5u);
    EXPECT_TRUE(table->continueLocate());
    EXPECT_EQ(table->recno(), 1u);
    table->setOrder("");
    // The $ operator looks for the text anywhere in the name, which records 2 and 4 satisfy in
    // record order.
    EXPECT_TRUE(table->locate("'АЛЬФА' $ upper(name)"));
    EXPECT_EQ(table->recno(), 2u);
    EXPECT_TRUE(table->continueLocate());
    EXPECT_EQ(table->recno(), 4u);
    EXPECT_FALSE(table->continueLocate());
    EXPECT_TRUE(table->eof());
    EXPECT_FALSE(table->locate("kod = 999"));
}

TEST_F(NavigationTest, ChildFollowsParentThroughRelation) {
    using dbf::FieldType;
    CreateOptions o;
    o.fields = {{"PKOD", FieldType::Numeric, 6, 0}, {"INFO", FieldType::Character, 10, 0}};
    o.tags = {{"PKOD", "pkod"}};
    Table& child = s.create(dir / "dogovor.dbf", o);
    child.append(std::vector<Assignment>{{"pkod", num(50)}, {"info", "d-50"}});
    child.append(std::vector<Assignment>{{"pkod", num(10)}, {"info", "d-10"}});
    // The relation seeks the parent's value in the child's current order, so the child needs an
    // order on the matching key.
    child.setOrder("pkod");
    table->setRelation("kod", child);
    table->go(3);
    EXPECT_TRUE(child.found());
    EXPECT_EQ(child.value("info").text(), "d-50      ");
    table->go(1);  // no contract for 30
    // A parent without a match sends the child to its end, not to the next key, 50, as a near seek
    // would.
    EXPECT_TRUE(child.eof());
    table->setOrder("kod");
    table->goTop();
    EXPECT_EQ(child.value("info").text(), "d-10      ");
    // The child already follows this table, so a relation back would close a loop.
    EXPECT_THROW(child.setRelation("pkod", *table), TableError);  // no circles
    // the parent's filter may look at the child
    table->setFilter("dogovor.info = 'd-'");
    std::vector<uint32_t> seen = walk();
    // The child is repositioned for each parent tested. Only kod 10 and 50 have a child whose info
    // begins with d-, and by kod those are records 2 and 3.
    EXPECT_EQ(seen, (std::vector<uint32_t>{2, 3}));
}

}  // namespace
}  // namespace plat::tables::testing
