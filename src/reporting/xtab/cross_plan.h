#pragma once
// The cross tab as plain data: which source fields play which part, the
// column values in their order and every result row with its cells.  The
// builder reads the source once into a plan and writes the plan out.

#include <optional>
#include <string>
#include <vector>

#include "platform/tables/dbf/structure.h"
#include "platform/values/decimal.h"
#include "platform/values/value.h"
#include "reporting/xtab/er_xtab.h"
#include "reporting/xtab/output_names.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting::xtab {

/// The parts of the source's fields, by field index.
struct CrossShape {
    std::vector<size_t> rows;  // row fields, in order
    std::vector<size_t> keys;  // the key fields among them
    size_t column = 0;
    std::vector<size_t> data;         // data fields, in order
    std::optional<size_t> sortField;  // a field other than the column field
    std::vector<tables::dbf::FieldDef> rowDefs, dataDefs;
    tables::dbf::FieldDef columnDef;
};

/// One result row: its row fields, its cells (index (r-1)*D + (i-1); empty
/// is null) and its row totals.
struct PlanRow {
    std::vector<values::Value> fields;
    std::vector<std::optional<values::Decimal>> cells;
    std::vector<std::optional<values::Decimal>> totals;
};

struct CrossPlan {
    std::vector<values::Value> columnValues;  // record order of the column list
    std::vector<PlanRow> rows;
    /// The cell fields' definition per data field: the data field's own,
    /// or a wider number when a sum would not fit it.
    std::vector<tables::dbf::FieldDef> cellDefs;
    bool nullCells = false;
};

/// Checks the source in the builder's order and fills `shape`; the
/// builder's warning when a check fails.
std::optional<std::string> describeSource(tables::Table& source, const XtabRequest& request,
                                          const ColumnSort& sort, CrossShape& shape);

/// Reads every visible record of the source in its current order and
/// leaves it at its end.
CrossPlan planCrossTab(tables::Table& source, const CrossShape& shape, const ColumnSort& sort,
                       bool nullCells);

/// Fills the row totals of kind 1 to 4 (RowTotals); other kinds leave them
/// blank.
void computeRowTotals(CrossPlan& plan, size_t dataFields, int kind);

tables::dbf::FieldDef columnListField(const CrossShape& shape);
std::vector<tables::dbf::FieldDef> resultStructure(const CrossShape& shape, const CrossPlan& plan,
                                                   bool totals);
void writeRows(tables::Table& result, const CrossShape& shape, const CrossPlan& plan, bool totals);

}  // namespace plat::reporting::xtab
