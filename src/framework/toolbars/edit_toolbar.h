#pragma once
// tbedit, the editing toolbar "Редактирование" (held as `oEdit`):
//
//  - cut, copy, paste, undo and redo: each types its key (Ctrl+X, Ctrl+C,
//    Ctrl+V, Ctrl+Z, Ctrl+R) into the control that has the focus in the
//    active form, as if typed there, so the control or the form's hot keys
//    do what that key does;
//  - the desk calculator "calcul" and the calendar "calendar" (opened with
//    today's date), neither while one of the two is open; the calendar
//    button is disabled from the start when the screen property win95 says
//    so;
//  - the program's exit, through the main window's close (the deferred
//    exit);
//  - the operator and the data profile, each a button that changes it: the
//    login "getpas" and the profile choice "selprof", refused with
//    "Закройте все окна !!!" while a framework form is open; the profile
//    button also obeys right 210, as the menu bar does;
//  - the working date and its weekday (today's until the working-date form
//    writes another).
//
// No button takes the focus, so the field they act on keeps it.  The
// labels follow the session: they are read again whenever a form opens or
// closes (the login and the profile choice are forms).

#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "platform/values/date.h"

#include "framework/controls/base_controls.h"

namespace plat::framework {

class tbedit final : public _toolbar {
    Q_OBJECT
public:
    tbedit();

    /// The user and profile buttons from the application object.
    void showSession();
    /// The working date and its weekday name.
    void showWorkDate(values::Date date);

    QToolButton& Username() { return *user_; }
    QToolButton& ProfilName() { return *profile_; }
    QLabel& work_date() { return *workDate_; }
    QLabel& work_week() { return *workWeek_; }

private:
    void chooseUser();
    void chooseProfile();
    void openDeskTool(bool calendar);

    QToolButton* user_;
    QToolButton* profile_;
    QLabel* workDate_;
    QLabel* workWeek_;
};

/// Types one key into the control that has the focus in the active form
/// (or the application's focus, outside forms), press and release.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers);

}  // namespace plat::framework
