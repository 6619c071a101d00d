#pragma once
// getpas: the login dialog "Регистрация".  The start runs it before the
// menu bar exists and goes on only when it hands back true; the service
// menu's "Смена пользователя" and the editing toolbar's user button run it
// again later, when a failed or cancelled login leaves the user as it was.
//
// Enter in either box logs in (credentials.h decides); Esc cancels.  The
// name box starts with the last user of this workstation.  At the start,
// before the service menu exists, the form hangs a "Действия" pad of its
// own on the main window's menu bar and takes it away when it closes.

#include <QPointer>

#include "framework/controls/base_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/modalform.h"

class QMenu;

namespace plat::tables {
class Table;
}

namespace plat::admin {

/// The login form (given name).
class getpas final : public framework::modalform {
    Q_OBJECT
public:
    getpas();
    ~getpas() override;

    /// ret_val: true once a login succeeded; the form's result.
    bool ret_val = false;
    /// clear_menu: the form made the "Действия" pad itself.
    bool clear_menu = false;
    values::Value result() const override { return ret_val; }

    /// getpass: one attempt with what the boxes hold.
    void getpass();

protected:
    bool opendata() override;
    void commands(framework::dogr& registry) override;
    bool init2() override;
    void unload() override;

private:
    void showActionsPad();

    framework::_label nameLabel_{"Имя"};
    framework::_label passwordLabel_{"Пароль"};
    framework::TextBox uname_{
        *this, {}, {.status = "Имя пользователя", .label = "Имя", .name = "uname", .width = 20}};
    framework::TextBox upasw_{
        *this, {}, {.status = "Пароль пользователя", .label = "Пароль", .name = "upasw"}};
    tables::Table* usern_ = nullptr;
    QPointer<QMenu> actionsPad_;
};

}  // namespace plat::admin
