// Clear_db closes the work areas from the first one named on, except one.
#include "core/app/work_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat::core {
namespace {

struct ClearCase {
    size_t first;
    const char* keep;  // nullptr: none
    std::vector<std::string> left;
};

class ClearDbTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearDbTest, LeavesTheAreasBeforeTheFirstAndTheOneKept) {
    const ClearCase& c = GetParam();
    tables::DataSession session;
    tables::CreateOptions structure;
    structure.fields = {tables::dbf::FieldDef{"ID", tables::dbf::FieldType::Numeric, 5}};
    for (const char* alias : {"one", "two", "three", "four"})
        session.createCursor(alias, structure);
    const tables::Table* keep = c.keep ? session.find(c.keep) : nullptr;
    const size_t before = session.tables().size();
    const size_t closed = Clear_db(session, c.first, keep);
    std::vector<std::string> left;
    for (tables::Table* t : session.tables()) left.push_back(t->alias());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(closed, before - left.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearDbTest,
                         ::testing::Values(ClearCase{1, nullptr, {}},
                                           ClearCase{3, nullptr, {"one", "two"}},
                                           ClearCase{2, "three", {"one", "three"}},
                                           ClearCase{1, "one", {"one"}},
                                           ClearCase{0, "four", {"four"}},
                                           ClearCase{9, nullptr, {"one", "two", "three", "four"}}));

}  // namespace
}  // namespace plat::core
