#pragma once
// Where the program's plain text output goes.  Two channels, each off until
// it is switched on:
//
// - the echo: open_text names a file (emptied first) that receives every
//   line the program writes as text output (textOut) until close_text;
// - the printer output: SetDataOut sends the lines written for the printer
//   (printerOut) into a file instead of the printer, until SetDataDef
//   gives the output back to the default printer.
//
// One thread; the state is the running program's.

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::core {

/// open_text: the echo goes to `cfilename` from now on; the file is emptied
/// (created when missing) and then appended to.  Throws os::IoError when it
/// cannot be made.
void open_text(const std::string& cfilename, os::Vfs& vfs = os::realVfs());
/// close_text: closes the echo file and switches the echo off.
void close_text();
/// The echo file while one is open.
std::optional<std::string> textEcho();
/// A line of text output (CR LF added): into the echo file while one is
/// open; false when the echo is off.
bool textOut(std::string_view line);

/// SetDataOut: printer output goes to `cfilename` from now on.  Without
/// `lisadd` the file is started anew with one empty line; with it, lines
/// are added at its end (the file is created when missing).
void SetDataOut(const std::string& cfilename, bool lisadd, os::Vfs& vfs = os::realVfs());
/// SetDataDef: printer output off and back to the default printer.
void SetDataDef();
/// The file that printer output goes to, while SetDataOut is in force.
std::optional<std::string> printerOutputFile();
/// A line of printer output (CR LF added) into the file of SetDataOut;
/// false when printer output is not routed to a file.
bool printerOut(std::string_view line);

}  // namespace plat::core
