/*
 * Runs the dialog that turns a kind, a sub-choice and some inputs into a start and an end date.
 * open takes the caller's dates and control, init2 loads them into the inputs and proposes a
 * choice, and from then on each click, step or date change leads to make_period, which hands the
 * inputs to makePeriod and shows the result. When the kind changes, show_control runs first,
 * because it may reset the sub-choice. save recomputes the period and writes it to the calling
 * control; release alone leaves that control untouched.
 */
#include "admin/desk/period_form.h"

#include "admin/desk/beside_field.h"
#include "core/rules/periods.h"
#include "platform/os/clock.h"

namespace plat::admin {

namespace {

using values::Date;

// Takes the date part of a date-time; a value of another type gives the empty date, which the
// callers treat as no date given.
Date dateOf(const values::Value& value) {
    if (value.isDate()) return value.date();
    if (value.isDateTime()) return value.dateTime().date();
    return {};
}

}  // namespace

MonthSpinner::MonthSpinner(bool quarter, std::function<void()> stepped)
    : quarter_(quarter), stepped_(std::move(stepped)) {
    // The value is a month count in both modes, so a quarter is a step of 3 and the month keeps
    // its place within the quarter: May goes to August.
    my_increment = quarter ? 3 : 1;
}

// An index outside the range of dates gives an empty text instead of an exception; stepBy relies
// on this to recognise a step too far.
QString MonthSpinner::get_text(int index) const {
    try {
        return QString::fromStdString(core::Get_dStr(index, quarter_));
    } catch (const std::out_of_range&) {
        return {};
    }
}

// Lets the base class take the step, then undoes it if the new value has no text. An undone step
// does not call stepped_, so the period shown stays as it was.
void MonthSpinner::stepBy(int steps) {
    const int before = my_value;
    txt_spinner::stepBy(steps);
    if (get_text(my_value).isEmpty()) {  // beyond the years a date can have
        my_value = before;
        txt_refresh();
        return;
    }
    if (stepped_) stepped_();
}

get_dper::get_dper()
    : modalform({.name = "get_dper", .caption = "Выбор периода", .sizable = false}),
      quarter(true, [this] { make_period(); }),
      month(false, [this] { make_period(); }),
      data(*this),
      period(*this) {
    ptype.setObjectName("ptype");
    addptype.setObjectName("addptype");
    quarter.setObjectName("quarter");
    month.setObjectName("month");
    data.setObjectName("data");
    period.setObjectName("period");
    status.setObjectName("status");
    for (const char* kind : {"Квартал", "Месяц", "День", "Период"}) {
        framework::_optionbutton& button = ptype.addButton(QString::fromUtf8(kind));
        // kindChosen, not make_period alone: a new kind also changes which inputs and sub-choices
        // are enabled.
        connect(&button, &QAbstractButton::clicked, this, [this] { kindChosen(); });
    }
    int n = 0;
    for (const char* sub : {"Квартал", "С начала года", "С начала квартала", "С начала месяца"}) {
        framework::_optionbutton& button = addptype.addButton(QString::fromUtf8(sub));
        // Kept in order of creation, so sub-choice n is subButtons_[n - 1]; show_control depends
        // on this.
        subButtons_[static_cast<size_t>(n++)] = &button;
        connect(&button, &QAbstractButton::clicked, this, [this] { make_period(); });
    }
    // The free range's own picker would be this dialog again.
    period.Srvbut1.is_enabled = false;
    period.Srvbut1.hide();
    status.setReadOnly(true);
    status.setFocusPolicy(Qt::NoFocus);
    status.setMinimumWidth(260);
    // A date typed or chosen in the day or period control counts at once.
    auto follow = [this](framework::DateBox& box) {
        connect(&box, &QLineEdit::textChanged, this, [this] { make_period(); });
    };
    follow(data.end__date);
    follow(period.start__date);
    follow(period.end__date);
    arrange(framework::Column{framework::Row{ptype, addptype},
                              framework::Row{framework::Column{quarter, month, data, period}},
                              status});
}

bool get_dper::open(const core::OpenArguments& arguments) {
    const std::vector<values::Value>& given = arguments.values;
    const Date today = os::clock().today();
    givenStart_ = given.size() > 0 ? dateOf(given[0]) : Date();
    givenEnd_ = given.size() > 1 ? dateOf(given[1]) : Date();
    // Each date falls back to today on its own, so one given date and one empty one make a period
    // between that date and today.
    if (givenStart_.isEmpty()) givenStart_ = today;
    if (givenEnd_.isEmpty()) givenEnd_ = today;
    // init2 reads retControl and the given dates, so they are set before the base class goes on
    // with opening.
    retControl = framework::period::picking();
    return modalform::open(arguments);
}

void get_dper::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Вернуть значение",
                     .key = "Enter",
                     .message = "Вернуть значение",
                     .command = framework::Command("get_dper.save()", [this] { save(); }),
                     .button = true,
                     .buttonCaption = "Выбор"});
    registry.setkey({.pad = "Отмена ",
                     .key = "Esc",
                     .message = "Закрыть диалог",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     .buttonCaption = "Отмена"});
}

