// The label that lights up.
#include "framework/widgets/light_label.h"

#include "core/reports/shell_execute.h"

namespace plat::framework {

// The search runs on a lower-cased copy, so the caller's spelling survives: "MailTo:x" comes back
// unchanged, while " x " becomes "mailto:x". Only the letters A to Z are lowered, which is enough
// to find the prefix.
std::string mailAddress(std::string_view address) {
    std::string trimmed = values::trimBlanks(address);
    std::string lower = trimmed;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.find("mailto:") == std::string::npos) trimmed.insert(0, "mailto:");
    return trimmed;
}

lighttxt::lighttxt(QWidget* parent, const QString& caption) : _label(caption, parent) {
    setObjectName("lighttxt");
    setCursor(Qt::PointingHandCursor);
    savecolor = palette().color(QPalette::WindowText);
}

void lighttxt::enterEvent(QEnterEvent* event) {
    if (!lit_) {
        // The colour is read again on each entry, so a caption recoloured since construction gets
        // its latest colour back. The lit_ test keeps a repeated enter event from saving hl_color
        // as the caption's own colour.
        savecolor = palette().color(QPalette::WindowText);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, hl_color);
        setPalette(p);
        lit_ = true;
    }
    _label::enterEvent(event);
}

void lighttxt::leaveEvent(QEvent* event) {
    if (lit_) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, savecolor);
        setPalette(p);
        lit_ = false;
    }
    _label::leaveEvent(event);
}

values::Value lighttxt::sendmail(const values::Value& tcAddress) {
    // The type is tested before text() is called. An address of blanks alone also ends here, so a
    // bare "mailto:" is not sent to the desktop.
    if (!tcAddress.isText() || values::trimBlanks(tcAddress.text()).empty())
        return values::Value(false);
    return values::Value(core::ShExecute(mailAddress(tcAddress.text())));
}

}  // namespace plat::framework
