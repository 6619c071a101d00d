// Damaged files give an error that names them, and are never written over.

#include <fstream>
#include <iterator>

#include "fixture.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::testing {
namespace {

// Builds a table of 300 records with memos and two tags, spoils one of its files on disk, and
// checks that using it throws a TableError naming the spoilt file. Raw reads and writes go around
// the table layer, both to plant the damage and to compare afterwards. The tests plant the damage
// first and then hand their use to expectNamed, which takes the already damaged bytes as its
// baseline; equal bytes at the end therefore mean that the failed use wrote nothing.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void putBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataSession maker;
        CreateOptions o = partnerTable();
        Table& t = maker.create(dir / "dover.dbf", o);
        // All the records and memos go into one transaction, which must be committed before it
        // leaves scope.
        Transaction tx;
        for (int i = 1; i <= 300; ++i) {
            addPartner(t, i, "имя " + std::to_string(i));
            t.replace("note", values::Value("примечание " + std::to_string(i)));
        }
        tx.commit();
    }

    /// Runs `use` over the damaged table; it must fail naming `file`, and no
    /// table file may change.
    template <class Use>
    void expectNamed(const std::string& file, Use use) {
        const std::string dbf = bytesOf(dir / "dover.dbf"), fpt = bytesOf(dir / "dover.fpt"),
                          cdx = bytesOf(dir / "dover.cdx");
        try {
            // The session lives inside the try block, so it is gone before the files are compared,
            // and anything written while it closes would show up too.
            DataSession s;
            use(s);
            ADD_FAILURE() << "the damage went unnoticed";
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytesOf(dir / "dover.dbf"), dbf);
        EXPECT_EQ(bytesOf(dir / "dover.fpt"), fpt);
        EXPECT_EQ(bytesOf(dir / "dover.cdx"), cdx);
    }

    Folder dir;
};

TEST_F(DamageTest, TruncatedTable) {
    std::string dbf = bytesOf(dir / "dover.dbf");
    // Only the tail is cut; the header at the front still counts 300 records, so the two disagree.
    putBytes(dir / "dover.dbf", dbf.substr(0, dbf.size() - 100));
    expectNamed(dir / "dover.dbf", [&](DataSession& s) {
        Table& t = s.open(dir / "dover");
        addPartner(t, 999, "поверх");
    });
    expectNamed(dir / "dover.dbf", [&](DataSession& s) {
        Table& t = s.open(dir / "dover");
        EXPECT_TRUE(t.go(299));  // what the file holds reads
        for (t.goTop(); !t.eof(); t.skip()) t.value("name");
    });
    // Full validation looks for the damage at opening, so this use does nothing more.
    expectNamed(dir / "dover.dbf", [&](DataSession& s) {
        s.open(dir / "dover", {.validation = dbf::Validation::Full});
    });
    DataSession s;
    EXPECT_FALSE(s.checkHeader(dir / "dover").ok);
}

TEST_F(DamageTest, GarbledIndexPage) {
    std::string cdx = bytesOf(dir / "dover.cdx");
    ASSERT_GT(cdx.size(), 4096u);
    for (size_t i = cdx.size() - 512; i < cdx.size(); ++i) cdx[i] = '\xFF';
    putBytes(dir / "dover.cdx", cdx);
    expectNamed(dir / "dover.cdx", [&](DataSession& s) {
        Table& t = s.open(dir / "dover");
        // Every tag is walked because the test does not know whose page was overwritten; the two
        // replacements then change the keys of both tags.
        for (const TagInfo& tag : t.tags()) {
            t.setOrder(tag.name);
            for (t.goTop(); !t.eof(); t.skip()) {
            }
        }
        t.go(1);
        t.replace("kod", num(5000));
        t.replace("name", values::Value("ЯЯЯ"));
    });
}

TEST_F(DamageTest, MemoPointerPastTheMemoFile) {
    DataSession s;
    Table& t = s.open(dir / "dover");
    t.go(7);
    // The position is worked out while the table is open: start of record 7 plus the place of the
    // note field within a record.
    size_t offset = t.structure().recordOffset(7) + t.field(*t.fieldIndex("note")).offset;
    s.closeAll();
    std::string dbf = bytesOf(dir / "dover.dbf");
    // Read low byte first, these four bytes are 2147483647, far past the end of the memo file. The
    // table file holds the bad pointer, yet the error must name the memo file it leads into.
    dbf.replace(offset, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    putBytes(dir / "dover.dbf", dbf);
    expectNamed(dir / "dover.fpt", [&](DataSession& s2) {
        Table& d = s2.open(dir / "dover");
        d.go(7);
        d.value("note");
    });
}

}  // namespace
}  // namespace plat::tables::testing
