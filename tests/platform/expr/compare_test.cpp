// Comparison of texts: "=" stops where the right side ends, "==" is exact,
// and order is that of the Windows-1251 bytes.

#include <gtest/gtest.h>

#include "fixture_names.h"

namespace plat::expr {
namespace {

struct Case {
    const char* text;
    bool expected;
};

class Compare : public ::testing::TestWithParam<Case> {};

TEST_P(Compare, FollowsTheRule) {
    testing::FixtureNames names;
    EXPECT_EQ(testing::eval(GetParam().text, names), values::Value(GetParam().expected))
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Compare,
    ::testing::Values(Case{"'ABC' = 'AB'", true}, Case{"'AB' = 'ABC'", false},
                      Case{"'ABC' == 'AB'", false}, Case{"'AB' == 'AB'", true},
                      Case{"'AB ' == 'AB'", false}, Case{"'ABC' <> 'AB'", false},
                      Case{"'ABC' # 'ABD'", true}, Case{"'ABC' != 'AB'", false},
                      Case{"'ABC' > 'AB'", false}, Case{"'ABC' >= 'AB'", true},
                      Case{"'AB' < 'ABC'", true}, Case{"'ABC' = ''", true},
                      Case{"'Ёлка' = 'Ёл'", true}, Case{"'Ёл' = 'Ёлка'", false},
                      // Windows-1251 order: Ё (0xA8) before А (0xC0), capitals before small
                      // letters, Latin before Cyrillic.
                      Case{"'Ёж' < 'Аист'", true}, Case{"'я' > 'Я'", true}, Case{"'Z' < 'А'", true},
                      Case{"'ё' > 'я'", false}, Case{"'Б' > 'А'", true},
                      // A field holding blanks: "=" reads only as far as the right side.
                      Case{"name = 'Иванов'", true}, Case{"name == 'Иванов'", false},
                      Case{"ALLTRIM(name) == 'Иванов Пётр'", true},
                      Case{"UPPER(postav.name) = 'ООО \"ЁЛКА\"'", true}));

INSTANTIATE_TEST_SUITE_P(OtherTypes, Compare,
                         ::testing::Values(Case{"1.50 = 1.5", true}, Case{"2 > 10", false},
                                           Case{"-1 < 0", true}, Case{".F. < .T.", true},
                                           Case{".T. = .T.", true},
                                           Case{"{^2005-03-15} > {}", true},
                                           Case{"{^2005-03-15} == {15.03.05}", true},
                                           Case{"{^2005-03-15} <= {^2005-03-14}", false}));

}  // namespace
}  // namespace plat::expr
