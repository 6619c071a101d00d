/*
 * Edits a document's item lines in place. The model stores only the record numbers of its rows and
 * reads or writes each cell through the one table cursor it was given, so data, setData and reload
 * all move that cursor. The grid builds the model and the cell editor in bind, which has to run
 * before any line can appear, and uses the model to translate between rows and records. Typed
 * input is held to the same field shape twice: in the editor while typing, and again in setData
 * before the record is replaced.
 */
#include "documents/powers/power_lines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "core/rules/amount_words.h"
#include "core/ui/interaction.h"
#include "framework/controls/field_rules.h"
#include "framework/controls/text_box.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::documents::powers {

using values::Value;

namespace {

constexpr int kColumns = 3;
constexpr const char* kCaptions[kColumns] = {"Наименование", "Ед.Изм.", "Количество"};
constexpr const char* kStatus = "iIns -добавить ; Ctrl+Del -удалить";

/// The shape of a column's field, named by its caption in messages.
framework::FieldShape shapeOf(tables::Table& lines, int column) {
    // A column whose field the table does not have gets a default shape, so the empty optional is
    // never read.
    const std::optional<size_t> at = lines.fieldIndex(PowerLinesModel::fieldOf(column));
    if (!at) return {};
    return framework::shapeOf(lines.field(*at).def, kCaptions[column]);
}

/// The cell editor: the program's text box with the field's typing check.
class LineDelegate final : public QStyledItemDelegate {
public:
    LineDelegate(PowerLinesModel& lines, QObject* parent)
        : QStyledItemDelegate(parent), lines_(lines) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* box = new framework::_textb(parent);
        box->setFrame(false);
        // The shape is worked out for each editor that opens. Both checks below capture it by
        // value, because this local is gone by the time the user types.
        const framework::FieldShape shape = shapeOf(lines_.table(), index.column());
        if (shape.number) {
            box->setNumeric(true);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setCheck(
                [shape](const std::string& text) { return framework::checkNumber(text, shape); });
        } else {
            // A shape without a width falls back to 32767 characters, since a limit of 0 would
            // leave no room to type.
            box->setMaxLength(shape.width > 0 ? shape.width : 32767);
            box->setCheck(
                [shape](const std::string& text) { return framework::checkText(text, shape); });
        }
        return box;
    }

private:
    PowerLinesModel& lines_;
};

}  // namespace

// --- PowerLinesModel ---

PowerLinesModel::PowerLinesModel(tables::Table& lines, QObject* parent)
    : QAbstractTableModel(parent), lines_(lines) {
    // The rows are filled here already, so a view that takes the model finds them at once.
    reload();
}

const char* PowerLinesModel::fieldOf(int column) {
    switch (column) {
        case 0:
            return "text";
        case 1:
            return "ei";
        // Each column other than 0 and 1 ends up here, so a further column would silently show and
        // write the quantity until it gets a case of its own.
        default:
            return "kol";
    }
}

// Walks the records from 1 to the record count and keeps those not deleted. With records 1, 2, 3
// and record 2 deleted, recnos_ becomes {1, 3}, so row 1 stands for record 3. Numbering from 1
// leaves 0 free to mean "no record". The reset makes a view forget its current cell, so whoever
// needs that position must read it before the call.
void PowerLinesModel::reload() {
    beginResetModel();
    recnos_.clear();
    const uint32_t count = lines_.recordCount();
    for (uint32_t recno = 1; recno <= count; ++recno) {
        if (lines_.go(recno) && !lines_.isDeleted()) recnos_.push_back(recno);
    }
    endResetModel();
}

uint32_t PowerLinesModel::recnoAt(int row) const {
    return row >= 0 && row < static_cast<int>(recnos_.size()) ? recnos_[row] : 0;
}

int PowerLinesModel::rowOf(uint32_t recno) const {
    for (size_t i = 0; i < recnos_.size(); ++i)
        if (recnos_[i] == recno) return static_cast<int>(i);
    return -1;
}

int PowerLinesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(recnos_.size());
}

int PowerLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant PowerLinesModel::data(const QModelIndex& index, int role) const {
    const uint32_t recno = recnoAt(index.row());
    if (!recno) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // Display, editing and tooltip share one text, so a cell holding 2.5 also opens in the editor
    // as "2,5".
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
    lines_.go(recno);
    const Value& v = lines_.value(fieldOf(index.column()));
    if (v.isNumber()) {
        // blank while 0; the shortest text of the quantity, with a comma
        std::string text = core::Num_ToStr(v.number());
        for (char& c : text)
            if (c == '.') c = ',';
        return QString::fromStdString(text);
    }
    return QString::fromStdString(values::trimmedText(v));
}

QVariant PowerLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < kColumns ? QString::fromUtf8(kCaptions[section])
                                                  : QVariant();
    // Row headers count the rows shown, not the records: with record 2 deleted, record 3 is headed
    // "2".
    return QString::number(section + 1);
}

Qt::ItemFlags PowerLinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Checks the typed text, then moves the cursor and replaces the field. Each refusal returns false
// before anything is announced as changed and puts its reason in the status bar.
bool PowerLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const uint32_t recno = recnoAt(index.row());
    if (role != Qt::EditRole || !recno) return false;
    const framework::FieldShape shape = shapeOf(lines_, index.column());
    const std::string typed = value.toString().toStdString();
    Value written;
    if (shape.number) {
        const std::optional<values::Decimal> number = framework::parseNumber(typed);
        if (!number || !framework::numberFits(*number, shape)) {
            core::interaction().status("Поле «" + shape.label + "» не принимает «" + typed + "»");
            return false;
        }
        // The number is brought to the field's own decimals before it is stored: with three
        // decimals a typed 2 is written as 2.000.
        written = Value(number->withScale(shape.decimals));
    } else {
        // Only the Invalid state refuses here; text with another verdict of the check is written
        // as typed.
        if (const framework::InputCheck c = framework::checkText(typed, shape);
            c.state == framework::InputState::Invalid) {
            core::interaction().status(c.message);
            return false;
        }
        written = Value(typed);
    }
    // The table can still reject a value that passed the checks above. Only its FieldError becomes
    // a status message; other exceptions go on to the caller.
    try {
        lines_.go(recno);
        lines_.replace(fieldOf(index.column()), written);
    } catch (const tables::FieldError& e) {
        core::interaction().status(e.what());
        return false;
    }
    // Without this signal the attached views would not know that the cell has to be painted again.
    emit dataChanged(index, index);
    return true;
}

// --- PowerLinesGrid ---

PowerLinesGrid::PowerLinesGrid(QWidget* parent) : QTableView(parent) {
    setObjectName("datalist");
    setStatusTip(QString::fromUtf8(kStatus));
    setToolTip(QString::fromUtf8(kStatus));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    verticalHeader()->setVisible(true);  // the record marker
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(true);
    horizontalHeader()->setSectionsClickable(false);
    setWordWrap(false);
    // An explicit minimum takes precedence over minimumSizeHint in a layout, so a tight form may
    // squeeze the grid from the eight lines of its size hint down to six line heights, header
    // included.
    setMinimumHeight(verticalHeader()->defaultSectionSize() * 6);
}

PowerLinesGrid::~PowerLinesGrid() = default;

// Can be called again for another cursor. The new model and delegate are installed before the old
// ones are deleted, so the view never points at a destroyed object. The old delegate goes before
// the old model because it holds a reference to it.
void PowerLinesGrid::bind(tables::Table& lines) {
    auto* old = model_;
    model_ = new PowerLinesModel(lines, this);
    setModel(model_);
    QAbstractItemDelegate* oldDelegate = itemDelegate();
    setItemDelegate(new LineDelegate(*model_, this));
    if (oldDelegate && oldDelegate->parent() == this) delete oldDelegate;
    delete old;
    // The widths are set again here because a header without a model has no sections to size.
    spreadWidths();
    reload();
}

uint32_t PowerLinesGrid::currentRecno() const {
    // Without a current cell the row is -1, which recnoAt turns into 0.
    return model_ ? model_->recnoAt(currentIndex().row()) : 0;
}

