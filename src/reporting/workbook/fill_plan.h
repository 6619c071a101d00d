#pragma once
// Filling a report from its template, as a plan: the finished sheet is
// worked out from the template's snapshot and the source rows, without the
// office, and comes out as one script that the office carries out in bulk.
//
// The template sheet is copied once as the source of the row formats (the
// template copy sheet, placed before the report sheet and deleted at the
// end); the report sheet gets every data, band, title, footer and total row
// in one insertion, every value in one block and every formula column in one
// call.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sheets/sheets.h"
#include "platform/values/value.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/group_step.h"
#include "reporting/workbook/report_model.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

/// The running counter of col_cnt: it lives as long as the report object.
class ColumnCounter {
public:
    values::Value next(const std::vector<values::Value>& args);

private:
    std::optional<int> last_;
};

/// r(nkol, nrow): "R[nrow]C[nkol]".
values::Value relativeReference(const std::vector<values::Value>& args);

/// Which source record a sheet row shows.
class RowMap {
public:
    RowMap() = default;
    RowMap(int rowsAbove, std::vector<int> inserted, std::vector<int> order);
    /// The 1-based number of the source row shown in `row` (an index into
    /// the source rows + 1); -1 for an inserted row; 0 or less above the
    /// data; more than the record count below it.
    int rowtorecord(int row) const;
    /// The inserted rows after a first 0.
    const std::vector<int>& rowlist() const { return rowlist_; }

private:
    int rowsAbove_ = 0;
    std::vector<int> rowlist_{0};
    std::vector<int> order_;  // display position -> source index
};

/// What the fill needs from around it.
struct FillHooks {
    /// Puts the source on a record (an index into the source rows).
    std::function<void(int record)> moveTo;
    /// The value of `formula` computed at (row, column) of `sheet`; the
    /// office must carry out `before` first (the operations planned so far).
    std::function<sheets::Cell(const sheets::Script& before, int sheet, int row, int column,
                               const std::string& formula)>
        compute;
    /// A field `cf` of record `record` of the cross-tab column list `list`;
    /// nullopt when no such list is open.
    std::function<std::optional<values::Value>(const std::string& list, int record)> crossValue;
    /// Progress of the group step.
    std::function<void(int done, int total)> progress;
    /// The stage of the fill, for the status line.
    std::function<void(const std::string& text)> message;
    /// Whether a picture file is there; unset: every file is.
    std::function<bool(const std::string& path)> fileExists;
};

struct FillResult {
    sheets::Script script;  // what remains to be carried out
    int reportSheet = 1;
    std::string sheetName;  // the name the report sheet takes (programmatic layout)
    int rowCount = 0;       // the last row of the data area
    RowMap map;
    /// False when the office itself sorted the rows by a computed column:
    /// then the map no longer tells the records.
    bool mapKnown = true;
};

/// What both layouts keep while a plan runs, and the engine calls that read
/// it: itog and group_cnt answer only between start() and the end of its
/// guard, getxfield asks the hooks' cross-tab lists, col_cnt the counter.
class PlanRun {
public:
    /// The engine's calls for the scope that `run` is given.
    EngineCalls calls(ColumnCounter& counter);

protected:
    PlanRun(const ReportDefinition& definition,
            const std::vector<std::vector<values::Value>>& rows);
    virtual ~PlanRun() = default;

    /// itog(alias, value, shift) of the layout.
    virtual values::Value itog(const std::vector<values::Value>& args) = 0;

    /// Ends the run when it goes out of scope.
    struct Running {
        explicit Running(PlanRun& r) : run(r) {}
        Running(const Running&) = delete;
        ~Running();
        PlanRun& run;
    };
    [[nodiscard]] Running start(TemplateScope& scope, const FillHooks& hooks, sheets::Script& out);

    /// The records in the order the report shows them.  A sort by a source
    /// column is done here (`sortInPlan`); one by a computed column is left
    /// to the office, and `sortColumn` names it (0: no sort).
    std::vector<int> displayOrder(int firstDataRow, int& sortColumn, bool& sortInPlan) const;

    /// itog's formula over the data rows from `firstRow` to the one above the
    /// running row count, with the sum marker's total in `sumRow`; with its
    /// value wanted, the number it computes to at (`row`, 1) of `sheet`.
    values::Value itogOf(const std::vector<values::Value>& args, int firstRow, int sumRow,
                         int sheet, int row);

    const ReportDefinition& def_;
    const std::vector<std::vector<values::Value>>& rows_;
    NameTable names_;

    // While the plan runs.
    TemplateScope* scope_ = nullptr;
    const FillHooks* hooks_ = nullptr;
    GroupStep* groups_ = nullptr;
    sheets::Script* pending_ = nullptr;
    int rowCount_ = 0;
    bool filling_ = false;
};

class TemplateFill : public PlanRun {
public:
    /// `snapshot` is the template sheet (sheet `sheet` of the workbook made
    /// from the template) as the parser read it; `rows` the source rows, one
    /// value per report column, in record order.  All three are kept by
    /// reference and must outlive `run`.
    TemplateFill(const ReportDefinition& definition, const sheets::SheetSnapshot& snapshot,
                 int sheet, const std::vector<std::vector<values::Value>>& rows);

    /// Plans the fill.  Expressions are evaluated in `scope`, which must
    /// have been made with `calls`.  When an expression wants a computed
    /// value, the operations planned until then go to `hooks.compute`, and
    /// the result's script holds only what follows them.
    FillResult run(TemplateScope& scope, const FillHooks& hooks);

private:
    values::Value itog(const std::vector<values::Value>& args) override;

    int snapshotColumn(int reportColumn) const;
    const sheets::Cell* templateCell(int row, int reportColumn) const;
    double templateHeight(int row) const;
    /// The number format of a template cell; "General" when it has none.
    std::string templateFormat(int row, int snapshotCol) const;
    std::string cellText(int row, int column, bool& isFormula) const;

    const TemplateGeometry& geo_;
    const sheets::SheetSnapshot& snap_;
    int templateSheet_;
    int columns_ = 0;

    // While the fill runs.
    int reportSheet_ = 0;
    int totalRow_ = 0;
};

}  // namespace plat::reporting::workbook
