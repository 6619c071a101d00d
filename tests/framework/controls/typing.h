#pragma once
// Typing any character, Cyrillic and beyond, as a keyboard sends it: a key
// press with the character's text (Qt Test's own key clicks carry Latin-1
// only).

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "framework/support/qt_app.h"

namespace plat::fwtest {

/// A first base of a fixture whose members are widgets: the application
/// exists before them.
struct WithQt {
    WithQt() { qtApp(); }
};

inline void typeText(QWidget& widget, const QString& text) {
    if (!widget.window()->isVisible()) widget.window()->show();
    QApplication::setActiveWindow(widget.window());
    widget.setFocus(Qt::OtherFocusReason);
    for (QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
}

}  // namespace plat::fwtest

/// Texts in the failures of a test read as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}
