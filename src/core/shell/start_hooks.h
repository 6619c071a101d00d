#pragma once
// What the service menu asks of a running session, bound to the application
// object, the forms and the exit; and the tray of this session.

#include "core/app/application.h"
#include "core/shell/desktop_services.h"
#include "core/shell/form_registry.h"
#include "core/shell/service_menu.h"
#include "core/shell/shut_down.h"

namespace plat::core {

/// The hooks of the service menu for this session; the three must outlive
/// the menu.
ServiceMenuHooks sessionMenuHooks(aplication& app, FormRegistry& forms, ShutDown& exit);

/// show_in_Tray for this session: the screen property lAppInTray follows
/// the program into the tray and back.
bool show_in_Tray(aplication& app, QWidget& mainWindow);

}  // namespace plat::core
