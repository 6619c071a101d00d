#include "admin/login/password_form.h"

#include "admin/login/credentials.h"
#include "admin/login/password_box.h"
#include "admin/login/same_width.h"
#include "core/services/data_utilities.h"
#include "platform/tables/data_session.h"

namespace plat::admin {

setpas::setpas() : modalform({.name = "setpas", .caption = "Смена пароля", .sizable = false}) {
    options().privateSession = true;  // opens usern and the log there itself
    showAsStars(upasw1_);
    showAsStars(upasw2_);
    label1_.setBuddy(&upasw1_);
    label2_.setBuddy(&upasw2_);
    sameWidth({&label1_, &label2_});
    sameWidth({&upasw1_, &upasw2_});
    arrange(framework::Column{framework::Row{label1_, upasw1_}, framework::Row{label2_, upasw2_}});
}

bool setpas::opendata() {
    core::open_sysdata(session());  // the change is logged from here
    usern_ = &session().open("usern");
    return true;
}

void setpas::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Сохранить пароль",
                     .key = "Enter",
                     .message = "Сохранить новый пароль",
                     .command = framework::Command("save()", [this] { save(); }),
                     .button = true,
                     .buttonCaption = "Ok"});
    registry.setkey({.pad = "Не менять пароль",
                     .key = "Esc",
                     .message = "Закрыть, не меняя пароля",
                     .command = framework::Command("release()", [this] { release(); })});
}

void setpas::save() {
    switch (changePassword(app(), session(), *usern_, upasw1_.text().toStdString(),
                           upasw2_.text().toStdString())) {
        case PasswordChange::Saved:
        case PasswordChange::NoUser:
            release();
            return;
        case PasswordChange::TooShort:
        case PasswordChange::Mismatch:
            upasw1_.setFocus();
            upasw1_.selectAll();
            return;
    }
}

}  // namespace plat::admin
