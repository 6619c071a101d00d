#pragma once
// The crash log: what the program leaves behind when it dies before the
// error handler can act.
//
// Once installed, a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL)
// or std::terminate (an exception that no command caught among them) appends
// a report to the crash log in the program folder: the moment, the cause,
// the program file and its process, and the stack in the error log's
// seven-line layout (for an uncaught exception, the stack of its throw).
// Then the process dies as it would have without the handler.
//
// The recovery after an abnormal end appends the whole crash log to the
// program's own accumulated crash log beside it and erases it.

#include <string>

namespace plat::core {

/// Names of the two files in the program folder.
constexpr const char* kCrashLog = "crash_rt.log";
constexpr const char* kCrashHistory = "crash.log";

/// Installs the handlers; later calls only move the log to another folder.
void installCrashHandlers(const std::string& programFolder);

/// The report that the handlers write, for a cause ("Сигнал SIGSEGV") and
/// a stack text.
std::string crashReport(const std::string& cause, const std::string& stack);

}  // namespace plat::core