// Row and column are read first, since the model's reset clears the current cell. An unknown or
// removed record falls back to the old row, limited to the last one: after deleting the last of
// three rows, min(2, 1) gives row 1. With no rows left the result is -1 and no cell is made
// current.
void PowerLinesGrid::reload(uint32_t recno) {
    if (!model_) return;
    const int column = std::max(currentIndex().column(), 0);
    const int oldRow = std::max(currentIndex().row(), 0);
    model_->reload();
    int row = recno ? model_->rowOf(recno) : -1;
    if (row < 0) row = std::min(oldRow, model_->rowCount() - 1);
    if (row >= 0) setCurrentIndex(model_->index(row, column));
}

void PowerLinesGrid::spreadWidths() {
    // The name takes what the unit and the quantity leave.
    const int unit = fontMetrics().horizontalAdvance(QStringLiteral("Ед.Изм.МММ"));
    const int quantity = fontMetrics().horizontalAdvance(QStringLiteral("Количество0000"));
    setColumnWidth(1, unit);
    setColumnWidth(2, quantity);
    const int rest = viewport()->width() - unit - quantity;
    // In a narrow view the name still keeps the width of twelve capital M, and the columns
    // together may then be wider than the view.
    setColumnWidth(0, std::max(rest, fontMetrics().horizontalAdvance(QString(12, 'M'))));
}

QSize PowerLinesGrid::sizeHint() const {
    // Eight lines under the header, as wide as a line of the blank; a wider
    // form gives the rest to the name.
    const int rows = verticalHeader()->defaultSectionSize() * 8 + horizontalHeader()->height();
    return {fontMetrics().horizontalAdvance(QString(80, 'x')), rows + 2 * frameWidth()};
}

void PowerLinesGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadWidths();
}

void PowerLinesGrid::focusInEvent(QFocusEvent* event) {
    core::interaction().status(kStatus);
    // A first cell is chosen when none is current, so that typing right after entering the grid
    // has a cell to open.
    if (model_ && !currentIndex().isValid() && model_->rowCount() > 0)
        setCurrentIndex(model_->index(0, 0));
    QTableView::focusInEvent(event);
}

void PowerLinesGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries KeypadModifier and still counts as plain. Enter with
    // Ctrl or Shift is left to the base class.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex PowerLinesGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Enter in an open cell writes it and goes on like Tab.
    if (action == MoveNext || action == MovePrevious) {
        const QModelIndex at = currentIndex();
        if (model_ && at.isValid()) {
            // With two rows of three columns, next from (0, 2) gives (1, 0) and previous from (1,
            // 0) gives (0, 2). At either end the same cell is returned, which keeps the cursor
            // from wrapping round to the other end.
            const int last = model_->columnCount() - 1;
            if (action == MoveNext && at.column() < last)
                return model_->index(at.row(), at.column() + 1);
            if (action == MoveNext && at.row() + 1 < model_->rowCount())
                return model_->index(at.row() + 1, 0);
            if (action == MovePrevious && at.column() > 0)
                return model_->index(at.row(), at.column() - 1);
            if (action == MovePrevious && at.row() > 0) return model_->index(at.row() - 1, last);
            return at;
        }
    }
    return QTableView::moveCursor(action, modifiers);
}

bool PowerLinesGrid::focusNextPrevChild(bool next) {
    // Tab past the last cell, or Shift+Tab before the first, leaves the grid.
    const QModelIndex at = currentIndex();
    if (model_ && at.isValid() && state() != QAbstractItemView::EditingState) {
        const bool lastCell =
            at.row() == model_->rowCount() - 1 && at.column() == model_->columnCount() - 1;
        const bool firstCell = at.row() == 0 && at.column() == 0;
        if ((next && !lastCell) || (!next && !firstCell))
            return QTableView::focusNextPrevChild(next);
    }
    // Goes past QTableView on purpose: with tab key navigation on, its version would take the key
    // as a cell move and keep the focus in the grid. With two rows, Tab in (1, 1) still moves to
    // (1, 2), and the next Tab arrives here.
    return QWidget::focusNextPrevChild(next);
}

}  // namespace plat::documents::powers
