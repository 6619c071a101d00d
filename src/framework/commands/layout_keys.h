#pragma once
// The program's keyboard filter, one for the whole application.  It settles
// who gets a key before Qt's shortcuts look at it:
//
//  1. A text box that the user can edit keeps its typing and editing keys
//     (characters, Del, Backspace, Ins, Home, End and the arrows, also with
//     Shift or Ctrl, and copy, cut, paste, undo, redo and select all): a
//     form's hot key of the same key does not fire there.
//  2. Otherwise a hot key of the form that holds the focus (its command
//     registry, dogr.h) comes first, before any bar of the main window with
//     the same key (Ctrl+K saves the columns of a list although the pad
//     "Подбор" has a bar on Ctrl+K too).
//  3. Ctrl or Alt with a Cyrillic letter is taken as the Latin letter of the
//     same key of the ЙЦУКЕН layout, for the forms' hot keys and for every
//     shortcut of the main window (its pads, bars and F-keys), also where no
//     Latin layout is installed at all.
//
// While a form swallows keys (core::KeyPreview::holdsKeys) the filter
// leaves every key to the key router.  Installing it twice installs it once.  Every command
// registry installs it when it is made; the start of the program does so before the first window.

#include <QKeySequence>

class QApplication;

namespace plat::framework {

/// Installs the filter on `app` (once).
void installLayoutKeys(QApplication& app);

/// The Qt key of the Latin key that bears the Cyrillic letter `key` (a Qt key
/// code or a character code, either case) in the ЙЦУКЕН layout; 0 for any
/// other key.
int latinKeyOf(int key);

}  // namespace plat::framework
