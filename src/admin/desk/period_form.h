#pragma once
// get_dper: the period picker "Выбор периода", opened by the "..." button
// of a period control with the control's two dates (empty: today).  It
// proposes the kind of period the dates make (period_rules.h): a quarter,
// a month, a day, each also from the start of its year, quarter or month,
// or a free period; every change of the kind, the sub-choice, a spinner's
// step or a date shows the new period in the status line.  Enter ("Выбор")
// writes both dates into the period control and closes; Esc ("Отмена")
// leaves the control as it was.

#include <QPointer>
#include <array>

#include "admin/desk/period_rules.h"
#include "framework/controls/base_controls.h"
#include "framework/controls/date_controls.h"
#include "framework/controls/spinners.h"
#include "framework/forms/modalform.h"

namespace plat::admin {

/// A spinner of month counts that shows a month or a quarter and tells
/// each step.
class MonthSpinner final : public framework::txt_spinner {
    Q_OBJECT
public:
    MonthSpinner(bool quarter, std::function<void()> stepped);
    QString get_text(int index) const override;
    void stepBy(int steps) override;

private:
    bool quarter_;
    std::function<void()> stepped_;
};

/// The period picker (given name).
class get_dper final : public framework::modalform {
    Q_OBJECT
public:
    get_dper();

    bool open(const core::OpenArguments& arguments) override;

    /// show_control: the inputs and sub-choices of the chosen kind.
    void show_control();
    /// make_period: the period of the choice into start_date, end_date and
    /// the status line.
    void make_period();
    /// Enter: the dates into the calling period control, then closes.
    void save();

    // --- state ---
    QPointer<framework::period> retControl;  // the period control it fills
    values::Date start_date, end_date;

    PeriodChoice choice() const;

protected:
    void commands(framework::dogr& registry) override;
    bool init2() override;

private:
    void kindChosen();

    framework::_optgroup ptype;
    framework::_optgroup addptype;
    std::array<framework::_optionbutton*, 4> subButtons_{};
    MonthSpinner quarter;
    MonthSpinner month;
    framework::data data;
    framework::g_period period;
    framework::_textb status;
    values::Date givenStart_, givenEnd_;
};

}  // namespace plat::admin
