/*
 * Evaluates template expressions against a two-record cursor and checks the values, the errors and
 * the text they turn into. Names in an expression come from the record the source stands on, from
 * parameters given at construction, from values published later, or from callbacks for engine
 * calls. The fixture leaves the source on its first record, and the expected values start from
 * there. The last tests cover text with brace groups, which are either replaced by their values or
 * removed while their assignments are handed to a callback.
 */
#include "reporting/workbook/template_scope.h"

#include <gtest/gtest.h>

#include "platform/os/file.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::reporting::workbook::testing {
namespace {

using tables::dbf::FieldType;
using values::Value;

class TemplateScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ =
            &session_.createCursor("tmprepor", {.fields = {{"NAME", FieldType::Character, 10},
                                                           {"SUMMA", FieldType::Numeric, 12, 2},
                                                           {"DATA", FieldType::Date}}});
        source_->append({{{"NAME", Value("Альфа")}, {"SUMMA", Value(values::Decimal(150))}}});
        source_->append({{{"NAME", Value("Бета")}, {"SUMMA", Value(values::Decimal(7))}}});
        // Puts the source back on the first record, so that an unqualified name reads Альфа and
        // summa reads 150.
        source_->goTop();
    }

    std::unique_ptr<os::Vfs> vfs_ = os::makeMemoryVfs();
    // Built from the file system above, so it must stay declared after it: members are constructed
    // in order of declaration and destroyed in reverse.
    tables::DataSession session_{*vfs_};
    // Refers to the cursor created in the session and does not own it.
    tables::Table* source_ = nullptr;
};

TEST_F(TemplateScopeTest, FieldsAreReadOnTheRecordTheSourceStandsOn) {
    TemplateScope scope(source_, expr::FunctionLibrary::builtins(), {});
    EXPECT_EQ(scope.evaluate("alltrim(name) + '!'"), Value("Альфа!"));
    // A field can also be reached through the cursor's alias. 150 * 2 is shown as 300, without the
    // two decimals of the field.
    EXPECT_EQ(valueText(scope.evaluate("tmprepor.summa * 2")), "300");
    source_->skip();
    EXPECT_EQ(scope.evaluate("alltrim(name) + '!'"), Value("Бета!"))
        << "the kept program reads the new record";
}