bool get_dper::init2() {
    if (retControl) {
        // to the right of the calling button, its middle at the button's top + 20
        const QWidget& button = retControl->Srvbut1;
        const QPoint origin = button.mapToGlobal(QPoint(0, 0));
        const QSize size = frameGeometry().size();
        // With the button's top at 400 and a dialog 300 high, the top asked for is 400 + 20 - 150
        // = 270, which puts the middle at 420. The frame's size is used, so the title bar counts.
        move(fitted({origin.x() + button.width(), origin.y() + 20 - size.height() / 2}, size,
                    keepWithin(button)));
    }
    const PeriodChoice proposed = proposeChoice(givenStart_, givenEnd_, os::clock().today());
    data.set_end_date(values::Value(givenEnd_));
    data.refresh();
    period.set_start_date(values::Value(givenStart_));
    period.set_end_date(values::Value(givenEnd_));
    period.refresh();
    // Both spinners start at the month of the end date, whichever kind is proposed, so changing
    // the kind later begins near the given period.
    quarter.my_value = month.my_value = core::data_to_mcount(givenEnd_);
    quarter.txt_refresh();
    month.txt_refresh();
    ptype.setValue(static_cast<int>(proposed.kind));
    addptype.setValue(proposed.sub);
    // Comes after both groups have their values, since it enables inputs by the kind and checks
    // the sub-choice against it; make_period then reads the settled choice.
    show_control();
    make_period();
    // the input of the kind proposed takes the keys
    switch (proposed.kind) {
        case PeriodKindChoice::Quarter:
            quarter.setFocus();
            break;
        case PeriodKindChoice::Month:
            month.setFocus();
            break;
        case PeriodKindChoice::Day:
            data.end__date.setFocus();
            break;
        case PeriodKindChoice::Free:
            period.start__date.setFocus();
            break;
    }
    return true;
}

// While no kind is selected the group's value is below 1 and counts as a day (3); a missing
// sub-choice counts as 1. makePeriod therefore gets a valid pair even if an input changes before
// init2 has set the groups.
PeriodChoice get_dper::choice() const {
    const int kind = ptype.value();
    return {static_cast<PeriodKindChoice>(kind < 1 ? 3 : kind), std::max(addptype.value(), 1)};
}

void get_dper::show_control() {
    const PeriodKindChoice kind = choice().kind;
    quarter.setEnabled(kind == PeriodKindChoice::Quarter);
    month.setEnabled(kind == PeriodKindChoice::Month);
    data.setEnabled(kind == PeriodKindChoice::Day);
    period.setEnabled(kind == PeriodKindChoice::Free);
    const int offered = subChoices(kind);
    // A month offers 3, so buttons 1 to 3 are enabled and the fourth is not; a free period offers
    // 0 and disables all four.
    for (int n = 1; n <= 4; ++n) subButtons_[static_cast<size_t>(n - 1)]->setEnabled(n <= offered);
    const std::string caption = unitCaption(kind);
    if (!caption.empty()) subButtons_[0]->setText(QString::fromStdString(caption));
    // Moving from a day with sub-choice 4 to a month falls back to 1, because the fourth button
    // has just been disabled.
    addptype.setValue(keptSub(kind, addptype.value()));
}

void get_dper::kindChosen() {
    show_control();
    make_period();
}

// Reads all inputs, the disabled ones included; makePeriod uses just those of the chosen kind. An
// unfilled date passes through as empty.
void get_dper::make_period() {
    PeriodInputs inputs;
    inputs.quarterCount = quarter.my_value;
    inputs.monthCount = month.my_value;
    inputs.day = dateOf(data.end__date.value());
    inputs.freeStart = dateOf(period.start__date.value());
    inputs.freeEnd = dateOf(period.end__date.value());
    const Period made = makePeriod(choice(), inputs);
    start_date = made.start;
    end_date = made.end;
    status.setText(QString::fromStdString(statusText(made)));
}

void get_dper::save() {
    // Computed once more from the inputs, so the dates written are those the dialog holds at this
    // moment.
    make_period();
    // The pointer becomes null when the control is destroyed, and then the dialog simply closes.
    // Both dates are set before the one refresh.
    if (retControl) {
        retControl->set_start_date(values::Value(start_date));
        retControl->set_end_date(values::Value(end_date));
        retControl->refresh();
    }
    release();
}

}  // namespace plat::admin
