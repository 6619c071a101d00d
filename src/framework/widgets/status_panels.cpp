// The status bar of panels.
#include "framework/widgets/status_panels.h"

#include <QVariant>

#include "core/app/application.h"
#include "core/shell/workplace.h"
#include "framework/layout/tags.h"

namespace plat::framework {
namespace {

// Builds a row of sunken panels along a form's bottom edge and fills their labels with named
// values. Callers add panels and labels first, then show_frame places them and appends the
// stretching one; refreshing can be repeated afterwards. Refreshing finds each value label by
// object name among the panel's direct children, asks valueOf for the named value and writes its
// text. frames_ is the shared list that layout and refreshing both walk, in the order of adding.
constexpr int kLastWidth = 5;
constexpr int kLastLabelLimit = 10000;
constexpr int kGap = 2;

// Red is the lowest byte, the same packing RGB() produces: 65280 is 0xFF00, so red 0, green 255,
// blue 0.
QColor colourOf(int number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

// A colour of 0 is a real colour, black, so only negative numbers keep the palette's own; for the
// size, 0 counts as not given too.
void styleLabel(QLabel& label, bool bold, int fontSize, int fontColor) {
    QFont f = label.font();
    if (fontSize > 0) f.setPointSize(fontSize);
    f.setBold(bold);
    label.setFont(f);
    label.setAlignment(Qt::AlignCenter);
    if (fontColor >= 0) {
        QPalette p = label.palette();
        p.setColor(QPalette::WindowText, colourOf(fontColor));
        label.setPalette(p);
    }
}

// Changes ASCII letters only, so the length stays the same and offsets found in the result also
// fit the original text.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

stat_bar::stat_bar(QWidget& form) : _container(&form), form_(form) {
    setObjectName("stat_bar");
    setFrameShape(QFrame::NoFrame);
    setComment(*this, "v+h:");
    setFixedHeight(QFontMetrics(font()).height() + 10);
}

// The panel is a child of the bar, and frames_ only points to it. It sits at x 0 until show_frame
// assigns its place.
_container& stat_bar::add_frame(const std::string& cName, int nWidth) {
    auto* frame = new _container(this);
    frame->setObjectName(QString::fromStdString(cName));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(0, 1, nWidth, height() - 1);
    frame->setVisible(true);
    frames_.push_back(frame);
    return *frame;
}

int stat_bar::labelHeight(const QLabel& label, const _container& frame) {
    return std::min(label.sizeHint().height(), frame.height() - 4);
}

// Reads the label's current height, so the label must have its final size before this is called.
// The lower limit applies when the label nearly fills the panel.
int stat_bar::labelTop(const QLabel& label, const _container& frame, int fontSize) {
    const int top = (frame.height() - label.height()) / 2;
    return std::max(top, fontSize == 7 ? 3 : 2);
}

_label& stat_bar::add_label(_container& oFrame, int nWidth, const std::string& cText,
                            bool lFontBold, int nFontSize, int nFontColor) {
    auto* label = new _label(QString::fromStdString(cText), &oFrame);
    label->setObjectName("FrameLabel");
    styleLabel(*label, lFontBold, nFontSize, nFontColor);
    const int width = std::min(nWidth, oFrame.width() - 4);
    label->resize(width, 1);
    label->resize(width, labelHeight(*label, oFrame));
    label->move(2, labelTop(*label, oFrame, nFontSize));
    label->setVisible(true);
    return *label;
}

FrameText& stat_bar::add_text(_container& oFrame, const std::string& cControl, bool lFontBold,
                              int nFontSize, int nFontColor) {
    auto* text = new FrameText(QString(), &oFrame);
    text->setObjectName("FrameText");
    text->ControlValue = cControl;
    const int size = nFontSize > 0 ? nFontSize : 9;
    styleLabel(*text, lFontBold, size, nFontColor);
    int left = 2;
    int width = oFrame.width() - 4;
    // The caption must already exist for the value to be put beside it. In a panel 100 wide with a
    // caption 40 wide, the value starts at 42 and is 56 wide, ending 2 pixels before the edge.
    if (auto* caption = oFrame.findChild<QLabel*>("FrameLabel", Qt::FindDirectChildrenOnly)) {
        left = caption->width() + 2;
        width = oFrame.width() - caption->width() - 4;
    }
    text->resize(width, 1);
    text->resize(width, labelHeight(*text, oFrame));
    text->move(left, labelTop(*text, oFrame, size));
    text->setVisible(true);
    return *text;
}

void stat_bar::show_frame() {
    // Uses the form's size at this moment, so the form should have its size by now.
    setGeometry(0, form_.height() - height(), form_.width(), height());
    _container& last = add_frame("last", kLastWidth);
    _label& caption = add_label(last, kLastLabelLimit, default_text);
    int left = 0;
    int taken = 0;
    for (_container* frame : frames_) {
        frame->move(left, frame->y());
        left += frame->width() + kGap;
        taken += frame->width() + kGap;
    }
    // taken holds one gap too many, after the last panel, hence the added kGap. With a form 400
    // wide and panels of 100 and 80, taken is 102 + 82 + 7 = 191 and extra is 211; "last" starts
    // at 184, is 216 wide and ends at 400.
    const int extra = form_.width() - taken + kGap;
    last.resize(last.width() + extra, last.height());
    caption.resize(caption.width() + extra, caption.height());
    setComment(last, "h:");
    setComment(caption, "h:");
    show();
}

std::optional<values::Value> stat_bar::valueOf(const std::string& name) const {
    std::string wanted = values::trimBlanks(name);
    const std::string lower = lowerAscii(wanted);
    // Prefixes match in any letter case, but the rest of the name is passed on as written.
    if (lower.starts_with("thisform.")) {
        const QVariant v = form_.property(wanted.substr(9).c_str());
        if (!v.isValid()) return std::nullopt;
        return values::Value(v.toString().toStdString());
    }
    if (lower.starts_with("_screen.")) wanted = wanted.substr(8);
    const core::aplication* app = core::workplace().app;
    if (!app || wanted.empty()) return std::nullopt;
    const values::Value* v = app->screen().find(wanted);
    if (!v) return std::nullopt;
    return *v;
}

void stat_bar::refresh_frame(_container& oFrame) {
    auto* text = oFrame.findChild<FrameText*>("FrameText", Qt::FindDirectChildrenOnly);
    if (!text || values::trimBlanks(text->ControlValue).empty()) return;
    const std::optional<values::Value> value = valueOf(text->ControlValue);
    if (!value) return;
    const std::string shown =
        value->isText() ? values::trimBlanks(value->text()) : value->toDisplay();
    text->setText(QString::fromStdString(shown));
}

void stat_bar::refresh_frame(const std::string& cName) {
    for (_container* frame : frames_)
        if (frame->objectName().toStdString() == cName) refresh_frame(*frame);
}

void stat_bar::refresh_() {
    for (_container* frame : frames_) refresh_frame(*frame);
}

}  // namespace plat::framework
