// The form base: handing the result back, closing, and activation.
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include "core/app/application.h"
#include "core/errors/error_handler.h"
#include "core/shell/form_registry.h"
#include "core/shell/service_menu.h"
#include "core/ui/interaction.h"
#include "framework/forms/call_text.h"
#include "framework/forms/form_impl.h"
#include "framework/layout/tag_resizer.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

namespace {

void clearActionsMenu() {
    if (core::ServiceMenu* menu = core::workplace().menu)
        if (QMenu* actions = menu->actionsMenu()) actions->clear();
}

void enableWindowsBar(bool on) {
    if (core::FormRegistry* forms = core::workplace().forms)
        if (QWidget* bar = forms->GetWindow("windowsbar")) bar->setEnabled(on);
}

}  // namespace

// A sub-window is first made the active one of its area, then the top-level window around it is
// raised. For a form that is a window of its own both steps concern the form itself.
void bringToFront(QWidget& form) {
    QWidget& frame = frameOf(form);
    form.show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&frame))
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    QWidget* window = frame.window();
    window->raise();
    window->activateWindow();
}

// Keeps the first value as the form's result, calls the method coutmetod on the form named coname,
// and closes. Without a caller it just closes.
void myform::returntoform(const std::vector<values::Value>& values) {
    resizer_->save_data();
    if (!values.empty()) impl_->result = values.front();
    // The called method may close or delete either form, so both are held by QPointer and tested
    // again after the call.
    QPointer<myform> self(this);
    core::FormRegistry* forms = core::workplace().forms;
    QPointer<core::OpenableForm> caller;
    if (forms && !coutmetod.empty() && !coname.empty())
        caller = qobject_cast<core::OpenableForm*>(forms->GetWindow(coname));
    if (caller) {
        // A copy, because coutmetod goes away with this form if the call destroys it.
        const std::string call = coutmetod;
        core::runCommand(call, [&] {
            // A call written with "(" brings its own arguments and `values` is not passed:
            // "show_id(12)" gets 12, while plain "show_id" gets `values`.
            if (call.find('(') != std::string::npos) {
                const CallText written = parseCall(call);
                caller->callMethod(written.method, written.arguments);
            } else {
                caller->callMethod(call, values);
            }
        });
        // The caller takes the keys again, also when it is a window of its
        // own and this form stood inside the main window.
        if (caller && self) bringToFront(*caller);
    }
    if (self) close();
}

void myform::release() {
    hide();
    close();
}

void myform::closeEvent(QCloseEvent* event) {
    core::OpenableForm::closeEvent(event);
    // The base class may refuse the closing; the form then stays loaded and nothing is saved or
    // hidden.
    if (!event->isAccepted()) return;
    resizer_->save_data();
    hide();
    unload();
}

// Does its work once, and only for a form that was loaded; the flag is set first, so a nested or
// repeated call returns at once.
void myform::unload() {
    if (!impl_->loaded || impl_->unloaded) return;
    impl_->unloaded = true;
    timer_.stop();
    core::aplication* app = core::workplace().app;
    // Only a form that was counted is taken off the counter.
    if (app && impl_->counted) app->ndscount -= 1;
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms || !forms->IsFormInScreen(this, true)) clearActionsMenu();
    // A private session is closed whole; in a shared one closedata() decides what to close.
    if (!options_.privateSession)
        closedata();
    else if (ownSession_)
        ownSession_->closeAll();  // its record locks go with its tables
    core::interaction().status("");
    if (db_lock && app) app->data_unlock();
    if (options_.modal) enableWindowsBar(true);
}

void myform::activated() {
    if (dogroup_->isnew) dogroup_->showkey();
}

void myform::deactivated() {
    // A work area that is no longer open is not selected.
    if (!last_workarea.empty() && session().find(last_workarea)) setMainAlias(last_workarea);
    dogroup_->releaseSubmenus();
    // Only once the focus has settled is it known whether a form is active.
    QTimer::singleShot(0, qApp, [] {
        core::FormRegistry* forms = core::workplace().forms;
        if (forms && !forms->FormIsObject()) clearActionsMenu();
    });
}

// Activation arrives by two routes. Qt sends WindowActivate to the child widgets of a window too,
// so the isWindow() tests keep a form inside the main window from answering to it; that form
// listens to its sub-window instead.
bool myform::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // A form opened hidden is laid out when it is first shown.
            if (impl_->loaded && !impl_->unloaded) layOut(false);
            break;
        case QEvent::WindowActivate:
            if (isWindow()) activated();
            break;
        case QEvent::WindowDeactivate:
            if (isWindow()) deactivated();
            break;
        case QEvent::ParentChange:
            // Inside the main window the sub-window tells of the activation.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
                frame && frame != impl_->frame) {
                // The frame is remembered so that a later ParentChange with the same frame does
                // not connect a second time, which would run each handler twice.
                impl_->frame = frame;
                connect(frame, &QMdiSubWindow::windowStateChanged, this,
                        [this](Qt::WindowStates before, Qt::WindowStates now) {
                            // Only a change of the active bit counts: an active frame going from
                            // maximized to normal has both flags true and calls neither handler.
                            const bool was = before & Qt::WindowActive;
                            const bool is = now & Qt::WindowActive;
                            if (!was && is) activated();
                            if (was && !is) deactivated();
                        });
            }
            break;
        default:
            break;
    }
    return core::OpenableForm::event(event);
}

void myform::contextMenuEvent(QContextMenuEvent* event) {
    QMenu& menu = dogroup_->shortcutMenu();
    if (!menu.actions().isEmpty()) menu.popup(event->globalPos());
}

// Returns only when the form has finished or been destroyed. The form is hidden first because Qt
// applies a new modality only when the window is shown again.
void myform::showmodal() {
    hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &core::OpenableForm::finished, &loop, &QEventLoop::quit);
    // Ends the loop also for a form deleted without a `finished` signal; otherwise the caller
    // would wait forever.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

// Null also when the caller is not a myform, although returntoform() can serve any OpenableForm.
myform* myform::get_paren() const {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms || coutmetod.empty() || coname.empty()) return nullptr;
    return qobject_cast<myform*>(forms->GetWindow(coname));
}

}  // namespace plat::framework
