#pragma once
// One QGuiApplication for a test program that lays out text but shows no
// widget, on the off-screen platform unless the environment names another.
// The first call makes it, and it lives to the end of the program; when the
// program already runs one (a QApplication too), that one is returned.

#include <QGuiApplication>
#include <cstdlib>

namespace plat::test {

inline QGuiApplication& guiApp() {
    if (auto* running = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *running;
    static int argc = 1;
    static char name[] = "plat_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

}  // namespace plat::test
