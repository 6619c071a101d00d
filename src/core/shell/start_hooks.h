#pragma once
// What the service menu asks of a running session, bound to the application
// object, the forms and the exit.

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/service_menu.h"
#include "core/shell/shut_down.h"

namespace plat::core {

/// The hooks of the service menu for this session; the three must outlive
/// the menu.
ServiceMenuHooks sessionMenuHooks(aplication& app, FormRegistry& forms, ShutDown& exit);

}  // namespace plat::core
