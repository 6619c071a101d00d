#pragma once
// blk_app: the program lock "Блокировка программы".  The service menu hides
// every window and runs it; it closes only when the password of the user
// who works is typed (credentials.h: unlocks), and then every window comes
// back.  While it is open the menu bar is off, the editing toolbar is
// disabled, the screen property `app_locked` is true (for what reaches the
// program from outside, such as workbook events), and neither the window
// manager's close nor Esc ends it.  A wrong password shows a message on the
// form that stays until the next key.

#include <QPointer>

#include "framework/controls/base_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/modalform.h"

namespace plat::tables {
class Table;
}

namespace plat::admin {

/// The program lock (given name).
class blk_app final : public framework::modalform {
    Q_OBJECT
public:
    blk_app();
    ~blk_app() override;

    /// getpass: true when `password` unlocks; the form then closes.
    bool getpass(const std::string& password);
    /// Enter in the box tries the password; Esc does nothing.
    bool previewKey(QKeyEvent& event) override;

protected:
    bool opendata() override;
    void unload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void lockSurroundings(bool locked);

    framework::TextBox upasw_{
        *this, {}, {.status = "Введите пароль пользователя", .label = "Пароль", .name = "upasw"}};
    framework::_label message_;
    tables::Table* usern_ = nullptr;
    bool unlocked_ = false;
    QPointer<QWidget> toolbar_;  // the editing toolbar, disabled while locked
    bool menuShown_ = false;
};

}  // namespace plat::admin
