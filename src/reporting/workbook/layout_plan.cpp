/*
 * Builds the sheet script for a report laid out from its column definitions.
 * ProgrammaticLayout::run lets GroupStep plan the rows, derives from that plan where the data,
 * band and total rows stand, and then emits operations whose order matters: column formats before
 * band formats, cell values before the column sets that copy them. Values and formulas gather in a
 * CellModel and reach the script in one go. The free functions add the filter, the charts and the
 * side-by-side column sets, all working from a SheetFrame that says where the header and the last
 * row are. Row and column numbers are 1-based throughout.
 */
#include "reporting/workbook/layout_plan.h"

#include <algorithm>
#include <cctype>

#include "platform/values/codepage.h"
#include "reporting/workbook/fill_model.h"
#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/fill_steps.h"

namespace plat::reporting::workbook {

namespace op = sheets::op;

namespace {

constexpr const char* kBandFont = "Arial Cyr";
constexpr const char* kBandNumberFormat = "#,##0.000";
// 72 points and 2.54 cm both make an inch, so a centimetre has about 28.35 points.
constexpr double kPointsPerCentimetre = 72.0 / 2.54;

// Gives one area per row instead of joining neighbours, so the rows may have gaps between them.
std::vector<sheets::Area> rowAreas(const std::vector<int>& rows, int left, int right) {
    std::vector<sheets::Area> areas;
    areas.reserve(rows.size());
    for (int r : rows) areas.push_back({r, left, r, right});
    return areas;
}

// A programmatic band row's looks (also the grand total's).
void bandFormats(sheets::Script& out, int sheet, const std::vector<int>& rows,
                 const std::vector<int>& withText, int textColumn, int columns, int color,
                 double height, double fontSize) {
    if (rows.empty()) return;
    const auto areas = rowAreas(rows, 1, columns);
    out.emplace_back(op::SetFill{sheet, areas, color});
    if (height > 0) out.emplace_back(op::SetRowHeights{sheet, rows, height});
    out.emplace_back(op::SetFont{sheet, areas, true, fontSize, std::string(kBandFont)});
    std::vector<int> plain;
    // set_difference needs both lists ascending. They are, since GroupStep only adds rows
    // downwards, and the grand total passes a single row.
    std::set_difference(rows.begin(), rows.end(), withText.begin(), withText.end(),
                        std::back_inserter(plain));
    // Only the text cell is touched. Without wrap and shrink a long text can run on over empty
    // cells to its right at full size, instead of being squeezed into one column.
    if (!withText.empty()) {
        op::SetAlignment a{sheet, rowAreas(withText, textColumn, textColumn), {}, {}, {}, {}, {},
                           {}};
        a.wrap = false;
        a.shrinkToFit = false;
        out.emplace_back(std::move(a));
    }
    // Rows without text hold figures at most, so they get the number format and shrink over the
    // full width.
    if (!plain.empty()) {
        const auto plainAreas = rowAreas(plain, 1, columns);
        out.emplace_back(op::SetNumberFormat{sheet, plainAreas, kBandNumberFormat});
        op::SetAlignment a{sheet, plainAreas, {}, {}, {}, {}, {}, {}};
        a.shrinkToFit = true;
        out.emplace_back(std::move(a));
    }
}

// Alignment and orientation come in the office's codes: the small ones
// (1 general, 2 left, 3 centre, 4 right; 1 top, 2 centre, 3 bottom) and
// the named constants.  A code the sheet cannot show leaves the cells as
// they are.
std::optional<sheets::HAlign> horizontalOf(int code) {
    switch (code) {
        case 1:
            return sheets::HAlign::General;
        case 2:
        case -4131:
            return sheets::HAlign::Left;
        case 3:
        case 7:
        case -4108:
            return sheets::HAlign::Center;
        case 4:
        case -4152:
            return sheets::HAlign::Right;
        case 6:
        case -4130:
        case -4117:
            return sheets::HAlign::Justify;
        // No value leaves the alignment field unset in the operation, so the cell keeps what it
        // has.
        default:
            return std::nullopt;
    }
}

std::optional<sheets::VAlign> verticalOf(int code) {
    switch (code) {
        case 1:
        case -4160:
            return sheets::VAlign::Top;
        case 2:
        case -4108:
            return sheets::VAlign::Center;
        case 3:
        case -4107:
            return sheets::VAlign::Bottom;
        default:
            return std::nullopt;
    }
}

// Degrees from -90 to 90, or the named constants (horizontal, stacked,
// upward, downward).
std::optional<int> orientationOf(int code) {
    switch (code) {
        case -4128:
            return 0;
        // 255 lies outside the range of degrees and stands for stacked text.
        case -4166:
            return 255;
        case -4171:
            return 90;
        case -4170:
            return -90;
        default:
            // The named constants lie far below -90, so they cannot be taken for degrees.
            if (code >= -90 && code <= 90) return code;
            return std::nullopt;
    }
}

}  // namespace

// Returns the 1-based report column, or 0 when there is none: for a number outside 1 to the column
// count, an unknown name, or a value that is neither number nor text. Names must match exactly
// once the blanks around them are trimmed.
int columnNumber(const std::vector<ColumnDef>& columns, const values::Value& v) {
    if (v.isNumber()) {
        const int n = static_cast<int>(v.number().toInt64());
        return n >= 1 && n <= static_cast<int>(columns.size()) ? n : 0;
    }
    if (!v.isText()) return 0;
    const std::string name = values::trimBlanks(v.text());
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

// base is the sheet column of the first report column. With the second column hidden, base 1 gives
// 2, and a copied set that starts at column 5 gives 6.
std::vector<int> hiddenColumns(const std::vector<ColumnDef>& columns, int base) {
    std::vector<int> out;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].hidden) out.push_back(static_cast<int>(i) + base);
    return out;
}

