#pragma once
// pgr_new: the group editor "группу партнеров" ("Добавить группу
// партнеров", "Изменить группу партнеров") of the group list pgroup1.
//
// Opened through the call protocol with the in-method "new" and (mode,
// kod): 1 a blank group, 2 a copy of group kod (its name, members and
// parent), 3 group kod under its record lock.  Rights: 684 to open at all,
// 685 to add (new, copy), 687 to change.
//
// The group's name ("Имя") and its members: every partner in a grid, the
// members marked (a double click marks or unmarks a row; letters search the
// names, digits the codes).  The caption tells how many are marked
// (" ,Выбрано : " and the count).  Dropping a report form's "Копировать
// отбор" button on the grid takes the partners marked on that form's
// partner page in place of the marks.  F5 shows the marked partners only,
// F4 all again; F6 exports the marked ones to a workbook titled "Группа
// партнеров : " and the name; F8 opens the partner list on the current
// partner.  Ctrl+Enter writes the marked keys into `id_p` (one per line,
// the former list replaced) and saves the group; the name is not checked.

#include <memory>
#include <string>

#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"

namespace plat::framework {
class qfgrid;
}

namespace plat::documents {

/// The group editor (given name).
class pgr_new final : public framework::dataedit {
    Q_OBJECT
public:
    pgr_new();
    ~pgr_new() override;

    /// post_lst: the partner grid, once the form has opened.
    framework::qfgrid& post_lst() { return *post_lst_; }
    /// show_caption: the caption with the count of marked partners.
    void show_caption();

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;

private:
    void showMarked(bool marked);
    void printMembers();
    void openPartners();

    framework::TextBox name_{*this, "name", {.status = "Наименование категории", .label = "Имя"}};
    std::unique_ptr<framework::qfgrid> post_lst_;
    std::string caption_;  // as new() left it, before the count
};

}  // namespace plat::documents
