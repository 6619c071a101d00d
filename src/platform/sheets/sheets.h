#pragma once
// The spreadsheet application, behind one narrow interface.
//
// Workbooks are made, read, filled and shown by a private office instance
// that this program starts on first need and keeps warm.  The code that
// speaks to it lives in a module loaded on first use, so the program starts,
// and says what is missing, where no office is installed.
//
// A report is filled by a script: plain data, computed without the office,
// that the office then carries out in bulk (one call writes every value of a
// block, one call every formula of a column, one call formats every row of a
// kind).  Rows and columns count from 1, as a sheet shows them.
//
// Formulas are written as for Excel: English function names, commas between
// arguments, A1 references.  Texts are UTF-8.
//
// Terms: callers use it from the program's thread; only the one event answer
// that WorkbookEvents names comes on the office's own.  office() gives
// nullptr, never an exception, where there is no office; every later failure
// of the office is a SheetError with a Russian message.  A Workbook handle is
// the caller's, but the workbook is the office's: dropping the handle leaves
// it open.  At shutdown() the office ends, with its hidden workbooks, unless
// one of its workbooks is shown: then it stays, whole, with the user.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace plat::sheets {

/// What a cell holds as a value: nothing, a number or a text.  A text is
/// never read as a formula or a number, whatever it begins with.
using Cell = std::variant<std::monostate, double, std::string>;

/// An inclusive block of cells, 1-based.
struct Area {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool operator==(const Area&) const = default;
};

/// Excel's names for these kinds, so that templates keep their meaning.
enum class HAlign { General, Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };
enum class FileFormat { Xls, Xlsx, Ods, Pdf };

/// One sheet as the engine reads it: values, formulas and shape of the used
/// range, with what a template keeps beside its cells.
struct SheetSnapshot {
    std::string name;
    int usedRows = 0;  // the used range counts from A1
    int usedColumns = 0;
    /// values[r-1][c-1]; a formula cell holds its last computed value.
    std::vector<std::vector<Cell>> values;
    /// formulas[r-1][c-1]: the formula in Excel's A1 notation, or empty.
    std::vector<std::vector<std::string>> formulas;
    /// numberFormats[r-1][c-1]: the cell's number format in Excel's English
    /// notation, "General" for the standard one.
    std::vector<std::vector<std::string>> numberFormats;
    std::vector<double> rowHeights;    // points, per used row
    std::vector<double> columnWidths;  // Excel character widths, per used column
    std::vector<bool> hiddenColumns;
    struct Shape {
        int index = 0;  // position among the sheet's shapes, from 1
        std::string text;
    };
    std::vector<Shape> shapes;  // shapes that carry text
    /// Page header and footer: left, centre, right.
    std::string header[3];
    std::string footer[3];
    Area printTitleRows{0, 0, 0, 0};  // rows only; top 0 when none
    bool landscape = false;
};

