#pragma once
// srvbut, the "..." button beside a field: it fills the field from the
// calendar (a date field) or the calculator (any other), both desk forms
// opened by name through the form registry and run modally:
//   calendar(the field's date, true)   calcul(the field's value, true)
// The calendar hands back the chosen date; the calculator a number, or
// false when it was cancelled.  Only a value of the field's kind that fits
// it is written; otherwise the field stays as it was.  Then the field is
// shown again and focused.  A field or button that is gone by the time the
// form closes is left alone.
//
// Like every button that lives under the pointer it is disabled, drawn flat
// and legible, and enabled while the pointer is over it, provided its
// container is enabled and its is_enabled switch is on.  The keyboard
// presses it with Shift+Down in its source field (or in the control that
// pressedFrom() names), on the same conditions; its tooltip says so.

#include <functional>

#include "core/shell/form_registry.h"
#include "framework/controls/bound_control.h"
#include "framework/controls/buttons.h"

namespace plat::framework {

/// Runs a form of the registry modally with the call's values (a window
/// of its own that is not modal yet is made so for the call) and hands
/// back what the form hands back when it closes; false when there is no
/// registry, the form is not known (the status bar says so) or it refused
/// to open.
values::Value runModal(const core::FormCall& call);

/// srvbut: the "..." service button.
class srvbut : public _hidebutton {
    Q_OBJECT
public:
    /// `source` gives the starting value, `target` receives the result
    /// (usually the same box); both are made before the button.
    srvbut(QWidget& container, BoundControl* source = nullptr, BoundControl* target = nullptr);

    bool is_enabled = true;            // may the pointer enable it
    BoundControl* cdataget = nullptr;  // the source of the starting value
    BoundControl* cdataput = nullptr;  // the target of the result
    /// A click of its own in place of the calendar or calculator.
    std::function<void()> onClick;

    /// The click, also from the keyboard: nothing while the button is
    /// switched off or its container is disabled.
    void choose();
    /// Shift+Down in `control` presses the button (the source field's is
    /// set from construction on).
    void pressedFrom(QWidget& control);

protected:
    bool allowed() const override;
};

}  // namespace plat::framework
