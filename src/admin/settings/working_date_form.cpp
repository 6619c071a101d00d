// td_set: the working date and the editing toolbar's date labels.
#include "admin/settings/working_date_form.h"

#include <QApplication>
#include <QLabel>
#include <QToolBar>

#include "admin/settings/dialog_parts.h"
#include "core/app/application.h"
#include "core/rules/periods.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"

namespace plat::admin {

using values::Value;

namespace {

constexpr const char* kEditToolbar = "tbedit";

// A toolbar can be a window of its own or a child of one, so each top-level widget is tested
// itself before its children are searched. The first match wins, and a hidden toolbar is found as
// well.
QToolBar* editToolbar() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* bar = qobject_cast<QToolBar*>(top); bar && bar->objectName() == kEditToolbar)
            return bar;
        if (auto* bar = top->findChild<QToolBar*>(kEditToolbar)) return bar;
    }
    return nullptr;
}

}  // namespace

// Today is passed in, so the result depends on the arguments alone: an empty working date with
// today at 5 March gives the text and the weekday of 5 March.
WorkingDateLabels workingDateLabels(values::Date workingDate, values::Date today) {
    const values::Date shown = workingDate.isEmpty() ? today : workingDate;
    return {.date = Value(shown).toDisplay(), .weekday = core::RWeek(shown.dayOfWeek())};
}

// The labels are looked up separately: a toolbar that lacks one still gets the other, and the
// result is still true.
bool showOnEditToolbar(const WorkingDateLabels& labels) {
    QToolBar* bar = editToolbar();
    if (!bar) return false;
    if (auto* date = bar->findChild<QLabel*>("work_date"))
        date->setText(QString::fromStdString(labels.date));
    if (auto* week = bar->findChild<QLabel*>("work_week"))
        week->setText(QString::fromStdString(labels.weekday));
    return true;
}

td_set::td_set()
    : modalform({.name = "td_set",
                 .caption = "Установка  рабочей даты",
                 .privateSession = false,
                 .sizable = false}),
      Data_set_(*this, {},
                {.status = "Дата ,по которую будут удалены  данные",
                 .label = "Рабочая дата",
                 .name = "Data_set"}) {
    calendar_.setObjectName("calendar");
    calendar_.setToolTip("Календарь (Shift+Down)");
    calendar_.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    calendar_.setFixedWidth(26);
    arrange(framework::Column{framework::Row{"Рабочая дата", Data_set_, calendar_}});
    start_control = &Data_set_;
    methods({{"save", [this](const std::vector<Value>&) {
                  save();
                  return Value(true);
              }}});
}

td_set::~td_set() = default;

void td_set::commands(framework::dogr& registry) {
    addDateCommands(registry, {.message = "Установить границу gthbjlf",
                               .cancelMessage = "Завершить редактирование без замены границы",
                               .save = [this] { save(); },
                               .cancel = [this] { release(); }});
}

bool td_set::befor_init() {
    // The box is filled before the base initialisation runs, so the form opens on the date now in
    // force.
    Data_set_.setValue(Value(app().screen().date("Work_data")));
    dialogOnTop(*this);
    return modalform::befor_init();
}

bool td_set::init2() {
    wholeTitle(*this);
    return modalform::init2();
}

void td_set::save() {
    // A refusal by the controls is shown and leaves the form open with nothing stored, so the
    // value read below is one they accepted.
    if (const std::optional<std::string> refusal = framework::commitControls(*this)) {
        core::alert(*refusal);
        return;
    }
    const Value typed = Data_set_.value();
    // A value that is no date becomes an empty Date. That is stored too and clears the working
    // date, after which the toolbar shows today.
    const values::Date date = typed.isDate() ? typed.date() : values::Date();
    app().store_var("Work_data", Value(date));
    // The result is ignored because the date is already stored; a missing toolbar is no reason to
    // keep the form open.
    showOnEditToolbar(workingDateLabels(date, os::clock().today()));
    release();
}

}  // namespace plat::admin
