/*
 * Shows a given text in a plain-text box that fills the window. The constructor builds the box and
 * registers open_text for the call protocol; each call replaces both caption and text.
 */
#include "admin/journals/text_viewer.h"

#include "framework/layout/tags.h"

namespace plat::admin::journals {

edittxt::edittxt() : myform({.name = "edittxt", .caption = "Просмотр"}) {
    text_.setObjectName("txt_edit");
    // Long lines are not folded; they run on and the box scrolls sideways.
    text_.setLineWrapMode(QPlainTextEdit::NoWrap);
    text_.setMinimumSize(560, 360);
    framework::setComment(text_, "v:h:");
    arrange(framework::Column{text_});
    start_control = &text_;
    // An argument that is missing or is not text counts as an empty string, so a call with the
    // text alone leaves the caption empty.
    methods({{"open_text", [this](const std::vector<values::Value>& a) {
                  auto text = [&a](size_t i) {
                      return i < a.size() && a[i].isText() ? a[i].text() : std::string();
                  };
                  return values::Value(open_text(text(0), text(1)));
              }}});
}

edittxt::~edittxt() = default;

bool edittxt::open_text(const std::string& ctext, const std::string& ccaption) {
    setWindowTitle(QString::fromStdString(ccaption));
    text_.setPlainText(QString::fromStdString(ctext));
    // The reader starts at the beginning of the text, however long it is.
    text_.moveCursor(QTextCursor::Start);
    return true;
}

void edittxt::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Закрыть просмотр",
                     .key = "Esc",
                     .message = "Закрыть просмотр",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     .buttonCaption = "Закрыть"});
}

}  // namespace plat::admin::journals
