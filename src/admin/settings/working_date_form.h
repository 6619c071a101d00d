#pragma once
// td_set: "Установка  рабочей даты", the working date of this copy of the
// program (the screen property Work_data, empty at start).  The date box
// Data_set, with its calendar button, starts at the working date;
// Ctrl+Enter ("Установить") sets it and shows it, or today when it is
// empty, with its weekday on the editing toolbar when that toolbar is
// shown; Esc closes without a change.  Nothing else reads the working date.
//
// A modal dialog in the main data session, above every window, without
// maximise and minimise buttons.

#include <string>

#include "framework/controls/field_boxes.h"
#include "framework/controls/service_button.h"
#include "framework/forms/modalform.h"
#include "platform/values/date.h"

namespace plat::admin {

/// The working date form (given name).
class td_set final : public framework::modalform {
    Q_OBJECT
public:
    td_set();
    ~td_set() override;

    /// "Установить границу": the working date set and shown.
    void save();

protected:
    void commands(framework::dogr& registry) override;
    bool befor_init() override;
    bool init2() override;

private:
    framework::DateBox Data_set_;
    framework::srvbut calendar_{*this, &Data_set_, &Data_set_};
};

/// What the editing toolbar shows of a working date: the date as text and
/// its weekday's name; an empty date shows today.
struct WorkingDateLabels {
    std::string date;
    std::string weekday;
};
WorkingDateLabels workingDateLabels(values::Date workingDate, values::Date today);

/// Puts the labels on the editing toolbar ("tbedit", its labels "work_date"
/// and "work_week") when the program shows one; false when there is none.
bool showOnEditToolbar(const WorkingDateLabels& labels);

}  // namespace plat::admin
