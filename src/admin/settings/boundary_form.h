#pragma once
// sd_set: "Установка границы периода", the period boundary of the profile
// (period_boundary.h).  The date box `data` starts at the boundary in force
// (stop_data); Ctrl+Enter ("Установить") sets it for this copy of the
// program at once and stores it as constant 179 for every workstation, or,
// with "Локально" ticked, for this copy only until it next reloads its
// constants.  When the constant cannot be stored the user is told, and the
// boundary holds for this copy.  Esc closes without a change.
//
// A modal dialog in a data session of its own, above every window, without
// maximise and minimise buttons.

#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/modalform.h"

namespace plat::admin {

/// The period boundary form (given name).
class sd_set final : public framework::modalform {
    Q_OBJECT
public:
    sd_set();
    ~sd_set() override;

    /// "Установить границу".
    void save();

protected:
    bool opendata() override;
    void commands(framework::dogr& registry) override;
    bool befor_init() override;
    bool init2() override;

private:
    framework::DateBox data_;
    framework::CheckBox setlock_;
};

}  // namespace plat::admin
