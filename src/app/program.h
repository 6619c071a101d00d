#pragma once
// The program as main() starts it: the application object of class
// plat_por, its forms by name, its menu bar.  The benchmarks start the same
// program through it.

#include <string>

#include "core/shell/start_road.h"

namespace plat::app {

/// The start options of the program over its two folders.
core::StartOptions programOptions(std::string programFolder, std::string workingFolder);

}  // namespace plat::app
