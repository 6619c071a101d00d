#pragma once
// What a form keeps besides its declared members (private to the form
// base's files).

#include <QPointer>
#include <QSize>
#include <QSizeGrip>
#include <functional>
#include <memory>
#include <string>

#include "framework/forms/myform.h"
#include "framework/forms/set_prop.h"

namespace plat::framework {

struct myform::Impl {
    std::unique_ptr<set_prop> setProp;
    QPointer<QSizeGrip> grip;  // Flat1, the size grip
    QPointer<QWidget> frame;   // the sub-window watched for activation
    QSize content;             // what arrange() laid out
    bool laidOut = false;      // init_resize has run: resizes move the controls
    bool barPlaced = false;    // the button bar has its place on the form
    bool loaded = false;
    bool counted = false;         // ndscount raised for this form
    bool membersStarted = false;  // the resizer, the commands and the splitters started
    bool unloaded = false;
    values::Value result = false;
    // the scanner's burst of keys
    bool scanning = false;
    bool scanEnded = false;
    std::string scanned;
    int scanEnd = 0;
    int64_t lastScanKey = 0;         // when its last key came, by the clock in use
    std::function<void()> scanWake;  // ends the wait for the next key
};

/// The window that frames the form: its sub-window in the main window, or
/// the form itself.
QWidget& frameOf(QWidget& form);

/// Shows `form` in front, with the keys: its sub-window becomes the active
/// one, and its window the active window.
void bringToFront(QWidget& form);

}  // namespace plat::framework
