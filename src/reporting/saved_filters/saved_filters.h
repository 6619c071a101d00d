#pragma once
// Saved filters: the list "datasort" ("Сортировка данных") and the edit form
// "dsor_new" ("Профиль") over the table `datasort`, one row per saved filter
// of a table: its name, its filter rows as rows text (objectdata) and its
// marks as selection text (sprdata), and whether it is its table's default.
//
// The list is opened from the "..." of the filter form's saved-filter
// picker with set_key(table, filter form's window name) and the caption
// "Сортировка -" + the filter form's caption, and shows that table's saved
// filters only.  Commands: "По умолчанию" (F5, button "По умолч") switches
// the current row's default under the lock record of `datasort` (the other
// rows of its table lose theirs), then new, copy, edit, delete, close and
// the export to a workbook (Ctrl+F7 and the print button).
//
// Saving a row, in every mode, takes what the filter form shows at that
// moment: its rows text (which goes on the clipboard too) and its selection
// text; with the filter form closed the row keeps what it held.

#include <string>

#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/lists/default_list.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting {

/// The saved-filter list (given name "datasort").
class datasort final : public framework::default_list {
    Q_OBJECT
public:
    datasort();
    ~datasort() override;

    /// Only the saved filters of `table`; `formName` is the filter form's.
    bool set_key(const std::string& table, const std::string& formName);
    /// F5: switches the default of row `id`.
    void set_def(const values::Value& id) override;

    std::string objectname;
    std::string mainform;

protected:
    bool opendata() override;
    void new_(int mode) override;
};

/// The saved-filter edit form (given name "dsor_new").
class dsor_new final : public framework::dataedit {
    Q_OBJECT
public:
    dsor_new();
    ~dsor_new() override;

    std::string mainform;

protected:
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;

private:
    framework::TextBox name_{*this, "recordname", {.status = "Имя сортировки", .label = "Имя"}};
};

/// What switching a saved filter's default did; Held: a row that would
/// change is being edited, and nothing changed.
enum class SavedDefault { NoRow, Locked, Held, Made, Cleared };

/// Switches the default of row `id` of `datasort` (open in the caller's
/// session) under the lock records `lockNumbers` (empty: none) and the
/// record locks of the rows that change: the other rows of its table lose
/// theirs.  The table ends on the row.
SavedDefault switchSavedDefault(tables::Table& datasort, const std::string& lockNumbers,
                                const values::Value& id);

}  // namespace plat::reporting