op::AutoFilter autoFilterOperation(const ReportDefinition& def, const SheetFrame& frame) {
    const int C = static_cast<int>(def.columns.size());
    // An unknown name stops the fill with a TemplateError instead of filtering over the wrong
    // columns.
    auto named = [&](const std::string& name) {
        const int n = columnNumber(def.columns, values::Value(name));
        if (n == 0)
            throw TemplateError("Нет колонки отчета \"" + name + "\", заданной для автофильтра");
        return n;
    };
    int first = 1, last = C;
    if (!def.options.filterFirst.empty()) first = named(def.options.filterFirst);
    // A last column left of the first is pulled up to it, so the range is at least one column
    // wide.
    if (!def.options.filterLast.empty()) last = std::max(first, named(def.options.filterLast));
    // The filter sits on the last page-header row, moved up by filterOffset: 2 title rows, 3
    // header rows and offset 1 give row 4. It never goes above row 1.
    const int top = std::max(1, frame.titleRows + frame.pageHeaderRows - def.options.filterOffset);
    return op::AutoFilter{frame.sheet, {top, first, std::max(top, frame.lastRow), last}};
}

std::vector<op::Chart> chartOperations(const ReportDefinition& def, const SheetFrame& frame) {
    std::vector<op::Chart> out;
    const int C = static_cast<int>(def.columns.size());
    const int top = frame.titleRows + 1;
    // The grand total stays out of the chart, as it would dwarf the data and count as one more
    // point.
    const int bottom = frame.lastRow - (frame.grandTotal ? 1 : 0);
    for (const ChartDef& chart : def.options.charts) {
        int firstValue = 0;
        if (chart.firstValueColumn.isNumber()) {
            firstValue = static_cast<int>(chart.firstValueColumn.number().toInt64());
            // A negative number counts from the right: with 6 columns, -1 is column 6 and -2 is
            // column 5.
            if (firstValue < 0) firstValue = C + firstValue + 1;
        } else {
            firstValue = columnNumber(def.columns, chart.firstValueColumn);
        }
        // With leaveOutTotals the category is forced to 0, which sends the chart to the
        // whole-width branch below, where categoryColumn is read as a count instead.
        const int category =
            chart.leaveOutTotals ? 0 : columnNumber(def.columns, chart.categoryColumn);
        op::Chart c{frame.sheet,     {},         std::nullopt, chart.type, chart.byRows,
                    chart.sheetName, chart.title};
        if (category && firstValue) {
            const int count = std::max(1, chart.valueColumns);
            // The series start at the caption row, so the captions can name them, and stop at the
            // last report column. First value 3 with 2 value columns takes columns 3 to 4.
            c.source = {top, firstValue, bottom, std::min(C, firstValue + count - 1)};
            // Categories start one row lower, since the caption of their column is not a category.
            c.categories = sheets::Area{top + 1, category, bottom, category};
        } else {
            // Without a usable category and value column the chart takes the report from column 1,
            // less the columns left out on the right: 6 columns with 2 left out give 1 to 4.
            int leaveOut = 0;
            if (chart.leaveOutTotals)
                leaveOut = chart.categoryColumn.isNumber()
                               ? static_cast<int>(chart.categoryColumn.number().toInt64())
                               : 1;
            c.source = {top, 1, bottom, std::max(1, C - leaveOut)};
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Breaks a long, narrow report into sets side by side. It expects the finished single block on the
// sheet: the later parts are copied to the right, the grand total is rewritten where it lands, and
// only then are the copied rows deleted below the first set.
void multiColumnOperations(const ReportDefinition& def, const SheetFrame& frame, int count,
                           double separatorWidth, sheets::Script& out) {
    const int C = static_cast<int>(def.columns.size());
    const int headerTop = frame.titleRows + 1;
    const int E = frame.titleRows + frame.pageHeaderRows;  // the last page-header row
    // N counts the rows below the header with the grand total among them, since that row moves
    // like the others.
    const int N = frame.lastRow - E;
    // There are never more sets than rows; with one set or none the sheet stays as it is.
    const int m = std::min(count, N);
    if (m <= 1) return;
    // Rounded up, so that m sets hold all rows. N = 10 and m = 3 give r = 4, with sets of 4, 4 and
    // 2 rows.
    const int r = (N + m - 1) / m;
    for (int i = 1; i < m; ++i) {
        // One separator column stands between two sets. With C = 3 the sets start at columns 1, 5
        // and 9 and the separators are columns 4 and 8.
        const int left = C * i + i + 1;
        // With E = 1 and r = 4, set 1 takes rows 6 to 9 and set 2 rows 10 to 11, where lastRow
        // ends the set early.
        const int firstRow = E + 1 + r * i;
        const int lastRow = std::min(frame.lastRow, E + r * (i + 1));
        out.emplace_back(op::SetColumnWidth{frame.sheet, left - 1, separatorWidth});
        out.emplace_back(
            op::CopyArea{frame.sheet, {headerTop, 1, E, C}, frame.sheet, headerTop, left});
        for (int c = 0; c < C; ++c)
            if (def.columns[static_cast<size_t>(c)].width > 0)
                out.emplace_back(op::SetColumnWidth{frame.sheet, left + c,
                                                    def.columns[static_cast<size_t>(c)].width});
        // Rounding up can leave a late set without rows: N = 5 and m = 4 give r = 2, and the
        // fourth set would start at the seventh row.
        if (firstRow <= lastRow)
            out.emplace_back(
                op::CopyArea{frame.sheet, {firstRow, 1, lastRow, C}, frame.sheet, E + 1, left});
        if (!def.options.noHide) {
            std::vector<int> hidden = hiddenColumns(def.columns, left);
            if (!hidden.empty()) out.emplace_back(op::HideColumns{frame.sheet, std::move(hidden)});
        }
    }
    // The grand total, the report's last row, lands in the last set; its
    // totals take the data rows of every set.
    if (frame.grandTotal) {
        // The total's offset below the header leads to its place. With N = 10, r = 4, E = 1 and C
        // = 3, total is 9, block is 2, row is 2 + 9 - 8 = 3 and offset is 8, so the total of
        // column B goes to J3.
        const int total = N - 1;  // counted from the first row below the header
        const int block = total / r;
        const int row = E + 1 + total - r * block;
        const int offset = (C + 1) * block;
        for (auto& [c, formula] : totalFormulas(def.columns, E + 1, E + N - 1, row, true, false)) {
            // Moving the whole formula takes the references in an addition along. The data range
            // then reads J2:J10, which is wrong once the rows are spread over sets, so it is
            // looked up and replaced.
            const std::string moved = moveA1(formula, 0, offset);
            const std::string letters = numtoexel(c + offset);
            const std::string whole =
                letters + std::to_string(E + 1) + ":" + letters + std::to_string(E + N - 1);
            std::string ranges;
            for (int i = 0; i < m; ++i) {
                // The grand total's own row is not counted, so the last range stops above it. In
                // the example the ranges are B2:B5, F2:F5 and J2:J2.
                const int rows = std::min(r, total - r * i);
                if (rows <= 0) break;
                const std::string set = numtoexel(c + (C + 1) * i);
                if (!ranges.empty()) ranges += ',';
                ranges += set + std::to_string(E + 1) + ":" + set + std::to_string(E + rows);
            }
            const size_t at = moved.find(whole);
            // A formula in which the moved range does not turn up is not rewritten.
            if (at == std::string::npos || ranges.empty()) continue;
            out.emplace_back(
                op::SetFormulas{frame.sheet,
                                row,
                                c + offset,
                                {moved.substr(0, at) + ranges + moved.substr(at + whole.size())}});
        }
    }
    // The first set keeps its r rows; everything lower has been copied by now. In the example the
    // six rows 6 to 11 go.
    if (frame.lastRow > E + r)
        out.emplace_back(op::DeleteRows{frame.sheet, E + 1 + r, frame.lastRow - E - r});
    if (def.options.autoFitRows) {
        std::vector<int> rows;
        for (int row = E; row <= E + r; ++row) rows.push_back(row);
        out.emplace_back(op::AutoFitRows{frame.sheet, std::move(rows)});
    }
    // m sets of C columns and m - 1 separators: 3 * 3 + 2 = 11 columns.
    if (def.options.autoFitColumns)
        out.emplace_back(op::AutoFitColumns{frame.sheet, 1, C * m + m - 1});
}

ProgrammaticLayout::ProgrammaticLayout(const ReportDefinition& definition,
                                       const std::vector<std::vector<values::Value>>& rows,
                                       int sheet)
    : PlanRun(definition, rows), sheet_(sheet) {}

values::Value ProgrammaticLayout::itog(const std::vector<values::Value>& args) {
    // Reads rowCount_ as run has left it at that moment. While the fixed values are evaluated it
    // is lastArea + 1, so the rows handed on end at lastArea, the report's last row.
    return itogOf(args, firstDataRow_, rowCount_ - 1, sheet_, rowCount_ + 1);
}

FillResult ProgrammaticLayout::run(TemplateScope& scope, const FillHooks& hooks) {
    FillResult result;
    sheets::Script& out = result.script;
    // Held in a named local so that it lives until run returns.
    const Running running = start(scope, hooks, out);

    const LayoutSettings& lay = def_.layout;
    const int S = sheet_;
    const int C = static_cast<int>(def_.columns.size());
    const int titleRows = std::max(0, lay.titleRows);
    // There is at least one header row, because the captions need it. Two title rows and one
    // header row make row 4 the first data row.
    const int headerRows = std::max(1, lay.pageHeaderRows);
    const int fdr = titleRows + headerRows + 1;
    firstDataRow_ = fdr;
    const int n = static_cast<int>(rows_.size());
    // A report without records still shows one empty data row, which keeps the areas and total
    // ranges below from being empty.
    const int displayRows = std::max(1, n);
    const bool summed = def_.summed();
    const bool grouped = !def_.groups.empty();
    rowCount_ = displayRows;
    auto first = [&] {
        if (n > 0 && hooks.moveTo) hooks.moveTo(0);
    };

    // Makes room for the title and header rows above what the base workbook already holds.
    if (lay.baseWorkbook) out.emplace_back(op::InsertRows{S, 1, fdr - 1});

    // Expressions read the current record, so the source is put on the first one before any are
    // evaluated here.
    first();
    std::vector<Numbering> numbering(static_cast<size_t>(C));
    for (int c = 0; c < C; ++c)
        numbering[static_cast<size_t>(c)] =
            numberingOf(def_.columns[static_cast<size_t>(c)].formula, scope);
    // If the first column is a numbering of a code above 1, band texts move to column 2. For code
    // 2 the first column is emptied further down, which would wipe out the text.
    const int bandTextColumn = grouped && C > 0 && numbering[0].code > 1 ? 2 : 1;

    int sortColumn = 0;
    bool sortInPlan = false;
    std::vector<int> order = displayOrder(fdr, sortColumn, sortInPlan);

    GroupStep step(def_.groups, {fdr, bandTextColumn, false}, order, scope, hooks.moveTo);
    groups_ = &step;
    step.run(hooks.progress);
    std::vector<PlannedRow> planned = step.rows();
    int current = step.currentRow();
    // The group step plans nothing without records, so the empty data row is added to the copied
    // plan, with record -1 as it has no source.
    if (n == 0) {
        planned.push_back({RowKind::Data, 0, -1});
        ++current;
    }
    // The grand total takes the first row after the plan. With fdr 4, one band and 3 records,
    // current is 8, so totalRow and lastArea are 8 and areaRows is 5.
    const int totalRow = summed ? current : 0;
    const int lastArea = summed ? current : current - 1;
    const int areaRows = lastArea - fdr + 1;
    std::vector<int> dataRows;
    // Planned rows follow each other without gaps, so index i is sheet row fdr + i.
    for (size_t i = 0; i < planned.size(); ++i)
        if (planned[i].kind == RowKind::Data) dataRows.push_back(fdr + static_cast<int>(i));
    // The number of inserted rows: in the example 5 - 3 - 1 = 1.
    const int shift = areaRows - displayRows - (summed ? 1 : 0);
    // Turns a row of the ungrouped layout into its final one. With a band in row 4, rows 4 to 6
    // become 5 to 7, and row 7 below them becomes 8. Rows above the data stay.
    const std::function<int(int)> rowOf = [&](int r) {
        if (r < fdr) return r;
        if (r < fdr + displayRows) return dataRows[static_cast<size_t>(r - fdr)];
        return r + shift;
    };

    // Columns: widths and formats over the whole data area.
    if (lay.rowHeight > 0) out.emplace_back(op::SetRowHeights{S, dataRows, lay.rowHeight});
    for (int c = 1; c <= C; ++c) {
        const ColumnDef& col = def_.columns[static_cast<size_t>(c - 1)];
        const std::vector<sheets::Area> area{{fdr, c, lastArea, c}};
        if (col.width > 0) out.emplace_back(op::SetColumnWidth{S, c, col.width});
        op::SetAlignment align{S, area, {}, {}, {}, {}, {}, {}};
        // Shrinking and wrapping exclude each other: wrap is looked at only for a column with
        // noFit, which has shrinking switched off.
        align.shrinkToFit = !col.noFit;
        if (col.noFit && col.wrap) align.wrap = true;
        if (col.hAlign) align.horizontal = horizontalOf(*col.hAlign);
        if (col.vAlign) align.vertical = verticalOf(*col.vAlign);
        if (col.orientation) align.orientation = orientationOf(*col.orientation);
        align.indent = col.indent;
        out.emplace_back(std::move(align));
        // A new sheet's cells are "General" already; a base workbook's may not
        // be.  Dates and date-times are day numbers, shown as such only with
        // a format of their own.
        std::string format = col.numberFormat;
        // A number format given for the column wins over the one found from its date values.
        if (const char* dates = columnDateFormat(rows_, c - 1); format.empty() && dates)
            format = dates;
        if (format.empty() && lay.baseWorkbook) format = "General";
        if (!format.empty()) out.emplace_back(op::SetNumberFormat{S, area, format});
        if (col.fillColor) out.emplace_back(op::SetFill{S, area, *col.fillColor});
        if (col.bold || col.fontSize || !col.fontName.empty()) {
            // Fields without a value stay unset, so a column that is only bold keeps its font name
            // and size.
            op::SetFont font{S, area, {}, col.fontSize, {}};
            if (col.bold) font.bold = true;
            if (!col.fontName.empty()) font.name = col.fontName;
            out.emplace_back(std::move(font));
        }
    }

    // Values and data formulas.
    CellModel model(S, fdr, areaRows, C);
    // rowOf is handed over only when rows were inserted; without a shift it would return each row
    // unchanged.
    writeDataColumns(model, def_.columns, numbering, rows_, order, dataRows, names_, fdr, grouped,
                     shift != 0 ? &rowOf : nullptr);

    std::vector<int> subtotalRows;
    RegionFormats regions;
    for (const GroupAction& action : step.actions()) {
        if (auto* t = std::get_if<group_action::Text>(&action)) {
            model.setValue(t->row, t->column, toCell(t->value));
        } else if (auto* s = std::get_if<group_action::Totals>(&action)) {
            // Column sets can split an instance between two sets, which a range over its rows
            // would not survive, so no group totals are written then.
            if (def_.multiColumn) continue;
            for (auto& [c, f] :
                 totalFormulas(def_.columns, s->first, s->last, s->row, false, false))
                model.setFormula(s->row, c, f);
            subtotalRows.push_back(s->row);
        } else if (auto* g = std::get_if<group_action::Region>(&action)) {
            const GroupDef& level = def_.groups[static_cast<size_t>(g->level - 1)];
            regions.add(model, clearColumns(level.clearFields, def_.columns), *g);
        }
    }
    for (int row : step.pageBreaks()) out.emplace_back(op::PageBreak{S, row});

    // Band rows, then the grand total.
    for (size_t l = 0; l < def_.groups.size(); ++l) {
        const GroupDef& g = def_.groups[l];
        const LevelRows& rows = step.levels()[l];
        // Comes after the column formats in the script, so the band's fill, font and alignment win
        // over those of the columns it crosses.
        bandFormats(out, S, rows.bands, rows.bandsWithText, bandTextColumn, C, g.bandColor,
                    g.bandHeight, g.bandFontSize);
        if (g.autoFit && !rows.bands.empty()) out.emplace_back(op::AutoFitRows{S, rows.bands});
    }
    // The group step has left the source near the last record.
    first();
    if (summed) {
        // With column sets these are written again where the row lands.
        for (auto& [c, f] : totalFormulas(def_.columns, fdr, totalRow - 1, totalRow, true, false))
            model.setFormula(totalRow, c, f);
        subtotalRows.push_back(totalRow);
        // The grand total looks like a band without text, with fill 15, height 20 and font size
        // 12.
        bandFormats(out, S, {totalRow}, {}, bandTextColumn, C, 15, 20, 12);
    }
    // From here until the frame is built, rowCount_ is the first row below the report, grand total
    // included.
    rowCount_ = lastArea + 1;

    // Inner levels close before outer ones, so the rows come out of order, and two levels without
    // a top band can name the same row.
    std::sort(subtotalRows.begin(), subtotalRows.end());
    subtotalRows.erase(std::unique(subtotalRows.begin(), subtotalRows.end()), subtotalRows.end());
    for (int c = 1; c <= C; ++c) {
        if (writeTotalRowFormula(model, def_.columns[static_cast<size_t>(c - 1)], c, names_, fdr,
                                 subtotalRows, rowCount_ - 1))
            continue;
        // Numbering that restarts with each group. The column is emptied first, so a band row
        // counts as 0: with a band in row 7, row 8 holds "=A7+1" and shows 1, and row 9 shows 2.
        if (grouped && numbering[static_cast<size_t>(c - 1)].code == 2 && n > 0) {
            const std::string letters = numtoexel(c);
            for (int row = fdr; row <= lastArea; ++row) model.clear(row, c);
            for (int row : dataRows)
                if (row == fdr)
                    model.setValue(row, c, 1.0);
                else
                    model.setFormula(row, c, "=" + letters + std::to_string(row - 1) + "+1");
        }
    }
    model.emit(out);
    regions.emit(S, out);
    out.emplace_back(op::SetBorders{S, {{fdr, 1, lastArea, C}}, {1, 2, 3, 4}, 1, 2});
    if (def_.options.autoFitRows) out.emplace_back(op::AutoFitRows{S, dataRows});
    if (def_.options.autoFitColumns) out.emplace_back(op::AutoFitColumns{S, 1, C});
    // Here the sheet does the sorting. The area ends with the last data row, which keeps the grand
    // total in place, and since the final order is unknown to the plan, the row map is marked as
    // not known.
    if (sortColumn && !sortInPlan && !grouped) {
        out.emplace_back(op::Sort{
            S, {fdr, 1, fdr + displayRows - 1, C}, sortColumn, def_.options.sortDescending});
        result.mapKnown = false;
    }

    // The page header.
    const int headerRow = titleRows + 1;
    if (C > 0) {
        const std::vector<sheets::Area> header{{headerRow, 1, headerRow, C}};
        std::vector<sheets::Cell> captions;
        for (const auto& col : def_.columns)
            captions.push_back(col.caption.empty() ? sheets::Cell{} : sheets::Cell{col.caption});
        out.emplace_back(op::SetValues{S, headerRow, 1, {captions}});
        out.emplace_back(op::SetFont{S, header, true, {}, {}});
        op::SetAlignment align{S,    header, sheets::HAlign::Center, sheets::VAlign::Center, {}, {},
                               true, {}};
        out.emplace_back(std::move(align));
        for (int c = 1; c <= C; ++c) {
            const std::optional<int> o = orientationOf(
                static_cast<int>(def_.columns[static_cast<size_t>(c - 1)].captionOrientation));
            // An upright caption needs no operation of its own, as the header alignment above
            // leaves the orientation alone.
            if (o && *o != 0) {
                op::SetAlignment turn{S, {{headerRow, c, headerRow, c}}, {}, {}, o, {}, {}, {}};
                out.emplace_back(std::move(turn));
            }
        }
        out.emplace_back(op::SetBorders{S, header, {1, 2, 3, 4}, 1, 3});
    }
    out.emplace_back(op::SetRowHeights{S, {titleRows + headerRows}, lay.headerHeight});
    result.sheetName = lay.sheetName;
    out.emplace_back(op::FreezePanes{S, titleRows + headerRows, def_.options.splitColumn});
    out.emplace_back(op::ShowGridlines{S, false});

    // Fixed values and pictures: "$" in a row is the first row below the
    // report, "#" in a column the last report column.
    auto place = [&](const values::Value& v, char mark, int with) {
        if (v.isNumber()) return static_cast<int>(v.number().toInt64());
        if (!v.isText()) return 0;
        std::string text = v.text();
        replaceAll(text, std::string(1, mark), std::to_string(with));
        const values::Value r = scope.evaluate(text);
        return r.isNumber() ? static_cast<int>(r.number().toInt64()) : 0;
    };
    first();
    for (const ValueDef& value : def_.fixedValues) {
        const int row = place(value.row, '$', rowCount_);
        const int column = place(value.column, '#', C);
        if (row < 1 || column < 1) continue;
        std::string text = value.value;
        sheets::Cell cell = text;
        // A leading "$" marks an expression and is cut off. A text with ITOG( in any case of
        // letters is evaluated too, and everything else is written as it stands.
        const bool expression = !text.empty() && text[0] == '$';
        const bool total = values::toUpper(text).find("ITOG(") != std::string::npos;
        const char* dateFormat = nullptr;
        if (expression || total) {
            const values::Value v =
                scope.evaluate(values::trimBlanks(expression ? text.substr(1) : text));
            cell = toCell(v);
            dateFormat = dateFormatOf(v);
        }
        // itog's formula is a live total under the report; any other text
        // that begins with "=" stays text.  Column sets move the rows it
        // names, so there it is written as the total it computes.
        bool asFormula = false;
        // Only a text starting with "=" can become a formula, so the std::get below is sure to
        // find a string.
        if (const std::string* f = std::get_if<std::string>(&cell);
            total && f && !f->empty() && f->front() == '=') {
            if (def_.multiColumn) {
                // f points into cell, which is about to be replaced, so the formula is copied out
                // first.
                const std::string formula = *f;
                cell = toCell(computedNumber(hooks, out, S, row, formula));
            } else {
                asFormula = true;
            }
        }
        if (asFormula)
            out.emplace_back(op::SetFormulas{S, row, column, {std::get<std::string>(cell)}});
        else
            out.emplace_back(op::SetValues{S, row, column, {{cell}}});
        // A date has become a day number by now and would show as a plain figure without this
        // format.
        if (dateFormat)
            out.emplace_back(op::SetNumberFormat{S, {{row, column, row, column}}, dateFormat});
        op::SetAlignment align{
            S, {{row, column, row, column}}, {}, {}, {}, {}, value.wrap, !value.noFit};
        out.emplace_back(std::move(align));
        if (value.bold || value.fontSize || !value.fontName.empty()) {
            op::SetFont font{S, {{row, column, row, column}}, {}, value.fontSize, {}};
            if (value.bold) font.bold = true;
            if (!value.fontName.empty()) font.name = value.fontName;
            out.emplace_back(std::move(font));
        }
    }
    for (const PictureDef& picture : def_.pictures) {
        const int row = place(picture.row, '$', rowCount_);
        const int column = place(picture.column, '#', C);
        const std::string file = values::trimBlanks(picture.file);
        if (row < 1 || column < 1 || file.empty()) continue;
        // Without a fileExists hook the picture is taken to be there; with one, a missing file is
        // skipped without an error.
        if (hooks.fileExists && !hooks.fileExists(file)) continue;
        // With keepAspect the width goes out as 0, so that only the height is given.
        out.emplace_back(op::InsertPicture{S, row, column, file, picture.keepAspect, picture.height,
                                           picture.keepAspect ? 0.0 : picture.width});
    }

    if (!def_.options.noHide) {
        std::vector<int> hidden = hiddenColumns(def_.columns, 1);
        if (!hidden.empty()) out.emplace_back(op::HideColumns{S, std::move(hidden)});
    }

    // Page setup.
    out.emplace_back(op::SetPrintTitleRows{S, titleRows + 1, titleRows + headerRows});
    if (def_.options.landscape) out.emplace_back(op::SetOrientation{S, *def_.options.landscape});
    // A base workbook brings its own page settings, which are left untouched.
    if (!lay.baseWorkbook) {
        op::SetPageLayout page{S, {}, {}, {}, {}, {}, {}, {}, {}, false, {}};
        if (!lay.noPageSetup) {
            page.left = page.right = page.bottom = page.header = page.footer = 0.0;
            // 30 points come to about 1.06 cm; the other margins are 0.
            page.top = 30 / kPointsPerCentimetre;
            page.pagesWide = 1;
            page.pagesTall = 300;
            page.centerHorizontally = true;
        }
        out.emplace_back(std::move(page));
        if (!lay.noPageSetup)
            out.emplace_back(op::SetPageTexts{S, {"", "", "&\"\"&10Лист &P"}, {"", "", ""}});
    }

    // Set back to the last row of the report, now that nothing more is placed below it by "$".
    rowCount_ = lastArea;
    const SheetFrame frame{S, titleRows, headerRows, lastArea, summed};
    for (auto& chart : chartOperations(def_, frame)) out.emplace_back(std::move(chart));
    if (def_.options.autoFilter) out.emplace_back(autoFilterOperation(def_, frame));
    // Comes last because it copies and deletes rows, while the operations before it name rows of
    // the single block.
    if (def_.multiColumn)
        multiColumnOperations(def_, frame, def_.multiColumn->count,
                              def_.multiColumn->separatorWidth, out);

    result.reportSheet = S;
    result.rowCount = lastArea;
    // The order is passed on only if the plan itself sorted the records; otherwise an empty list
    // stands for the source order. It has no later use, so it can be moved.
    result.map = RowMap(titleRows + headerRows, step.insertedRows(),
                        sortInPlan ? std::move(order) : std::vector<int>{});
    return result;
}

}  // namespace plat::reporting::workbook
