// Another program reads our tags in our order: index_dump, after a seeded run
// of new records, changed values and removed records.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "index_dump.h"
#include "platform/tables/cdx/compound_index.h"

namespace plat::tables::cdx {
namespace {

using testing::indexDump;
using testing::MemoryStore;

TEST(CdxIndexDump, ReadsOurTagsInOurOrder) {
    std::mt19937 rng(1999);
    MemoryStore store("plat.cdx");
    auto index = CompoundIndex::create(store);
    // Record r has a name and a sum; the tags hold them as the engine would.
    std::map<uint32_t, std::pair<std::string, int>> records;
    // 800 numbers with zero to two X give at most 2400 names, so 3000 records must share some.
    // Names that begin other names, such as FIRM12 and FIRM12X, test that the blank padding sorts
    // the shorter one first.
    auto nameOf = [&] {
        return "FIRM" + std::to_string(rng() % 800) + std::string(rng() % 3, 'X');
    };
    // From -10000 to 9999; divided by 4 that is -2500 to 2499.75, quarters that a double holds
    // exactly.
    auto sumOf = [&] { return static_cast<int>(rng() % 20000) - 10000; };
    std::vector<Entry> names, sums;
    for (uint32_t r = 1; r <= 3000; ++r) {
        records[r] = {nameOf(), sumOf()};
        names.push_back({textKey(records[r].first, 20), r});
        sums.push_back({numberKey(records[r].second / 4.0), r});
    }
    Tag name =
        index.addTag({.name = "NAME", .key = "name", .keyLength = 20}, KeyPadding::Blank, names);
    Tag sum =
        index.addTag({.name = "SUMMA", .key = "summa", .keyLength = 8}, KeyPadding::Zero, sums);
    uint32_t next = 3001;
    for (int step = 0; step < 4000; ++step) {
        // 0 adds a record, 1 changes one, 2 removes one. Adding and removing are equally likely,
        // so the number of records stays near 3000 while pages fill and empty.
        int what = static_cast<int>(rng() % 3);
        if (what == 0) {
            records[next] = {nameOf(), sumOf()};
            name.insert(textKey(records[next].first, 20), next);
            sum.insert(numberKey(records[next].second / 4.0), next);
            ++next;
        } else if (!records.empty()) {
            auto it = records.begin();
            std::advance(it, static_cast<long>(rng() % records.size()));
            // An entry is found by key and record number together, so both removals must run while
            // the record still holds its old values.
            ASSERT_TRUE(name.remove(textKey(it->second.first, 20), it->first));
            ASSERT_TRUE(sum.remove(numberKey(it->second.second / 4.0), it->first));
            if (what == 1) {  // the record changes its values
                it->second = {nameOf(), sumOf()};
                name.insert(textKey(it->second.first, 20), it->first);
                sum.insert(numberKey(it->second.second / 4.0), it->first);
            } else {
                records.erase(it);
            }
        }
    }

    // Pairs sort by value and then by record number, which is the order the tags must keep for
    // equal keys.
    std::set<std::pair<std::string, uint32_t>> byName;
    std::set<std::pair<double, uint32_t>> bySum;
    for (const auto& [r, v] : records) {
        byName.insert({v.first, r});
        bySum.insert({v.second / 4.0, r});
    }
    std::vector<std::pair<std::string, std::string>> expectName, expectSum;
    for (const auto& [n, r] : byName) expectName.emplace_back(n, std::to_string(r));
    for (const auto& [s, r] : bySum) {
        // The stream's default of six significant digits is just enough: -2499.75 has six, so
        // nothing is rounded.
        std::ostringstream text;
        text << s;
        expectSum.emplace_back(text.str(), std::to_string(r));
    }
    EXPECT_EQ(indexDump(store, "char", "NAME"), expectName);
    EXPECT_EQ(indexDump(store, "num", "SUMMA"), expectSum);
    // A listed tag name has no blank to split at, so the second half of its pair stays empty.
    const std::vector<std::pair<std::string, std::string>> tags{{"NAME", ""}, {"SUMMA", ""}};
    EXPECT_EQ(indexDump(store, "char", ""), tags);
}

}  // namespace
}  // namespace plat::tables::cdx
