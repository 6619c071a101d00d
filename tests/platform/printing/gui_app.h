#pragma once
// One QGuiApplication for a test program, on the off-screen platform unless
// the environment names another.

#include <QGuiApplication>
#include <cstdlib>

namespace plat::test {

inline QGuiApplication& guiApp() {
    static int argc = 1;
    static char name[] = "printing_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

}  // namespace plat::test
