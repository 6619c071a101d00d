/*
 * Shows the filter rows in a table, lets them be edited in place, and hands them on to build the
 * condition. FilterRowsModel holds the rows and fields, FilterDelegate makes the editors, and
 * _filtbrow owns both and adds the commands and keys. Combo cells exchange list positions with the
 * model, which translates them to the codes stored in a row. Fields should be set through my_init
 * before rows are edited, since the conditions, masks and editability of a row are looked up from
 * its field id.
 */
#include "framework/filters/filter_grid.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"
#include "platform/values/decimal.h"

namespace plat::framework {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Combo position 1 is the marked item; any other position, including -1 for no choice, stores 1.
int codeOf(int index) {
    return index == 1 ? kMarked : 1;
}

/// Characters (not bytes) kept of a value.
std::string limited(const std::string& text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so only other
    // bytes are counted: "не" is four bytes but two characters. The cut falls before the first
    // byte of the surplus character, which keeps sequences whole.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > kMaxValue)
            return text.substr(0, i);
    return text;
}

}  // namespace

/// The filter rows as the grid shows and edits them.
class FilterRowsModel final : public QAbstractTableModel {
public:
    FilterFields fields;
    std::vector<FilterRow> rows;

    int rowCount(const QModelIndex& parent = {}) const override {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : _filtbrow::kColumns;
    }

    /// The items of a column's combo, or none.
    QStringList choices(int row, int column) const {
        // The position of an item is its meaning: choice and setData convert between positions and
        // stored codes, so reordering items here requires changing both.
        switch (column) {
            case _filtbrow::Connector:
                return {"И", "ИЛИ"};
            case _filtbrow::Open:
                return {"  ", "{"};
            case _filtbrow::Not:
                return {"  ", "не"};
            case _filtbrow::Close:
                return {"  ", "}"};
            case _filtbrow::Field: {
                QStringList names;
                for (const FilterField& f : fields.all()) names << q(f.caption);
                return names;
            }
            case _filtbrow::Condition: {
                QStringList names;
                // The list depends on the field of this row, so two rows can offer different
                // conditions in the same column.
                for (const std::string& c : fields.conditions(rows[row].id_fld)) names << q(c);
                return names;
            }
            default:
                return {};
        }
    }

