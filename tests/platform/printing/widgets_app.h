#pragma once
// One QApplication for a widget test program, on the off-screen platform
// unless the environment names another (a real display under Xvfb).

#include <QApplication>
#include <cstdlib>

namespace plat::test {

inline QApplication& widgetsApp() {
    static int argc = 1;
    static char name[] = "printing_widgets_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

}  // namespace plat::test
