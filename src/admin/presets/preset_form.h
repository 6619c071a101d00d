#pragma once
// defs_new: the edit form of one preset ("Добавить Профиль", "Изменить
// Профиль"), opened by the presets list with new(mode, id, form key).
//
// One field, "Имя".  Every save records the values of the marked controls
// of the preset's form anew when that form is open (a new preset holds what
// the report dialog shows at that moment; a copied or edited one takes the
// dialog's values again); when the form is closed the preset keeps what it
// held.  A new preset and a copy belong to the list's form, and a copy is
// never its form's default.

#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"

namespace plat::admin {

/// The preset form (given name).
class defs_new final : public framework::dataedit {
    Q_OBJECT
public:
    defs_new();
    ~defs_new() override;

protected:
    bool afte_new(int mode, const values::Value& id, const values::Value& objectname,
                  const values::Value& id3) override;
    bool save_befor() override;

private:
    framework::TextBox recordname_{
        *this, "recordname", {.status = "Имя настройки", .label = "Имя"}};
};

}  // namespace plat::admin
