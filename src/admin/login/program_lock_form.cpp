#include "admin/login/program_lock_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>

#include "admin/login/credentials.h"
#include "admin/login/password_box.h"
#include "admin/login/same_width.h"
#include "core/app/application.h"
#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "platform/tables/data_session.h"

namespace plat::admin {

namespace {
constexpr const char* kWrongPassword = "Ошибка при вводе пароля ...";
constexpr const char* kEditToolbar = "Редактирование";
constexpr const char* kLockedProperty = "app_locked";
}  // namespace

blk_app::blk_app()
    : modalform({.name = "blk_app",
                 .caption = "Блокировка программы",
                 .sizable = false,
                 .closeBox = false}) {
    options().privateSession = true;  // opens usern there itself
    showAsStars(upasw_);
    message_.setObjectName("message");
    QPalette warning = message_.palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    message_.setPalette(warning);
    // The message's place is kept while it is empty, so the form never moves.
    message_.setMinimumWidth(message_.fontMetrics().horizontalAdvance(kWrongPassword));
    message_.setMinimumHeight(message_.fontMetrics().height());
    keepCaptionWhole(*this, message_);
    arrange(framework::Column{framework::Row{"Пароль", upasw_}, message_});
    start_control = &upasw_;
}

blk_app::~blk_app() = default;

void blk_app::unload() {
    lockSurroundings(false);
    modalform::unload();
}

bool blk_app::opendata() {
    lockSurroundings(true);
    usern_ = &session().open("usern");
    return true;
}

void blk_app::lockSurroundings(bool locked) {
    const core::Workplace& place = core::workplace();
    if (place.app) place.app->store_var(kLockedProperty, locked);
    if (place.window) {
        QMenuBar* bar = place.window->menuBar();
        if (locked) {
            menuShown_ = !bar->isHidden();  // the window itself is hidden by now
            bar->setEnabled(false);
            bar->hide();
        } else {
            bar->setEnabled(true);
            bar->setVisible(menuShown_);
        }
    }
    if (locked) {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* bar = qobject_cast<QToolBar*>(widget);
                bar && bar->windowTitle() == kEditToolbar && bar->isEnabled()) {
                toolbar_ = bar;
                bar->setEnabled(false);
            }
    } else if (toolbar_) {
        toolbar_->setEnabled(true);
        toolbar_ = nullptr;
    }
}

bool blk_app::getpass(const std::string& password) {
    if (!unlocks(app(), *usern_, password)) {
        message_.setText(kWrongPassword);
        upasw_.selectAll();
        return false;
    }
    unlocked_ = true;
    release();
    return true;
}

bool blk_app::previewKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            getpass(upasw_.text().toStdString());
            return true;
        case Qt::Key_Escape:
            return true;  // the lock has no way out but the password
        default:
            message_.clear();
            return modalform::previewKey(event);
    }
}

void blk_app::closeEvent(QCloseEvent* event) {
    // The window manager's close (and Alt+F4) is the user's: refused.  A
    // close from the program itself, as its exit makes, goes through.
    if (!unlocked_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    modalform::closeEvent(event);
}

}  // namespace plat::admin
