#include "framework/support/qt_app.h"

#include <QApplication>
#include <cstdlib>

#include "core/shell/program_application.h"
#include "core/shell/workplace.h"
#include "support/qt_app.h"

// The font library keeps a cache for the life of the process, which the leak
// checker of sanitized builds would report after every test program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace plat::fwtest {

QApplication& qtApp() {
    static QApplication* app = [] {
        QApplication* made = &test::qtApp();
        core::installKeyRouter();
        return made;
    }();
    return *app;
}

QApplication& programApp() {
    if (!QCoreApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "plat_test";
        static char* argv[] = {name, nullptr};
        new core::ProgramApplication(argc, argv);  // lives to the end of the program
    }
    return qtApp();
}

void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace plat::fwtest
