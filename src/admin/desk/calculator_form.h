#pragma once
// calcul: the one-line calculator "Калькулятор".  The user types an
// arithmetic line (arithmetic.h); the result field shows its value, or
// "?", after every key.  Enter hands back what the result field holds (a
// number, "?", or an empty text before anything was evaluated); Esc hands
// back false.
//
// Opened from the menu or the toolbar, with no values, it works on the
// focused number box of the active form: it starts from the box's number
// (unless that is 0) and, when Enter gave a number, writes it into the box
// as it closes.  Opened as calcul(number, true) by a "..." button, it
// stands beside the button, starts from the number and writes into
// nothing: the button takes the value.

#include "admin/desk/beside_field.h"
#include "framework/controls/text_box.h"
#include "framework/forms/modalform.h"

namespace plat::admin {

/// The calculator (given name).
class calcul final : public framework::modalform {
    Q_OBJECT
public:
    calcul();

    bool open(const core::OpenArguments& arguments) override;
    values::Value result() const override { return nretvalue; }

    /// Enter: takes the result field's value and closes.
    void save();

    // --- state ---
    values::Value cvalue;             // the target's number at opening, null when none
    bool lreturn = false;             // opened to hand the value back
    values::Value nretvalue = false;  // what closing hands back

protected:
    void commands(framework::dogr& registry) override;
    bool init2() override;
    void unload() override;

private:
    void evaluate();

    framework::_textb Text1;    // the line typed
    framework::_textb Text2;    // its value, read-only
    Target ocontrol;            // the field it works on
    QPointer<QWidget> anchor_;  // what it stands beside
    values::Value start_;
};

}  // namespace plat::admin
