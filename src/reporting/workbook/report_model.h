#pragma once
// What the workbook engine knows of one report before it is filled: its
// columns, its group levels and the geometry of its template.  The template
// parser and the programmatic calls both fill these; the planners read them.
// No office and no widget is needed here.

#include <optional>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace plat::reporting::workbook {

/// How the data query fills a column.
enum class ColumnSource {
    Field,       // the source field of the column's name (added with "*")
    Expression,  // an expression of the query ("&" formula), under the name
    Zero,        // the number 0: the cells get their formula or are cleared
};

/// One report column, in sheet order.
struct ColumnDef {
    std::string name;
    std::string caption;  // programmatic header; for cross-tab columns the source field
    double width = 0;
    double captionOrientation = 0;
    bool summed = false;
    std::string formula;  // "=" + formula with column names, a numbering code, or empty
    ColumnSource source = ColumnSource::Zero;
    std::string sourceExpression;  // for Expression
    std::string numberFormat;      // empty: "General"
    std::optional<int> fillColor;  // programmatic layout
    bool hidden = false;           // "h:" / hide_column
    bool noFit = false;            // programmatic: no shrink-to-fit; template: "f:" marker
    bool wrap = false;             // programmatic: wrap text
    bool noGroupTotal = false;     // template "n:": only the grand total totals it
    std::optional<int> hAlign, vAlign, orientation, indent;  // Excel's codes
    bool bold = false;
    std::optional<double> fontSize;
    std::string fontName;
    int templateColumn = 0;     // template column counted as report columns (B is 1)
    bool groupFormula = false;  // "g:": the formula goes into total rows too
    std::string totalFunction;  // total function text, or the "f:" formula
    std::string totalText;      // "s:" text for the grand-total row
};

/// The name under which the filler publishes the group text of the level
/// whose bottom band it writes; BOTTOMTEXT's "@" stands for it.
inline constexpr const char* kGroupTextName = "_grtext";

/// Parameters of a group title or footer row.
struct BandRowParams {
    int templateRow = 0;  // 0: the level has no such row
    std::string text;     // text expression
    std::string printWhen;
    bool mergeCells = false;
    bool autoFit = false;
};

/// One group level, outermost first.
struct GroupDef {
    std::string bandText;   // expression: the band row's text and the group text
    std::string breakExpr;  // a new instance starts when its value changes
    double bandHeight = 14;
    int bandColor = 15;
    double bandFontSize = 10;
    std::string fontName, fontStyle;  // kept, not applied
    int colorIndex = 0;               // kept, not applied
    int templateRow = 0;              // the GROUP row of the template
    int position = 1;                 // 1 above, 2 below, 3 both, 4 none
    int subtotal = 1;                 // 1 top band, 2 bottom band, 3 none (3 with POSITION 4)
    std::string topText;              // "@" already replaced
    std::string bottomText;           // "@" already replaced by kGroupTextName
    std::string clearFields;
    int clearType = 1;
    bool moreThanOne = false;
    bool newPage = false;
    bool autoFit = false;
    bool removeBlank = false;
    int bandFirstColumn = 1;
    BandRowParams title;
    BandRowParams footer;
};

/// The template's rows and blocks, as the parser found them.  Rows are rows
/// of the template sheet (column A still present); columns are report columns.
struct TemplateGeometry {
    int titleRow = 0;        // the PGHEAD row
    int pageHeaderRows = 1;  // rows of the page header
    int titleRows = 0;       // rows above PGHEAD
    int detailRow = 0;
    int sumRef = 1;      // distance of the sum-marker row from the detail row
    int formulaRef = 2;  // distance of the formula row
    int footerRow = 0;   // detail row + 3
    int endRow = 0;
    int lastTemplateColumn = 0;
    int usedColumns = 0;
    double rowHeight = 0;  // the detail row's height
    bool crossTab = false;
    int crossBegin = 0;  // report column where the block starts
    int crossStep = 0;   // block width
    int crossCount = 0;  // positions
    std::string sheetName;
};

/// A fixed value of the programmatic layout.  Row and column are numbers,
/// or texts: a row text is an expression in which "$" stands for the first
/// row below the report, a column text one in which "#" stands for the
/// number of report columns.
struct ValueDef {
    values::Value row, column;
    std::string value;
    bool noFit = false;
    bool wrap = false;
    bool bold = false;
    std::optional<double> fontSize;
    std::string fontName;
};

/// A picture of the programmatic layout; row and column as for ValueDef.
/// Height and width 0 keep the picture's own.
struct PictureDef {
    values::Value row, column;
    std::string file;
    bool keepAspect = false;
    double height = 0;
    double width = 0;
};

/// Several column sets side by side, with separator columns between them.
struct MultiColumn {
    int count = 2;
    double separatorWidth = 1;
};

/// A chart of the finished report, on a chart sheet of its own.
struct ChartDef {
    int type = 51;          // Excel's chart type code (51: clustered columns)
    bool byRows = false;    // series by rows; by columns otherwise
    std::string sheetName;  // a chart sheet of that name is reused
    std::string title;
    bool leaveOutTotals = false;     // trailing columns (totals) stay out of the source
    values::Value categoryColumn;    // a column name or number; with leaveOutTotals the
                                     // number of trailing columns left out
    values::Value firstValueColumn;  // a name or number; negative counts from the right
    int valueColumns = 1;
};

/// The sheet options a caller sets before the report is filled.
struct SheetOptions {
    std::string sortColumn;  // a column name; empty: no sort
    bool sortDescending = false;
    bool autoFitRows = false;
    bool autoFitColumns = false;
    bool autoFilter = false;
    std::string filterFirst, filterLast;  // column names; empty: first and last column
    int filterOffset = 0;                 // rows above the last page-header row
    std::vector<ChartDef> charts;
    bool noHide = false;            // hidden columns stay shown
    std::optional<bool> landscape;  // empty: the template's orientation stays
    int splitColumn = 0;            // programmatic: panes frozen right of it
};

/// The programmatic layout's own settings.
struct LayoutSettings {
    int titleRows = 1;         // rows above the page header
    int pageHeaderRows = 1;    // rows of the page header
    double headerHeight = 50;  // height of the last page-header row
    double rowHeight = 0;      // data rows; 0: as the sheet makes them
    std::string sheetName = "Отчет";
    bool baseWorkbook = false;  // filled inside a base workbook: its page setup stays
    bool noPageSetup = false;   // margins and fitting are not set
};

/// Everything a report is filled from, apart from its data.
struct ReportDefinition {
    std::vector<ColumnDef> columns;
    std::vector<GroupDef> groups;
    std::vector<ValueDef> fixedValues;
    std::vector<PictureDef> pictures;
    std::optional<MultiColumn> multiColumn;
    std::optional<TemplateGeometry> geometry;  // empty in the programmatic mode
    SheetOptions options;
    LayoutSettings layout;  // programmatic mode
    bool summed() const {
        for (const auto& c : columns)
            if (c.summed) return true;
        return false;
    }
};

}  // namespace plat::reporting::workbook