TEST_F(TemplateScopeTest, PublishedValuesAndEngineCallsAreSeen) {
    std::vector<Value> seen;
    EngineCalls calls;
    // The callback keeps a reference to seen, so seen has to outlive the evaluations. The text it
    // returns comes back as the value of the expression, although it looks like a formula.
    calls.itog = [&seen](const std::vector<Value>& args) {
        seen = args;
        return Value("=SUBTOTAL(9,B3:B9)");
    };
    TemplateScope scope(source_, expr::FunctionLibrary::builtins(), calls,
                        {{"start_date", Value(values::Date::fromYmd(2024, 1, 1).value())}});
    EXPECT_EQ(scope.evaluate("this.itog('summa', .T.)"), Value("=SUBTOTAL(9,B3:B9)"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Value("summa"));
    EXPECT_EQ(seen[1], Value(true));
    // The bare name reaches the same callback as the one written with this.
    EXPECT_EQ(scope.evaluate("itog('kol')"), Value("=SUBTOTAL(9,B3:B9)"));
    EXPECT_EQ(valueText(scope.evaluate("start_date")), "01.01.24");
    scope.publish("cinfo", Value("Фирма: Альфа"));
    scope.publish("this.row_count", Value(12));
    EXPECT_EQ(scope.evaluate("cinfo"), Value("Фирма: Альфа"));
    EXPECT_EQ(scope.evaluate("this.row_count + 1"), Value(13));
    // Publishing a name again replaces its value, and the same expression text must then give the
    // new one.
    scope.publish("cinfo", Value("другое"));
    EXPECT_EQ(scope.evaluate("cinfo"), Value("другое"));
}

TEST_F(TemplateScopeTest, WhatTheScopeDoesNotOfferIsAnErrorQuotingTheExpression) {
    // This cursor is open in the same session, so the failure of other.x shows that a scope does
    // not reach tables besides its source.
    session_.createCursor("other", {.fields = {{"X", FieldType::Numeric, 3}}});
    TemplateScope scope(source_, expr::FunctionLibrary::builtins(), {});
    // In order: an engine call that was not supplied, a foreign alias, an unknown name, a syntax
    // error, and a division that fails only when it is evaluated. Each must raise TemplateError
    // with the expression in double quotes.
    for (const char* text : {"col_cnt()", "other.x", "nix + 1", "1 +", "summa / 0"}) {
        try {
            scope.evaluate(text);
            ADD_FAILURE() << text;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(TemplateScopeTest, ExtraFunctionsAreSeenOnlyWhereGiven) {
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), {});
    const std::vector<expr::Function> extra{
        {.name = "XSUM", .minArgs = 1, .maxArgs = 1, .body = [](const expr::Args&) {
             return Value("+a+b");
         }}};
    EXPECT_EQ(scope.evaluate("XSUM(1) + '*2'", extra), Value("+a+b*2"));
    // The extra function belongs to the single call it was passed to, so the same scope does not
    // know it here.
    EXPECT_THROW(scope.evaluate("XSUM(1)"), TemplateError);
}

TEST(ValueText, WritesValuesAsATemplateShowsThem) {
    struct Case {
        Value value;
        const char* text;
    };
    // Trailing zeros are dropped, dates have a two-digit year, the empty value and the empty date
    // both give empty text, and spaces around text are kept.
    for (const Case& c : {Case{Value(), ""}, Case{Value(true), ".T."}, Case{Value(false), ".F."},
                          Case{Value(values::Decimal::parse("12.50").value()), "12.5"},
                          Case{Value(values::Decimal::parse("100.00").value()), "100"},
                          Case{Value(values::Decimal::parse("-0.25").value()), "-0.25"},
                          Case{Value(values::Date::fromYmd(2005, 3, 15).value()), "15.03.05"},
                          Case{Value(values::Date()), ""}, Case{Value(" текст "), " текст "}})
        EXPECT_EQ(valueText(c.value), c.text);
}

TEST_F(TemplateScopeTest, KeyToStrReplacesEveryBraceGroupByItsValue) {
    // The value of page looks like a group itself. It must come out unchanged, which shows that
    // inserted values are not scanned again.
    TemplateScope scope(source_, expr::FunctionLibrary::builtins(), {},
                        {{"page", Value("{page}")}});
    struct Case {
        const char* text;
        const char* result;
    };
    // A closing brace with no opening one, and an opening brace that is never closed, both stay as
    // plain text.
    for (const Case& c : {
             Case{"Лист {1+1} из {1+1}", "Лист 2 из 2"},
             Case{"} {alltrim(name)}", "} Альфа"},
             Case{"{summa}: {недописано", "150: {недописано"},
             Case{"{page} и {page}", "{page} и {page}"},
             Case{"без скобок", "без скобок"},
         })
        EXPECT_EQ(key_to_str(c.text, scope), c.result) << c.text;
}

TEST(KeyToStrAssign, HandsOnAssignmentsAndRemovesEveryGroup) {
    std::vector<std::pair<std::string, std::string>> got;
    // Names arrive trimmed and in upper case, and values arrive trimmed but with their quotes. The
    // split is at the first equals sign, so TOPTEXT gets 'a=b' whole. The group {x} has no
    // assignment: it is removed without a call.
    const std::string rest = key_to_str("a{ position = 3 }b{x}{new_page=.T.}c{TOPTEXT='a=b'}{open",
                                        [&](auto& n, auto& v) { got.emplace_back(n, v); });
    EXPECT_EQ(rest, "abc{open");
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"POSITION", "3"}, {"NEW_PAGE", ".T."}, {"TOPTEXT", "'a=b'"}}));
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
