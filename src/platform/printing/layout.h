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
// - `events`, when given, hears the report being built (LayoutEvents) and
//   answers the fields that ask (box_text.h).  Without it nothing is raised.
//   A report laid out twice raises its page events in the final pass only.
// - The functions showband("name") and newpage() are the layout's own: the
//   first prints the child band of that name below the band that calls it,
//   the second starts a new page after that band.  Both print nothing.

#include <map>
#include <span>
#include <string>

#include "platform/expr/functions.h"
#include "platform/printing/box_text.h"
#include "platform/printing/data_source.h"
#include "platform/printing/page_model.h"
#include "platform/printing/report_template.h"

namespace plat::printing {

/// What the layout tells as it goes.  Every method has an empty default.
class LayoutEvents : public FieldHooks {
public:
    /// Before the first band; `names` and `functions` are those the fields
    /// see, valid until endDoc, for evaluating expressions in the current
    /// state of the report.
    virtual void beginDoc(const expr::Names& names, const expr::FunctionLibrary& functions) {
        (void)names, (void)functions;
    }
    virtual void endDoc() {}
    virtual void beginPage(int page) { (void)page; }
    virtual void endPage(int page) { (void)page; }
    /// A box is about to be laid out with `text`; either may be changed.
    virtual void beforeBox(const Box& box, std::string& text, bool& visible) {
        (void)box, (void)text, (void)visible;
    }
    /// A column of a multi-column band begins; `width` (mm) may be changed.
    virtual void beginColumn(int column, double& width) { (void)column, (void)width; }
    /// Rows of the data band read so far, in the first pass.
    virtual void rowsRead(int rows) { (void)rows; }

    std::optional<values::Value> getValue(std::string_view) override { return std::nullopt; }
    std::optional<values::Value> userFunction(std::string_view,
                                              std::span<const std::string>) override {
        return std::nullopt;
    }
};

struct LayoutInput {
    const ReportTemplate* report = nullptr;
    /// By the names the template gives its sources (lower case).
    std::map<std::string, DataSource*, std::less<>> sources;
    /// Report variables by name, in any letter case.
    std::map<std::string, values::Value, std::less<>> variables;
    const TextMeasure* measure = nullptr;
    const expr::FunctionLibrary* functions = nullptr;
    /// Not owned; nullptr: nothing is raised.
    LayoutEvents* events = nullptr;
};

Document layoutReport(const LayoutInput& input);

}  // namespace plat::printing
