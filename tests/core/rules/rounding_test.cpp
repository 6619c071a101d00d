// Rounding halves away from zero, to decimals and to tens and hundreds.

#include "core/rules/rounding.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace plat::core {
namespace {

using values::Decimal;

TEST(MyRound, HalvesAwayFromZero) {
    // The numbers stay text until Decimal::parse, so 1.005 is an exact tie and gives 1.01; a
    // binary double would fall just below the tie. Negative places round left of the point:
    // 1234.56 at -2 gives 1200, and 500 at -3 is a tie that gives 1000.
    const std::vector<std::tuple<const char*, int, const char*>> cases = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.344", 2, "2.34"},
        {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},
        {"1.5", 0, "2"},
        {"2.5", 0, "3"},
        {"1234.56", -2, "1200"},
        {"-1250", -2, "-1300"},
        {"149.99", -2, "100"},
        {"7", 2, "7"},
        {"1.005", 2, "1.01"},
        {"0.123456789012345678", 40, "0.123456789012345678"},
        {"999999", -40, "0"},
        {"500", -3, "1000"},
        {"499.999", -3, "0"},
    };
    for (const auto& [number, places, expected] : cases)
        EXPECT_EQ(my_round(*Decimal::parse(number), places), *Decimal::parse(expected))
            << number << " to " << places;
}

}  // namespace
}  // namespace plat::core
