// The report-kind chooser: rpt_id's rows by name and number.
#include "reporting/registry/kind_chooser.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTreeView>

#include "platform/tables/table.h"

namespace plat::reporting {

using values::Value;

namespace {
constexpr int kNameWidth = 100;
constexpr int kNumberWidth = 30;
}  // namespace

// Sets up a two-column popup, name and number, and starts with no choice until the bound field is
// read.
KindChooser::KindChooser(const framework::Place& place, std::string source,
                         framework::ControlOptions options)
    : _combo(place.parent),
      BoundControl(place, std::move(source), std::move(options)),
      rows_(new QStandardItemModel(0, 2, this)) {
    setUp(*this);
    auto* view = new QTreeView(this);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setAllColumnsShowFocus(true);
    view->setItemsExpandable(false);
    setModel(rows_);
    setView(view);
    view->setColumnWidth(0, kNameWidth);
    view->setColumnWidth(1, kNumberWidth);
    // The popup is at least 134 pixels wide (100 + 30 + 4), even when the combo box is narrower.
    view->setMinimumWidth(kNameWidth + kNumberWidth + 4);
    setCurrentIndex(-1);
    // Qt sends activated only for a choice the user makes, so the setCurrentIndex calls in refresh
    // and setValue do not write back to the source.
    connect(this, &QComboBox::activated, this, [this] {
        if (write(value())) refresh();  // refused: show what the source holds
    });
}

// Rebuilds the rows and leaves the table at its end. Rows whose r_id is not a number are skipped,
// as the number is the key that indexOf searches for and value returns. The closing refresh
// selects the bound field's kind again, since clearing the rows dropped the selection.
void KindChooser::load(tables::Table& kinds) {
    rows_->removeRows(0, rows_->rowCount());
    kinds.goTop();
    for (; !kinds.eof(); kinds.skip()) {
        const Value& id = kinds.value("r_id");
        if (!id.isNumber()) continue;
        auto* name = new QStandardItem(
            QString::fromStdString(values::trimBlanks(kinds.value("r_name").text())));
        auto* number = new QStandardItem(QString::fromStdString(id.toDisplay()));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setData(QVariant::fromValue<qlonglong>(id.number().toInt64()), Qt::UserRole);
        rows_->appendRow({name, number});
    }
    refresh();
}

// Gives -1, which shows as no choice, for a value that is not a number, does not fit 64 bits or
// has no row. With duplicate numbers the first row wins.
int KindChooser::indexOf(const Value& kind) const {
    if (!kind.isNumber() || !kind.number().fitsInt64()) return -1;
    const qlonglong wanted = kind.number().toInt64();
    for (int row = 0; row < rows_->rowCount(); ++row)
        if (rows_->item(row, 0)->data(Qt::UserRole).toLongLong() == wanted) return row;
    return -1;
}

Value KindChooser::value() const {
    const int row = currentIndex();
    if (row < 0) return read();  // no choice made: the field keeps what it holds
    return Value(static_cast<int64_t>(rows_->item(row, 0)->data(Qt::UserRole).toLongLong()));
}

// write answers true when the value is refused, the opposite of this method's result. The
// selection moves first and is put back on refusal, so the list does not show a kind the source
// rejected.
bool KindChooser::setValue(const Value& value) {
    const int before = currentIndex();
    setCurrentIndex(indexOf(value));
    if (write(value)) {
        setCurrentIndex(before);
        return false;
    }
    return true;
}

void KindChooser::refresh() {
    setCurrentIndex(indexOf(read()));
}

void KindChooser::focusInEvent(QFocusEvent* event) {
    showStatus();
    _combo::focusInEvent(event);
}

void KindChooser::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // needs no fresh read.
    if (!event->spontaneous()) refresh();
    _combo::showEvent(event);
}

}  // namespace plat::reporting
