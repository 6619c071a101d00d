/*
 * Sends key events to widgets through Qt Test, after making the widget's window visible and active
 * and giving the widget the focus. The overloads that take an object name look the widget up first
 * and return false if it is missing, so a test can go on after the recorded failure.
 */
#include "framework/support/keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace plat::fwtest {

QWidget* named(QWidget& root, const char* objectName) {
    // findChild searches descendants only, so the root is compared separately.
    if (root.objectName() == QLatin1String(objectName)) return &root;
    auto* found = root.findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(found, nullptr) << "no widget named " << objectName;
    return found;
}

namespace {
// The window is activated before the widget asks for the focus, because a widget in an inactive
// window does not receive it.
void focus(QWidget& widget) {
    QWidget* window = widget.window();
    if (!window->isVisible()) window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    widget.setFocus(Qt::OtherFocusReason);
}
}  // namespace

void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    focus(widget);
    QTest::keyClick(&widget, key, modifiers);
}

bool press(QWidget& root, const char* objectName, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* widget = named(root, objectName);
    if (!widget) return false;
    press(*widget, key, modifiers);
    return true;
}

void type(QWidget& widget, const QString& text) {
    focus(widget);
    // One key per character, with its text, as a keyboard of any layout
    // sends it: Qt Test's own clicks carry Latin-1 characters only.
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(&widget, Qt::Key_Return);
            continue;
        }
        if (c == u'\t') {
            QTest::keyClick(&widget, Qt::Key_Tab);
            continue;
        }
        // Qt's letter key codes equal the capital's Unicode value: 'a' gives 0x41, Key_A. The text
        // keeps the original case.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
}

bool type(QWidget& root, const char* objectName, const QString& text) {
    QWidget* widget = named(root, objectName);
    if (!widget) return false;
    type(*widget, text);
    return true;
}

}  // namespace plat::fwtest
