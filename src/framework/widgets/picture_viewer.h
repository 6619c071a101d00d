#pragma once
// view_pict: a form that shows one picture file, scaled to the form
// without distortion.  Opened through the call protocol with the in-method
// open_pict(file, caption): an empty file name refuses the opening; the
// caption becomes the form's.  Esc ("Закрыть просмотр", the button
// "Закрыть") closes it.  A file that cannot be read is named in a message
// and refuses the opening too.

#include "framework/controls/base_controls.h"
#include "framework/forms/myform.h"

namespace plat::framework {

/// view_pict: the picture viewer.
class view_pict final : public myform {
    Q_OBJECT
public:
    view_pict();

    /// The in-method; false refuses the opening.
    bool open_pict(const std::string& file, const std::string& caption);

    _image image;

protected:
    void commands(dogr& registry) override;
};

}  // namespace plat::framework
