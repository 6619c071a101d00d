// The editing toolbar.
#include "framework/toolbars/edit_toolbar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "core/app/application.h"
#include "core/rules/periods.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/pictures.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"

namespace plat::framework {
namespace {

constexpr int kChangeProfile = 210;  // the right that the menu's "Смена профиля" tests
constexpr const char* kCloseAll = "Закройте все окна !!!";

// The bar is the button's Qt parent and deletes it. NoFocus matters to typeKey: if a click moved
// the focus to the button, the key would no longer reach the field the user was editing. The texts
// are UTF-8, and a null picture leaves the button without an icon.
QToolButton* button(QToolBar& bar, const char* name, const char* picture, const char* status,
                    const char* tip) {
    auto* b = new QToolButton(&bar);
    b->setObjectName(name);
    if (picture) b->setIcon(core::picture(picture));
    b->setStatusTip(QString::fromUtf8(status));
    b->setToolTip(QString::fromUtf8(tip));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    bar.addWidget(b);
    return b;
}

}  // namespace

// Looks for a target in two steps, first the active form's focus widget, then the application's.
// The form comes first because a floating toolbar may be the active window at this moment.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = nullptr;
    if (const core::FormRegistry* forms = core::workplace().forms)
        if (core::OpenableForm* form = forms->activeForm()) {
            target = form->focusWidget();
            // A floating toolbar that was clicked has taken the activation:
            // the form's window gets it back, so that its hot keys answer.
            QWidget* window = form->window();
            if (target && QApplication::activeWindow() != window) {
                window->activateWindow();
                QApplication::setActiveWindow(window);
            }
        }
    // Reached with no registry, no active form, or a form in which nothing has the focus. If the
    // application has no focus widget either, the key is dropped.
    if (!target) target = QApplication::focusWidget();
    if (!target) return;
    // sendEvent delivers at once and does not take ownership, so both events can live on the
    // stack, and the press has been handled before the release is sent.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

tbedit::tbedit() : _toolbar("Редактирование") {
    setObjectName("tbedit");
    const struct {
        const char* name;
        const char* picture;
        const char* text;
        Qt::Key key;
    } keys[] = {
        {"cmd_Cut", "cut.bmp", "Вырезать", Qt::Key_X},
        {"cmd_Copy", "copy.bmp", "Копировать", Qt::Key_C},
        {"cmd_Paste", "paste.bmp", "Вставить", Qt::Key_V},
        {"cmd_Undo", "undo.bmp", "Отменить", Qt::Key_Z},
        {"cmd_Redo", "redo.bmp", "Переделать", Qt::Key_R},
    };
    for (const auto& k : keys) {
        // Undo starts a new group: the separator falls between the three clipboard buttons and the
        // undo and redo pair.
        if (k.key == Qt::Key_Z) addSeparator();
        QToolButton* b = button(*this, k.name, k.picture, k.text, k.text);
        // The key is captured by value, since the table it comes from is local to the constructor
        // and gone by the time of a click.
        connect(b, &QToolButton::clicked, this,
                [key = k.key] { typeKey(key, Qt::ControlModifier); });
    }
    addSeparator();
    QToolButton* calc = button(*this, "cmd_Calc", "calculat.bmp", "Калькулятор", "Калькулятор");
    connect(calc, &QToolButton::clicked, this, [this] { openDeskTool(false); });
    QToolButton* calendar = button(*this, "cmd_Calendar", "calendar.bmp", "Календарь", "Календарь");
    connect(calendar, &QToolButton::clicked, this, [this] { openDeskTool(true); });
    // Without an application object the property cannot be asked and the button stays enabled.
    if (const core::aplication* app = core::workplace().app)
        calendar->setEnabled(!app->screen().logical("win95"));
    addSeparator();
    QToolButton* exit = button(*this, "cmdExit", "exit.bmp", "Завершить работу программы", "Выход");
    connect(exit, &QToolButton::clicked, this, [] {
        // The main window's close goes to the deferred exit.
        if (core::MainWindow* window = core::workplace().window) window->close();
    });
    addSeparator();

    auto* info = new QWidget(this);
    info->setObjectName("Infotext");
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    infoRow->setSpacing(2);
    user_ = new QToolButton(info);
    user_->setObjectName("Username");
    user_->setStatusTip("Выбор оператора");
    user_->setToolTip("Оператор");
    profile_ = new QToolButton(info);
    profile_->setObjectName("ProfilName");
    profile_->setStatusTip("Выбор базы данных");
    profile_->setToolTip("База данных");
    for (QToolButton* b : {user_, profile_}) {
        // A blank stands in until showSession writes the names. It remains if there is no
        // application object, and showSession puts the same blank for an empty name.
        b->setText(" ");
        b->setFocusPolicy(Qt::NoFocus);
        infoRow->addWidget(b);
    }
    connect(user_, &QToolButton::clicked, this, &tbedit::chooseUser);
    connect(profile_, &QToolButton::clicked, this, &tbedit::chooseProfile);
    addWidget(info);

    auto* dateInfo = new QWidget(this);
    dateInfo->setObjectName("date_info");
    auto* dateRow = new QHBoxLayout(dateInfo);
    dateRow->setContentsMargins(6, 0, 6, 0);
    dateRow->setSpacing(6);
    workDate_ = new QLabel(dateInfo);
    workDate_->setObjectName("work_date");
    workWeek_ = new QLabel(dateInfo);
    workWeek_->setObjectName("work_week");
    dateRow->addWidget(workDate_);
    dateRow->addWidget(workWeek_);
    addWidget(dateInfo);
    addSeparator();
    showWorkDate(os::clock().today());

    // Must follow the creation of both buttons, whose texts it sets. The connection below repeats
    // it on each change of the open forms; having this toolbar as receiver, it ends with the
    // toolbar.
    showSession();
    if (core::FormRegistry* forms = core::workplace().forms)
        connect(forms, &core::FormRegistry::formsChanged, this, &tbedit::showSession);
}

void tbedit::showSession() {
    const core::aplication* app = core::workplace().app;
    if (!app) return;
    const QString user = QString::fromStdString(app->user_name).trimmed();
    const QString profile = QString::fromStdString(app->profilname()).trimmed();
    user_->setText(user.isEmpty() ? " " : user);
    profile_->setText(profile.isEmpty() ? " " : profile);
    // A true answer from isright means the operation is barred, hence the negation; chooseProfile
    // refuses on the same answer.
    profile_->setEnabled(!app->isright(kChangeProfile));
}

void tbedit::showWorkDate(values::Date date) {
    workDate_->setText(QString::fromStdString(date.toString()));
    workWeek_->setText(QString::fromStdString(core::RWeek(date.dayOfWeek())));
}

// Changing the operator needs ndscount at 0. The labels are read again as soon as DoForm returns,
// whether the login succeeded or was cancelled.
void tbedit::chooseUser() {
    core::aplication* app = core::workplace().app;
    core::FormRegistry* forms = core::workplace().forms;
    if (!app || !forms) return;
    if (app->ndscount != 0) {
        core::alert(kCloseAll);
        return;
    }
    forms->DoForm("getpas");  // a cancelled login leaves the session as it was
    showSession();
}

void tbedit::chooseProfile() {
    core::aplication* app = core::workplace().app;
    core::FormRegistry* forms = core::workplace().forms;
    if (!app || !forms) return;
    // The right is tested here as well as in showSession, because mytimer enables the button by
    // ndscount alone. It comes before the open-forms test, so a user without the right is told
    // that first, whatever is open.
    if (app->isright(kChangeProfile)) {
        core::alert("У вас нет прав на эту операцию !!!");
        return;
    }
    if (app->ndscount != 0) {
        core::alert(kCloseAll);
        return;
    }
    // No refresh follows, unlike in chooseUser: the labels are updated through the formsChanged
    // connection.
    forms->ShowForm("selprof");
}

// Either tool being open blocks both buttons: with "calcul" on screen a click on the calendar does
// nothing. A name the registry does not know is passed over silently too. Only the calendar needs
// CallMetod, as it takes a value, today's date.
void tbedit::openDeskTool(bool calendar) {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms || forms->GetWindow("calendar") || forms->GetWindow("calcul")) return;
    const char* name = calendar ? "calendar" : "calcul";
    if (!forms->knows(name)) return;
    if (calendar)
        forms->CallMetod({.formName = "calendar", .values = {values::Value(os::clock().today())}});
    else
        forms->ShowForm("calcul");
}

}  // namespace plat::framework
