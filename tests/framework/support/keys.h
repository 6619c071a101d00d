#pragma once
// Real key presses on named widgets, as a user types them: the key goes
// through the application's event filters (the key router), the shortcut
// map and the widget's own handling.  A widget is found by its object name
// anywhere below `root` (or is `root` itself).

#include <QString>
#include <QWidget>
#include <Qt>

namespace plat::fwtest {

/// The widget of that object name below `root`; fails the test and returns
/// nullptr when there is none.
QWidget* named(QWidget& root, const char* objectName);

/// Focuses the widget and presses one key on it.
void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool press(QWidget& root, const char* objectName, Qt::Key key,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Types the text into the widget, character by character, each as the key
/// of its own layout sends it (Cyrillic included); a line break is Enter,
/// a tab is Tab.
void type(QWidget& widget, const QString& text);
bool type(QWidget& root, const char* objectName, const QString& text);

}  // namespace plat::fwtest