/// The operations of a fill script.  Each names the sheet it acts on by its
/// 1-based position in the workbook.
namespace op {
struct InsertRows {
    int sheet;
    int at;
    int count;
};
struct DeleteRows {
    int sheet;
    int first;
    int count;
};
struct DeleteColumns {
    int sheet;
    int first;
    int count;
};
/// Inserts blank cells over `area`, moving the cells there to the right.
struct InsertCellsRight {
    int sheet;
    Area area;
};
/// Copies values, formulas and formats of `from` (on `fromSheet`) to the
/// block of the same size whose top left cell is (toRow, toColumn).
struct CopyArea {
    int fromSheet;
    Area from;
    int sheet;
    int toRow;
    int toColumn;
};
/// Copies the formats of the single row `from` (its columns) onto each of
/// `rows` of `sheet`, over the same columns.
struct CopyRowFormats {
    int fromSheet;
    Area from;
    int sheet;
    std::vector<int> rows;
};
/// Copies the whole sheet and puts the copy before it.
struct CopySheetBefore {
    int sheet;
};
struct DeleteSheet {
    int sheet;
};
/// values[i][j] goes to (top + i, left + j).
struct SetValues {
    int sheet;
    int top;
    int left;
    std::vector<std::vector<Cell>> values;
};
/// formulas[i] goes to (top + i, column); an empty text leaves that cell.
struct SetFormulas {
    int sheet;
    int top;
    int column;
    std::vector<std::string> formulas;
};
struct ClearContents {
    int sheet;
    std::vector<Area> areas;
};
struct SetRowHeights {
    int sheet;
    std::vector<int> rows;
    double height;
};
struct AutoFitRows {
    int sheet;
    std::vector<int> rows;
};
struct AutoFitColumns {
    int sheet;
    int first;
    int last;
};
struct SetColumnWidth {
    int sheet;
    int column;
    double width;
};
struct HideColumns {
    int sheet;
    std::vector<int> columns;
};
struct Merge {
    int sheet;
    std::vector<Area> areas;
};
/// Fill colour by Excel's colour index (2 is white; 0 removes the fill).
struct SetFill {
    int sheet;
    std::vector<Area> areas;
    int colorIndex;
};
/// Borders by Excel's index: 1 left, 2 right, 3 top, 4 bottom, 11 inside
/// vertical, 12 inside horizontal; style 0 removes the line.
struct SetBorders {
    int sheet;
    std::vector<Area> areas;
    std::vector<int> which;
    int style;
    int weight;
};
struct SetNumberFormat {
    int sheet;
    std::vector<Area> areas;
    std::string format;
};
struct SetFont {
    int sheet;
    std::vector<Area> areas;
    std::optional<bool> bold;
    std::optional<double> size;
    std::optional<std::string> name;
};
struct SetAlignment {
    int sheet;
    std::vector<Area> areas;
    std::optional<HAlign> horizontal;
    std::optional<VAlign> vertical;
    std::optional<int> orientation;  // degrees, or 255 for stacked
    std::optional<int> indent;
    std::optional<bool> wrap;
    std::optional<bool> shrinkToFit;
};
struct PageBreak {
    int sheet;
    int row;
};  // a break above `row`
/// The shape at `index` (from 1, as the snapshot counts them) gets `text`.
struct SetShapeText {
    int sheet;
    int index;
    std::string text;
};
struct SetPageTexts {
    int sheet;
    std::string header[3];
    std::string footer[3];
};
struct SetPrintTitleRows {
    int sheet;
    int first;
    int last;
};
struct SetOrientation {
    int sheet;
    bool landscape;
};
/// Margins in centimetres; fitting to `pagesWide` by `pagesTall` pages
/// (0: no fitting); the grid printed or not; centred across.
struct SetPageLayout {
    int sheet;
    std::optional<double> left, right, top, bottom, header, footer;
    std::optional<int> pagesWide, pagesTall;
    std::optional<bool> printGridlines;
    std::optional<bool> centerHorizontally;
};
/// AutoFilter buttons on the first row of `area`.
struct AutoFilter {
    int sheet;
    Area area;
};
/// Sorts the rows of `area` by the values of `keyColumn` (a sheet column).
struct Sort {
    int sheet;
    Area area;
    int keyColumn;
    bool descending;
};
/// Panes frozen below `row` and right of `column` (0: none); grid lines.
struct FreezePanes {
    int sheet;
    int row;
    int column;
};
struct ShowGridlines {
    int sheet;
    bool show;
};
struct Protect {
    int sheet;
    std::string password;
};
/// A picture from a file at a cell; sizes in points, 0 keeps the picture's.
struct InsertPicture {
    int sheet;
    int row;
    int column;
    std::string file;
    bool keepAspect;
    double height;
    double width;
};
/// A chart on a chart sheet `name` (made when missing) over `source` of
/// `sheet`, series by columns unless `byRows`; `categories` is an optional
/// range of labels.  `type` is Excel's chart type code.
struct Chart {
    int sheet;
    Area source;
    std::optional<Area> categories;
    int type;
    bool byRows;
    std::string name;
    std::string title;
};
/// The office's automatic outline over `area`, then `rowLevels` and
/// `columnLevels` shown (0: as made); `noColumns` removes the column grouping.
struct Outline {
    int sheet;
    Area area;
    bool noColumns;
    int rowLevels;
    int columnLevels;
};
}  // namespace op

using Operation = std::variant<
    op::InsertRows, op::DeleteRows, op::DeleteColumns, op::InsertCellsRight, op::CopyArea,
    op::CopyRowFormats, op::CopySheetBefore, op::DeleteSheet, op::SetValues, op::SetFormulas,
    op::ClearContents, op::SetRowHeights, op::AutoFitRows, op::AutoFitColumns, op::SetColumnWidth,
    op::HideColumns, op::Merge, op::SetFill, op::SetBorders, op::SetNumberFormat, op::SetFont,
    op::SetAlignment, op::PageBreak, op::SetShapeText, op::SetPageTexts, op::SetPrintTitleRows,
    op::SetOrientation, op::SetPageLayout, op::AutoFilter, op::Sort, op::FreezePanes,
    op::ShowGridlines, op::Protect, op::InsertPicture, op::Chart, op::Outline>;

using Script = std::vector<Operation>;

