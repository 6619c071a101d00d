#pragma once
// _grid: the base of every grid of the program (through the selection grid
// qfgrid).  A grid is a view over a GridRows window (grid_rows.h) of one
// table cursor, and gives three services:
//
//  - sorting by a column with Ctrl+click on its header, cycling through
//    descending, ascending and the list's own order (sort_status 1, 2, 0
//    below).  A sort is an order of record numbers in memory
//    (sorted_order.h) over the rows of the base order (its filter, tag
//    condition and key range), by the column's source; the table keeps its
//    own order meanwhile, and the current record stays current.  A failed
//    build leaves everything as before the click, after "Невозможно
//    выполнить сортировку / из за блокировки данных !!!".
//  - the column layout (widths, display order, visibility, locked columns)
//    saved in, restored from and cleared in grd_data (layout_store.h) under
//    the grid's path `saved_name`: given when the grid is made, or else
//    taken from the names of its parents, up to its form, when it is first
//    shown (and its layout restored then).  A grid with no path keeps no
//    layout.
//  - _resize: a change of the grid's width spread over its columns by the
//    layout tags of its comment (column_layout.h).  The grid takes part in
//    the layout tags (layout/tags.h) like any control: its comment, given
//    by GridOptions::comment, is the widget's own, and the resizer and the
//    splitters call _resize in place of walking into it.
//
// The grid reads only the rows it shows; every 4 seconds (or on refresh())
// it shows what other workstations changed and keeps its current row.
// Numbers stand right-aligned.  The grid owns its model, its header and its
// scroll bar; the table belongs to the form's data session and must
// outlive the grid.

#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/grid_hooks.h"
#include "framework/grids/grid_rows.h"
#include "framework/layout/tags.h"

class QScrollBar;

namespace plat::framework {

class HeadeX;
class LockedColumns;

/// How a grid is made.
struct GridOptions {
    std::string name;                 // its object name, the last part of its path
    std::vector<ColumnInfo> columns;  // in collection order
    std::string comment = "v:h:";     // layout tags
    /// The form's name and the containers down to the grid, joined by
    /// points; empty: taken from the widget's parents when first shown
    /// (a grid without a name keeps no layout).
    std::string path;
    bool is_sorted = true;
};

/// _grid: the grid base.
class _grid : public QTableView, public ColumnLayoutOwner, public TagResizable {
    Q_OBJECT
public:
    _grid(tables::Table& table, GridOptions options, QWidget* parent = nullptr);
    ~_grid() override;

    GridRows& rows() { return *rows_; }
    tables::Table& table() { return rows_->table(); }

    // --- settings and state ---
    bool is_sorted = true;
    int sort_status = 0;          // 0 base order, 1 descending, 2 ascending
    std::string sort_save_index;  // the base order's tag; empty: record order
    std::string sort_save_asc;    // "ascend" or "descen"
    std::string sort_save_for;    // the tag's condition
    std::string sort_save_key;    // the key range in force, as text
    std::string sort_save_exp;    // the tag's key expression
    std::string sort_cdx_name;    // the name of the grid's sort order
    std::string saved_name;       // the grid's path, keys its layout
    bool no_valid_when = false;
    std::string clocateexp;  // the search toolbar's last condition here
    std::string column_add;  // takes the width of a column removed
    int lockColumns() const { return lockColumns_; }
    void setLockColumns(int count);

    // --- the list's key range (a Table does not tell its range) ---
    /// Limits the list to keys of its present order (it must have one)
    /// within the range (nullopt: no limit) and goes to its first row;
    /// sorting, quick find and marking all keep to it.  A sort in force
    /// gives way to the list's own order, as after any change of the
    /// list's view.
    void setKeyRange(std::optional<tables::KeyRange> range);
    /// The range as the table keeps it: gone once the table takes another
    /// order (a filter given up, the list's order put back), whose keys
    /// need not suit the range's.
    std::optional<tables::KeyRange> keyRange() const;

