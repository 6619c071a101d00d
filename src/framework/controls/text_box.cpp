/*
 * Screens user input at two points: keyPressEvent alters or drops a key before QLineEdit handles
 * it, and the validator hands the resulting text to the box's check. Both turn commas into points,
 * since a paste brings commas that no comma key produced. The grid cell classes build on this
 * base.
 */
#include "framework/controls/text_box.h"

#include <QKeyEvent>
#include <QValidator>

#include "core/ui/interaction.h"

namespace plat::framework {

namespace {

/// Hands every change to the box's check; a comma of a number becomes the
/// point, also in a pasted text.
class CheckValidator final : public QValidator {
public:
    CheckValidator(_textb& box, _textb::Check check)
        : QValidator(&box), box_(box), check_(std::move(check)) {}

    State validate(QString& input, int& /*position*/) const override {
        // Replaced before the check runs, so a pasted 1,5 is tested as 1.5; input is a reference,
        // so the box shows it that way too.
        if (box_.numeric()) input.replace(QLatin1Char(','), QLatin1Char('.'));
        const InputCheck result = check_(input.toStdString());
        if (result.state == InputState::Invalid) {
            core::interaction().status(result.message);
            return Invalid;
        }
        return result.state == InputState::Acceptable ? Acceptable : Intermediate;
    }

private:
    _textb& box_;
    _textb::Check check_;
};

}  // namespace

_textb::_textb(QWidget* parent) : QLineEdit(parent) {
    passRightClickUp(*this);
}

void _textb::setCheck(Check check) {
    // setValidator does not free the validator it replaces, which as a child would live as long as
    // the box.
    delete validator();
    setValidator(check ? new CheckValidator(*this, std::move(check)) : nullptr);
}

bool unclaimedAltKey(const QKeyEvent& event) {
    const QString typed = event.text();
    return (event.modifiers() & Qt::AltModifier) && !(event.modifiers() & Qt::ControlModifier) &&
           !typed.isEmpty() && typed[0].isPrint();
}

void _textb::keyPressEvent(QKeyEvent* event) {
    if (unclaimedAltKey(*event)) {
        event->ignore();
        return;
    }
    if (numeric_ && event->text() == QStringLiteral(",") &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event->modifiers(), QStringLiteral("."));
        QLineEdit::keyPressEvent(&point);
        // Qt offers an unaccepted key to the parent widget, so the original event takes over the
        // substitute's answer.
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

grid_txt::grid_txt(QWidget* parent) : _textb(parent) {
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
}

void grid_txt::mouseDoubleClickEvent(QMouseEvent* event) {
    event->ignore();
}

gride_txt::gride_txt(QWidget* parent) : _textb(parent) {
    // textEdited, unlike textChanged, stays silent on setText, so filling the cell from code
    // leaves the flag alone.
    connect(this, &QLineEdit::textEdited, this, [this] { interact_changed = true; });
}

void gride_txt::focusInEvent(QFocusEvent* event) {
    old_value = text();
    _textb::focusInEvent(event);
}

}  // namespace plat::framework
