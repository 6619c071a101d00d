#include "framework/support/keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace plat::fwtest {

QWidget* named(QWidget& root, const char* objectName) {
    if (root.objectName() == QLatin1String(objectName)) return &root;
    auto* found = root.findChild<QWidget*>(QLatin1String(objectName));
    EXPECT_NE(found, nullptr) << "no widget named " << objectName;
    return found;
}

namespace {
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
    QTest::keyClicks(&widget, text);
}

bool type(QWidget& root, const char* objectName, const QString& text) {
    QWidget* widget = named(root, objectName);
    if (!widget) return false;
    type(*widget, text);
    return true;
}

}  // namespace plat::fwtest
