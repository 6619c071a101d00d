// The journals' query against dbfread: for a table of periods and marks,
// the result table holds the rows (and, for payment orders, the group and
// grand totals) that an independent reader computes from the document
// tables, in the journal's order, each document once.

#include <gtest/gtest.h>

#include "documents/journals/journal_query.h"
#include "journal_folder.h"

namespace plat::documents::journals::test {
namespace {

using tables::dbf::FieldType;

struct Marks {
    std::vector<int> partners, firms, groupMembers;
    std::string groups = "-";  // the marked groups, for the reader: "2,4"
};

std::string list(const std::vector<int>& keys, bool marked) {
    if (!marked) return "-";
    std::string out;
    for (int k : keys) out += std::to_string(k) + ",";
    return out;
}

class JournalQueryTest : public JournalFolder {
protected:
    /// A selection key table as the pages keep it: every key of the page,
    /// the marked ones with podbor true, and one unmarked key besides.
    void keyTable(const std::string& alias, const std::vector<int>& marked) {
        tables::Table& t = session_.createCursor(
            alias,
            {.fields = {{"P_KEY", FieldType::Numeric, 5}, {"PODBOR", FieldType::Logical, 1}}});
        for (int k : marked) add(t, {{"p_key", Value(k)}, {"podbor", Value(true)}});
        add(t, {{"p_key", Value(11)}, {"podbor", Value(false)}});
    }
    void memberCursor(const std::vector<int>& members) {
        tables::Table& t =
            session_.createCursor("tmppgrp", {.fields = {{"ID", FieldType::Numeric, 5}}});
        for (int k : members) add(t, {{"id", Value(k)}});
    }

    JournalQuery query(JournalId journal, Date start, Date end, const Marks& m) {
        const JournalKind& kind = journalKind(journal);
        JournalQuery q{.journal = journal, .start = start, .end = end};
        // As the page frame's make_macro writes them: the tables, the marks
        // that hold, then the fields that equal the keys.
        std::string marks, fields;
        auto page = [&](const std::string& alias, const std::string& field) {
            q.joins.tables += ", " + alias;
            marks += " AND " + alias + ".podbor ";
            fields += " AND " + field + " = " + alias + ".p_key ";
        };
        if (!m.partners.empty()) {
            keyTable("sel_par", m.partners);
            page("sel_par", kind.partnerField);
        }
        if (!m.firms.empty()) {
            keyTable("sel_fir", m.firms);
            page("sel_fir", kind.firmField);
        }
        if (m.groups != "-") {
            memberCursor(m.groupMembers);
            q.joins.tables += ", tmppgrp";
            fields += " AND " + std::string(kind.partnerField) + " = tmppgrp.id ";
        }
        q.joins.conditions = marks + fields;
        return q;
    }

    /// The reader's journal and the program's, as two texts.
    std::pair<std::string, std::string> compared(JournalId journal, Date start, Date end,
                                                 const Marks& m) {
        const std::string out = python({folder_, journalKind(journal).formName, start.toDbf(),
                                        end.toDbf(), list(m.partners, !m.partners.empty()),
                                        list(m.firms, !m.firms.empty()), m.groups});
        const size_t cut = out.find("---\n");
        if (cut == std::string::npos) return {out, ""};
        return {out.substr(0, cut), out.substr(cut + 4)};
    }
};

struct Case {
    const char* what;
    JournalId journal;
    Date start, end;
    Marks marks;
    bool empty;  // the journal lists nothing
};

TEST_F(JournalQueryTest, RowsAndTotalsAreThoseTheReaderComputes) {
    const Date q1 = day(2026, 4, 1), q2 = day(2026, 6, 30);
    const Case cases[] = {
        {"a quarter of orders, no marks", JournalId::Orders, q1, q2, {}, false},
        {"a quarter and two groups sharing a partner, a subgroup two levels down",
         JournalId::Orders,
         q1,
         q2,
         {{}, {}, {12, 13, 14, 15}, "2,4"},
         false},
        {"marked partners and one firm",
         JournalId::Orders,
         day(2025, 1, 1),
         day(2026, 12, 31),
         {{10, 12, 29}, {1}, {}, "-"},
         false},
        {"partners and a group together: both must hold",
         JournalId::Orders,
         day(2025, 1, 1),
         day(2026, 12, 31),
         {{12, 13, 15}, {}, {12, 15}, "4"},
         false},
        {"one day, the bounds included", JournalId::Orders, q2, q2, {}, false},
        {"a year of powers for two firms",
         JournalId::Powers,
         day(2025, 1, 1),
         day(2025, 12, 31),
         {{}, {2, 3}, {}, "-"},
         false},
        {"contracts without partner or firm in postav are left out",
         JournalId::Contracts,
         day(2025, 1, 1),
         day(2026, 12, 31),
         {},
         false},
        {"only a group without members",
         JournalId::Contracts,
         day(2025, 1, 1),
         day(2026, 12, 31),
         {{}, {}, {}, "5"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* alias : {"sel_par", "sel_fir", "tmppgrp"})
            if (session_.find(alias)) session_.close(std::string(alias));
        tables::Table& result =
            runJournalQuery(session_, query(c.journal, c.start, c.end, c.marks));
        EXPECT_EQ(result.recordCount() == 0, c.empty);
        auto [expected, actual] = compared(c.journal, c.start, c.end, c.marks);
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(JournalQueryTest, ANewRunReplacesTheResultTableOpenFromTheLastOne) {
    tables::Table& first = runJournalQuery(
        session_,
        {.journal = JournalId::Orders, .start = day(2026, 1, 1), .end = day(2026, 12, 31)});
    EXPECT_GT(first.recordCount(), 100u);
    tables::Table& second = runJournalQuery(
        session_,
        {.journal = JournalId::Orders, .start = day(2030, 1, 1), .end = day(2030, 1, 31)});
    EXPECT_EQ(second.recordCount(), 0u) << "an empty result replaces the table too";
    EXPECT_EQ(session_.find("tmp_plat"), &second);
    EXPECT_TRUE(fs::exists(fs::path(folder_) / "tmp_plat.dbf"));
}

}  // namespace
}  // namespace plat::documents::journals::test
