#include "framework/support/qt_app.h"

#include <QApplication>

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

void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace plat::fwtest
