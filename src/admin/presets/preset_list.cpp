// defaults: the presets list, its commands and the form it keeps to.
#include "admin/presets/preset_list.h"

#include "admin/presets/preset_default.h"
#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/table.h"

namespace plat::admin {

using values::Value;

namespace {

framework::ListOptions listSetup() {
    return {
        .name = "defaults",
        .caption = "Настройки",
        .table = "defaults",
        .order = "objectname",
        .columns = {{.source = "id", .caption = "Код", .width = 50, .name = "id"},
                    {.source = "recordname", .caption = "Имя", .width = 260, .name = "recordname"},
                    {.source = "d_default", .caption = "", .width = 25, .name = "d_default"}},
        .editor = "defs_new"};
}

}  // namespace

defaults::defaults() : default_list(listSetup(), "Установить настройку по умолчанию") {
    using Args = std::vector<Value>;
    // A call without arguments yields an empty value, which set_key takes as "every form".
    auto first = [](const Args& a) { return a.empty() ? Value() : a.front(); };
    methods({
        {"set_key", [this, first](const Args& a) { return Value(set_key(first(a))); }},
        {"set_def",
         [this, first](const Args& a) {
             // set_def returns nothing, so a caller by name gets true even when the preset was
             // refused with a message.
             set_def(first(a));
             return Value(true);
         }},
    });
}

defaults::~defaults() = default;

// Anything but text counts as no key. A key that holds text is kept with its padding, because it
// is compared with the padded keys of the table; the trimmed form serves only the test for blank.
bool defaults::set_key(const Value& objectname) {
    formKey_ = objectname.isText() ? objectname.text() : std::string();
    if (values::trimBlanks(formKey_).empty()) {
        // A key of blanks is emptied too, so that new_ and set_def pass on a truly empty form key
        // and not fifty spaces.
        formKey_.clear();
        datalist().setKeyRange(std::nullopt);
    } else {
        // Both ends of the range are the same key, which leaves the rows of one form. The range
        // runs over the order "objectname" named in listSetup.
        datalist().setKeyRange(tables::KeyRange{Value(formKey_), Value(formKey_)});
    }
    datalist().refresh();
    datalist().showCurrent();
    return true;
}

void defaults::set_def(const Value& id) {
    const Value number = app().get_dict("defaults", "lock_num");
    // A missing, non-numeric or zero lock_num means that no lock number applies, and an empty text
    // is handed on in its place.
    const bool locks = number.isNumber() && !number.number().isZero();
    const PresetDefault outcome = makeDefaultPreset({.defaults = &mainTable(),
                                                     .lockNumbers = locks ? number.toDisplay() : "",
                                                     .id = id,
                                                     .objectname = formKey_});
    // Neither message ends the method: the list is read again and takes the focus back after a
    // refusal as well as after a success.
    if (outcome == PresetDefault::Locked) core::alert("Данные блокированны для изменения !!!");
    if (outcome == PresetDefault::Held) core::alert("Запись блокирована другим пользователем...");
    datalist().refresh();
    datalist().showCurrent();
    datalist().my_setfocus();
}

void defaults::new_(int mode) {
    tables::Table& table = mainTable();
    // With no current row, as in an empty list, id 0 is sent, so the form can still be opened for
    // a new preset.
    const Value id = table.eof() ? Value(0) : table.value("id");
    // The values stand in the order in which defs_new::afte_new takes them: mode, id, form key. An
    // empty key means that the list was not kept to one form.
    core::workplace().forms->CallMetod({.inMethod = "new",
                                        .outMethod = "show_id",
                                        .formName = "defs_new",
                                        .values = {Value(mode), id, Value(formKey_)},
                                        .caller = this});
}

}  // namespace plat::admin
