#pragma once
// set_prop: the member Set_prop1 of every form.  It takes and applies
// snapshots of the values of the form's marked controls (a control with
// the property "restored" set to true), kept as a form preset in the field
// objectdata of the table `defaults`.
//
// A snapshot is a text of statements with nothing between them, each in
// braces: the form word, the control's path of object names below the form
// in lower case, ".value=" and the value's literal: .T. or .F., a number's
// decimal text, or a text cut to 250 characters, trimmed and put in square
// brackets as it is (a "}" in it ends its statement early, and that
// statement no longer applies).  Applying reads the statements in order and
// skips, silently, every one whose control is gone, that does not parse or
// whose control refuses the value.
//
// A control's value is its Qt property "value" when it has one, else its
// user property (the text of a text box, the check of a check box).
//
// It also sets one property throughout the form (prop_name, prop_type,
// prop_val, limited by the base classes listed in changebaseclass), which
// no screen uses.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/values/value.h"

namespace plat::framework {

class set_prop final {
public:
    /// `form` holds the controls; `presetRow` reads objectdata of the
    /// current row of `defaults` (nullopt: the table is not open).
    set_prop(QWidget& form, std::function<std::optional<std::string>()> presetRow);

    std::string objectdata;  // the statements collected so far
    std::string formname;    // the form being saved (set by the caller)
    std::string prop_name = "FontCharSet";
    std::string prop_type = "N";  // "C", "N" or "L"
    values::Value prop_val = 204;
    std::string changebaseclass;
    bool baseclass_in_out = false;  // false: the list names the classes left out

    /// The word that stands for the form at the head of every path.
    static constexpr const char* kFormWord = "thisform";

    /// Appends the statements of `control` and of everything inside it.
    void save_default(QWidget& control);
    /// Applies the snapshot of the current row of `defaults`.
    void restore_default();
    /// Applies a snapshot text.
    void restore_default(const std::string& snapshot);

    /// The class's own set_prop: sets prop_name on `object` (the form when
    /// nullptr) and on everything inside it; false after a message when the
    /// settings are wrong.
    bool apply(QWidget* object = nullptr);
    /// Its recursive step.
    void recurs(QWidget& control, const QVariant& value);

private:
    QWidget& form_;
    std::function<std::optional<std::string>()> presetRow_;
};

/// The value a control shows (see the header comment); invalid when none.
QVariant controlValue(const QWidget& control);
/// Sets it; false when the control refused.
bool setControlValue(QWidget& control, const QVariant& value);

}  // namespace plat::framework
