// defs_new: one preset, its name and the values it records.
#include "admin/presets/preset_form.h"

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/forms/myform.h"
#include "framework/forms/set_prop.h"

namespace plat::admin {

using values::Value;

defs_new::defs_new() : dataedit({.name = "defs_new", .table = "defaults", .caption = "Профиль"}) {
    recordname_.setMinimumWidth(recordname_.fontMetrics().horizontalAdvance(QString(40, 'x')));
    arrange(framework::Column{framework::Row{"Имя", recordname_}});
    start_control = &recordname_;
}

defs_new::~defs_new() = default;

bool defs_new::afte_new(int mode, const Value& /*id*/, const Value& objectname, const Value&) {
    framework::RecordCopy& row = record();
    if (objectname.isText() && !values::trimBlanks(objectname.text()).empty())
        row["objectname"] = objectname;
    if (mode != static_cast<int>(framework::EditMode::Edit)) row["d_default"] = Value(false);
    return true;
}

bool defs_new::save_befor() {
    framework::RecordCopy& row = record();
    const std::string form = values::trimmedText(row["objectname"]);
    core::FormRegistry* forms = core::workplace().forms;
    if (form.empty() || !forms) return true;
    auto* target = dynamic_cast<framework::myform*>(forms->GetRefToForm(form));
    if (!target) return true;  // closed: the preset keeps what it held
    framework::set_prop& keeper = target->Set_prop1();
    keeper.formname = target->formName();
    keeper.objectdata.clear();
    keeper.save_default(*target);
    row["objectdata"] = Value(keeper.objectdata);
    return true;
}

}  // namespace plat::admin
