#pragma once
// GridRows: the rows a grid shows, as a Qt table model over a table cursor.
//
// The grid reads only the rows it shows.  The model holds a window of at
// most pageRows() + 1 rows, walked from the window's top record in the
// table's present order, key range, filter and deleted-record rule, and
// through an optional row test of its own (a grid's "marked rows only").
// Opening, paging and jumping to either end therefore cost one window,
// whatever the size of the table.
//
// The table's record pointer is the grid's current row: the navigation
// calls move it and the window follows; a pointer moved by anyone else
// (a seek, quick find, a list form's show_id) is shown by showCurrent().
// Every call that walks the window puts the pointer back where it was.
//
// refresh() reads the window again from its top record: what another
// workstation changed shows, and the current row stays when it still
// passes (else its nearest neighbour in the order becomes current).
// filesChanged() tells, from the table's change counter and record count,
// whether anything was written since the last look; a grid calls both from
// its timer.
//
// The vertical position is an estimate (topEstimate() of maxEstimate()):
// exact at both ends, moved by the rows scrolled in between.

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/grids/row_walker.h"
#include "platform/expr/expression.h"
#include "platform/tables/table.h"

namespace plat::framework {

/// One column as a screen declares it.
struct ColumnInfo {
    std::string source;   // ControlSource: a field or an expression; empty: unbound
    std::string caption;  // header text
    int width = 80;       // logical pixels at the designed size
    std::string name;     // the column object's name; empty: _ColumX<n>
    bool sortable = true;
    /// Default: numbers right, everything else left.
    std::optional<Qt::Alignment> alignment;
    /// The column's Tag: "s:" in it gives the column a total when the list
    /// is exported to a workbook.
    std::string tag;
};

class GridRows final : public QAbstractTableModel {
    Q_OBJECT
public:
    GridRows(tables::Table& table, std::vector<ColumnInfo> columns, QObject* parent = nullptr);
    ~GridRows() override;

    tables::Table& table() const { return table_; }
    const std::vector<ColumnInfo>& columns() const { return items_; }

    /// How the rows follow one another; nullptr: the table's own order.
    void setWalker(std::unique_ptr<RowWalker> walker);
    RowWalker& walker() { return *walker_; }
    /// Whether the record the table stands on is to be shown (deleted rule,
    /// filter, the order's tag condition, the row test).
    bool passes();

    /// An extra test of the current record; rows that fail are not shown.
    void setRowTest(std::function<bool()> test);
    /// The key of each row (an expression over the table; empty: none),
    /// read with the row and handed to the row colour.
    void setKeySource(const std::string& source);
    const values::Value& keyAt(int row) const;
    /// How the background and foreground of a cell are chosen from its
    /// row's key; an invalid colour keeps the default.
    using RowColour = std::function<QVariant(int role, int column, const values::Value& key)>;
    void setRowColour(RowColour colour) { colour_ = std::move(colour); }

    /// The header's sort mark: the column sorted (-1: none) and its state
    /// (1 descending, 2 ascending); `tips` shows "Сортировка: Ctrl+Click" on
    /// the headers of sortable columns.
    void setHeaderMark(int column, int state);
    void setHeaderTips(bool tips);
    /// A foreground colour per row from an expression (RGB as r + g*256 +
    /// b*65536); empty: none.
    void setForeground(const std::string& expression);
    /// Likewise the background, used where the row colour gives none.
    void setBackground(const std::string& expression);

    void setPageRows(int rows);
    int pageRows() const { return pageRows_; }

    // --- navigation: the pointer moves and the window follows ---
    void goTop();
    void goBottom();
    /// Moves by `rows` (negative: up); stops at the first or last row.
    void step(int rows);
    void page(int direction);
    /// Goes to a record of the window.
    void goRow(int row);
    /// Shows the record the pointer stands on.
    void showCurrent();
    /// Moves the window only.
    void scrollBy(int rows);
    /// Moves the window near an estimated position of maxEstimate().
    void scrollTo(int position);

    /// Reads the window again from its top; the current row stays.
    void refresh();
    /// Whether the table was written since the last call.
    bool filesChanged();

    /// The row of the window holding the current record, or -1.
    int currentRow() const;
    uint32_t recnoAt(int row) const;
    int windowRows() const { return static_cast<int>(rows_.size()); }
    int topEstimate() const { return topEstimate_; }
    int maxEstimate() const;
    bool empty() const { return rows_.empty(); }
    /// The value of a column in a row of the window.
    const values::Value& cell(int row, int column) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// The window or the current row changed.
    void moved();

private:
    struct Row {
        uint32_t recno = 0;
        std::vector<values::Value> cells;
        values::Value key;
        std::optional<int> foreground, background;
    };
    bool skipPassing(int direction);
    bool settle();
    int movePointer(int rows);
    uint32_t recordsBack(int rows);
    void fillFrom(uint32_t top, bool fromEnd = false);
    Row readRow();
    void publish(std::vector<Row> rows);
    void compileConditions();

    tables::Table& table_;
    std::unique_ptr<RowWalker> walker_;
    std::vector<ColumnInfo> items_;
    std::vector<std::optional<expr::Program>> programs_;
    std::optional<expr::Program> key_, foreground_, background_;
    int markColumn_ = -1, markState_ = 0;
    bool headerTips_ = true;
    std::function<bool()> rowTest_;
    RowColour colour_;
    std::optional<expr::Program> filter_, tagFor_;
    std::shared_ptr<const expr::FunctionLibrary> tagFunctions_;  // tagFor_'s
    std::string filterText_, tagText_;
    std::vector<Row> rows_;
    int pageRows_ = 20;
    int topEstimate_ = 0;
    uint32_t counter_ = 0, count_ = 0;
    bool counterKnown_ = false;
};

}  // namespace plat::framework