    // --- sorting ---
    /// One step of the sorting cycle for a column (0-based, collection order).
    bool sortbycolumn(int column);
    /// Takes the base order's snapshot; with `clearHeader` also removes the
    /// sort marks and sets sort_status to 0.
    void sort_save(bool clearHeader);
    void sort_clear();
    /// The column sorted now, or -1.
    int sortColumn() const { return sortColumn_; }

    // --- layouts ---
    void save_data();
    void restore_data();
    void clear_data();
    // ColumnLayoutOwner: Ctrl+K and Ctrl+R of the form
    std::string layoutTitle() const override { return statusTip().toStdString(); }
    void saveLayout() override { save_data(); }
    void clearLayout() override { clear_data(); }

    // --- columns ---
    void my_setfocus();
    /// Spreads a width change over the columns by the grid's tags ("H:",
    /// "N:", "C<n>:"); `rewidth` (a splitter) spreads it without "H:".
    void _resize(int deltaV, int deltaG, bool rewidth = false) override;
    /// A foreground colour expression for every row (RGB as r + g*256 + b*65536).
    void set_dynforecolor(const std::string& expression);
    void _ColHide(int column);
    void Remove_Me(int column, bool remove);
    bool columnSortable(int column) const;
    int columnIndex(const std::string& name) const;

    // --- rows ---
    /// Shows the record the table's pointer stands on.
    void showCurrent();
    /// After the current row was deleted: the row below it on the screen
    /// becomes current, or at the end the row above it.
    void standOnNeighbour();
    /// What the present order adds to the table's filter for a row to be
    /// listed (its tag's condition and the key range), as a condition over
    /// the table; empty: nothing.
    std::string orderCondition();
    /// Reads the shown rows again (and rebuilds a sort that other sessions'
    /// writes have left behind).
    void refresh();
    /// When the table was written since the last look (by anyone, another
    /// workstation included): builds a sort again and runs onFilesChanged
    /// (a list form rebuilds its filtered order there).  True when it was.
    /// A list calls it before it seeks a row that another form has saved.
    bool catchUp();
    std::function<void()> onFilesChanged;
    /// The 4-second look: catchUp(), then the shown rows read again.  A
    /// fault of the shared folder is told in the status bar, and the next
    /// look tries again.
    void pollChanges();
    int rowHeightPixels() const;
    void setRowHeightPixels(int pixels);

signals:
    /// The current record changed (after a move by key, mouse or code).
    void currentRecordChanged();

protected:
    /// Parks the grid: no model, no reading, until rebind() gives it a table
    /// again (the table may be closed and made anew meanwhile).
    void park();
    void rebind(tables::Table& table, std::vector<ColumnInfo> columns);
    bool parked() const { return parked_; }
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void verticalScrollbarAction(int action) override;
    /// The grid's entry and exit work (skipped while no_valid_when is set).
    virtual void whenEntered() {}
    virtual void whenLeft() {}

private:
    friend class HeadeX;
    void attachRows();
    void syncCurrent();
    void syncScrollBar();
    void keepRowsInPlace();
    void layoutPageRows();
    std::string rangeCondition() const;
    std::string pathFromParents() const;
    struct SortKey {
        std::string expression;
        bool descending = false;
        std::string condition;  // the base order's key range
    };
    bool buildSort(const SortKey& key);
    void markHeader();
    std::vector<struct ColumnState> columnStates() const;

    std::unique_ptr<GridRows> rows_;
    GridOptions options_;
    HeadeX* header_ = nullptr;
    LockedColumns* locked_ = nullptr;
    QTimer poll_;
    int sortColumn_ = -1;
    int lockColumns_ = 0;
    bool syncing_ = false;
    int column_ = 0;  // the current column, kept while the rows are read again
    bool parked_ = false;
    bool pathLooked_ = false;                     // an empty path was looked for at the first show
    bool catchUpOwed_ = false;                    // a change was seen but not yet caught up with
    bool pollFailed_ = false;                     // the last look failed; its message stands
    std::optional<tables::KeyRange> savedRange_;  // the snapshot's range
    std::optional<SortKey> sortKey_;              // the sort in force
};

}  // namespace plat::framework
