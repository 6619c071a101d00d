// A seeded random run of writes, seeks and walks that must agree with a
// plain model of the table after every step.

#include <algorithm>
#include <random>

#include "fixture.h"

namespace plat::tables::testing {
namespace {

// Applies the same random writes to a real table and to a plain list of rows, then compares the
// two after each step. The list position gives the record number, so rows must be added and
// removed exactly as the table does it. Model::order sorts the rows afresh for a given tag, and
// walk and walkBack collect what the table really shows. At the end a new session reads everything
// again from the files.
struct Row {
    int64_t kod = 0;
    std::string name;  // as stored: padded to 20
    bool deleted = false;
};

// Pads by characters, not bytes, because Cyrillic letters take more than one byte in UTF-8. The
// width of 20 must equal that of the NAME field, or the stored text would differ from the model.
std::string padded(std::string s) {
    while (values::charCount(s) < 20) s += ' ';
    return s;
}

// Keeps no sorted state of its own: callers edit the rows directly and each order is worked out
// from them.
class Model {
public:
    std::vector<Row> rows;  // rows[i] is record i + 1

    /// Visible record numbers in the order of `tag` ("" record order).
    std::vector<uint32_t> order(const std::string& tag, bool deletedHidden) const {
        std::vector<uint32_t> r;
        for (uint32_t i = 1; i <= rows.size(); ++i) {
            const Row& row = rows[i - 1];
            if (deletedHidden && row.deleted) continue;
            // Repeats the filter of the BIG tag, kod > 500; the two must change together.
            if (tag == "BIG" && row.kod <= 500) continue;
            r.push_back(i);
        }
        auto by = [&](uint32_t a, uint32_t b) {
            const Row &x = rows[a - 1], &y = rows[b - 1];
            int c = 0;
            if (tag == "NAME")
                c = values::compareText(values::toUpper(x.name), values::toUpper(y.name));
            else if (tag != "")
                c = x.kod < y.kod ? -1 : (x.kod > y.kod ? 1 : 0);
            // Equal keys fall back to the lower record number.
            return c != 0 ? c < 0 : a < b;
        };
        if (!tag.empty()) std::stable_sort(r.begin(), r.end(), by);
        // Reversing the whole list turns ties around too: if records 3 and 8 both have kod 700,
        // KOD gives 3, 8 and DKOD gives 8, 3.
        if (tag == "DKOD") std::reverse(r.begin(), r.end());
        return r;
    }
};

std::vector<uint32_t> walk(Table& t) {
    std::vector<uint32_t> seen;
    for (t.goTop(); !t.eof(); t.skip()) seen.push_back(t.recno());
    return seen;
}

std::vector<uint32_t> walkBack(Table& t) {
    std::vector<uint32_t> seen;
    // Inserting at the front makes the result directly comparable with a forward walk. The test
    // for the end stops the loop when the order shows no record at all.
    for (t.goBottom(); !t.bof() && !t.eof(); t.skip(-1)) seen.insert(seen.begin(), t.recno());
    return seen;
}

TEST(ModelTest, RandomOperationsAgreeWithTheModel) {
    Folder dir;
    DataSession s;
    CreateOptions o = partnerTable(false);
    o.tags = {{"KOD", "kod"},
              {"NAME", "upper(name)"},
              {"DKOD", "kod", "", true},
              {"BIG", "kod", "kod > 500"}};
    Table& t = s.create(dir / "model.dbf", o);
    Model m;
    // The fixed seed repeats the same run each time. Any draw added, removed or moved changes all
    // the steps after it.
    std::mt19937 rnd(20261229);
    const std::vector<std::string> syllables = {"ан", "Бо", "ви", "ka", "Ze", "Ёж", "ел", " "};
    auto randomName = [&] {
        std::string n;
        for (int i = rnd() % 4 + 1; i > 0; --i) n += syllables[rnd() % syllables.size()];
        return n;
    };
    const std::vector<std::string> tags = {"", "KOD", "NAME", "DKOD", "BIG"};

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int op = static_cast<int>(rnd() % 100);
        uint32_t count = static_cast<uint32_t>(m.rows.size());
        // An empty table gives 0, which is no record number; the first branch below then always
        // appends, so 0 is never used to move.
        uint32_t r = count ? static_cast<uint32_t>(rnd() % count + 1) : 0;
        // Out of 100 draws, 35 append, 25 replace, 12 delete, 8 recall, 3 pack and 17 seek.
        if (op < 35 || count == 0) {
            Row row{static_cast<int64_t>(rnd() % 1000), padded(randomName()), false};
            t.append(std::vector<Assignment>{{"kod", num(row.kod)}, {"name", row.name}});
            m.rows.push_back(row);
        } else if (op < 60) {
            t.go(r);
            Row& row = m.rows[r - 1];
            if (rnd() % 2) {
                row.kod = static_cast<int64_t>(rnd() % 1000);
                t.replace("kod", num(row.kod));
            } else {
                row.name = padded(randomName());
                t.replace("name", values::Value(row.name));
            }
        } else if (op < 72) {
            t.go(r);
            t.markDeleted();
            m.rows[r - 1].deleted = true;
        } else if (op < 80) {
            t.go(r);
            t.recall();
            m.rows[r - 1].deleted = false;
        } else if (op < 83) {
            t.pack();
            // Erasing moves later rows down, just as packing renumbers records. The count and
            // record drawn above are stale from here on.
            std::erase_if(m.rows, [](const Row& x) { return x.deleted; });
        } else {
            // seek a present or absent kod, exact and near
            const std::string& tag = rnd() % 2 ? tags[1] : tags[3];
            // Half the time the key is taken from an existing row. That row may be deleted, so
            // even then the seek can rightly fail.
            int64_t kod =
                count && rnd() % 2 ? m.rows[r - 1].kod : static_cast<int64_t>(rnd() % 1000);
            t.setOrder(tag);
            bool found = t.seek(num(kod));
            std::vector<uint32_t> ord = m.order(tag, true);
            // Finds the first visible record at or past the key in walking order. With kods 100
            // and 300, seeking 200 lands on 300 under KOD and on 100 under DKOD, and neither
            // counts as found.
            auto at = std::find_if(ord.begin(), ord.end(), [&](uint32_t x) {
                int64_t k = m.rows[x - 1].kod;
                return tag == "DKOD" ? k <= kod : k >= kod;
            });
            bool expected = at != ord.end() && m.rows[*at - 1].kod == kod;
            EXPECT_EQ(found, expected) << "kod " << kod << " in " << tag;
            if (at == ord.end()) {
                EXPECT_TRUE(t.eof());
            } else {
                EXPECT_EQ(t.recno(), *at);
            }
        }
        ASSERT_EQ(t.recordCount(), m.rows.size());
        for (const std::string& tag : tags) {
            t.setOrder(tag);
            std::vector<uint32_t> expected = m.order(tag, true);
            ASSERT_EQ(walk(t), expected) << "order " << tag;
            // Backward walks are checked only at every tenth step.
            if (step % 10 == 0) {
                ASSERT_EQ(walkBack(t), expected) << "backwards " << tag;
            }
        }
        if (step % 25 == 0) {
            s.settings().deletedHidden = false;
            t.setOrder("NAME");
            ASSERT_EQ(walk(t), m.order("NAME", false));
            // Must be switched back on, since the other comparisons expect deleted records to be
            // hidden.
            s.settings().deletedHidden = true;
        }
    }
    // a fresh session reads the same from the files
    s.closeAll();
    DataSession fresh;
    Table& again = fresh.open(dir / "model");
    for (const std::string& tag : tags) {
        again.setOrder(tag);
        EXPECT_EQ(walk(again), m.order(tag, true)) << "reopened " << tag;
    }
    for (uint32_t i = 1; i <= m.rows.size(); ++i) {
        // Going by number reaches deleted records too, so each row and its deletion mark is
        // compared, including those the walks above leave out.
        again.go(i);
        EXPECT_EQ(again.value("kod"), num(m.rows[i - 1].kod));
        EXPECT_EQ(again.value("name").text(), m.rows[i - 1].name);
        EXPECT_EQ(again.isDeleted(), m.rows[i - 1].deleted);
    }
}

}  // namespace
}  // namespace plat::tables::testing
