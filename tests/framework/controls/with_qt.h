#pragma once
// What the control tests share besides the support library: a first base
// for fixtures whose members are widgets, and texts that print as texts.

#include <QString>
#include <ostream>

#include "framework/support/qt_app.h"

namespace plat::fwtest {

/// A first base of a fixture whose members are widgets: the application
/// exists before them.
struct WithQt {
    WithQt() { qtApp(); }
};

}  // namespace plat::fwtest

/// Texts in the failures of a test read as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}
