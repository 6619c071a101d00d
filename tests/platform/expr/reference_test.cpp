// The examples of the language's reference (docs/expressions.md) give what
// it says they give.

#include <gtest/gtest.h>

#include "../../support/doc_example.h"
#include "platform/expr/expression.h"

namespace plat::expr {
namespace {

/// The order the reference's examples speak of.
class OrderNames final : public Names {
public:
    // Unlike the shared fixture, this lookup has no fallback for a plain name: an example must
    // write the plat_por alias or it will not compile.
    std::optional<Binding> lookup(std::string_view alias, std::string_view name) const override {
        if (alias != "plat_por") return std::nullopt;
        if (name == "summa") return Binding::slot(summa_, {values::Type::Number, 12, 2});
        if (name == "data") return Binding::slot(data_, {values::Type::Date, 8});
        return std::nullopt;
    }

private:
    // The bindings refer to these members, so the object has to outlive the programs compiled
    // against it.
    values::Value summa_{*values::Decimal::parse("1500.50")};
    values::Value data_{*values::Date::fromYmd(2005, 3, 15)};
};

TEST(ExpressionReference, EveryExampleGivesWhatItSays) {
    const auto rows =
        doc_example::tableAfter(doc_example::docText("expressions.md"), "## Examples");
    // Guards against a table that was not found or was cut short, with which the loop would pass
    // having checked little or nothing.
    ASSERT_GE(rows.size(), 10u);
    OrderNames names;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        SCOPED_TRACE(row[0]);
        const std::string& said = row[1];
        const values::Value got = compile(row[0], names).evaluate();
        // A quoted result stands for a text and is compared without its quotes, so leading and
        // trailing spaces count. Other results are compared in their display form. The size check
        // keeps a lone quote from serving as both ends.
        if (said.size() >= 2 && said.front() == '"' && said.back() == '"') {
            ASSERT_TRUE(got.isText());
            EXPECT_EQ(got.text(), said.substr(1, said.size() - 2));
        } else {
            EXPECT_EQ(got.toDisplay(), said);
        }
    }
}

}  // namespace
}  // namespace plat::expr
