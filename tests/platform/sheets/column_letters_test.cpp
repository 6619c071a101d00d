/*
 * Checks that column numbers and letters convert into each other at the points where the letters
 * grow longer, and what unusable input gives.
 */
#include "platform/sheets/column_letters.h"

#include <gtest/gtest.h>

namespace plat::sheets {
namespace {

TEST(ColumnLettersTest, LettersAndBackAtTheEdgesOfEachLength) {
    struct Case {
        int column;
        const char* letters;
    };
    // ZZ is 26 * 26 + 26 = 702, so 703 needs a third letter; XFD is 24 * 676 + 6 * 26 + 4 = 16384.
    for (const Case& c : std::vector<Case>{{1, "A"},
                                           {26, "Z"},
                                           {27, "AA"},
                                           {52, "AZ"},
                                           {53, "BA"},
                                           {702, "ZZ"},
                                           {703, "AAA"},
                                           {16384, "XFD"}}) {
        EXPECT_EQ(columnLetters(c.column), c.letters) << c.column;
        EXPECT_EQ(columnOfLetters(c.letters), c.column) << c.letters;
    }
    EXPECT_EQ(columnLetters(0), "A");
    // Zero marks text that is not purely capital Latin letters, since real columns start at 1.
    for (const char* bad : {"", "a1", "A1", "Ё", "$A"}) EXPECT_EQ(columnOfLetters(bad), 0) << bad;
}

}  // namespace
}  // namespace plat::sheets
