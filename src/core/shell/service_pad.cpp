// The pad "Сервис": users, report settings, pack and reindex, the entry
// lock and the journals.  The whole pad needs right 300.
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"

namespace plat::core {

// Every bar takes its skip condition as a lambda that returns true when the command must not run.
// The form bars test a right code of their own besides the pad's 300, so a user needs both 300 and
// 320 for the list of users.
void ServiceMenu::buildServicePad(QAction* before) {
    QMenu* menu = pad("Сервис", "servis", QKeySequence("Alt+N"), before);
    gates_.push_back({menu->menuAction(), [this] { return rightDenied(300); }});

    formBar(*menu, "Ползователи", "user", "user", [this] { return rightDenied(320); });
    formBar(*menu, "Настройка отчетов", "reports", "reports", [this] { return rightDenied(720); });
    menu->addSeparator();
    // Packing waits until no form is open. The hook is tested too, because calling an empty
    // std::function throws.
    bar(
        *menu, "Упаковка данных", "pack", [this] { hooks_.packData(); },
        [this] { return formsOpen() || !hooks_.packData; });
    bar(
        *menu, "Переиндексация", "reindex", [this] { hooks_.reindexData(); },
        [this] { return formsOpen() || !hooks_.reindexData; });
    menu->addSeparator();
    entryLock_ = bar(
        *menu, "Блокировка входа", "bar100",
        [this] {
            // Before the first click the property is unset and reads as false, so that click takes
            // the lock.
            if (entryLock_->property("held").toBool()) {
                hooks_.adminUnlock();
                entryLock_->setProperty("held", false);
            } else {
                // The result of adminLock is stored, so a refused lock leaves "held" false and the
                // next click tries again.
                entryLock_->setProperty("held", hooks_.adminLock());
            }
            // Qt flips the tick of a checkable action before its handler runs; setting it from
            // "held" takes the tick off again after a refusal.
            entryLock_->setChecked(entryLock_->property("held").toBool());
        },
        [this] { return !hooks_.adminLock || !hooks_.adminUnlock; });
    entryLock_->setCheckable(true);
    entryLock_->setStatusTip("Заблокировать вход в программу для других пользователей");
    menu->addSeparator();
    formBar(*menu, "Журнал регистраций", "ugurnal", "ugurnal", [this] {
        return rightDenied(330);
    })->setStatusTip("Журнал регистрации входов и выходов");
    formBar(*menu, "Журнал ошибок", "egurnal", "egurnal", [this] {
        return rightDenied(340);
    })->setStatusTip("Журнал регистрации ошибок программы");
    formBar(*menu, "Журнал аудита", "log_inf", "log_inf", [this] {
        return rightDenied(240);
    })->setStatusTip("Работа сжурналом событий");
}

}  // namespace plat::core
