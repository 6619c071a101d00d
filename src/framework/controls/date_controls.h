#pragma once
// The composite date controls.
//
// data: one date, end_date, shown in the field end__date with its "..."
// button Srvbut3 (the calendar; Shift+Down in the field presses it).
// end_date keeps exactly what is assigned (a date-time stays one).
//
// period: a range, start_date and end_date, each with its field and its
// calendar button (Srvbut2, Srvbut3), and Srvbut1, the period picker
// (Alt+Down in either field).  Assigning either date keeps the date part
// of a date-time.  The picker is the desk form "get_dper", run modally
// with (start_date, end_date); while it is open, period::picking() is this
// control, into which it writes both dates (set_start_date, set_end_date)
// when the user confirms.
// One period control dragged onto another of the same class copies its
// dates there; any other drop changes nothing.
//
// g_period: a period with the labels "с" and "по".
//
// Users read start_date and end_date directly.  A disabled control
// disables every member (Qt's enabled state reaches the children).

#include <QPoint>

#include "framework/controls/base_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/controls/service_button.h"

namespace plat::framework {

/// data: the one-date control.
class data : public _container, public BindingSource {
    Q_OBJECT
public:
    explicit data(QWidget& parent);

    const values::Value& end_date() const { return endDate_; }
    void set_end_date(const values::Value& value);
    /// Shows the date again.
    void refresh() { end__date.refresh(); }

    DateBox end__date;
    srvbut Srvbut3;

    values::Value boundValue(std::string_view source) const override;
    void setBoundValue(std::string_view source, const values::Value& value) override;
    std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const override;

private:
    values::Value endDate_ = values::Date();
};

/// period: the date-range control.
class period : public _container, public BindingSource {
    Q_OBJECT
public:
    explicit period(QWidget& parent) : period(parent, false) {}
    ~period() override;

    const values::Value& start_date() const { return startDate_; }
    const values::Value& end_date() const { return endDate_; }
    void set_start_date(const values::Value& value);
    void set_end_date(const values::Value& value);
    /// Both dates of another period control.
    void copy_period(const period& other);
    /// 1: the start field and its calendar button, else the end ones, on or
    /// off; the picker button stays on only while both fields are enabled.
    void show_control(int button, bool on);
    /// Shows both dates again.
    void refresh();
    /// The period control whose picker is open, or nullptr (the picker's
    /// way to the control it fills).
    static period* picking();

    DateBox start__date;
    DateBox end__date;
    srvbut Srvbut1;  // the period picker
    srvbut Srvbut2;  // the calendar of the start
    srvbut Srvbut3;  // the calendar of the end
    _textb _textb2;  // frames behind the two fields, always disabled
    _textb _textb3;

    values::Value boundValue(std::string_view source) const override;
    void setBoundValue(std::string_view source, const values::Value& value) override;
    std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const override;

protected:
    period(QWidget& parent, bool labels);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The period control a drag carries, when this one may take it.
    period* droppable(const QMimeData* mime) const;
    void pick();

    values::Value startDate_ = values::Date();
    values::Value endDate_ = values::Date();
    QPoint pressedAt_;
};

/// g_period: a period with "с" and "по" (the filter dialog's).
class g_period : public period {
    Q_OBJECT
public:
    explicit g_period(QWidget& parent) : period(parent, true) {}
};

}  // namespace plat::framework
