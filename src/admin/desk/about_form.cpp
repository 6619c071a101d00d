/*
 * Builds an About window, fills in the name it is opened with and decides which close requests get
 * through. open sets the caption and the label before modalform::open takes over. The OK command
 * runs ok, which raises closing_ so that closeEvent lets the window go.
 */
#include "admin/desk/about_form.h"

#include <QCloseEvent>
#include <QIcon>

namespace plat::admin {

MailLabel::MailLabel(const QString& text, QWidget* parent) : _label(text, parent) {
    setObjectName("mail");
    setCursor(Qt::PointingHandCursor);
    // Taken once, at construction; a palette set on the label later is replaced by this one when
    // the pointer leaves.
    normal_ = palette();
}

void MailLabel::enterEvent(QEnterEvent* event) {
    // Starts from the stored palette, not the current one, so repeated entries cannot build on an
    // already lit state.
    QPalette lit = normal_;
    lit.setColor(QPalette::WindowText, lit.color(QPalette::Highlight));
    setPalette(lit);
    _label::enterEvent(event);
}

void MailLabel::leaveEvent(QEvent* event) {
    setPalette(normal_);
    _label::leaveEvent(event);
}

myinfo::myinfo()
    : modalform({.name = "myinfo", .caption = "О программе", .sizable = false, .closeBox = false}) {
    name_.setObjectName("name");
    name_.setEnabled(false);
    system_.setEnabled(false);
    picture_.setPicture(QIcon::fromTheme("help-about").pixmap(64, 64));
    // The fixed size keeps the picture's place in the layout even when the icon theme has no such
    // icon.
    picture_.setFixedSize(64, 64);
    arrange(framework::Column{
        framework::Row{picture_, framework::Column{name_, credit1_, credit2_, mail_, system_}}});
}

bool myinfo::open(const core::OpenArguments& arguments) {
    const std::vector<values::Value>& given = arguments.values;
    // Only a first argument that is text counts. Otherwise the caption from the constructor stays
    // and the empty name label is hidden.
    if (!given.empty() && given.front().isText()) {
        const QString name = QString::fromStdString(given.front().text());
        setWindowTitle("О программе " + name);
        name_.setText(name);
    } else {
        name_.hide();
    }
    return modalform::open(arguments);
}

void myinfo::commands(framework::dogr& registry) {
    registry.setkey({.pad = "OK",
                     .message = "Продолжить работу с программой",
                     .command = framework::Command("ok()", [this] { ok(); }),
                     .button = true});
}

void myinfo::ok() {
    // Set before release(), so that a close event arising from it is not refused. It is never
    // reset.
    closing_ = true;
    release();
}

void myinfo::closeEvent(QCloseEvent* event) {
    // The window system's close (Alt+F4) is refused; the program's own
    // closing of every window at its exit is not.
    if (!closing_ && event->spontaneous()) {
        // Ignoring the event keeps the window open, and returning skips the base class's handling
        // of the close.
        event->ignore();
        return;
    }
    modalform::closeEvent(event);
}

}  // namespace plat::admin
