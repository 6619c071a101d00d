/*
 * Keeps the text of a multi-line box within its field's limits and carries it between box and
 * field. Typing and pasting are tried out in takes() before the base class changes anything.
 * refresh() loads the field and sets the shape that takes() uses; commit() writes back on loss of
 * focus, guided by the document's modified flag.
 */
#include "framework/controls/memo_box.h"

#include <QKeyEvent>
#include <QMimeData>

#include "core/ui/interaction.h"
#include "framework/controls/text_box.h"

namespace plat::framework {

// --- _edit ---

bool _edit::takes(const QString& inserted) const {
    // The check runs on the whole text as it would become: in "abcd" with "bc" selected, typing X
    // tests "aXd". Replacing a selection can therefore fit in a full field.
    QString after = toPlainText();
    const QTextCursor cursor = textCursor();
    after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
                  inserted);
    const InputCheck checked = checkText(after.toStdString(), shape_);
    if (checked.state != InputState::Invalid) return true;
    core::interaction().status(checked.message);
    return false;
}

void _edit::keyPressEvent(QKeyEvent* event) {
    if (unclaimedAltKey(*event)) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((printable && !takes(typed)) || (newLine && !takes(QStringLiteral("\n")))) {
        // Accepting the refused key stops it here; an ignored one would travel on to the parent
        // widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void _edit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && !takes(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
}

// --- MemoBox ---

MemoBox::MemoBox(const Place& place, std::string source, ControlOptions options)
    : _edit(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setUp(*this);
    setTabChangesFocus(true);
}

bool MemoBox::setValue(const values::Value& value) {
    const std::string text = value.isText() ? value.text() : std::string();
    const InputCheck checked = checkText(text, shape());
    if (checked.state == InputState::Invalid) {
        say(checked.message);
        return false;
    }
    // The field is written first, so a refused write leaves the shown text as it was.
    if (write(text)) return false;
    setPlainText(QString::fromStdString(text));
    document()->setModified(false);
    return true;
}

void MemoBox::refresh() {
    const FieldShape s = shape();
    setShape(s);
    const values::Value held = read();
    std::string text = held.isText() ? held.text() : std::string();
    // In a memo trailing blanks are part of the text and stay.
    if (!s.memo)  // a character field comes padded
        while (!text.empty() && text.back() == ' ') text.pop_back();
    setPlainText(QString::fromStdString(text));
    document()->setModified(false);
}

std::optional<std::string> MemoBox::commit() {
    // Text the user has not changed is never written back, so merely passing through the box
    // leaves the field alone.
    if (!document()->isModified()) return std::nullopt;
    const std::string text = toPlainText().toStdString();
    const InputCheck checked = checkText(text, shape());
    if (checked.state == InputState::Invalid) {
        say(checked.message);
        return checked.message;
    }
    // After a refusal the modified flag stays set, so the next commit() tries again.
    if (auto refusal = write(text)) return refusal;
    document()->setModified(false);
    return std::nullopt;
}

void MemoBox::focusInEvent(QFocusEvent* event) {
    showStatus();
    _edit::focusInEvent(event);
}

void MemoBox::focusOutEvent(QFocusEvent* event) {
    commit();
    _edit::focusOutEvent(event);
}

void MemoBox::showEvent(QShowEvent* event) {
    // Only the first showing loads the field; a later one would otherwise overwrite unsaved
    // typing.
    if (!shown_) {
        shown_ = true;
        refresh();
    }
    _edit::showEvent(event);
}

}  // namespace plat::framework
