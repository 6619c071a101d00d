#pragma once
// edittxt: the viewer of a long text, one box that fills the window and
// grows with it.  It is opened through the call protocol as "EditTxt" with
// open_text(text, caption); while it is open, a further open_text replaces
// its text and caption and shows it again, so there is one viewer at a
// time.  The text may be changed in the box; nothing is written anywhere.

#include <QPlainTextEdit>
#include <string>

#include "framework/forms/myform.h"

namespace plat::admin::journals {

/// The viewer's window name.
inline constexpr const char* kTextViewer = "EditTxt";

/// The text viewer (given name).
class edittxt final : public framework::myform {
    Q_OBJECT
public:
    edittxt();
    ~edittxt() override;

    /// open_text: the caption and the text.
    bool open_text(const std::string& ctext, const std::string& ccaption);
    QPlainTextEdit& txt_edit() { return text_; }

protected:
    void commands(framework::dogr& registry) override;

private:
    QPlainTextEdit text_{this};
};

}  // namespace plat::admin::journals
