#pragma once
// rpts_new: the edit form of one report variant ("Добавить отчет",
// "Изменить отчет"), opened by the registry list and, hidden, by the
// report-variant picker of every printing form.
//
// In-method new(mode, id, kind, islabel) (dataedit.h): mode 1 a blank
// variant of `kind`, 2 a copy of variant `id` (moved to `kind`, never
// its kind's default), 3 variant `id` under its record lock, whose kind then
// cannot change.  `islabel` (logical) marks a label layout.  The picker
// fills the hidden form's copy and saves it with save(true).
//
// Controls: "отчет N" (the kind's number, never typed), "Имя", the kind
// chooser (rows of rpt_id), and "Файл 1", "Файл 2", "Файл 3", each with a
// "..." button (Shift+Down in its field) that opens the file chooser
// (report_file_dialog.h).  A chosen or typed file is stored as its bare
// name in lower case, without folder; cancelling the chooser changes
// nothing.  A variant is saved only with a kind.

#include "framework/controls/field_boxes.h"
#include "framework/controls/service_button.h"
#include "framework/editing/dataedit.h"
#include "reporting/registry/kind_chooser.h"

namespace plat::reporting {

/// The variant form (given name).
class rpts_new final : public framework::dataedit {
    Q_OBJECT
public:
    rpts_new();
    ~rpts_new() override;

    /// The "..." of file field 1 to 3: the chooser, then the bare name.
    void chooseFile(int field);

protected:
    bool opendata() override;
    bool befor_init() override;
    bool afte_new(int mode, const values::Value& id, const values::Value& kind,
                  const values::Value& islabel) override;
    bool save_befor() override;

private:
    framework::FieldBox& fileBox(int field);

    framework::NumberBox number_{*this, "r_id", {.status = "Номер вида отчета", .name = "number"}};
    KindChooser kind_{
        *this, "r_id", {.status = "Вид отчета", .label = "Вид отчета", .name = "kind"}};
    framework::TextBox name_{*this, "r_name", {.status = "Имя варианта отчета", .label = "Имя"}};
    framework::TextBox file1_{*this, "r_file", {.status = "Файл отчета", .label = "Файл 1"}};
    framework::srvbut choose1_{*this, &file1_, &file1_};
    framework::TextBox file2_{
        *this, "r_file2", {.status = "Второй файл отчета", .label = "Файл 2"}};
    framework::srvbut choose2_{*this, &file2_, &file2_};
    framework::TextBox file3_{
        *this, "r_file3", {.status = "Третий файл отчета", .label = "Файл 3"}};
    framework::srvbut choose3_{*this, &file3_, &file3_};
};

}  // namespace plat::reporting
