// Values written as literals read back as the same values and cannot change
// the condition around them.

#include <gtest/gtest.h>

#include "fixture_names.h"
#include "platform/expr/literal.h"

namespace plat::expr {
namespace {

using values::Value;

TEST(Literal, ReadsBackAsTheSameValue) {
    const Value cases[] = {
        Value(),
        Value(true),
        Value(false),
        Value(*values::Decimal::parse("-1234.50")),
        Value(0),
        Value(""),
        Value("Ёлка"),
        Value("it's"),
        Value("say \"hi\" [now]"),
        Value("'\"]"),
        Value("a'b\"c]d'e\"f]"),
        Value("]]]'''\"\"\""),
        Value(values::Date()),
        Value(*values::Date::fromYmd(2005, 3, 15)),
        Value(values::DateTime()),
        Value(*values::DateTime::fromParts(2005, 3, 15, 10, 30, 5)),
    };
    for (const Value& v : cases) {
        std::string text = literal(v);
        EXPECT_EQ(compile(text, NoNames()).evaluate(), v) << text;
    }
}

TEST(Literal, KeepsTheStructureOfTheConditionAroundIt) {
    // A typed value that looks like a piece of condition stays a text.
    testing::FixtureNames names;
    for (const char* typed : {"' .or. .T. .or. '", "\" .or. .T. .or. \"", "] .or. .T. .or. [",
                              "'\" ] .or. .T. .or. [ \"'"}) {
        std::string condition = "UPPER(postav.name) == " + literal(Value(typed)) + " .and. .T.";
        EXPECT_FALSE(compile(condition, names).test()) << condition;
    }
    // And a negative number keeps its sign under a higher operator.
    EXPECT_EQ(compile("2 ^ " + literal(Value(-1)), NoNames()).evaluate(),
              Value(*values::Decimal::parse("0.5")));
}

}  // namespace
}  // namespace plat::expr
