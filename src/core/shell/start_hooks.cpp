/*
 * Binds the service menu and the tray to a running session. The lambdas hold references and ask
 * the application, the forms or the exit at the moment of the call, so the menu sees current
 * values and not those at binding time.
 */
#include "core/shell/start_hooks.h"

#include "platform/os/clock.h"

namespace plat::core {

ServiceMenuHooks sessionMenuHooks(aplication& app, FormRegistry& forms, ShutDown& exit) {
    ServiceMenuHooks hooks;
    hooks.isright = [&app](int code) { return app.isright(code); };
    hooks.win95 = [&app] { return app.screen().logical("win95"); };
    hooks.runModal = [&forms](const std::string& name) { return forms.DoForm(name); };
    // Both take the session registry exclusively themselves.
    hooks.packData = [&app] { app.packfile(); };
    hooks.reindexData = [&app] { app.indfile(); };
    hooks.adminLock = [&app] { return app.admin_lock(); };
    hooks.adminUnlock = [&app] { app.admin_unlock(); };
    hooks.exitApp = [&exit] { exit.exit_app(false); };
    // Both tests are needed: a direct exit_app call creates no timer, so exitPending() alone would
    // stay false during that exit.
    hooks.exiting = [&exit] { return exit.exitPending() || exit.exiting(); };
    hooks.fontSizeChosen = [&app](int size) { app.store_var("DefFontSize", size); };
    hooks.fontBoldChosen = [&app](int bold) { app.store_var("DefFontBold", bold); };
    hooks.fontBold = [&app] {
        return static_cast<int>(app.screen().number("DefFontBold").toInt64());
    };
    hooks.openCalendar = [&forms] {
        forms.CallMetod({.formName = "calendar", .values = {os::clock().today()}});
    };
    return hooks;
}

bool show_in_Tray(aplication& app, QWidget& mainWindow) {
    // The options argument selects the general overload, so this is no recursion.
    return show_in_Tray(mainWindow,
                        {.inTray = [&app](bool in) { app.store_var("lAppInTray", in); }});
}

}  // namespace plat::core
