// sd_set: the period boundary, for this copy and for the profile.
#include "admin/settings/boundary_form.h"

#include "admin/settings/dialog_parts.h"
#include "admin/settings/period_boundary.h"
#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {

using values::Value;

sd_set::sd_set()
    : modalform({.name = "sd_set", .caption = "Установка границы периода", .sizable = false}),
      data_(*this, {}, {.status = "Граница рабочего периода", .label = "Граница", .name = "data"}),
      setlock_(*this, {}, "Локально",
               {.status = "Установить границу только на этом компьютере", .name = "setlock"}) {
    options().privateSession = true;  // konst is opened and closed with the dialog
    arrange(framework::Column{framework::Row{"Граница периода", data_}, setlock_});
    start_control = &data_;
    // A caller by name gets true even when save() refused the date and left the dialog open.
    methods({{"save", [this](const std::vector<Value>&) {
                  save();
                  return Value(true);
              }}});
}

sd_set::~sd_set() = default;

bool sd_set::opendata() {
    // A konst already open in this session is used again and not opened a second time; either way
    // it is put in id order.
    tables::DataSession& s = session();
    (s.find("konst") ? s.table("konst") : s.open("konst")).setOrder("id");
    return true;
}

void sd_set::commands(framework::dogr& registry) {
    addDateCommands(registry, {.message = "Установить границу gthbjlf",
                               .cancelMessage = "Завершить редактирование без замены границы",
                               .save = [this] { save(); },
                               .cancel = [this] { release(); }});
}

bool sd_set::befor_init() {
    // A user who is denied right 722 is turned away here, before the box is filled.
    if (deniedRight(722)) return false;
    data_.setValue(Value(app().screen().date("stop_data")));
    dialogOnTop(*this);
    return modalform::befor_init();
}

bool sd_set::init2() {
    wholeTitle(*this);
    return modalform::init2();
}

void sd_set::save() {
    // Takes over what is still being typed in the box. If a control refuses its text, the reason
    // is shown, the dialog stays open and no boundary has changed.
    if (const std::optional<std::string> refusal = framework::commitControls(*this)) {
        core::alert(*refusal);
        return;
    }
    const Value typed = data_.value();
    // A box without a date gives an empty date, and that is stored like any other: clearing the
    // box clears the boundary.
    const values::Date boundary = typed.isDate() ? typed.date() : values::Date();
    // Set before the constant is written, so a failure below cannot take the boundary away from
    // this copy. After its message the dialog closes just as it does after a success.
    app().store_var("stop_data", Value(boundary));
    if (!setlock_.isChecked())
        if (const std::optional<std::string> unsaved = storeBoundary(session(), boundary))
            core::alert(*unsaved);
    release();
}

}  // namespace plat::admin
