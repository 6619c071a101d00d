#pragma once
// user: the list "Пользователи программы" over `usern`, in id order, each
// row beside its group's name; group rows in blue.  Opened from the service
// menu's bar "Ползователи" (right 320, which also guards the list itself
// and its editor).
//
// Ins, Ctrl+Ins and Enter (or a double click) open the editor user_new1
// with (mode, record number, id, name); after a save the list stands on
// the saved row.  Del is the lists' standard deletion.  F5 switches the
// current row off and F6 on again (user_rules.h: change_status): a user
// switched off is refused at login.

#include "framework/lists/datagrid.h"

namespace plat::admin::users {

/// The user list (given name).
class user final : public framework::datagrid {
    Q_OBJECT
public:
    user();
    ~user() override;

    /// change_status: the current row off (true) or on (false).
    void change_status(bool lotkl);

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void new_(int mode) override;
    void print_report() override;
};

}  // namespace plat::admin::users
