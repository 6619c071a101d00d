#pragma once
// Editing the cells of a list grid in place, for the settings lists whose
// values are typed straight into the list (the number counters, the
// constants).  The grid shows its rows as always; a column declared here
// is edited over its cell:
//
//  - a text, number or date column: a typed character, F2, Enter or a
//    double click opens a box over the cell, with the field's own rules
//    (width, decimals, dates, code page); Enter, Tab, Up and Down write it
//    and close it (Up and Down then move), and so does leaving the list;
//    Esc closes it without writing;
//  - a check column: Space or a click on the cell switches it.
//
// A cell is entered only while its column's test allows it on the current
// row; a value that cannot be written keeps the box open with the reason
// in the status bar.  Each write goes to the row that the cell was opened
// on, under that row's record lock (waited for, through lock_wait.h), as
// one transaction; a wait given up writes nothing.
//
// `steer` (optional) names the column that the current row is edited in:
// after every move the grid stands in that column.
//
// The form that makes it owns it, not the grid: an opening that is retried
// makes the grid anew before it makes the cells anew.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/field_boxes.h"
#include "framework/forms/binding_source.h"
#include "framework/grids/grid_watch.h"

class QAction;
class QKeyEvent;

namespace plat::tables {
class Table;
}

namespace plat::framework {
class qfgrid;
}

namespace plat::admin {

enum class CellKind { Text, Number, Date, Check };

/// One editable column.
struct EditableColumn {
    std::string column;    // the grid column's name
    tables::Table* table;  // where the value lives: the grid's table or a related one
    std::string field;     // the field written
    CellKind kind = CellKind::Text;
    std::string label;  // how messages name it
    /// Whether the current row's cell may be entered; empty: always, on a
    /// row that `table` stands on.
    std::function<bool()> editable;
};

class CellEditing final : public QObject, public framework::BindingSource {
    Q_OBJECT
public:
    CellEditing(framework::qfgrid& grid, std::vector<EditableColumn> columns);
    ~CellEditing() override;

    /// The column that the current row is edited in (grid column index),
    /// or -1 to leave the grid where it stands.
    std::function<int()> steer;
    /// After every write.
    std::function<void()> written;

    /// Opens the box over the current cell, holding `typed` in place of the
    /// value when given; false when the cell cannot be entered.
    bool begin(const std::optional<QString>& typed = std::nullopt);
    /// Writes the open box and closes it; false (box left open) when the
    /// value was refused.  True when no box is open.
    bool finish();
    /// Closes the box without writing.
    void cancel();
    /// The open box, or nullptr.
    framework::FieldBox* editor() const { return editor_; }
    /// Switches the check of the current cell; false when it is no check
    /// cell or cannot be entered.
    bool toggle();
    /// Writes `value` into the current cell (as a finished box would);
    /// the refusal, or nullopt.
    std::optional<std::string> writeCurrent(const values::Value& value);
    /// The editable column the grid stands in, or nullptr.
    const EditableColumn* currentColumn() const;
    /// Puts the grid into the steered column.
    void followSteer();

    // BindingSource: the open box reads and writes its row.
    values::Value boundValue(std::string_view source) const override;
    void setBoundValue(std::string_view source, const values::Value& value) override;
    std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enterable(const EditableColumn& column) const;
    bool gridKey(QKeyEvent& key);
    bool editorKey(QKeyEvent& key);
    void placeOverCell();

    framework::qfgrid& grid_;
    std::vector<EditableColumn> columns_;
    const EditableColumn* open_ = nullptr;  // the column of the open box
    uint32_t recno_ = 0;                    // the row of open_->table written
    /// The form's commands on Esc, held back while a box is open.
    void holdEscape(bool hold);

    QPointer<framework::FieldBox> editor_;
    std::vector<QPointer<QAction>> heldEscape_;
    std::unique_ptr<framework::FieldBox> owned_;
    bool steering_ = false;
    framework::GridWatch watch_;  // last: off the grid first
};

}  // namespace plat::admin
