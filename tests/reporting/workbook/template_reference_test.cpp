// The example of the template language's reference
// (docs/workbook-templates.md): its template, filled from the rows the
// reference names, gives the sheet the reference shows.

#include <gtest/gtest.h>

#include "../../support/doc_example.h"
#include "reporting/workbook/fill_plan.h"
#include "reporting/workbook/template_parser.h"
#include "sheet_interpreter.h"
#include "template_grid.h"

namespace plat::reporting::workbook::testing {
namespace {

using values::Value;

// Both the template and the expected sheet are read from the document, so editing either table
// there changes what is tested. The path runs from the template table to a snapshot, then to a
// definition, then to a fill plan, whose scripts the interpreter applies to the snapshot.
TEST(TemplateReference, TheExampleGivesTheSheetShown) {
    const std::string doc = doc_example::docText("workbook-templates.md");
    std::vector<GridRow> rows;
    for (const auto& cells : doc_example::tableAfter(doc, "### The template")) {
        GridRow row;
        for (const std::string& cell : cells) row.push_back(cell);
        rows.push_back(std::move(row));
    }
    const sheets::SheetSnapshot snap = grid(rows);
    const std::vector<std::string> fields = {"nom", "pol", "summa", "nds"};
    TemplateScope parseScope(nullptr, expr::FunctionLibrary::builtins(), {});
    const TemplateRead read = report(snap, fields, parseScope);
    ASSERT_TRUE(read) << read.failure;

    const auto money = [](const char* text) { return Value(*values::Decimal::parse(text)); };
    const std::vector<std::vector<Value>> data = {{Value(0), "ООО Ёлка", money("100"), Value(0)},
                                                  {Value(0), "ООО Ёлка", money("250"), Value(0)},
                                                  {Value(0), "ИП Петров", money("40"), Value(0)}};
    // The plan comes before the scope because the scope is given the engine calls that the plan
    // hands out.
    TemplateFill plan(*read.definition, snap, 1, data);
    ColumnCounter counter;
    TemplateScope scope(nullptr, expr::FunctionLibrary::builtins(), plan.calls(counter));
    FillHooks hooks;
    // Values are matched to names by position, so each row of data must keep the order of fields.
    // Record 1, for example, publishes summa as 250.
    hooks.moveTo = [&](int record) {
        for (size_t i = 0; i < fields.size(); ++i)
            scope.publish(fields[i], data[static_cast<size_t>(record)][i]);
    };
    SheetInterpreter sheet(snap);
    // The script so far is applied first, so that the formula is computed over the cells already
    // written.
    hooks.compute = [&](const sheets::Script& before, int n, int, int, const std::string& formula) {
        sheet.apply(before);
        return sheets::Cell{sheet.compute(n, formula)};
    };
    const FillResult result = plan.run(scope, hooks);
    sheet.apply(result.script);

    const auto shown = doc_example::tableAfter(doc, "### What it gives");
    // A different number of rows ends the test here. Without this, an empty table would pass with
    // nothing compared.
    ASSERT_EQ(shown.size(), 8u);
    for (const auto& cells : shown) {
        // The first column of the shown table holds the sheet's row number, so index c from 1 on
        // is also the sheet column.
        const int row = std::stoi(cells.at(0));
        for (size_t c = 1; c < cells.size(); ++c)
            EXPECT_EQ(sheet.text(1, row, static_cast<int>(c)), cells[c])
                << "row " << row << ", column " << c;
    }
}

}  // namespace
}  // namespace plat::reporting::workbook::testing
