#pragma once
// setpas: the password change "Смена пароля".  Two entries of the new
// password; Enter saves (credentials.h: changePassword decides and writes),
// Esc leaves the password as it was.  The current password is not asked
// for: the user has logged in, and the program lock guards an unattended
// workstation.

#include "framework/controls/base_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/modalform.h"

namespace plat::tables {
class Table;
}

namespace plat::admin {

/// The password change (given name).
class setpas final : public framework::modalform {
    Q_OBJECT
public:
    setpas();

    /// save: the change with what the two entries hold.
    void save();

protected:
    bool opendata() override;
    void commands(framework::dogr& registry) override;

private:
    framework::_label label1_{"Пароль1"};
    framework::_label label2_{"Пароль2"};
    framework::TextBox upasw1_{
        *this, {}, {.status = "Первый вариант пароля", .label = "Пароль1", .name = "upasw1"}};
    framework::TextBox upasw2_{
        *this, {}, {.status = "Второй вариант пароля", .label = "Пароль2", .name = "upasw2"}};
    tables::Table* usern_ = nullptr;
};

}  // namespace plat::admin
