#include "admin/login/login_form.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "admin/login/credentials.h"
#include "admin/login/password_box.h"
#include "admin/login/same_width.h"
#include "core/settings/settings_file.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "platform/tables/data_session.h"

namespace plat::admin {

getpas::getpas()
    : modalform({.name = "getpas", .caption = "Регистрация", .sizable = false, .closeBox = true}) {
    options().privateSession = true;  // opens usern there itself
    showAsStars(upasw_);
    nameLabel_.setBuddy(&uname_);
    passwordLabel_.setBuddy(&upasw_);
    sameWidth({&nameLabel_, &passwordLabel_});
    sameWidth({&uname_, &upasw_});
    arrange(framework::Column{framework::Row{nameLabel_, uname_},
                              framework::Row{passwordLabel_, upasw_}});
}

getpas::~getpas() = default;

void getpas::unload() {
    modalform::unload();
    if (!clear_menu || !actionsPad_) return;
    QMenuBar* bar = qobject_cast<QMenuBar*>(actionsPad_->parent());
    delete actionsPad_;
    if (bar) bar->hide();
}

bool getpas::opendata() {
    const core::Workplace& place = core::workplace();
    if (!place.menu && place.window) showActionsPad();
    usern_ = &session().open("usern");
    return true;
}

void getpas::showActionsPad() {
    QMenuBar* bar = core::workplace().window->menuBar();
    clear_menu = true;
    bar->show();
    actionsPad_ = bar->addMenu("Действия");
    actionsPad_->setObjectName("deistviya");
    // Alt+D, as the service menu's pad has it.  The key is the form's own:
    // the main window stands behind the modal login and hears no key.
    auto* key = new QShortcut(QKeySequence("Alt+D"), this);
    connect(key, &QShortcut::activated, this, [this, bar] {
        if (actionsPad_) bar->setActiveAction(actionsPad_->menuAction());
    });
    // The form's own commands, read afresh each time the pad opens.
    connect(actionsPad_, &QMenu::aboutToShow, this, [this] {
        actionsPad_->clear();
        framework::KeyCollection* records = Dogroup().KeyInfo();
        if (!records) return;
        for (framework::KeyData* record : records->ordered()) {
            if (record->isSeparator()) {
                actionsPad_->addSeparator();
                continue;
            }
            QAction* bar = actionsPad_->addAction(QString::fromStdString(record->ipadname));
            bar->setStatusTip(QString::fromStdString(record->imessage));
            framework::Command command = record->ikommand;
            connect(bar, &QAction::triggered, this, [this, command] { setTimerCommand(command); });
        }
    });
}

void getpas::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Завершить регистрацию",
                     .key = "Enter",
                     .message = "Войти в программу",
                     .command = framework::Command("getpass()", [this] { getpass(); }),
                     .button = true,
                     .buttonCaption = "Ok"});
    registry.setkey({.pad = "Отменить регистрацию",
                     .key = "Esc",
                     .message = "Выйти без регистрации",
                     .command = framework::Command("release()", [this] { release(); })});
}

bool getpas::init2() {
    if (os::IniFile* settings = core::workplace().settings)
        uname_.setValue(values::Value(core::readUserDefault(*settings)));
    return true;
}

void getpas::getpass() {
    switch (logIn(app(), *usern_, uname_.text().toStdString(), upasw_.text().toStdString(),
                  core::workplace().settings)) {
        case LoginResult::LoggedIn:
            ret_val = true;
            release();
            return;
        case LoginResult::Refused:
            release();
            return;
        case LoginResult::NoSuchUser:
        case LoginResult::Disabled:
            uname_.setFocus();
            uname_.selectAll();
            return;
        case LoginResult::WrongPassword:
            upasw_.setFocus();
            upasw_.selectAll();
            return;
    }
}

}  // namespace plat::admin