    /// The combo index a row holds in a column.
    int choice(int row, int column) const {
        const FilterRow& r = rows[row];
        switch (column) {
            case _filtbrow::Connector:
                return r.and_fld == kOr ? 1 : 0;
            case _filtbrow::Open:
                return r.skobka == kMarked ? 1 : 0;
            case _filtbrow::Not:
                return r.not_fld == kMarked ? 1 : 0;
            case _filtbrow::Close:
                return r.skobka2 == kMarked ? 1 : 0;
            case _filtbrow::Field: {
                const auto& all = fields.all();
                // The entry is found by address, because find also accepts an id in different
                // case. If two fields share an id, the first one is shown. An id that is not in
                // the dictionary gives -1.
                for (size_t i = 0; i < all.size(); ++i)
                    if (fields.find(r.id_fld) == &all[i]) return static_cast<int>(i);
                return -1;
            }
            case _filtbrow::Condition:
                // Conditions are numbered from 1 and combo items from 0: condition 2, "Пустое", is
                // item 1.
                return r.condit_fld - 1;
            default:
                return -1;
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const FilterRow& r = rows[index.row()];
        const int column = index.column();
        // Editors get the raw number, text or combo position here, while the display role below
        // gives the wording.
        if (role == Qt::EditRole) {
            if (column == _filtbrow::Npp) return r.npp;
            if (column == _filtbrow::Value) return q(r.value_fld);
            return choice(index.row(), column);
        }
        if (role == Qt::TextAlignmentRole && column != _filtbrow::Field &&
            column != _filtbrow::Condition && column != _filtbrow::Value)
            return Qt::AlignCenter;
        if (role == Qt::ToolTipRole && column == _filtbrow::Prompt) return "Выбрать значение";
        if (role != Qt::DisplayRole) return {};
        switch (column) {
            case _filtbrow::Npp:
                return r.npp;
            case _filtbrow::Prompt:
                return "...";
            case _filtbrow::Value:
                return q(r.value_fld);
            default: {
                const QStringList items = choices(index.row(), column);
                const int i = choice(index.row(), column);
                // A position outside the list, such as -1 for an unknown field, shows an empty
                // cell. Trimming makes the blank items "  " look empty too.
                return i >= 0 && i < items.size() ? items[i].trimmed() : QString();
            }
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!index.isValid() || index.column() == _filtbrow::Prompt) return f;
        const FilterRow& r = rows[index.row()];
        // The value cell locks as soon as the field has a list or the condition is "Пустое", so
        // these flags change with the edits made in other cells of the row.
        if (index.column() == _filtbrow::Value && !fields.valueEditable(r.id_fld, r.condit_fld))
            return f;
        // Without a known field there is no type to take conditions from, so the field has to be
        // chosen first.
        if (index.column() == _filtbrow::Condition && !fields.find(r.id_fld)) return f;
        return f | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        FilterRow& r = rows[index.row()];
        switch (index.column()) {
            case _filtbrow::Npp: {
                // A new number may move the row, so the whole model is reset and views drop their
                // current cell. The index passed in no longer denotes the same row afterwards,
                // which is why this case returns before the dataChanged signal below.
                r.npp = value.toInt();
                beginResetModel();
                sortRows(rows);
                endResetModel();
                return true;
            }
            case _filtbrow::Connector:
                r.and_fld = value.toInt() == 1 ? kOr : kAnd;
                break;
            case _filtbrow::Open:
                r.skobka = codeOf(value.toInt());
                break;
            case _filtbrow::Not:
                r.not_fld = codeOf(value.toInt());
                break;
            case _filtbrow::Close:
                r.skobka2 = codeOf(value.toInt());
                break;
            case _filtbrow::Field: {
                const int i = value.toInt();
                // An empty combo reports -1, which must not be used to index the fields.
                if (i < 0 || static_cast<size_t>(i) >= fields.all().size()) return false;
                const FilterField& f = fields.all()[i];
                // Choosing the same field again keeps the condition and value. A different field
                // starts at condition 1, since the old number may not exist in the new list, and
                // the value survives only if it can be typed for the new field.
                if (f.id != r.id_fld) {
                    r.id_fld = f.id;
                    r.condit_fld = 1;
                    if (f.hasList() || !fields.valueEditable(f.id, 1)) r.value_fld.clear();
                }
                break;
            }
            case _filtbrow::Condition: {
                r.condit_fld = value.toInt() + 1;
                const FilterField* f = fields.find(r.id_fld);
                // Neither the empty condition nor a list entry uses a typed value, so an old one
                // is not left behind in a locked cell.
                if (r.condit_fld == kEmptyCondition || (f && f->hasList())) r.value_fld.clear();
                break;
            }
            case _filtbrow::Value:
                r.value_fld = limited(value.toString().toStdString());
                break;
            default:
                return false;
        }
        // The whole row is announced because a change of field or condition also affects the
        // condition and value cells next to it.
        emit dataChanged(this->index(index.row(), 0),
                         this->index(index.row(), _filtbrow::kColumns - 1));
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const captions[] = {
            "N ", " ", "  ", "Графа отбора", " ", "Условие", "Значение", " ", " "};
        return section >= 0 && section < _filtbrow::kColumns ? captions[section] : "";
    }

    // A reset makes views read everything again: captions, condition lists and editability all
    // depend on the fields.
    void setFields(FilterFields newFields) {
        beginResetModel();
        fields = std::move(newFields);
        endResetModel();
    }
    void append(FilterRow row) {
        // The position is taken before the row is added, as beginInsertRows needs the place the
        // row is about to take. The rows are not sorted here, so the caller supplies a number that
        // belongs at the end.
        const int at = rowCount();
        beginInsertRows({}, at, at);
        rows.push_back(std::move(row));
        endInsertRows();
    }
    // The caller checks that the position exists; erase has no check of its own.
    void remove(int at) {
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }

    void replace(std::vector<FilterRow> newRows) {
        beginResetModel();
        rows = std::move(newRows);
        // Sorting inside the reset means views never see the rows in their incoming order.
        sortRows(rows);
        endResetModel();
    }
};

namespace {

/// The editor of each column: a combo, the row number, the value box.
class FilterDelegate final : public QStyledItemDelegate {
public:
    FilterDelegate(FilterRowsModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int column = index.column();
        if (column == _filtbrow::Npp) {
            auto* box = new QSpinBox(parent);
            box->setRange(0, 999);
            box->setFrame(false);
            return box;
        }
        if (column == _filtbrow::Value) {
            auto* box = new QLineEdit(parent);
            box->setFrame(false);
            const FilterRow& r = model_.rows[index.row()];
            const std::string mask = model_.fields.inputMask(r.id_fld);
            // The mask's "9" is a digit that may be left out, which Qt
            // writes "0": an unfinished value can still be stored and is
            // then told by its row.
            if (!mask.empty())
                box->setInputMask(q(mask).replace(QLatin1Char('9'), QLatin1Char('0')));
            box->setMaxLength(static_cast<int>(kMaxValue));
            return box;
        }
        auto* combo = new QComboBox(parent);
        combo->addItems(model_.choices(index.row(), column));
        if (column == _filtbrow::Field) {
            // As many entries as fit into the grid's height.
            const int rowHeight = std::max(1, combo->sizeHint().height() - 3);
            if (auto* view = qobject_cast<QWidget*>(this->parent()))
                combo->setMaxVisibleItems(std::max(5, view->height() / rowHeight));
        }
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QVariant value = index.data(Qt::EditRole);
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(std::max(0, value.toInt()));
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(value.toInt());
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(value.toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The combo's position is stored, not its text; setData in the model turns it into the
        // code.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentIndex());
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            model->setData(index, spin->value());
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, line->text());
    }

private:
    // Only a reference: the grid owns both the model and this delegate as its children.
    FilterRowsModel& model_;
};

}  // namespace

_filtbrow::_filtbrow(QWidget* parent) : QTableView(parent), model_(new FilterRowsModel) {
    model_->setParent(this);
    setObjectName(QStringLiteral("filtbrow"));
    setModel(model_);
    // The grid must be the delegate's parent, because createEditor casts that parent to a widget
    // to learn the height available to the field list.
    setItemDelegate(new FilterDelegate(*model_, this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Arrows move between the cells; Tab leaves the grid for the period, as
    // it leaves every list grid.
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(21);
    horizontalHeader()->setSectionsClickable(false);
    // One width for each column, in the order of the Column enum; a new column needs an entry here
    // and in the model's captions. The stretched columns below get their real width from the space
    // left over.
    const int widths[] = {34, 44, 28, 190, 32, 130, 190, 26, 28};
    for (int c = 0; c < kColumns; ++c) setColumnWidth(c, widths[c]);
    // The field and the value take the width changes.
    horizontalHeader()->setSectionResizeMode(Field, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(Value, QHeaderView::Stretch);
    // The "..." cell has no editor, so a click on it is turned into the prompt here.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == Prompt) prompt(index.row());
    });
}

_filtbrow::~_filtbrow() = default;

void _filtbrow::my_init(FilterFields fields) {
    model_->setFields(std::move(fields));
}

const FilterFields& _filtbrow::fields() const {
    return model_->fields;
}

const std::vector<FilterRow>& _filtbrow::rows() const {
    return model_->rows;
}

std::string _filtbrow::rowsText() const {
    return framework::rowsText(model_->rows);
}

BuiltCondition _filtbrow::get_filter(bool /*find*/) {
    // The rows text is copied before the bracket message appears, so the clipboard is filled even
    // if the condition is unusable. An unbalanced result is still returned, and the caller has to
    // look at its unbalanced flag. The find argument has no effect.
    BuiltCondition built = buildCondition(model_->rows, model_->fields, period);
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(q(rowsText()));
    if (built.unbalanced) core::alert(kUnbalanced);
    return built;
}

void _filtbrow::restfromvar(const std::string& text, bool /*noRefresh*/) {
    // Only a truly empty text leaves the rows alone. A text in which no line can be read replaces
    // them with an empty list.
    if (text.empty()) return;
    model_->replace(readRowsText(text));
}

void _filtbrow::ins_line() {
    // The old row count is the index of the new row. It stays last because nextNpp gives it a
    // number above all the others: rows 1, 2 and 5 are followed by 6.
    const int row = static_cast<int>(model_->rows.size());
    model_->append({.npp = nextNpp(model_->rows)});
    setCurrentIndex(model_->index(row, Field));
    refocus();
}

void _filtbrow::del_line() {
    const int row = currentIndex().row();
    // Without a current cell row() is -1 and nothing is removed.
    if (row >= 0 && row < static_cast<int>(model_->rows.size())) {
        model_->remove(row);
    }
    refocus();
}

void _filtbrow::zap_list() {
    if (core::alert({.text = "Удалить все строки ?",
                     .icon = core::AlertIcon::Question,
                     .yesNo = true,
                     .defaultButton = 2,
                     .title = "Сортировка"}))
        model_->replace({});
    refocus();
}

Znak _filtbrow::get_znak(const std::string& reference, const std::string& value, int condition,
                         FilterFieldType type, ConditionValues& values) const {
    return framework::get_znak(reference, value, condition, type, values);
}

std::string _filtbrow::getcc(const std::string& id) const {
    return model_->fields.conditionControl(id);
}

std::string _filtbrow::getvcc(const std::string& id) const {
    const QModelIndex current = currentIndex();
    // The condition comes from the current row, not from the id passed in, so the answer fits only
    // when id is the field of that row. With no current cell condition 1 is assumed.
    const int condition = current.isValid() ? model_->rows[current.row()].condit_fld : 1;
    return model_->fields.valueEditable(id, condition) ? "txt2" : "txt1";
}

std::string _filtbrow::getvim(const std::string& id) const {
    return model_->fields.inputMask(id);
}

// Puts the keyboard back in the grid after a command. Emptying or resetting the rows loses the
// current cell, so the first row's field cell is taken if there is a row.
void _filtbrow::refocus() {
    setFocus();
    if (!currentIndex().isValid() && !model_->rows.empty())
        setCurrentIndex(model_->index(0, Field));
}

// Opens the form get_valu with the row's value and its field type, then writes the answer back
// through the model. Rows whose value cannot be typed are ignored, as in flags.
void _filtbrow::prompt(int row) {
    if (row < 0 || row >= static_cast<int>(model_->rows.size())) return;
    const FilterRow& r = model_->rows[row];
    const FilterField* field = model_->fields.find(r.id_fld);
    if (!field || !model_->fields.valueEditable(r.id_fld, r.condit_fld)) return;
    values::Value value;
    const std::string typed = values::trimBlanks(r.value_fld);
    switch (field->kind()) {
        case FilterFieldType::Numeric: {
            auto number = values::Decimal::parse(typed);
            // Text that is not a number starts the form with a default Decimal instead of stopping
            // the prompt.
            value = values::Value(number ? number->rounded(3) : values::Decimal());
            break;
        }
        case FilterFieldType::Date: {
            auto date = values::Date::parse(typed);
            // A missing, empty or unreadable date starts the form at today's date.
            value = values::Value(date && !date->isEmpty() ? *date : os::clock().today());
            break;
        }
        default:
            value = values::Value(r.value_fld);
    }
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return;
    // The form may be destroyed while it is used here, so it is held by a pointer that turns null
    // with it.
    QPointer<core::OpenableForm> form = forms->CallMetod(
        {.formName = "get_valu", .values = {value, values::Value(int64_t{field->type})}});
    if (!form) return;
    // The id and number are copied because r refers into the rows vector, which may be changed or
    // reallocated before the answer arrives.
    const std::string id = r.id_fld;
    const int npp = r.npp;
    QPointer<_filtbrow> self(this);
    // The row is searched again by number and id, since rows can be added, removed or sorted while
    // the form is open. If row 3 has been renumbered or given another field, nothing matches and
    // the answer is dropped. The first match ends the search, so only one row is written.
    auto store = [self, id, npp](const values::Value& answer) {
        if (!self) return;
        for (size_t i = 0; i < self->model_->rows.size(); ++i) {
            if (self->model_->rows[i].npp != npp || self->model_->rows[i].id_fld != id) continue;
            std::string text;
            if (answer.isDate())
                text = answer.date().toString();
            else if (answer.isNumber())
                text = answer.number().toFixed(3);
            else
                text = values::trimBlanks(answer.toDisplay());
            // Going through setData also sends dataChanged, so the grid shows the new value
            // without a separate refresh.
            self->model_->setData(self->model_->index(static_cast<int>(i), Value), q(limited(text)),
                                  Qt::EditRole);
            break;
        }
    };
    // A form still visible answers later through finished; one that has already closed holds its
    // answer in result(). Having the grid as context ends the connection when the grid is
    // destroyed.
    if (form->isVisible())
        connect(form.data(), &core::OpenableForm::finished, this, store);
    else
        store(form->result());
}

void _filtbrow::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keys are taken over only without modifiers and outside editing; everything else, including
    // arrows and typing, goes to the base class.
    if (current.isValid() && event->modifiers() == Qt::NoModifier && state() != EditingState) {
        if (current.column() == Prompt && (enter || event->key() == Qt::Key_Space)) {
            prompt(current.row());
            return;
        }
        // The flags decide, so Enter on a locked value or condition cell falls through to the base
        // class.
        if (enter && (model_->flags(current) & Qt::ItemIsEditable)) {
            edit(current);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

}  // namespace plat::framework
