#include "framework/support/qt_app.h"

#include <QApplication>
#include <cstdlib>

#include "core/shell/workplace.h"

// The font library keeps a cache for the life of the process, which the leak
// checker of sanitized builds would report after every test program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace plat::fwtest {

QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "framework_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new QApplication(argc, argv);  // lives to the end of the program
        core::installKeyRouter();
        return made;
    }();
    return *app;
}

void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace plat::fwtest
