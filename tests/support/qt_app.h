#pragma once
// One QApplication for a test program, on the off-screen platform unless the
// environment names another (a real display under Xvfb for window tests).
// The first call makes it, and it lives to the end of the program; when the
// program already runs one, that one is returned.

#include <QApplication>
#include <cstdlib>

namespace plat::test {

inline QApplication& qtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    static int argc = 1;
    static char name[] = "plat_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

}  // namespace plat::test
