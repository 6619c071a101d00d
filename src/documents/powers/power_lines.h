#pragma once
// The grid of a power of attorney's item lines in its edit form: the
// columns "Наименование", "Ед.Изм." and "Количество" (blank while 0) over
// the edit form's cursor `tmpdata`, every cell editable in place.
//
// Typing in a cell, F2 or Enter opens it; Enter or Tab writes it and moves
// to the next cell (from the last cell of a row to the first of the next).
// A cell takes no more characters than its field holds, no character that
// Windows-1251 lacks and, in "Количество", only a number that fits; the
// reason of a refusal goes to the status bar.  Tab in the last cell and
// Shift+Tab in the first leave the grid, so that the whole form is reached
// from the keyboard.  The row header marks the current line.  The lines are
// written to the table only by the form's save.

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace plat::tables {
class Table;
}

namespace plat::documents::powers {

/// The lines as a table model; rows are the records of `tmpdata` that are
/// not deleted, in record order.
class PowerLinesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PowerLinesModel(tables::Table& lines, QObject* parent = nullptr);

    /// Reads the rows again (after a line was added or removed).
    void reload();
    /// The record of a row; 0 outside the rows.
    uint32_t recnoAt(int row) const;
    /// The row of a record; -1 when it is not shown.
    int rowOf(uint32_t recno) const;
    tables::Table& table() { return lines_; }
    /// The field of a column: "text", "ei", "kol".
    static const char* fieldOf(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    tables::Table& lines_;
    std::vector<uint32_t> recnos_;
};

/// The lines' grid (`datalist` of the edit form).
class PowerLinesGrid final : public QTableView {
    Q_OBJECT
public:
    explicit PowerLinesGrid(QWidget* parent = nullptr);
    ~PowerLinesGrid() override;

    /// Binds the grid to the cursor (once the form has made it).
    void bind(tables::Table& lines);
    PowerLinesModel* lines() { return model_; }
    /// The record of the current line; 0 when there is none.
    uint32_t currentRecno() const;
    /// Reads the lines again and stands on `recno` (0: the nearest row).
    void reload(uint32_t recno = 0);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void spreadWidths();
    PowerLinesModel* model_ = nullptr;
};

}  // namespace plat::documents::powers
