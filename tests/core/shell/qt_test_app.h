#pragma once
// One QApplication for a test program, on the off-screen platform unless the
// environment names another (a real display under Xvfb for window tests).

#include <QApplication>
#include <cstdlib>

namespace plat::test {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "shell_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

}  // namespace plat::test
