#pragma once
// One QApplication for a test program, on the off-screen platform unless the
// environment names another (a real display under Xvfb for window tests),
// with the framework's key router installed as the program installs it.

class QApplication;

namespace plat::fwtest {

QApplication& qtApp();

/// qtApp(), made as the program's own application object, whose last catch
/// hands what leaves an event handler to the error handler
/// (core/shell/program_application.h); for the tests that run the program
/// as a whole.  Called before anything else makes the application.
QApplication& programApp();

/// Lets Qt deliver what is queued (posted events, deferred deletions) without
/// waiting for anything.
void settle();

}  // namespace plat::fwtest
