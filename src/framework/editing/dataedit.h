#pragma once
// dataedit: the base of every form that edits one record (partners,
// payment orders, contracts, powers of attorney, groups, report variants,
// presets, saved filters, users).  A screen names its table, declares and
// arranges its fields and fills hooks:
//
//     class dog_new final : public dataedit {
//     public:
//         dog_new() : dataedit({.name = "dog_new", .table = "dogovor",
//                               .caption = "договор", .add = Right::AddContract,
//                               .edit = Right::EditContract}) {
//             arrange(Column{Row{"Договор N", number_, "от", date_}, partner_});
//         }
//     private:
//         bool save_befor() override {
//             if (partner_.empty()) return refuse("Выберите партнера !!!", partner_);
//             return true;
//         }
//         NumberBox number_{*this, "dog_id"};
//         ...
//     };
//
// A list opens it through the call protocol with the in-method "new", the
// mode (1 new, 2 copy, 3 edit) and the key of its current row, and with its
// show_id as out-method.  new() checks the rights, locks the record (edit),
// tests the period boundary and fills the record copies that the controls
// are bound to (record_editor.h); the caption becomes "Добавить " or
// "Изменить " followed by the form's caption.  Ctrl+Enter ("Сохранить")
// saves from any field: the typed values are committed, save_befor checks,
// and the copies are written as one transaction; then the key goes back to
// the caller (returntoform) and the form closes.  A refused or failed save
// leaves the form open with what was typed.  Esc ("Закрыть") closes it
// without writing; the private data session releases the lock.
//
// An edit form is a window of its own over the main window, and opens
// again where it was last closed (a screen may set childWindow instead).

#include <memory>
#include <string>

#include "core/app/rights.h"
#include "framework/editing/record_editor.h"
#include "framework/forms/dataform.h"

namespace plat::framework {

/// How an edit form is set up.
struct EditFormOptions {
    std::string name;                        // the form's name, by which it is opened
    std::string table;                       // base_alias: the main table, opened by the form
    std::string caption;                     // what the record is: "договор"
    std::string dictAlias;                   // its row of data_dict; empty: the table
    core::Right access = core::Right::None;  // _r_acces: any access; None: not tested
    core::Right add = core::Right::None;     // _r_new: new records and copies
    core::Right edit = core::Right::None;    // _r_edit: changes
    bool childWindow = false;                // true: inside the main window, as lists are
};

/// dataedit: the edit form class.
class dataedit : public dataform {
    Q_OBJECT
public:
    explicit dataedit(EditFormOptions options);
    ~dataedit() override;

    /// new: the in-method.  False, after its message, refuses the opening.
    bool new_(int mode, const values::Value& id, const values::Value& id2 = {},
              const values::Value& id3 = {});
    /// save: the command "Сохранить"; true when the record was written (the
    /// form has then closed).  `noShow` skips committing the focused
    /// control (a program filled the copy of a hidden form).
    bool save(bool noShow = false);
    /// refreshspr: the out-method of a lookup field's chooser: hands the
    /// key to the lookup at `path` below the form (lookup_field.h).
    void refreshspr(const values::Value& id, const std::string& path);

    /// nmode.
    EditMode nmode() const;
    /// edit_rn: the record under edit (mode 3), else 0.
    uint32_t edit_rn() const;
    /// The record copy (the main table's).
    RecordCopy& record();
    /// The record editor, once new() ran.
    RecordEditor* editor() { return editor_.get(); }

protected:
    /// Opens the main table and, from its dictionary row, the companion and
    /// detail tables.  A form that opens more calls this first.
    bool opendata() override;
    /// "Сохранить" on Ctrl+Enter and "Закрыть" on Esc, both as buttons.
    void commands(dogr& registry) override;

    // --- hooks, empty (true) unless a screen fills them ---
    /// Defaults of a new record, old values of an edited one.
    virtual bool afte_new(int /*mode*/, const values::Value& /*id*/, const values::Value& /*id2*/,
                          const values::Value& /*id3*/) {
        return true;
    }
    /// Checks before anything is written; false stops the save.
    virtual bool save_befor() { return true; }
    /// After the checks and the period test, before the named lock.
    virtual void save_after() {}
    /// A new key stands in the record copy; nothing is written yet.
    virtual void afte_new_id() {}
    /// Under the table's named lock, with the key set and nothing written:
    /// the place for uniqueness tests.  False refuses the save.
    virtual bool save_locked() { return true; }
    /// After the writes, inside the save's transaction.
    virtual void save_end() {}
    /// getnewid: the new key of a new record; the logical false fails the
    /// save with "Ошибка кодирования !!!".
    virtual values::Value getnewid(tables::Table& table);

    /// Shows `message`, focuses `control` (a bound control, a lookup or any
    /// widget) and answers false: the shape of a refusal in save_befor.
    template <class Control>
    bool refuse(const std::string& message, Control& control) {
        if constexpr (requires { control.widget(); })
            return refuse(message, &control.widget());
        else
            return refuse(message, static_cast<QWidget*>(&control));
    }
    bool refuse(const std::string& message, QWidget* control = nullptr);

private:
    EditFormOptions edit_;
    std::unique_ptr<RecordEditor> editor_;
};

}  // namespace plat::framework
