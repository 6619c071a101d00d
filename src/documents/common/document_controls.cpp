/*
 * Ties two kinds of box to fields of a document's record. The number box turns typed text into a
 * number of the field's scale, and a stored zero into a blank. The drop-down carries text both
 * ways: refresh() reads the source into the box, while choosing an item, leaving the box with a
 * changed text and calling setValue() lead to write(), whose result, when it holds one, means a
 * refusal.
 */
#include "documents/common/document_controls.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace plat::documents {

using framework::FieldShape;
using framework::InputCheck;
using framework::InputState;
using values::Value;

// --- BlankZeroBox ---

BlankZeroBox::BlankZeroBox(const framework::Place& place, std::string source,
                           framework::ControlOptions options)
    : FieldBox(place, std::move(source), std::move(options)) {
    setNumeric(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

FieldShape BlankZeroBox::numberShape() const {
    FieldShape s = shape();
    s.number = true;
    return s;
}

std::variant<Value, std::string> BlankZeroBox::parse(const std::string& text) const {
    const FieldShape s = numberShape();
    const auto number = framework::parseNumber(text);  // an empty text is 0
    if (!number) return "Поле «" + s.label + "» принимает только число";
    // The number is checked in its formatted form, so the field's limits meet the text as the box
    // would show it, not the user's own spelling.
    const InputCheck checked = framework::checkNumber(framework::formatNumber(*number, s), s);
    if (checked.state == InputState::Invalid) return checked.message;
    return Value(number->withScale(s.decimals));
}

std::string BlankZeroBox::format(const Value& value) const {
    if (!value.isNumber() || value.number().isZero()) return {};
    return framework::formatNumber(value.number(), numberShape());
}

InputCheck BlankZeroBox::check(const std::string& text) const {
    return framework::checkNumber(text, numberShape());
}

QString BlankZeroBox::widestText(int characters) const {
    return QString(characters, QLatin1Char('0'));
}

// --- TextChoice ---

TextChoice::TextChoice(const framework::Place& place, std::string source,
                       std::vector<std::string> items, framework::ControlOptions options)
    : _combo(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setUp(*this);
    for (const std::string& item : items) addItem(QString::fromStdString(item));
    setCurrentIndex(-1);
    // activated reports a choice by the user and stays silent on setCurrentIndex(), so show() does
    // not start a write.
    connect(this, &QComboBox::activated, this, [this] {
        if (write(value())) refresh();  // refused: show what the source holds
    });
}

Value TextChoice::value() const {
    return currentText().toStdString();
}

void TextChoice::show(const Value& value) {
    const QString text = QString::fromStdString(values::trimmedText(value));
    // The search is exact and heeds case: with an item "ТП" in the list, "ТП" selects it, while
    // "тп" goes in as typed text.
    const int at = findText(text);
    if (at >= 0)
        setCurrentIndex(at);
    else
        setEditText(text);
    if (QLineEdit* line = lineEdit()) line->setModified(false);
}

bool TextChoice::setValue(const Value& value) {
    const Value before = read();
    show(value);
    // Writes the text the box holds after show(), trimmed, rather than the argument; on a refusal
    // the earlier value comes back into the box.
    if (write(this->value())) {
        show(before);
        return false;
    }
    return true;
}

void TextChoice::refresh() {
    limitLength();
    show(read());
}

std::optional<std::string> TextChoice::commit() {
    // A stored "ТП  " matches "ТП" in the box, so leaving an untouched box writes nothing.
    if (values::trimmedText(read()) == currentText().toStdString()) return std::nullopt;
    return write(value());
}

void TextChoice::limitLength() {
    const FieldShape s = shape();
    // A width of 0 sets no limit here.
    if (QLineEdit* line = lineEdit(); line && s.width > 0) line->setMaxLength(s.width);
}

QSize TextChoice::sizeHint() const {
    // Wide enough for the longest code and the arrow, whatever the items.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    int text = fontMetrics().horizontalAdvance(QStringLiteral("ММММ"));
    for (int i = 0; i < count(); ++i)
        text = std::max(text, fontMetrics().horizontalAdvance(itemText(i)));
    const QSize content(text, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
}

void TextChoice::focusInEvent(QFocusEvent* event) {
    showStatus();
    _combo::focusInEvent(event);
}

void TextChoice::focusOutEvent(QFocusEvent* event) {
    commit();
    _combo::focusOutEvent(event);
}

void TextChoice::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restored window; reloading then
    // would wipe a text not yet written.
    if (!event->spontaneous()) refresh();
    _combo::showEvent(event);
}

}  // namespace plat::documents