/// The office refused or failed; the message is in Russian and names the
/// file where there is one.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a shown workbook tells the program.  The office reports its events
/// on a thread of its own while it waits for the answer: `claimsDoubleClick`
/// is answered there, at once, from data that do not change while the
/// workbook is shown (it must be safe to call from any thread); every other
/// handler runs later on the program's own thread.
struct WorkbookEvents {
    /// True: the double click is the program's; the office does not start
    /// editing the cell, and `doubleClick` follows.
    std::function<bool(int sheet, int row, int column)> claimsDoubleClick;
    std::function<void(int sheet, int row, int column)> doubleClick;
    std::function<void(int sheet, int row, int column)> rightClick;
    std::function<void()> beforePrint;
    /// The workbook is closing; it closes without a question about saving.
    std::function<void()> closing;
};

/// One workbook of the office.  Dropping the handle does not close it.
class Workbook {
public:
    virtual ~Workbook() = default;
    /// The title the office shows, and the file it was loaded from or last
    /// saved to (empty for a new one).
    virtual std::string name() const = 0;
    virtual std::string fileName() const = 0;
    /// Gives the workbook the title its window shows and `name` tells, in
    /// place of the office's own ("Untitled 1" for a new one); it stays when
    /// the workbook is saved.
    virtual void setTitle(const std::string& title) = 0;
    virtual std::vector<std::string> sheetNames() const = 0;
    virtual void renameSheet(int sheet, const std::string& name) = 0;
    virtual SheetSnapshot snapshot(int sheet) const = 0;

    /// Carries out a script in order; throws SheetError naming the
    /// operation that failed.
    virtual void apply(const Script& script) = 0;

    /// The value of `formula` computed at (row, column) of `sheet`, with
    /// calculation on; the cell is left as it was.
    virtual Cell compute(int sheet, int row, int column, const std::string& formula) = 0;

    virtual void saveAs(const std::string& path, FileFormat format) = 0;
    /// Marks the workbook unchanged, so that closing it asks nothing.
    virtual void setModified(bool modified) = 0;
    /// Shows the workbook maximised in its own window, cell A1 of `sheet`
    /// selected; `editInCell` as the office's in-cell editing.
    virtual void show(int sheet, bool editInCell) = 0;
    virtual bool isShown() const = 0;
    virtual void selectCell(int sheet, int row, int column) = 0;
    virtual void bindEvents(WorkbookEvents events) = 0;
    virtual void unbindEvents() = 0;
    /// Runs the workbook's macro `name`; only when a caller asks for it.
    virtual void runMacro(const std::string& name) = 0;
    /// Imports a code module file into the workbook's macro project.
    virtual void importModule(const std::string& file) = 0;
    /// Copies `sheet` behind the last sheet of the workbook file
    /// `destination`, and saves that file.
    virtual void copySheetTo(int sheet, const std::string& destination) = 0;
    /// Prints `copies` copies of `sheet` on the default printer.
    virtual void print(int sheet, int copies) = 0;
    /// Closes this workbook only; false when it was closed already.
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
};

/// The private office instance.
class Office {
public:
    virtual ~Office() = default;
    /// A hidden workbook made from `path` (the file is left unchanged), or
    /// a new empty one when `path` is empty.  Throws SheetError with
    /// "Ошибка открытия шаблона отчета" style messages naming the file.
    virtual std::unique_ptr<Workbook> create(const std::string& path) = 0;
    /// Opens `path` itself, hidden.
    virtual std::unique_ptr<Workbook> open(const std::string& path) = 0;
    /// The workbooks of this office that this program made and that are
    /// still open.
    virtual std::vector<std::unique_ptr<Workbook>> workbooks() = 0;
};

/// The office, started on first call and started again when it has gone.
/// nullptr when no office is installed or it cannot be started; then
/// `lastProblem()` tells why, in Russian.
Office* office();
std::string lastProblem();
/// Ends the private office when no workbook of it is shown (at exit).
void shutdown();
/// Where the office keeps its private profile (made when missing).  By
/// default $PLAT_OFFICE_PROFILE, else "plat_sheets" in the user's data
/// folder; the application names its own before the first call.
void setProfileFolder(const std::string& folder);
/// The module that speaks to the office; by default $PLAT_SHEETS_MODULE, else
/// the one beside the running program, else the one of the build.
void setModuleFile(const std::string& file);
/// An office that gives no answer for this long is taken for hung: it is
/// ended and the call fails (60 s unless set).
void setAnswerTimeout(int seconds);
/// Called now and then on the program's thread while the office starts or
/// carries out a long script, so that windows keep painting and progress
/// shows; `done` of `total` operations (total 0 while the office starts).
void setProgressHook(std::function<void(int done, int total)> hook);

}  // namespace plat::sheets
