#pragma once
// prog_set: "Настройка программы", the settings of the payment documents
// that every workstation of the profile shares, kept as constants:
//
//   page "Параметры": the director (141) and the chief accountant (143);
//   page "Прочее":    numbering per firm (82), counters not advanced (158),
//                     preview before printing (168), the report generator's
//                     data through OLE DB (180), partner codes numbered
//                     automatically (48).
//
// Each control is bound to its constant by its Tag (framework prog_set):
// opening creates a missing constant with the control's empty value (an
// empty text, or false), Ctrl+Enter stores every value (texts trimmed),
// reloads the constants mirrored on the screen properties and closes, Esc
// closes without storing.  The partner card reads 48 when it saves; 82, 158
// and 180 reach the screen properties that the constants catalogue names.

#include "framework/controls/choice_controls.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/settings_form.h"
#include "framework/widgets/page_frame.h"

namespace plat::documents {

/// The program settings form (given name).
class prog_set final : public framework::prog_set {
    Q_OBJECT
public:
    prog_set();
    ~prog_set() override;

private:
    framework::_mypage& others_;
    framework::TextBox _ruk_set_;
    framework::TextBox _glb_set_;
    framework::CheckBox _check3_;
    framework::CheckBox _check1_;
    framework::CheckBox _red_set_;
    framework::CheckBox _check2_;
    framework::CheckBox _check4_;
};

}  // namespace plat::documents
