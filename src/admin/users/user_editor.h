#pragma once
// user_new: the editor of one row of `usern` ("Добавить пользователя",
// "Изменить пользователя"); the program opens it as `user_new1`, which
// carries nothing beyond the class.
//
// Opened through the call protocol by the user list with the in-method
// "new" and (mode, record number, id, name): 1 a new row, 2 a copy of that
// row, 3 that row under its record lock.  A new or copied row takes the
// next free id (user_rules.h) and the default password; a copy keeps the
// source's name (to be changed), rights and state.
//
// Page "Пользователи" holds the code, name, full name, group, the group
// flag and the default profile; page "Права" the rights tree over the
// cursor `righttmp`, one node per right of the catalogue `right`, ticked
// for a denied right.  The tree's ticks live only in `righttmp`; the save
// writes them as the row's rights text with the codes the row denied that
// the catalogue does not list, its checksum `crc` and, for a new or copied
// row, the password.
//
// The checks of a save (user_rules.h: refusal) are made when the user
// saves and again under the named lock of `usern`, so that a row that
// another workstation wrote meanwhile counts.
//
// The class can carry selection pages after its two fixed pages
// (addSelectionPage): each stores its marks as key text into a field of the
// row on save and reads them back when a row is copied or edited.  F5 and
// F6 clear the marks of every page or of the current one.

#include <memory>
#include <string>
#include <vector>

#include "admin/users/group_choice.h"
#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/widgets/page_frame.h"

namespace plat::framework {
class cttree;
class qfgrid;
}  // namespace plat::framework

namespace plat::admin::users {

/// The editor class (given name).
class user_new : public framework::dataedit {
    Q_OBJECT
public:
    user_new();
    ~user_new() override;

    /// right_all: every right denied (true) or none (false); the tree is
    /// loaded again with the branches of denied rights open.
    void right_all(bool lacces);
    /// all_expand: every branch opened (false) or closed (true).
    void all_expand(bool lcollapce);
    /// Clears the marks of every selection page, or of the current one.
    void clear_spr(bool all);

    /// The rights tree, once the form is open.
    framework::cttree* rightsTree() const { return tree_.get(); }
    /// The id and name the editor was opened on.
    int64_t old_id() const { return oldId_; }
    const std::string& old_name() const { return oldName_; }

protected:
    /// A selection page of a subclass: its grid's marks are kept in
    /// `field` of the row, as key text.
    void addSelectionPage(framework::qfgrid& grid, std::string field, int page);
    /// The page frame, to which a subclass adds its selection pages.
    framework::_pagefr& pages() { return pages_; }

    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    bool afte_new(int mode, const values::Value& id, const values::Value& id2,
                  const values::Value& id3) override;
    bool save_befor() override;
    bool save_locked() override;

private:
    struct Pages : framework::_pagefr {
        explicit Pages(QWidget* form);
    };
    struct SelectionPage {
        framework::qfgrid* grid;
        std::string field;
        int page;
    };
    void makeRightsCursor();
    std::vector<GroupEntry> readGroups();
    std::vector<std::string> readProfiles();
    void tickDenied(const std::string& rightsText);
    std::string rightsToStore();
    /// The refusal of the save as the table stands now, shown; true when
    /// the row may be written.
    bool rowAllowed();
    void save_spr();
    void load_spr();

    Pages pages_{this};
    framework::Place users_{pages_.page(1), *this};
    framework::NumberBox id_{users_, "id", {.status = "Код пользователя", .label = "Код"}};
    framework::TextBox name_{users_, "name", {.status = "Имя пользователя", .label = "Имя"}};
    framework::TextBox full_name_{
        users_, "full_name", {.status = "Фамилия пользователя", .label = "Фамилия"}};
    GroupChoice group_{
        users_, "group_id", {.status = "Группа пользователя", .label = "Группа", .name = "group"}};
    framework::CheckBox isgroup_{
        users_, "isgroup", "Группа", {.status = "Признак группы пользователей"}};
    framework::ComboBox profil_{
        users_, "profil", {}, {.status = "Профиль данных по умолчанию", .label = "Профиль"}};
    std::unique_ptr<framework::cttree> tree_;
    std::vector<SelectionPage> selectionPages_;
    /// Codes the edited row denies that the catalogue does not list.
    std::vector<int64_t> unlisted_;
    int64_t oldId_ = 0;
    std::string oldName_;
};

/// The user editor of the program.
class user_new1 final : public user_new {
    Q_OBJECT
public:
    user_new1();
};

}  // namespace plat::admin::users
