/*
 * Plans the whole fill of a report sheet as a script of sheet operations, worked out from the
 * template's snapshot and the source rows. TemplateFill::run opens the run with start(), lets the
 * group step decide the rows, gathers values and formulas in a CellModel, then appends formats,
 * headers, page setup and charts. Expressions evaluated on the way call back into the plan and
 * read its running state: row count, total row and sheet number. That state, and the operations an
 * expression relies on, must therefore be in place before it is evaluated. RowMap tells afterwards
 * which record a row shows.
 */
#include "reporting/workbook/fill_plan.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "platform/values/codepage.h"
#include "reporting/workbook/fill_model.h"
#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/fill_steps.h"
#include "reporting/workbook/layout_plan.h"

namespace plat::reporting::workbook {

namespace op = sheets::op;

// The first call sets the count, from a numeric first argument or else to 1; later calls ignore
// their arguments and add 1. Three calls with 5 return "5", "6" and "7", as text.
values::Value ColumnCounter::next(const std::vector<values::Value>& args) {
    if (last_)
        last_ = *last_ + 1;
    else
        last_ =
            !args.empty() && args[0].isNumber() ? static_cast<int>(args[0].number().toInt64()) : 1;
    return std::to_string(*last_);
}

// The column comes first and the row second; a missing or non-numeric argument becomes 0, the
// cell's own row or column. Arguments 2 and -1 give "R[-1]C[2]", and 2 alone gives "R[0]C[2]".
values::Value relativeReference(const std::vector<values::Value>& args) {
    auto number = [&](size_t i) {
        return i < args.size() && args[i].isNumber() ? args[i].number().normalized().toString()
                                                     : std::string("0");
    };
    return "R[" + number(1) + "]C[" + number(0) + "]";
}

// The inserted rows must ascend, because rowtorecord stops at the first one beyond its row. An
// empty order means that the records are shown in source order.
RowMap::RowMap(int rowsAbove, std::vector<int> inserted, std::vector<int> order)
    : rowsAbove_(rowsAbove), order_(std::move(order)) {
    rowlist_.insert(rowlist_.end(), inserted.begin(), inserted.end());
}

// Takes off the rows above and the inserted rows before this one, then looks the display position
// up in order_. With 3 rows above, inserted rows 4 and 7 and the order {2, 0, 1}, row 6 gives 6 -
// 3 - 1 = 2, and order_[1] + 1 makes it record 1.
int RowMap::rowtorecord(int row) const {
    int result = row - rowsAbove_;
    // Starting at 1 passes over the leading 0, which would otherwise count as an inserted row and
    // lower the result by one.
    for (size_t i = 1; i < rowlist_.size(); ++i) {
        if (rowlist_[i] < row)
            --result;
        else if (rowlist_[i] == row)
            return -1;
        else
            break;
    }
    // With an empty order_ no position passes this test, and the display position itself is the
    // record number.
    if (result >= 1 && result <= static_cast<int>(order_.size()))
        return order_[static_cast<size_t>(result - 1)] + 1;
    return result;
}

PlanRun::PlanRun(const ReportDefinition& definition,
                 const std::vector<std::vector<values::Value>>& rows)
    : def_(definition), rows_(rows), names_(columnNames(definition.columns)) {}

// The lambdas hold this plan and the counter by reference, so both must outlive the returned
// calls. They read groups_ and hooks_ when they are called, not here, so the calls can be made
// before start().
EngineCalls PlanRun::calls(ColumnCounter& counter) {
    EngineCalls c;
    c.itog = [this](const std::vector<values::Value>& a) { return itog(a); };
    c.col_cnt = [&counter](const std::vector<values::Value>& a) { return counter.next(a); };
    c.group_cnt = [this](const std::vector<values::Value>& a) {
        return groups_ ? groups_->groupCount(a) : values::Value(std::string());
    };
    c.getxfield = [this](const std::vector<values::Value>& a) {
        return crossTabValue(a, hooks_ ? hooks_->crossValue : nullptr);
    };
    c.r = relativeReference;
    return c;
}

// The caller must keep the returned guard in a named variable for as long as the plan runs; a
// discarded temporary would end the run at once.
PlanRun::Running PlanRun::start(TemplateScope& scope, const FillHooks& hooks, sheets::Script& out) {
    scope_ = &scope;
    hooks_ = &hooks;
    pending_ = &out;
    filling_ = true;
    return Running(*this);
}

// Runs on an exception too. groups_ and pending_ point at objects of the plan that is ending, so
// they are cleared: after this group_cnt answers with empty text and itog throws.
PlanRun::Running::~Running() {
    run.filling_ = false;
    run.groups_ = nullptr;
    run.pending_ = nullptr;
}

std::vector<int> PlanRun::displayOrder(int firstDataRow, int& sortColumn, bool& sortInPlan) const {
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    sortColumn = sortKeyColumn(def_, names_, firstDataRow);
    sortInPlan = false;
    if (!sortColumn) return order;
    const ColumnDef& key = def_.columns[static_cast<size_t>(sortColumn - 1)];
    // A computed column has no source values to compare here. The records stay in source order,
    // while sortColumn stays set so that the caller can plan a sort on the sheet.
    if (key.source == ColumnSource::Zero || !key.formula.empty()) return order;
    sortInPlan = true;
    sortRecords(order, rows_, sortColumn - 1, def_.options.sortDescending);
    return order;
}

values::Value PlanRun::itogOf(const std::vector<values::Value>& args, int firstRow, int sumRow,
                              int sheet, int row) {
    if (!filling_) throw TemplateError(kItogOutsideFill);
    ItogRequest request = itogRequest(args);
    // The range ends at rowCount_ - 1 - rowShift: a row count of 21 and a shift of 1 end it in row
    // 19. The result therefore depends on what rowCount_ holds at the moment of the call.
    std::string formula =
        f_trans(request.alias, names_, firstRow, rowCount_ - 1 - request.rowShift, sumRow);
    // A result that starts with "?" gets no "=", so it is not turned into a formula.
    if (formula.empty() || formula[0] != '?') formula = "=" + formula;
    if (!request.wantValue) return formula;
    return computedNumber(*hooks_, *pending_, sheet, row, formula);
}

TemplateFill::TemplateFill(const ReportDefinition& definition,
                           const sheets::SheetSnapshot& snapshot, int sheet,
                           const std::vector<std::vector<values::Value>>& rows)
    : PlanRun(definition, rows),
      geo_(definition.geometry.value()),
      snap_(snapshot),
      templateSheet_(sheet),
      columns_(static_cast<int>(definition.columns.size())) {}

// A wanted value is computed below the footer, where it overwrites nothing. Once rowCount_ is the
// row after the data area, say 20, two footer rows stand in 20 and 21 and the value is worked out
// in row 23.
values::Value TemplateFill::itog(const std::vector<values::Value>& args) {
    const int fdr = geo_.titleRows + geo_.pageHeaderRows + 1;
    const int row = rowCount_ + (geo_.endRow - geo_.footerRow) + 1;
    return itogOf(args, fdr, totalRow_ ? totalRow_ : rowCount_, reportSheet_, row);
}

// Maps a column of the widened report back to the snapshot, which still has the marker column
// (hence the + 1) and a single cross-tab block. With the block at 3, 2 wide and repeated 3 times,
// column 6 is the second column of the second copy and gives 3 + 3 % 2 + 1 = 5; column 9, the
// first after the block, gives 9 - 4 + 1 = 6.
int TemplateFill::snapshotColumn(int c) const {
    if (!geo_.crossTab || geo_.crossCount <= 1 || geo_.crossStep <= 0) return c + 1;
    const int b = geo_.crossBegin, w = geo_.crossStep, n = geo_.crossCount;
    if (c < b) return c + 1;
    if (c < b + n * w) return b + (c - b) % w + 1;
    return c - (n - 1) * w + 1;
}

const sheets::Cell* TemplateFill::templateCell(int row, int snapshotCol) const {
    if (row < 1 || row > static_cast<int>(snap_.values.size())) return nullptr;
    const auto& line = snap_.values[static_cast<size_t>(row - 1)];
    if (snapshotCol < 1 || snapshotCol > static_cast<int>(line.size())) return nullptr;
    return &line[static_cast<size_t>(snapshotCol - 1)];
}

// A formula goes before the cell's value. Numbers, blanks and cells outside the snapshot give
// empty text, in which the callers find no "$" to evaluate.
std::string TemplateFill::cellText(int row, int snapshotCol, bool& isFormula) const {
    isFormula = false;
    if (row >= 1 && row <= static_cast<int>(snap_.formulas.size())) {
        const auto& line = snap_.formulas[static_cast<size_t>(row - 1)];
        if (snapshotCol >= 1 && snapshotCol <= static_cast<int>(line.size()) &&
            !line[static_cast<size_t>(snapshotCol - 1)].empty()) {
            isFormula = true;
            return line[static_cast<size_t>(snapshotCol - 1)];
        }
    }
    const sheets::Cell* cell = templateCell(row, snapshotCol);
    if (cell && std::holds_alternative<std::string>(*cell)) return std::get<std::string>(*cell);
    return {};
}

std::string TemplateFill::templateFormat(int row, int snapshotCol) const {
    if (row < 1 || row > static_cast<int>(snap_.numberFormats.size())) return "General";
    const auto& line = snap_.numberFormats[static_cast<size_t>(row - 1)];
    if (snapshotCol < 1 || snapshotCol > static_cast<int>(line.size())) return "General";
    const std::string& code = line[static_cast<size_t>(snapshotCol - 1)];
    return code.empty() ? std::string("General") : code;
}

// A height of 0 means that the snapshot has none for this row; differs() in run then plans no
// height.
double TemplateFill::templateHeight(int row) const {
    if (row < 1 || row > static_cast<int>(snap_.rowHeights.size())) return 0;
    return snap_.rowHeights[static_cast<size_t>(row - 1)];
}

FillResult TemplateFill::run(TemplateScope& scope, const FillHooks& hooks) {
    FillResult result;
    sheets::Script& out = result.script;
    const Running running = start(scope, hooks, out);

    const int T = templateSheet_;
    const int C = columns_;
    const int fdr = geo_.titleRows + geo_.pageHeaderRows + 1;
    const int n = static_cast<int>(rows_.size());
    const bool summed = def_.summed();
    const bool grouped = !def_.groups.empty();
    // An empty source still gets one blank data row, so the count starts at 1 at least.
    rowCount_ = std::max(1, n);
    totalRow_ = 0;
    // The group step is given moveTo as well and can leave the source on another record, so this
    // is called again before later parts that evaluate expressions.
    auto first = [&] {
        if (n > 0 && hooks.moveTo) hooks.moveTo(0);
    };
    auto tell = [&](const char* text) {
        if (hooks.message) hooks.message(text);
    };

    // The report sheet: no marker column, nothing from the END row down.
    out.emplace_back(op::DeleteColumns{T, 1, 1});
    out.emplace_back(op::DeleteRows{T, geo_.endRow, 151});

    // The cross-tab block, widened by doubling insertions and then filled
    // with copies of itself.
    if (geo_.crossTab && geo_.crossCount > 1 && geo_.crossStep > 0) {
        const int w = geo_.crossStep, need = geo_.crossCount - 1, b = geo_.crossBegin;
        const int top = geo_.titleRow, bottom = geo_.detailRow + 3;
        for (int done = 0, step = 1; done < need; done += step, step *= 2) {
            // The last step is cut to what is missing: five further blocks are inserted as 1, 2
            // and 2. The cells go in at the block's start, so the original ends up to the right of
            // all the new ones.
            step = std::min(step, need - done);
            out.emplace_back(op::InsertCellsRight{T, {top, b, bottom, b + step * w - 1}});
        }
        for (int made = 0; made < need;) {
            // Copies leftwards from the original, doubling the filled stretch. With five blocks to
            // fill, the first copy takes 1 block, the second takes 2 and the third the remaining
            // 2, so each source area is already filled when it is read.
            const int k = std::min(made + 1, need - made);
            const int from = b + (need - made) * w;
            out.emplace_back(op::CopyArea{
                T, {top, from, bottom, from + k * w - 1}, T, top, b + (need - made - k) * w});
            made += k;
        }
    }

    // The template copy: the formats of the band, detail and sum rows.
    out.emplace_back(op::CopySheetBefore{T});
    // The copy goes in front and takes the number T, which moves the report sheet to T + 1. The
    // copy keeps the template's row numbers, so detailRow and the groups' template rows address it
    // directly.
    const int copy = T;
    const int R = T + 1;
    // itog computes its values on this sheet, so the number must be right before the first
    // expression is evaluated.
    reportSheet_ = R;
    // Takes out the template's rows from the first data row through detailRow + 2. Row detailRow +
    // 3 moves up to fdr, and the insertion of the area below pushes it down to just after the last
    // area row.
    out.emplace_back(op::DeleteRows{R, fdr, geo_.detailRow + 2 - fdr + 1});

    // Shapes with "$".
    first();
    for (const auto& shape : snap_.shapes) {
        const size_t dollar = shape.text.find('$');
        if (dollar == std::string::npos) continue;
        // The text before the "$" is kept and everything after it is the expression; its value,
        // cut to 240 characters, takes the expression's place.
        std::string expression = shape.text.substr(dollar + 1);
        while (!expression.empty() && std::isspace(static_cast<unsigned char>(expression.back())))
            expression.pop_back();
        const values::Value v = scope.evaluate(expression);
        std::string text =
            v.isNull() ? std::string("?Ошибка?")
                       : std::string(values::substrChars(values::trimBlanks(valueText(v)), 0, 240));
        out.emplace_back(op::SetShapeText{R, shape.index, shape.text.substr(0, dollar) + text});
    }

    // Numbering codes: their start numbers, on the first record.
    std::vector<Numbering> numbering(static_cast<size_t>(C));
    for (int c = 0; c < C; ++c)
        numbering[static_cast<size_t>(c)] =
            numberingOf(def_.columns[static_cast<size_t>(c)].formula, scope);
    // Columns with numbering code 2 are cleared over the whole area and renumbered by formulas
    // further down. Band texts standing in column 1 would be wiped by that, so they start in
    // column 2.
    const int bandTextColumn = grouped && C > 0 && numbering[0].code == 2 ? 2 : 1;

    // The group step decides every row.
    int sortColumn = 0;
    bool sortInPlan = false;
    std::vector<int> order = displayOrder(fdr, sortColumn, sortInPlan);
    GroupStep step(def_.groups, {fdr, bandTextColumn, true}, order, scope, hooks.moveTo);
    // Set before the step runs, so that expressions evaluated during it can call group_cnt.
    groups_ = &step;
    step.run(hooks.progress);
    std::vector<PlannedRow> planned = step.rows();
    std::vector<int> inserted = step.insertedRows();
    int current = step.currentRow();
    if (n == 0) {  // one empty data row
        planned.push_back({RowKind::Data, 0, -1});
        ++current;
    }
    const int displayRows = std::max(1, n);
    if (summed) {
        totalRow_ = current;
        planned.push_back({RowKind::Total, 0, -1});
        // Listed as inserted, so rowtorecord answers -1 for the total row. As the last row of the
        // area it keeps the list ascending.
        inserted.push_back(current);
    }
    const int lastArea = summed ? current : current - 1;
    const int areaRows = lastArea - fdr + 1;

    std::vector<int> dataRows, finalRowOf;
    finalRowOf.reserve(static_cast<size_t>(displayRows));
    // Entry i of the planned rows is sheet row fdr + i. rowOf needs one data row for each display
    // position, or its lookup would run past the end of finalRowOf.
    for (size_t i = 0; i < planned.size(); ++i)
        if (planned[i].kind == RowKind::Data) {
            dataRows.push_back(fdr + static_cast<int>(i));
            finalRowOf.push_back(fdr + static_cast<int>(i));
        }
    // The number of rows the groups added. With fdr 5, three records, one band and a total, the
    // area has 5 rows and the shift is 5 - 3 - 1 = 1.
    const int shift = areaRows - displayRows - (summed ? 1 : 0);
    const bool identity = shift == 0;
    // Turns a row of the plain layout, with the data rows in one unbroken run, into the row it has
    // among the bands. In the same example, with the band in row 5, row 5 becomes 6 and the
    // total's row 8 becomes 9.
    const std::function<int(int)> rowOf = [&](int r) {
        if (r < fdr) return r;
        if (r < fdr + displayRows) return finalRowOf[static_cast<size_t>(r - fdr)];
        return r + shift;
    };

    out.emplace_back(op::InsertRows{R, fdr, areaRows});

    // Row formats: the detail row's over the whole area in one run (the
    // other kinds take their own over it below), then the heights.
    std::vector<int> area(static_cast<size_t>(areaRows));
    std::iota(area.begin(), area.end(), fdr);
    out.emplace_back(op::CopyRowFormats{copy, {geo_.detailRow, 1, geo_.detailRow, C}, R, area});
    const double detailHeight = geo_.rowHeight;
    // Rows of the area already have the detail height, so only a known height other than that
    // needs an operation.
    auto differs = [&](double h) { return h > 0 && h != detailHeight; };
    // The row list is moved away here, so the format copy above must take its own copy of it
    // first.
    if (detailHeight > 0) out.emplace_back(op::SetRowHeights{R, std::move(area), detailHeight});
    // A cross-tab block's copies stand where other columns stood: each
    // column takes its own width.
    if (geo_.crossTab)
        for (int c = 1; c <= C; ++c) {
            const double width = def_.columns[static_cast<size_t>(c - 1)].width;
            const size_t at = static_cast<size_t>(c);  // the template column of sheet column c
            const double there = at < snap_.columnWidths.size() ? snap_.columnWidths[at] : 0;
            if (width > 0 && width != there) out.emplace_back(op::SetColumnWidth{R, c, width});
        }

    // Values and data formulas.
    tell(kFormattingData);
    CellModel model(R, fdr, areaRows, C);
    // Without added rows the plain and final rows are the same, and no row mapping is passed.
    writeDataColumns(model, def_.columns, numbering, rows_, order, finalRowOf, names_, fdr, grouped,
                     identity ? nullptr : &rowOf);

    // What the group step wrote: band texts, totals, cleared and merged cells.
    std::vector<int> subtotalRows;
    RegionFormats regions;
    // Band texts that are dates or date-times show as such whatever their
    // row's format.
    std::vector<sheets::Area> dateCells, dateTimeCells;
    auto dated = [&](const values::Value& v, int row, int column) {
        if (const char* format = dateFormatOf(v))
            (format == kDateFormat ? dateCells : dateTimeCells)
                .push_back({row, column, row, column});
    };
    for (const GroupAction& action : step.actions()) {
        if (auto* t = std::get_if<group_action::Text>(&action)) {
            model.setValue(t->row, t->column, toCell(t->value));
            dated(t->value, t->row, t->column);
        } else if (auto* s = std::get_if<group_action::Totals>(&action)) {
            // With column sets neither the group totals nor the grand total get formulas from
            // here.
            if (def_.multiColumn) continue;
            for (auto& [c, f] : totalFormulas(def_.columns, s->first, s->last, s->row, false, true))
                model.setFormula(s->row, c, f);
            subtotalRows.push_back(s->row);
        } else if (auto* g = std::get_if<group_action::Region>(&action)) {
            const GroupDef& level = def_.groups[static_cast<size_t>(g->level - 1)];
            const auto columns = clearColumns(level.clearFields, def_.columns);
            regions.add(model, columns, *g);
            // A merged region shows its text in its first row and first column, so the date format
            // goes to that cell.
            if (g->merge)
                for (const auto& c : columns) dated(g->text, g->first, c.first);
        }
    }
    for (int row : step.pageBreaks()) out.emplace_back(op::PageBreak{R, row});

    // The grand total.
    first();
    if (summed && !def_.multiColumn) {
        for (auto& [c, f] : totalFormulas(def_.columns, fdr, totalRow_ - 1, totalRow_, true, true))
            model.setFormula(totalRow_, c, f);
        subtotalRows.push_back(totalRow_);
    }
    if (summed)
        for (int c = 1; c <= C; ++c)
            if (!def_.columns[static_cast<size_t>(c - 1)].totalText.empty())
                model.setValue(totalRow_, c, def_.columns[static_cast<size_t>(c - 1)].totalText);
    // From here itog's range, without a shift, reaches the last area row, and the footer rows
    // begin at this row.
    rowCount_ = lastArea + 1;

    // Formulas of the rows with totals, and numbering within groups.
    std::sort(subtotalRows.begin(), subtotalRows.end());
    // unique drops only neighbouring duplicates, which is why the rows are sorted first.
    subtotalRows.erase(std::unique(subtotalRows.begin(), subtotalRows.end()), subtotalRows.end());
    const int sumRow = totalRow_ ? totalRow_ : lastArea + 1;
    for (int c = 1; c <= C; ++c) {
        if (writeTotalRowFormula(model, def_.columns[static_cast<size_t>(c - 1)], c, names_, fdr,
                                 subtotalRows, sumRow))
            continue;
        // Numbering restarts after a band because the cleared cell above counts as 0: with a band
        // in row 5, row 6 holds "=A5+1" and shows 1, and row 7 holds "=A6+1" and shows 2.
        if (grouped && numbering[static_cast<size_t>(c - 1)].code == 2 && n > 0) {
            const std::string letters = numtoexel(c);
            for (int row = fdr; row <= lastArea; ++row) model.clear(row, c);
            for (int row : dataRows)
                model.setFormula(row, c, "=" + letters + std::to_string(row - 1) + "+1");
        }
    }
    model.emit(out);
    // The regions follow the model's block of values, so their formats and merges meet cells that
    // are already written.
    regions.emit(R, out);

    // Fitting and sorting of the data rows.
    if (def_.options.autoFitRows) out.emplace_back(op::AutoFitRows{R, dataRows});
    if (def_.options.autoFitColumns) out.emplace_back(op::AutoFitColumns{R, 1, C});
    // A sort on the sheet would mix band rows with data rows, so it is planned only without
    // groups. Its area stops at the last data row and leaves the total row in place.
    if (sortColumn && !sortInPlan && !grouped) {
        out.emplace_back(op::Sort{
            R, {fdr, 1, fdr + displayRows - 1, C}, sortColumn, def_.options.sortDescending});
        result.mapKnown = false;
    }

    // Band, title and footer rows from their template rows.
    for (size_t l = 0; l < def_.groups.size(); ++l) {
        const GroupDef& g = def_.groups[l];
        const LevelRows& rows = step.levels()[l];
        if (!rows.bands.empty()) {
            if (differs(g.bandHeight))
                out.emplace_back(op::SetRowHeights{R, rows.bands, g.bandHeight});
            out.emplace_back(op::CopyRowFormats{
                copy, {g.templateRow, g.bandFirstColumn, g.templateRow, C}, R, rows.bands});
            // Fitting comes after the fixed height and the copied formats, so the fitted height is
            // the one that stays.
            if (g.autoFit) out.emplace_back(op::AutoFitRows{R, rows.bands});
        }
        for (int kind = 0; kind < 2; ++kind) {
            const BandRowParams& p = kind == 0 ? g.title : g.footer;
            const std::vector<int>& list = kind == 0 ? rows.titles : rows.footers;
            if (list.empty()) continue;
            const int tr = p.templateRow;
            if (p.mergeCells) {
                // The merged cell begins at the band text column, so column 1's cell is first
                // copied there to give the merged cell its look. This is done once on the template
                // copy, and the format copy below carries it to all rows of the list.
                if (bandTextColumn != 1) {
                    out.emplace_back(op::CopyArea{copy, {tr, 1, tr, 1}, copy, tr, bandTextColumn});
                    out.emplace_back(op::SetNumberFormat{copy, {{tr, 1, tr, 1}}, "0"});
                    out.emplace_back(op::SetBorders{copy, {{tr, 1, tr, 1}}, {2}, 0, 0});
                }
                out.emplace_back(op::Merge{copy, {{tr, bandTextColumn, tr, C}}});
            }
            out.emplace_back(op::CopyRowFormats{copy, {tr, 1, tr, C}, R, list});
            if (differs(templateHeight(tr)))
                out.emplace_back(op::SetRowHeights{R, list, templateHeight(tr)});
            if (p.mergeCells) {
                std::vector<sheets::Area> areas;
                // One area per row: a single area over neighbouring rows would join them into one
                // cell.
                for (int row : list) areas.push_back({row, bandTextColumn, row, C});
                out.emplace_back(op::Merge{R, std::move(areas)});
            }
            if (p.autoFit) out.emplace_back(op::AutoFitRows{R, list});
        }
    }
    if (summed) {
        const int sumMarker = geo_.detailRow + geo_.sumRef;
        if (differs(templateHeight(sumMarker)))
            out.emplace_back(op::SetRowHeights{R, {totalRow_}, templateHeight(sumMarker)});
        out.emplace_back(op::CopyRowFormats{copy, {sumMarker, 1, sumMarker, C}, R, {totalRow_}});
    }
    // The date formats must follow the row formats, which would otherwise overwrite them.
    if (!dateCells.empty()) out.emplace_back(op::SetNumberFormat{R, dateCells, kDateFormat});
    if (!dateTimeCells.empty())
        out.emplace_back(op::SetNumberFormat{R, dateTimeCells, kDateTimeFormat});
    // Dates and date-times of the source are day numbers to the sheet: where
    // the template's detail cell has no format of its own, they get theirs.
    for (int c = 1; c <= C && n > 0; ++c) {
        const ColumnDef& col = def_.columns[static_cast<size_t>(c - 1)];
        if (numbering[static_cast<size_t>(c - 1)].code || !col.formula.empty() ||
            col.source == ColumnSource::Zero)
            continue;
        const char* format = columnDateFormat(rows_, c - 1);
        if (format == nullptr || templateFormat(geo_.detailRow, snapshotColumn(c)) != "General")
            continue;
        std::vector<sheets::Area> cells;
        // Neighbouring data rows share one area: rows 6, 7 and 9 give the areas 6 to 7 and 9.
        for (int row : dataRows)
            if (!cells.empty() && cells.back().bottom + 1 == row)
                cells.back().bottom = row;
            else
                cells.push_back({row, c, row, c});
        out.emplace_back(op::SetNumberFormat{R, std::move(cells), format});
    }

    // Page-header cells, hidden columns.
    tell(kMakingHeaders);
    first();
    for (int r = 1; r <= geo_.pageHeaderRows; ++r) {
        const int row = geo_.titleRows + r;
        for (int c = 1; c <= C; ++c) {
            bool isFormula = false;
            std::string text = cellText(row, snapshotColumn(c), isFormula);
            if (isFormula || text.empty()) continue;
            if (text.find('$') == std::string::npos) continue;
            // The caption is put in before evaluation, so it becomes part of the expression's
            // text.
            replaceAll(text, "#", def_.columns[static_cast<size_t>(c - 1)].caption);
            const std::string expression = expressionOf(text);
            writeExpression(out, R, row, c, scope.evaluate(expression), 0, callsItog(expression));
        }
    }
    if (!def_.options.noHide) {
        std::vector<int> hidden = hiddenColumns(def_.columns, 1);
        if (!hidden.empty()) out.emplace_back(op::HideColumns{R, std::move(hidden)});
    }

    // Title and footer cells with "$", each evaluated once.
    const int footerRows = geo_.endRow - geo_.footerRow;
    auto expressionCells = [&](int templateRow, int sheetRow) {
        // These are the rows the cross-tab insertion shifted, so their columns go back through
        // snapshotColumn. Other rows kept their places and differ from the snapshot only by the
        // marker column.
        const bool widened = templateRow >= geo_.titleRow && templateRow <= geo_.detailRow + 3;
        const int columns = widened ? C : snap_.usedColumns - 1;
        for (int c = 1; c <= columns; ++c) {
            bool isFormula = false;
            std::string text =
                cellText(templateRow, widened ? snapshotColumn(c) : c + 1, isFormula);
            if (text.find('$') == std::string::npos) continue;
            const std::string expression = expressionOf(text);
            writeExpression(out, R, sheetRow, c, scope.evaluate(expression), 1000,
                            callsItog(expression));
        }
    };
    // rowCount_ is still the row after the area here, which is where the template's first footer
    // row now stands.
    for (int i = 0; i < footerRows; ++i) expressionCells(geo_.footerRow + i, rowCount_ + i);
    for (int row = 1; row <= geo_.titleRows; ++row) expressionCells(row, row);

    // Copies from the template copy must all be planned before this. With the copy gone the report
    // sheet is number T again, and the operations below use that number.
    out.emplace_back(op::DeleteSheet{copy});
    reportSheet_ = T;

    // Page texts, print titles, orientation.
    tell(kPageSetup);
    op::SetPageTexts texts{T, {}, {}};
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        const std::string& was = i < 3 ? snap_.header[i] : snap_.footer[i - 3];
        // Comparison is with the untrimmed text, so blanks taken off the ends already count as a
        // change. One change is enough to write all six texts back.
        std::string now = values::trimBlanks(was);
        try {
            now = key_to_str(now, scope);
        } catch (const std::exception&) {
            // A page text that cannot be worked out stays as it was written.
        }
        (i < 3 ? texts.header[i] : texts.footer[i - 3]) = now;
        changed = changed || now != was;
    }
    if (changed) out.emplace_back(std::move(texts));
    // Print titles set in the template are kept; without them the page-header rows repeat.
    if (snap_.printTitleRows.top == 0)
        out.emplace_back(
            op::SetPrintTitleRows{T, geo_.titleRows + 1, geo_.titleRows + geo_.pageHeaderRows});
    if (def_.options.landscape) out.emplace_back(op::SetOrientation{T, *def_.options.landscape});

    // Charts, AutoFilter, column sets.
    rowCount_ = lastArea;
    // The frame gives the charts, the filter and the column sets the final last row, so it is made
    // once the area is settled.
    const SheetFrame frame{T, geo_.titleRows, geo_.pageHeaderRows, lastArea, summed};
    for (auto& chart : chartOperations(def_, frame)) out.emplace_back(std::move(chart));
    if (def_.options.autoFilter) out.emplace_back(autoFilterOperation(def_, frame));
    if (def_.multiColumn)
        multiColumnOperations(def_, frame, def_.multiColumn->count,
                              def_.multiColumn->separatorWidth, out);

    result.reportSheet = T;
    result.rowCount = lastArea;
    // The order is passed on only when the plan itself sorted the records; otherwise an empty one
    // makes the map use the display position. Both lists are moved, so nothing may read them after
    // this.
    result.map = RowMap(geo_.titleRows + geo_.pageHeaderRows, std::move(inserted),
                        sortInPlan ? std::move(order) : std::vector<int>{});
    return result;
}

}  // namespace plat::reporting::workbook
