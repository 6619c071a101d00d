// Writing records: replaces, appends, deletion marks, refused values, unique
// tags, memos and the row buffer.

#include "fixture.h"
#include "platform/expr/expression.h"
#include "platform/tables/errors.h"

namespace plat::tables::testing {
namespace {

// Exercises the write path of a table: a value is checked against its field, stored in the record
// or held in the row buffer, and carried into the tags. The fixture gives each test a fresh postav
// table in its own folder, opened by session s. Tests that need a second session first call
// reopenShared and then watch the file through another DataSession, which shows when a write
// becomes visible to others. Refusals come as FieldError for a bad field or value and as
// ConflictError for a taken key or lock.
class WriteTest : public ::testing::Test {
protected:
    /// Open for shared use, as other sessions will open it too.
    Table& reopenShared() {
        // Closing comes first because a second opening in the same session would be refused
        // without .again. It also ends the opening behind the member t, so callers bind the result
        // to a local t that hides the member.
        s.closeAll();
        return s.open(dir / "postav");
    }

    // Declaration order matters: t is created from s and dir, so both must be built before it, and
    // the session is destroyed before its folder.
    Folder dir;
    DataSession s;
    Table& t = s.create(dir / "postav.dbf", partnerTable());
};

TEST_F(WriteTest, ReplaceKeepsEveryTagUp) {
    addPartner(t, 1, "Один");
    addPartner(t, 2, "Два");
    t.go(1);
    t.replace(std::vector<Assignment>{{"kod", num(7)}, {"name", "Семь"}});
    t.setOrder("kod");
    // The old key must leave the tag as the new one enters, or a seek for 1 would still land on
    // record 1.
    EXPECT_FALSE(t.seek(num(1)));
    EXPECT_TRUE(t.seek(num(7)));
    EXPECT_EQ(t.recno(), 1u);
    t.setOrder("name");
    // The name tag holds upper-case keys, so the stored "Семь" is found as "СЕМЬ".
    EXPECT_TRUE(t.seek(values::Value("СЕМЬ")));
    EXPECT_EQ(t.recno(), 1u);
    EXPECT_FALSE(t.seek(values::Value("ОДИН")));
    // the pointer follows the record to its new place in the order
    t.setOrder("kod");
    t.go(2);
    t.replace("kod", num(9));
    // Record 1 has key 7 and record 2 has just gone from 2 to 9. One step back from 9 reaches 7;
    // from the old place of key 2 there would be nothing before it.
    t.skip(-1);
    EXPECT_EQ(t.recno(), 1u);
}

TEST_F(WriteTest, ValueThatDoesNotFitIsRefusedByFieldName) {
    addPartner(t, 1, "Один", "10.50");
    struct Case {
        const char* field;
        values::Value value;
    };
    const Case cases[] = {
        {"name", values::Value(std::string(21, 'x'))},  // too wide
        {"name", values::Value("日本")},                // outside the code page
        {"kod", num(1234567)},                          // more than 6 digits
        {"summa", values::Value("сто")},                // wrong type
    };
    for (const Case& c : cases) {
        try {
            // A valid kod goes ahead of the refused value, so a write made field by field would
            // leave 5 behind. The checks after the loop expect the original 1.
            t.replace(std::vector<Assignment>{{"kod", num(5)}, {c.field, c.value}});
            ADD_FAILURE() << c.field << " accepted";
        } catch (const FieldError& e) {
            // The error may spell the field in another letter case than the caller did, hence the
            // lowering before the comparison.
            EXPECT_EQ(values::toLower(e.field()), c.field);
        }
    }
    // nothing of a refused write is stored
    t.goTop();
    EXPECT_EQ(t.value("kod"), num(1));
    EXPECT_EQ(t.value("summa"), money("10.50"));
    EXPECT_THROW(t.replace("nosuch", num(1)), FieldError);
}

TEST_F(WriteTest, UniqueTagRefusesSecondRecordOfAKey) {
    // The tag is added while the table is empty, so no existing duplicates come into play; the
    // final true asks for unique keys.
    t.addTag({"UKOD", "kod", "", false, true});
    addPartner(t, 1, "a");
    addPartner(t, 2, "b");
    try {
        addPartner(t, 1, "c");
        ADD_FAILURE() << "a second record of key 1";
    } catch (const ConflictError& e) {
        EXPECT_EQ(e.reason(), ConflictError::Reason::UniqueKey);
    }
    // The refused append must leave no record behind, not even a blank one.
    EXPECT_EQ(t.recordCount(), 2u);
    t.go(2);
    try {
        // A replace is held to the same rule as an append, and record 2 keeps its key 2 after the
        // refusal.
        t.replace("kod", num(1));
        ADD_FAILURE() << "record 2 took key 1";
    } catch (const ConflictError& e) {
        EXPECT_EQ(e.reason(), ConflictError::Reason::UniqueKey);
    }
    EXPECT_EQ(t.value("kod"), num(2));
    t.replace("kod", num(3));  // its own new key is fine
    t.setOrder("ukod");
    EXPECT_TRUE(t.seek(num(3)));
}

TEST_F(WriteTest, FilteredTagHoldsOnlyItsRecords) {
    t.addTag({"BIG", "kod", "summa > 100"});
    addPartner(t, 1, "a", "50");
    addPartner(t, 2, "b", "500");
    t.setOrder("big");
    std::vector<uint32_t> seen;
    for (t.goTop(); !t.eof(); t.skip()) seen.push_back(t.recno());
    EXPECT_EQ(seen, std::vector<uint32_t>{2});
    t.go(1);
    // Only summa changes, not the key kod, yet the tag must follow its filter: 50 to 150 brings
    // record 1 in, and 500 to 5 below takes record 2 out.
    t.replace("summa", money("150"));
    t.go(2);
    t.replace("summa", money("5"));
    t.goTop();
    EXPECT_EQ(t.recno(), 1u);
    t.skip();
    EXPECT_TRUE(t.eof());
}

TEST_F(WriteTest, DeleteAndRecall) {
    addPartner(t, 1, "a");
    addPartner(t, 2, "b");
    t.go(1);
    t.markDeleted();
    EXPECT_TRUE(t.isDeleted());
    t.goTop();
    // Moving to the top passes over the deleted record 1, while go(1) still reaches it by number,
    // which is what makes the recall possible.
    EXPECT_EQ(t.recno(), 2u);
    t.go(1);
    t.recall();
    t.goTop();
    EXPECT_EQ(t.recno(), 1u);
}

TEST_F(WriteTest, MemosAreWrittenReplacedAndEmptied) {
    addPartner(t, 1, "a");
    std::string longText;
    for (int i = 0; i < 1500; ++i) longText += "ж";
    t.replace("note", values::Value(longText));
    // Seven letters replace 1500, so a reader must not get the tail of the longer text.
    t.replace("note", values::Value("коротко"));
    addPartner(t, 2, "b");
    t.go(1);
    EXPECT_EQ(t.value("note").text(), "коротко");
    t.replace("note", values::Value(""));
    EXPECT_EQ(t.value("note").text(), "");
    t.go(2);
    EXPECT_EQ(t.value("note").text(), "");
}

TEST_F(WriteTest, RowBufferCommitsOnMoveAndReverts) {
    Table& t = reopenShared();
    addPartner(t, 1, "a");
    addPartner(t, 2, "b");
    DataSession other;
    Table& seen = other.open(dir / "postav");
    t.setBuffering(Buffering::Row);
    t.go(1);
    t.replace("name", values::Value("новое"));
    EXPECT_TRUE(t.isModified());
    EXPECT_EQ(t.value("name").text(), "новое               ");
    seen.go(1);
    // The other session still reads the file's value, since the change so far lives in the row
    // buffer of t.
    EXPECT_EQ(seen.value("name").text(), "a                   ");
    t.revert();
    EXPECT_EQ(t.value("name").text(), "a                   ");
    t.replace("name", values::Value("новое"));
    t.skip();  // moving off the row writes it
    EXPECT_FALSE(t.isModified());
    // The second session has not moved since go(1), yet it reads the new text: the value is not
    // frozen when the pointer arrives.
    EXPECT_EQ(seen.value("name").text(), "новое               ");
    t.replace("kod", num(-1));
    // An explicit commit writes the row without leaving it; t stands on record 2 after the skip
    // above.
    t.commit();
    seen.go(2);
    EXPECT_EQ(seen.value("kod"), num(-1));
}

// A function that reads stored bytes sees a character field's bytes in its
// table's code page, in a tag's filter as in a cursor's expression, and the
// value while the row buffer holds one not yet written.
TEST_F(WriteTest, StoredBytesReachAFunctionUntilTheRowBufferHoldsANewValue) {
    expr::FunctionLibrary lib;
    // The two bodies return different texts, so the result tells which one ran: "value ..." for
    // the decoded value, "bytes" or "other bytes" for the stored form.
    lib.add({.name = "SEEN",
             .minArgs = 1,
             .maxArgs = 1,
             .body = [](const expr::Args& a) { return values::Value("value " + a.text(0)); },
             .bytesBody =
                 [](const expr::Args&, std::string_view bytes, values::CodePage page) {
                     return values::Value(values::decode(bytes, page) == "Ёлка                "
                                              ? "bytes"
                                              : "other bytes");
                 }});
    // The two pages encode Ё differently, so the decoded text matches only if the function is
    // handed the page the table was written in.
    for (const auto page : {values::CodePage::Windows1251, values::CodePage::Cp866}) {
        CreateOptions o = partnerTable(false);
        o.codePage = page;
        // The second pass creates pages.dbf over the one left by the first.
        o.overwrite = true;
        o.open.exclusive = false;
        Table& p = s.create(dir / "pages.dbf", o);
        addPartner(p, 1, "Ёлка");
        addPartner(p, 2, "Дуб");
        p.go(1);
        expr::Program seen = p.compile("SEEN(name)", lib);
        EXPECT_EQ(seen.evaluate(), values::Value("bytes"));
        p.setBuffering(Buffering::Row);
        p.replace("name", values::Value("Ель"));
        EXPECT_EQ(seen.evaluate(), values::Value("value Ель                 "));
        p.revert();
        EXPECT_EQ(seen.evaluate(), values::Value("bytes"));
        // The tag carries its own copy of the library, because its filter calls SEEN and no
        // library is passed when the tag is walked.
        p.addTag({.name = "FIR",
                  .key = "kod",
                  .filter = "SEEN(name) == 'bytes'",
                  .temporary = true,
                  .functions = std::make_shared<const expr::FunctionLibrary>(lib)});
        p.goTop();
        EXPECT_EQ(p.recno(), 1u);
        // Record 2, "Дуб", gives "other bytes" and stays out of the tag, so one step from record 1
        // ends the walk. No setOrder comes before it: the added tag is expected to be in force at
        // once.
        p.skip();
        EXPECT_TRUE(p.eof());
        s.closeAll();
    }
}

TEST_F(WriteTest, AppendAlreadyLocked) {
    Table& t = reopenShared();
    // The lock is taken as part of the append, leaving no moment in which another session could
    // lock the new record first.
    uint32_t r = t.append({}, {.lock = true});
    EXPECT_TRUE(t.isRecordLocked(r));
    DataSession other;
    Table& o = other.open(dir / "postav");
    // A lock held elsewhere makes lockRecord return false, whereas a write to that record throws.
    EXPECT_FALSE(o.lockRecord(r));
    o.go(r);
    EXPECT_THROW(o.replace("kod", num(5)), ConflictError);
    t.unlockAll();
    EXPECT_TRUE(o.lockRecord(r));
    o.replace("kod", num(5));
}

}  // namespace
}  // namespace plat::tables::testing
