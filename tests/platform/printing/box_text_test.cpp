// Box texts: fields, literal brackets, totals taken out, printed values.

#include <gtest/gtest.h>

#include "platform/printing/box_text.h"

namespace plat::printing {
namespace {

// Writes the split as one string so that a case can state it briefly: literals in angle brackets,
// fields in braces. A piece with an empty field is taken as a literal.
std::string pieces(const SplitText& s) {
    std::string out;
    for (const TextPiece& p : s.pieces)
        out += p.field.empty() ? "<" + p.literal + ">" : "{" + p.field + "}";
    return out;
}

// A doubled "[[" stands for one literal bracket, and a ']' outside a field is ordinary text.
// Within a field, brackets in quotes do not count and inner pairs are matched, so the field with
// IIF ends only at its last ']'.
TEST(BoxText, SplitsLiteralsAndFields) {
    struct Case {
        const char* text;
        const char* pieces;
    } cases[] = {
        {"ИНН [p.inn]", "<ИНН >{p.inn}"},
        {"[[a] [x]", "<[a] >{x}"},
        {"[IIF(x, 'a]', [b])]!", "{IIF(x, 'a]', [b])}<!>"},
        {"[\"[\" + y]", "{\"[\" + y}"},
        {"plain", "<plain>"},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(splitBoxText(c.text)), c.pieces) << c.text;
}

TEST(BoxText, TakesTotalsOut) {
    // The 3 is the number given to the first total, so the three totals become _agg3 to _agg5 in
    // the order they appear. The name matches in any case and with a blank before the parenthesis,
    // but "summa" only begins like a total and stays a field.
    SplitText s = splitBoxText("Итого [sum(t.a * 2) + SUM (t.b)] из [count()] [summa]", 3);
    EXPECT_EQ(pieces(s), "<Итого >{_agg3 + _agg4}< из >{_agg5}< >{summa}");
    ASSERT_EQ(s.totals.size(), 3u);
    EXPECT_EQ(s.totals[0].argument, "t.a * 2");
    EXPECT_EQ(s.totals[1].argument, "t.b");
    EXPECT_EQ(s.totals[2].kind, Total::Kind::Count);
    // Inside quotes "sum(1)" is text, not a total.
    EXPECT_EQ(pieces(splitBoxText("[x + 'sum(1)']")), "{x + 'sum(1)'}");
}

TEST(BoxText, RefusesBrokenFields) {
    for (const char* bad :
         {"[x", "[]", "[sum()]", "[count(x)]", "[sum(sum(x))]", "[sum(x]", "['abc]"}) {
        EXPECT_THROW(splitBoxText(bad), BoxTextError) << bad;
    }
}

// Trailing blanks are dropped, an empty date and an empty value print nothing, and a decimal keeps
// its trailing zero.
TEST(BoxText, PrintsValuesAsAFormShowsThem) {
    EXPECT_EQ(printedValue(values::Value("ООО Ромашка   ")), "ООО Ромашка");
    EXPECT_EQ(printedValue(values::Value(*values::Date::fromYmd(2005, 3, 15))), "15.03.2005");
    EXPECT_EQ(printedValue(values::Value(values::Date())), "");
    EXPECT_EQ(printedValue(values::Value()), "");
    EXPECT_EQ(printedValue(values::Value(*values::Decimal::parse("1234.50"))), "1234.50");
    EXPECT_EQ(printedValue(values::Value(true)), "Да");
}

/// Answers every field that asks with what it was asked.
class EchoHooks final : public FieldHooks {
public:
    std::optional<values::Value> getValue(std::string_view name) override {
        return values::Value("value(" + std::string(name) + ")");
    }
    std::optional<values::Value> userFunction(std::string_view name,
                                              std::span<const std::string> args) override {
        // Joins the arguments with '|', so the printed text shows how many came and where they
        // were split, empty ones included.
        std::string out = std::string(name) + "(";
        for (size_t i = 0; i < args.size(); ++i) out += (i ? "|" : "") + args[i];
        return values::Value(out + ")");
    }
};

// The hook gets the arguments as source text, not as values. Commas inside quotes or inner
// parentheses do not split, so Propis(x, 'a,b', (1, 2)) has three arguments. Shorter calls are
// filled up to three with empty ones, which gives "x||" for a single x.
TEST(BoxText, FieldsTheReportCannotAnswerAskTheHooks) {
    struct Case {
        const char* text;
        const char* printed;
    } cases[] = {
        {"[&cinfo]", "value(&cinfo)"},
        {"[ &Prog_info() ]", "value(&Prog_info())"},
        {"['a&b']", "a&b"},  // inside quotes it is only a letter
        {"[Propis(x, 'a,b', (1, 2))]", "Propis(x|'a,b'|(1, 2))"},
        {"[Num_to_propis(x)]", "Num_to_propis(x||)"},
        {"[Prog_info()]", "Prog_info(||)"},
        {"[UPPER('a')]", "A"},  // a function of the library is its own
    };
    EchoHooks hooks;
    for (const Case& c : cases) {
        BoxText text(splitBoxText(c.text), expr::NoNames(), expr::FunctionLibrary::builtins(),
                     &hooks);
        EXPECT_EQ(text.render(), c.printed) << c.text;
    }
    // A call among other operators, or of four arguments, is no call to ask.
    for (const char* bad : {"[Propis(1) + Propis(2)]", "[Propis(1, 2, 3, 4)]"}) {
        // The error comes from the constructor, so a bad field is found before anything is
        // rendered.
        EXPECT_THROW(
            BoxText(splitBoxText(bad), expr::NoNames(), expr::FunctionLibrary::builtins(), &hooks),
            BoxTextError)
            << bad;
    }
    // Without hooks the value prints nothing and the call is unknown.
    EXPECT_EQ(
        BoxText(splitBoxText("<[&cinfo]>"), expr::NoNames(), expr::FunctionLibrary::builtins())
            .render(),
        "<>");
    EXPECT_THROW(
        BoxText(splitBoxText("[Propis(1)]"), expr::NoNames(), expr::FunctionLibrary::builtins()),
        BoxTextError);
}

}  // namespace
}  // namespace plat::printing
