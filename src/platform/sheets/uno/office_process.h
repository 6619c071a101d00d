#pragma once
// Starting the private office and connecting to it.

#include <memory>
#include <string>

#include "platform/sheets/module.h"
#include "platform/sheets/uno/uno_common.h"

namespace plat::sheets::uno {

/// Connects to the office of `settings.profileFolder`, starting it when none
/// runs.  Throws SheetError with the reason in Russian.
std::shared_ptr<Connection> connectOffice(const detail::OfficeSettings& settings);

/// Whether the office still answers (a short call).
bool answers(Connection& c);

}  // namespace plat::sheets::uno
