#pragma once
// defaults: the presets list "Настройки", the saved values of the marked
// controls of report dialogs (framework set_prop), one row per preset.
//
// The "..." of a dialog's preset picker opens it with set_key(form key)
// (the dialog's name in upper case, padded to 50) and the caption
// "Настройки -" + the dialog's caption: it then lists, creates, copies,
// edits, deletes and marks the presets of that dialog only.  A new preset,
// or a copy, belongs to the list's dialog.
//
// Commands, in order: "По умолчанию" (F5, button "По умолч", set_def:
// preset_default.h), then new, copy, edit (the edit form defs_new), delete,
// close and the export of the list to a workbook (Ctrl+F7, and the print
// button with the workbook's picture, when the list has rows).
//
// Columns: "Код", "Имя" and the default mark, read only.

#include <string>

#include "framework/lists/default_list.h"

namespace plat::admin {

/// The presets list (given name).
class defaults final : public framework::default_list {
    Q_OBJECT
public:
    defaults();
    ~defaults() override;

    /// set_key: only the presets of the form `objectname`.
    bool set_key(const values::Value& objectname);
    /// set_def: preset `id` becomes its form's default.
    void set_def(const values::Value& id) override;
    /// The form key the list keeps to; empty: every form.

protected:
    void new_(int mode) override;

private:
    std::string formKey_;
};

}  // namespace plat::admin
