#pragma once
// calendar: the calendar dialog, one month as 42 day cells (month_cells.h)
// in six week columns under the weekday rows "Пн" to "Вс", with buttons for
// the month before and after and for today, the month list and the year.
//
// Opened as calendar(date, lInForm) it shows the month of the date; the
// focused date box of the active form, when there is one, gives the date
// instead (today for an empty box) and places the window beside it.  A
// click or Enter on a day picks it, when a date box is the target or the
// caller wants the date; otherwise the calendar is only for looking.
// Closing in any way hands back ret_date, the day picked or else the
// opening date, and (unless lInForm) writes it into the target date box:
// Esc thus leaves a box its date and gives an empty box today's.
//
// PgUp and PgDn page by months, Ctrl with them by years, Home goes to
// today; the arrows move between the cells; the wheel pages by months
// (over the year, by years).

#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <memory>

#include "admin/desk/beside_field.h"
#include "admin/desk/month_cells.h"
#include "framework/controls/base_controls.h"
#include "framework/controls/choice_controls.h"
#include "framework/forms/modalform.h"

namespace plat::tables {
class Table;
}

namespace plat::admin {

/// The calendar (given name).
class calendar final : public framework::modalform {
    Q_OBJECT
public:
    calendar();
    ~calendar() override;

    bool open(const core::OpenArguments& arguments) override;
    values::Value result() const override { return ret_date; }

    /// showday: shows the month of the date (with `refresh` the month list
    /// and the year too); the number of the cell that holds the date.
    int showday(values::Date date, bool refresh);
    /// showdate: shows the date's month, focuses (unless `noFocus`) and
    /// marks its cell; the date.
    values::Date showdate(values::Date date, bool noFocus = false);
    /// refresh_box: the month list and the year follow the date.
    void refresh_box(values::Date date);
    /// The month `months` away from the one shown (its first day).
    void page(int months);
    /// A click on a cell (1 to 42).
    void pick(int cell);

    // --- state ---
    values::Date cvalue;      // the target box's date at opening
    bool lreturn = false;     // the caller takes the date; nothing written
    values::Date ret_date;    // what closing hands back
    values::Date dfirstdate;  // the first day of the month shown
    MonthCells aday{};        // the dates of the cells
    bool is_edit = false;     // an edit mode that no screen sets

    /// Cell n (1 to 42).
    QPushButton& cell(int n) { return *cells_[static_cast<size_t>(n - 1)]; }

protected:
    void commands(framework::dogr& registry) override;
    bool init2() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void today();
    void markCell(int n);
    bool mayPick() const;
    /// In the edit mode: the day is listed in the non-working days
    /// (table `calendar`, tag `noworkdate`).
    bool nonWorking(values::Date day);

    QPushButton previous_;
    framework::_month month_;
    QSpinBox year_;
    QPushButton next_;
    QPushButton today_;
    std::array<std::unique_ptr<framework::_label>, 7> weekdays_;
    std::array<std::unique_ptr<QPushButton>, kCalendarCells> cells_;
    Target ocontrol;
    QPointer<QWidget> anchor_;
    values::Date opening_;
    bool following_ = false;  // the lists are being set from code
    tables::Table* holidays_ = nullptr;
};

}  // namespace plat::admin
