// Key conditions: the three forms and their limits, and what the condition
// selects when the expression language evaluates it.  Keys that are not
// numbers or complete text constants must stay values.

#include "core/rules/key_condition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/expr/expression.h"

namespace plat::core {
namespace {

using values::Value;

/// ",1,2,...,n"
std::string keysUpTo(int n) {
    std::string out;
    for (int k = 1; k <= n; ++k) out += "," + std::to_string(k);
    return out;
}

TEST(MakeCondition, Forms) {
    struct Case {
        std::string keys;
        int count;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"42", 1, " .and. kod = 42"},
        {",42", 1, " .and. kod = 42"},
        {"ООО Ромашка, ИП", 1, " .and. kod = 'ООО Ромашка, ИП'"},
        {",42,7", 2, " .and. INLIST(kod,42,7)"},
        {", 42 , -7.5 ", 2, " .and. INLIST(kod,42,-7.5)"},
        {",'A','B,C',[D'],\"E\"", 4, " .and. INLIST(kod,'A','B,C',[D'],\"E\")"},
        {keysUpTo(24), 24, " .and. INLIST(kod" + keysUpTo(24) + ")"},
        {keysUpTo(25), 25,
         " .and. ','+ALLTRIM(LEFT(TRANSFORM(kod),15))+',' $ '" + keysUpTo(25) + ",'"},
        {"", 0, " .and. .F."},
        {",1,2", -3, " .and. .F."},
        // What is neither a number nor a whole text constant is written as a text.
        {"1 .or. .T.", 1, " .and. kod = '1 .or. .T.'"},
        {",1,2) .or. (.T.", 2, " .and. INLIST(kod,1,'2) .or. (.T.')"},
        {",'A',B') .or. .T. .or. ('", 2, " .and. INLIST(kod,'A',\"B') .or. .T. .or. ('\")"},
        {",'A'+kod", 2, " .and. INLIST(kod,\"'A'+kod\")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make_condition("kod", c.keys, c.count), c.expected) << c.keys;
}

/// A numeric key `kod` and a text field `name`, C(10), set per test row.
class Record : public expr::Names {
public:
    Value kod, name;
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view field) const override {
        if (!alias.empty()) return std::nullopt;
        if (field == "kod") return expr::Binding::slot(kod, {values::Type::Number, 10, 0});
        if (field == "name") return expr::Binding::slot(name, {values::Type::Text, 10, 0});
        return std::nullopt;
    }
};

/// Numbers 1 to n as a key list and the keys that each condition form admits.
TEST(MakeCondition, SelectsTheKeysInEveryForm) {
    for (int count : {1, 2, 24, 25, 300}) {
        SCOPED_TRACE(count);
        Record row;
        const std::string keys = count == 1 ? "13" : keysUpTo(count);
        expr::Program test = expr::compile("kod > 0" + Make_condition("kod", keys, count), row);
        for (int kod : {1, 3, 13, count, count + 1, 130}) {
            row.kod = kod;
            const bool marked = count == 1 ? kod == 13 : kod <= count;
            EXPECT_EQ(test.test(), marked) << kod;
        }
    }
}

TEST(MakeCondition, TextKeysStayValues) {
    const std::string hostile = "a' $ 'a";  // would test "a" against the list
    const std::string allQuotes = "a'b\"c]d";
    std::string longList = keysUpTo(30) + "," + hostile + "," + allQuotes;
    struct Case {
        std::string keys;
        int count;
        std::vector<std::string> in, out;
    };
    const std::vector<Case> cases = {
        {",'A',B') .or. .T. .or. ('", 2, {"A", "B') .or. .T. .or. ('"}, {"X", "B"}},
        {"B') .or. .T. .or. ('", 1, {"B') .or. .T. .or. ('"}, {"X"}},
        {longList, 32, {"7", hostile, allQuotes}, {"X", "31", "x'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Record row;
        expr::Program test =
            expr::compile("len(name) >= 0" + Make_condition("name", c.keys, c.count), row);
        for (const std::string& v : c.in) {
            row.name = v + std::string(10 - std::min<size_t>(v.size(), 10), ' ');
            EXPECT_TRUE(test.test()) << v;
        }
        for (const std::string& v : c.out) {
            row.name = v;
            EXPECT_FALSE(test.test()) << v;
        }
    }
}

TEST(MakeCondition, NoKeysSelectNothing) {
    Record row;
    row.kod = 1;
    EXPECT_FALSE(expr::compile(".T." + Make_condition("kod", "", 0), row).test());
}

}  // namespace
}  // namespace plat::core
