/*
 * Checks how calls on a ReportBuilder end up in a ReportDefinition. Many tests call builder_ and
 * then read definition_, which the builder fills as it goes, so calls within a test build on each
 * other and their order fixes names and numbers. Group parameters go through group(), which starts
 * from a new definition each time. A parameter of the wrong type or range falls back to a default,
 * while an expression with an unknown name throws.
 */
#include "reporting/workbook/report_columns.h"

#include <gtest/gtest.h>

#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook::testing {
namespace {

class ReportBuilderTest : public ::testing::Test {
protected:
    std::string add(std::string name, std::string formula = "") {
        return builder_.add_column({.name = std::move(name), .formula = std::move(formula)});
    }
    // A new definition per call makes the group the outermost level whatever was added before, so
    // table cases cannot affect one another. The result is a copy because d ends with the call.
    GroupDef group(const std::string& params) {
        ReportDefinition d;
        ReportBuilder b(d);
        b.add_group({.bandText = "firm", .breakExpr = "firm_id", .params = params});
        return d.groups.at(0);
    }

    // Must stay above builder_: members are initialised in order of declaration, and builder_ is
    // built from this one.
    ReportDefinition definition_;
    ReportBuilder builder_{definition_};
};

// The four calls cover the choices in turn. A star makes a Field, a formula with "&" becomes the
// query's Expression without the "&", and anything else is selected as 0. The unnamed third column
// is called _3_field after its place, so moving these lines changes the expected names.
TEST_F(ReportBuilderTest, AddColumnNamesColumnsAndChoosesWhatTheQueryGives) {
    EXPECT_EQ(add("*name"), "name");
    EXPECT_EQ(add("cena", "&summa/kol"), "cena");
    EXPECT_EQ(add(""), "_3_field");
    EXPECT_EQ(add("itogo", "=cena*2"), "itogo");
    const auto& c = definition_.columns;
    EXPECT_EQ(c[0].source, ColumnSource::Field);
    EXPECT_EQ(c[1].source, ColumnSource::Expression);
    EXPECT_EQ(c[1].sourceExpression, "summa/kol");
    EXPECT_EQ(c[1].formula, "") << "a query column has no sheet formula";
    EXPECT_EQ(c[2].source, ColumnSource::Zero);
    EXPECT_EQ(c[3].source, ColumnSource::Zero);
    EXPECT_EQ(c[3].formula, "=cena*2");
    EXPECT_EQ(c[2].templateColumn, 3);
    EXPECT_EQ(builder_.sql_string(), "name,summa/kol AS cena,0 AS _3_field,0 AS itogo,");
    EXPECT_EQ(builder_.field_list(), "name,cena,_3_field,itogo,");
}

// Column numbers count from 1, so "summa", added second, is 2 and column B. k() turns row 0 into
// row 1, puts its third argument before the row, and carries past Z: 28 is 26 + 2, hence AB. An
// unknown name comes back as "?" and the name instead of an error.
TEST_F(ReportBuilderTest, NametocolAndKAddressColumnsByNumberOrName) {
    add("*name");
    builder_.add_column({.name = "summa", .caption = "Сумма"});
    add("kol");
    EXPECT_EQ(builder_.nametocol("summa"), 2);
    EXPECT_EQ(builder_.nametocol("Сумма"), 2) << "a caption is found too";
    EXPECT_EQ(builder_.nametocol("Summa"), std::nullopt) << "case counts";
    EXPECT_EQ(builder_.nametocol("nope"), std::nullopt);
    EXPECT_EQ(builder_.nametocol(""), std::nullopt);
    struct Case {
        std::string got, want;
    };
    for (const Case& c : {Case{builder_.k(3, 0), "C1"}, Case{builder_.k(3, 10), "C10"},
                          Case{builder_.k(3, 10, "$"), "C$10"}, Case{builder_.k(28, 7), "AB7"},
                          Case{builder_.k("summa", 5), "B5"}, Case{builder_.k("nope", 5), "?nope"}})
        EXPECT_EQ(c.got, c.want);
}

TEST_F(ReportBuilderTest, HideAndDeleteIgnoreNamesThatAreNoColumns) {
    add("*a");
    add("b");
    add("");
    builder_.hide_column("b");
    builder_.hide_column("zz");
    EXPECT_TRUE(definition_.columns[1].hidden);
    EXPECT_FALSE(definition_.columns[0].hidden);
    builder_.delete_column("zz");
    builder_.delete_column("a");
    ASSERT_EQ(definition_.columns.size(), 2u);
    EXPECT_EQ(definition_.columns[0].name, "b");
    EXPECT_EQ(builder_.field_list(), "b,_3_field,");
    // After the delete two columns are left, so counting alone would give _3_field again. That
    // name is still taken by the surviving column, which keeps it although it now stands second,
    // and the number moves on to 4.
    EXPECT_EQ(add(""), "_4_field") << "a fresh name, not a second _3_field";
}

TEST_F(ReportBuilderTest, ValuesPicturesAndColumnSetsAreKept) {
    builder_.add_value(
        {.row = values::Value("$+1"), .column = values::Value(2), .value = "Итого", .bold = true});
    builder_.add_picture({.row = values::Value(1),
                          .column = values::Value("#"),
                          .file = "logo.png",
                          .keepAspect = true,
                          .height = 40});
    // One column set is the same as none, so the optional stays empty; only the later call with 3
    // fills it.
    builder_.multi_column(1);
    EXPECT_FALSE(definition_.multiColumn);
    builder_.multi_column(3, 2);
    ASSERT_TRUE(definition_.multiColumn);
    EXPECT_EQ(definition_.multiColumn->count, 3);
    EXPECT_EQ(definition_.multiColumn->separatorWidth, 2);
    ASSERT_EQ(definition_.fixedValues.size(), 1u);
    EXPECT_EQ(definition_.fixedValues[0].row, values::Value("$+1"));
    ASSERT_EQ(definition_.pictures.size(), 1u);
    EXPECT_EQ(definition_.pictures[0].file, "logo.png");
}

// Names match in either case, in either order and with blanks around "=". Text, fractions and 7
// give position 1, as do an unclosed brace, an unknown name and a brace without name or value. The
// subtotal depends on the position too: POSITION=2 alone gives 2, POSITION=1 holds it at 1 even
// with SUBTOTAL=2, and POSITION=4 turns SUBTOTAL=1 into 3.
TEST_F(ReportBuilderTest, GroupParametersTakeTheirDefaultsWhenMissingOrOfTheWrongType) {
    struct Case {
        const char* params;
        int position, subtotal;
    };
    for (const Case& c : {
             Case{"", 1, 1},
             Case{"{POSITION='3'}", 1, 1},
             Case{"{POSITION=7}", 1, 1},
             Case{"{POSITION=2.5}", 1, 1},
             Case{"{POSITION=}", 1, 1},
             Case{"{POSITION=2}", 2, 2},
             Case{"{position = 2}{subtotal=3}", 2, 3},
             Case{"{POSITION=1}{SUBTOTAL=2}", 1, 1},
             Case{"{SUBTOTAL=2}{POSITION=3}", 3, 2},
             Case{"{POSITION=3}{SUBTOTAL=7}", 3, 1},
             Case{"{POSITION=4}{SUBTOTAL=1}", 4, 3},
             Case{"{POSITION=1+1}", 2, 2},
             Case{"{POSITION=3", 1, 1},
             Case{"{FOO=1}{POSITION}{=3}", 1, 1},
         }) {
        const GroupDef g = group(c.params);
        EXPECT_EQ(g.position, c.position) << c.params;
        EXPECT_EQ(g.subtotal, c.subtotal) << c.params;
    }
}

TEST_F(ReportBuilderTest, GroupParametersOfEveryKindAreRead) {
    // Double quotes and square brackets both delimit text, which lets the value hold single quotes
    // of its own. The "@" inside becomes the band text in parentheses for TOPTEXT, giving (firm),
    // but the name kGroupTextName for BOTTOMTEXT.
    const GroupDef g = group(
        "{MORE_THEN_ONE=.T.}{NEW_PAGE=.T.}{AUTO_FIT=.T.}{REMOVEBLANK=.T.}"
        "{CLEARFIELDS='summa:kol; price'}{CLEARTYPE=2}"
        R"({TOPTEXT="'Фирма: '+@"}{BOTTOMTEXT=['Итого по '+@]})");
    EXPECT_TRUE(g.moreThanOne);
    EXPECT_TRUE(g.newPage);
    EXPECT_TRUE(g.autoFit);
    EXPECT_TRUE(g.removeBlank);
    EXPECT_EQ(g.clearFields, "summa:kol; price");
    EXPECT_EQ(g.clearType, 2);
    EXPECT_EQ(g.bandFirstColumn, 1);
    EXPECT_EQ(g.topText, "'Фирма: '+(firm)");
    EXPECT_EQ(g.bottomText, std::string("'Итого по '+") + kGroupTextName);
    EXPECT_EQ(g.bandHeight, 14);
    EXPECT_EQ(g.bandColor, 15);
    EXPECT_EQ(g.bandFontSize, 10);

    // Each value has the wrong type: a number for a logical, a number or logical for text, text
    // for a number. The field keeps its default and nothing is thrown.
    const GroupDef wrong = group("{NEW_PAGE=1}{CLEARFIELDS=5}{TOPTEXT=.T.}{CLEARTYPE='3'}");
    EXPECT_FALSE(wrong.newPage);
    EXPECT_EQ(wrong.clearFields, "");
    EXPECT_EQ(wrong.topText, "");
    EXPECT_EQ(wrong.clearType, 1);
}

TEST_F(ReportBuilderTest, TitleAndFooterRowsTakeTheirOwnParameters) {
    builder_.add_group({.bandText = "a",
                        .breakExpr = "a",
                        .titleRow = 4,
                        .titleText = "'T'",
                        .titleParams = "{PRINTWHEN='a>1'}{MERGECELLS=.T.}{POSITION=2}",
                        .footerRow = 6,
                        .footerText = "'F'",
                        .footerParams = "{AUTO_FIT=.T.}{PRINTWHEN=1}"});
    const GroupDef& g = definition_.groups.at(0);
    EXPECT_EQ(g.title.templateRow, 4);
    // PRINTWHEN must be text, and that text is stored as an expression rather than evaluated here;
    // the footer's PRINTWHEN=1 is therefore dropped.
    EXPECT_EQ(g.title.printWhen, "a>1");
    EXPECT_TRUE(g.title.mergeCells);
    EXPECT_FALSE(g.title.autoFit);
    EXPECT_EQ(g.position, 1) << "a title's braces do not reach the group";
    EXPECT_EQ(g.footer.templateRow, 6);
    EXPECT_TRUE(g.footer.autoFit);
    EXPECT_EQ(g.footer.printWhen, "");
}

TEST_F(ReportBuilderTest, ParameterValuesAreExpressionsOfTheGivenScope) {
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), {},
                        {{"npos", values::Value(3)}});
    ReportDefinition d;
    // The lambda holds scope by reference, so scope has to outlive b.
    ReportBuilder b(d, [&scope](const std::string& t) { return scope.evaluate(t); });
    b.add_group({.bandText = "a", .breakExpr = "a", .params = "{POSITION=npos}"});
    EXPECT_EQ(d.groups.at(0).position, 3);
    // Unlike a value of the wrong type, a name the scope does not know is an error and gets no
    // default.
    EXPECT_THROW(b.add_group({.bandText = "a", .breakExpr = "a", .params = "{POSITION=nix}"}),
                 TemplateError);
}

TEST_F(ReportBuilderTest, ClearGroupRemovesOneLevelOrAll) {
    for (const char* name : {"a", "b", "c"})
        builder_.add_group({.bandText = name, .breakExpr = name, .params = "{CLEARTYPE=3}"});
    // With CLEARTYPE=3 the first band column follows the group's level. When "b" goes, "c" moves
    // from level 3 to level 2 and its column drops from 3 to 2, so it has to be worked out again
    // after a removal.
    EXPECT_EQ(definition_.groups[2].bandFirstColumn, 3);
    builder_.clear_group(2);
    ASSERT_EQ(definition_.groups.size(), 2u);
    EXPECT_EQ(definition_.groups[0].bandText, "a");
    EXPECT_EQ(definition_.groups[1].bandText, "c");
    EXPECT_EQ(definition_.groups[1].bandFirstColumn, 2);
    // Only two groups are left, so 5 names no level and clears them all, just as a call without an
    // argument does.
    builder_.clear_group(5);
    EXPECT_TRUE(definition_.groups.empty());
    builder_.add_group({.bandText = "a", .breakExpr = "a"});
    builder_.clear_group();
    EXPECT_TRUE(definition_.groups.empty());
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
