/*
 * Keeps one date or a range in plain members and shows them in date boxes bound to the control
 * itself. A box reads through boundValue and writes through setBoundValue; the setters go the
 * other way, storing the value and then refreshing the box. A range cuts what it is given to its
 * date part on both ways. The picker form finds the control it fills through picking(), and a drop
 * finds its source through the set of live controls that constructor and destructor keep.
 */
#include "framework/controls/date_controls.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <set>
#include <typeinfo>

#include "core/rules/periods.h"
#include "framework/layout/tags.h"

namespace plat::framework {

namespace {

// The data is the source control's address in decimal digits: 0x1000 travels as "4096".
const char* const kPeriodMime = "application/x-plat-period";

/// The period controls alive now: a drag names its source by address and
/// is taken only while that source still exists.
std::set<const period*>& livePeriods() {
    static std::set<const period*> live;
    return live;
}

// Describes a date column to the box although no table stands behind it; a DBF date is 8
// characters, YYYYMMDD.
tables::dbf::FieldDef dateField(std::string_view name) {
    tables::dbf::FieldDef field;
    field.name = values::toUpper(name);
    field.type = tables::dbf::FieldType::Date;
    field.width = 8;
    return field;
}

QHBoxLayout& rowOf(QWidget& container) {
    auto* row = new QHBoxLayout(&container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    return *row;
}

/// The "..." button as tall as its field.
void besideField(srvbut& button, QWidget& field, const char* name) {
    button.setObjectName(QString::fromLatin1(name));
    button.setFixedWidth(button.fontMetrics().horizontalAdvance(QStringLiteral("...")) + 10);
    // The size hint is used because the field has not been laid out yet when the constructors call
    // this.
    button.setFixedHeight(field.sizeHint().height());
}

}  // namespace

// --- data ---

data::data(QWidget& parent)
    : _container(&parent),
      end__date({*this, *this}, "end_date",
                {.status = "Конечная дата периода",
                 .label = "Конечная дата периода",
                 .name = "end__date"}),
      Srvbut3(*this, &end__date, &end__date) {
    // endDate_ is declared after the box and so is built after it, although the box already holds
    // this control as its source. The box must not read its value while it is being constructed;
    // it first does so when shown.
    setComment(*this, "v+");
    QHBoxLayout& row = rowOf(*this);
    row.addWidget(&end__date);
    row.addWidget(&Srvbut3);
    besideField(Srvbut3, end__date, "Srvbut3");
}

void data::set_end_date(const values::Value& value) {
    endDate_ = value;
    end__date.refresh();
}

// There is only one date, so the source name is not looked at.
values::Value data::boundValue(std::string_view) const {
    return endDate_;
}

// No refresh here: the box that writes sets its own text afterwards.
void data::setBoundValue(std::string_view, const values::Value& value) {
    endDate_ = value;
}

std::optional<tables::dbf::FieldDef> data::boundField(std::string_view source) const {
    return dateField(source);
}

// --- period ---

period::period(QWidget& parent, bool labels)
    : _container(&parent),
      start__date({*this, *this}, "start_date",
                  {.status = "Начальная дата периода",
                   .label = "Начальная дата периода",
                   .name = "start__date"}),
      end__date({*this, *this}, "end_date",
                {.status = "Конечная дата периода",
                 .label = "Конечная дата периода",
                 .name = "end__date"}),
      Srvbut1(*this),
      Srvbut2(*this, &start__date, &start__date),
      Srvbut3(*this, &end__date, &end__date),
      _textb2(this),
      _textb3(this) {
    livePeriods().insert(this);
    setFrameShape(QFrame::NoFrame);
    setComment(*this, "v+");
    setAcceptDrops(true);
    // The frames are in no layout; resizeEvent places them. Disabled and without focus, they stay
    // out of the Tab order.
    for (_textb* frame : {&_textb2, &_textb3}) {
        frame->setEnabled(false);
        frame->setFocusPolicy(Qt::NoFocus);
        frame->lower();
    }
    _textb2.setObjectName(QStringLiteral("_textb2"));
    _textb3.setObjectName(QStringLiteral("_textb3"));

    QHBoxLayout& row = rowOf(*this);
    if (labels) {
        // Unlike the member controls, the labels are on the heap and are deleted by their parent,
        // this control.
        auto* from = new _label(QStringLiteral("с"), this);
        from->setObjectName(QStringLiteral("_label1"));
        row.addWidget(from);
        row.addSpacing(3);  // the label keeps clear of its box
    }
    row.addWidget(&start__date);
    row.addWidget(&Srvbut2);
    row.addSpacing(4);
    if (labels) {
        auto* to = new _label(QStringLiteral("по"), this);
        to->setObjectName(QStringLiteral("_label2"));
        row.addWidget(to);
        row.addSpacing(3);
    }
    row.addWidget(&end__date);
    row.addWidget(&Srvbut3);
    row.addSpacing(2);
    row.addWidget(&Srvbut1);
    besideField(Srvbut1, start__date, "Srvbut1");
    besideField(Srvbut2, start__date, "Srvbut2");
    besideField(Srvbut3, end__date, "Srvbut3");
    Srvbut1.setToolTip(QStringLiteral("Выбор периода"));
    Srvbut1.setStatusTip(QStringLiteral("Выбор периода"));
    Srvbut1.onClick = [this] { pick(); };

    // Shift+Down in either field presses its calendar button (srvbut).
    start__date.onAltDown = end__date.onAltDown = [this] { Srvbut1.choose(); };
}

period::~period() {
    // From here on a drag that still carries this address is refused by droppable().
    livePeriods().erase(this);
}

void period::set_start_date(const values::Value& value) {
    startDate_ = core::DtToDate(value);
    start__date.refresh();
}

void period::set_end_date(const values::Value& value) {
    endDate_ = core::DtToDate(value);
    end__date.refresh();
}

void period::copy_period(const period& other) {
    // Goes through the setters so that both boxes show the copied dates at once.
    set_start_date(other.start_date());
    set_end_date(other.end_date());
}

// A number other than 1 means the end field. The picker follows both fields, not just the one
// switched: after show_control(1, false), show_control(2, true) leaves Srvbut1 off, because the
// start field is still disabled.
void period::show_control(int button, bool on) {
    DateBox& field = button == 1 ? start__date : end__date;
    srvbut& calendar = button == 1 ? Srvbut2 : Srvbut3;
    field.setEnabled(on);
    calendar.is_enabled = on;
    // The fields' own switches: while the whole control is disabled, every
    // field reads as disabled.
    Srvbut1.is_enabled = start__date.isEnabledTo(this) && end__date.isEnabledTo(this);
}

void period::refresh() {
    start__date.refresh();
    end__date.refresh();
}

namespace {
// Set only while pick() runs; null at other times.
period* pickedNow = nullptr;
}

period* period::picking() {
    return pickedNow;
}

void period::pick() {
    period* const outer = pickedNow;
    pickedNow = this;
    // Puts the previous control back on each way out, an exception from runModal included, so a
    // picker opened within another returns picking() to the outer one.
    struct Restore {
        period* outer;
        ~Restore() { pickedNow = outer; }
    } restore{outer};
    core::FormCall call;
    call.formName = "get_dper";
    call.values = {startDate_, endDate_};
    runModal(call);
}

// A name other than "start_date" means the end date, here and in setBoundValue.
values::Value period::boundValue(std::string_view source) const {
    return source == "start_date" ? startDate_ : endDate_;
}

void period::setBoundValue(std::string_view source, const values::Value& value) {
    (source == "start_date" ? startDate_ : endDate_) = core::DtToDate(value);
}

std::optional<tables::dbf::FieldDef> period::boundField(std::string_view source) const {
    return dateField(source);
}

void period::resizeEvent(QResizeEvent* event) {
    _container::resizeEvent(event);
    // Each frame spans a field and its button: a field 80 wide at 0 and a button 20 wide at 81
    // give a frame from 0 to 101. Qt lays the row out before this handler runs, so the geometries
    // are the new ones.
    _textb2.setGeometry(start__date.geometry().united(Srvbut2.geometry()));
    _textb3.setGeometry(end__date.geometry().united(Srvbut3.geometry()));
    _textb2.lower();
    _textb3.lower();
}

// --- dragging one period onto another ---

void period::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    _container::mousePressEvent(event);
}

void period::mouseMoveEvent(QMouseEvent* event) {
    // A small movement is still a click. With a start distance of 10, a press at (5, 5) moved to
    // (9, 8) makes 4 + 3 = 7 and starts nothing; at (12, 9) it makes 7 + 4 = 11 and the drag
    // begins.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance())
        return;
    auto* mime = new QMimeData;
    mime->setData(kPeriodMime, QByteArray::number(reinterpret_cast<quintptr>(this)));
    QDrag drag(this);
    // The drag takes ownership of the mime data.
    drag.setMimeData(mime);
    drag.exec(Qt::CopyAction);
}

period* period::droppable(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(kPeriodMime)) return nullptr;
    auto* source = reinterpret_cast<period*>(mime->data(kPeriodMime).toULongLong());
    // The address is only compared until it is found in the live set; typeid below reads the
    // object itself, so it must come after this test. Data that is no number converts to 0, which
    // is never in the set.
    if (source == this || !livePeriods().contains(source)) return nullptr;
    // Compares the dynamic classes: a period does not take a g_period, nor the other way round.
    return typeid(*source) == typeid(*this) ? source : nullptr;
}

void period::dragEnterEvent(QDragEnterEvent* event) {
    if (droppable(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void period::dragMoveEvent(QDragMoveEvent* event) {
    if (droppable(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void period::dropEvent(QDropEvent* event) {
    // Asked again at the drop, since the source may have been destroyed after the drag entered.
    period* source = droppable(event->mimeData());
    if (!source) {
        event->ignore();
        return;
    }
    copy_period(*source);
    event->acceptProposedAction();
}

}  // namespace plat::framework
