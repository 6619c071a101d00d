/*
 * Keeps a nesting count in a screen property and uses it to decide which open dialog may take the
 * front back. load() raises the count and remembers the result as this dialog's depth, unload()
 * lowers it, and deactivated() compares the two. counted_ pairs each raise with one lowering,
 * however often either method runs.
 */
#include "framework/forms/modalform.h"

#include <QApplication>
#include <QTimer>

#include "core/app/application.h"

namespace plat::framework {

namespace {

constexpr const char* kLevel = "Modal_Levell";

// Overrides these three settings whatever the subclass passed.
FormOptions modalOptions(FormOptions options) {
    options.privateSession = false;
    options.modal = true;
    options.childWindow = false;
    return options;
}

}  // namespace

modalform::modalform(FormOptions options) : myform(modalOptions(std::move(options))) {
    setWindowModality(Qt::ApplicationModal);
    Dogroup().isnew = true;
}

bool modalform::load() {
    const bool loaded = myform::load();
    // Once per dialog: a Retry of the opening loads it again.
    if (core::aplication* app = core::workplace().app; app && !counted_) {
        // With the property at 0 this dialog gets level 1, and one opened over it gets 2.
        modal_levell = static_cast<int>(app->screen().number(kLevel).toInt64()) + 1;
        app->store_var(kLevel, modal_levell);
        counted_ = true;
    }
    return loaded;
}

void modalform::unload() {
    myform::unload();
    // An opening that failed before the count was raised must not lower it.
    if (!counted_) return;
    counted_ = false;
    if (core::aplication* app = core::workplace().app) {
        const int level = static_cast<int>(app->screen().number(kLevel).toInt64());
        app->store_var(kLevel, std::max(0, level - 1));
    }
}

void modalform::activated() {
    // The menus follow the focus; the activation itself adds nothing.
    if (Dogroup().isnew) Dogroup().showkey();
}

void modalform::deactivated() {
    myform::deactivated();
    QPointer<modalform> self(this);
    // Waits for the event loop, because the window receiving the focus may not be active yet.
    QTimer::singleShot(0, this, [self] {
        core::aplication* app = core::workplace().app;
        if (!self || !self->isVisible() || !app) return;
        if (self->modal_levell != app->screen().number(kLevel).toInt64()) return;
        // Null when another program has the front, which is then left alone.
        QWidget* front = QApplication::activeWindow();
        // Its own message boxes and the dialogs it opened stay in front.
        if (!front || front == self || QApplication::activeModalWidget() != self) return;
        if (front->windowType() == Qt::Popup || front->windowType() == Qt::ToolTip) return;
        if (self->modal_levell > 1) front->lower();
        self->raise();
        self->activateWindow();
    });
}

}  // namespace plat::framework
