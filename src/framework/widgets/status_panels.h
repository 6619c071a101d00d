#pragma once
// stat_bar: a status bar of framed panels at the bottom of a form, built
// by code: add_frame adds a sunken panel, add_label a caption label
// (FrameLabel) in it and add_text a value label (FrameText) that shows the
// value of a name, ControlValue; show_frame places the bar along the
// form's bottom edge, adds the last panel "last" with default_text, lays
// the panels out from the left, 2 pixels apart, and stretches "last" to
// the form's right edge.  The bar follows the form's bottom and width
// ("v+h:"), "last" stretches with it ("h:").
//
// A value label shows, on refresh_(), the text of the value its
// ControlValue names: a screen property of the application ("_SCREEN."
// in front or not) or a property of the form ("thisform." in front).  A
// name that names nothing leaves the caption as it was.  Right clicks go
// to the form.

#include <QFrame>
#include <QLabel>
#include <string>
#include <vector>

#include "framework/controls/base_controls.h"
#include "platform/values/value.h"

namespace plat::framework {

/// FrameText: a value label.
class FrameText final : public _label {
    Q_OBJECT
public:
    using _label::_label;
    std::string ControlValue;
};

class stat_bar final : public _container {
    Q_OBJECT
public:
    explicit stat_bar(QWidget& form);

    std::string default_text;

    /// A panel `nWidth` pixels wide, named `cName`.
    _container& add_frame(const std::string& cName, int nWidth);
    /// Its caption label; a font size or colour below 0 keeps the default.
    _label& add_label(_container& oFrame, int nWidth, const std::string& cText,
                      bool lFontBold = false, int nFontSize = -1, int nFontColor = -1);
    /// Its value label (font size 9 unless given).
    FrameText& add_text(_container& oFrame, const std::string& cControl, bool lFontBold = false,
                        int nFontSize = -1, int nFontColor = -1);
    void show_frame();
    void refresh_();
    void refresh_frame(_container& oFrame);
    void refresh_frame(const std::string& cName);

    /// The panels in the order they were added ("last" at the end).
    const std::vector<_container*>& frames() const { return frames_; }
    /// The value a ControlValue names, or nothing.
    std::optional<values::Value> valueOf(const std::string& name) const;

private:
    static int labelHeight(const QLabel& label, const _container& frame);
    static int labelTop(const QLabel& label, const _container& frame, int fontSize);

    QWidget& form_;
    std::vector<_container*> frames_;
};

}  // namespace plat::framework
