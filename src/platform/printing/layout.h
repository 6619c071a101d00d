#pragma once
// The layout engine: a template and its rows become pages of positioned
// text and rules, with no window and no painter.
//
// Contract:
// - Every source that the template declares must be handed over by name
//   (FolderConnection opens those it names by table or SQL); the data band's
//   source is read row by row, every other source stays on its first row.  Sources are read from
//   their top, twice when a box shows `pages` (the first pass counts the pages).
// - Fields see the sources' fields as alias.field, the variables by name,
//   `page`, `pages`, `today` (from the program's clock) and the totals of
//   their band (box_text.h); functions are `functions` (the expression
//   layer's own when none is given).
// - A group footer and the summary see the fields of the last row of what
//   they close.  Totals are exact decimals.
// - Costs grow linearly with the rows: each band is laid out once, and once
//   more when it moves whole to a new page.
// - A mistake of the template (an unknown name, a bad field, a value a total
//   cannot add) is a TemplateError that names the file and the box's line.

#include <map>
#include <string>

#include "platform/expr/functions.h"
#include "platform/printing/data_source.h"
#include "platform/printing/page_model.h"
#include "platform/printing/report_template.h"

namespace plat::printing {

struct LayoutInput {
    const ReportTemplate* report = nullptr;
    /// By the names the template gives its sources (lower case).
    std::map<std::string, DataSource*, std::less<>> sources;
    /// Report variables by name, in any letter case.
    std::map<std::string, values::Value, std::less<>> variables;
    const TextMeasure* measure = nullptr;
    const expr::FunctionLibrary* functions = nullptr;
};

Document layoutReport(const LayoutInput& input);

}  // namespace plat::printing
