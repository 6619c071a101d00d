#pragma once
// What the error handler asks of the system about the running process.

#include <string>

namespace plat::core {

/// This workstation: the machine name and the user name, joined by "#".
std::string workstationIdentity();

/// True while a debugger traces the process.
bool debuggerAttached();

}  // namespace plat::core
