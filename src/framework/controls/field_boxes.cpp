/*
 * Carries values between a bound field and the text of a box. refresh() reads the field and
 * formats it; commit() parses the edited text, writes it and shows it again in its normal form.
 * FieldBox holds this path, and the derived boxes supply parse, format and check for texts,
 * numbers and dates. The modified flag ties the steps together: only an edited box is written, and
 * a refused text stays edited, so the next commit tries it again. Leaving the box commits it.
 */
#include "framework/controls/field_boxes.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

namespace plat::framework {

namespace {

// Pressing one of these alone types nothing, so it must not make the date box forget the point it
// has just put in.
bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// A text padded to its field's width would fill the box up to its maximum length and leave no room
// for typing.
std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// --- FieldBox ---

FieldBox::FieldBox(const Place& place, std::string source, ControlOptions options)
    : _textb(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setUp(*this);
    // The lambda puts off the virtual call: check() is pure in this class and works only once the
    // derived box is built, so it must not run during this constructor.
    setCheck([this](const std::string& text) { return check(text); });
}

// While the text does not parse, as with a half-typed date, this gives the value the field still
// holds.
values::Value FieldBox::value() const {
    auto parsed = parse(text().toStdString());
    if (auto* v = std::get_if<values::Value>(&parsed)) return *v;
    return read();
}

// What is written is the value parsed back from the shown text, not the argument itself, so field
// and box agree: "abc" with trailing blanks is written as "abc". The text must be Acceptable here;
// one that is merely unfinished is refused. On refusal the box keeps its text.
bool FieldBox::setValue(const values::Value& value) {
    const std::string shown = format(value);
    const InputCheck checked = check(shown);
    auto parsed = parse(shown);
    if (checked.state != InputState::Acceptable || std::holds_alternative<std::string>(parsed)) {
        say(checked.message.empty() ? std::get<std::string>(parsed) : checked.message);
        return false;
    }
    if (write(std::get<values::Value>(parsed))) return false;
    setText(QString::fromStdString(shown));
    setModified(false);
    return true;
}

// Parses only to get a value; setValue then formats, checks and writes it, so a preset meets the
// same rules as a program's assignment.
bool FieldBox::setValueText(const QString& shown) {
    auto parsed = parse(shown.toStdString());
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        say(*reason);
        return false;
    }
    return setValue(std::get<values::Value>(parsed));
}

QString FieldBox::widestText(int characters) const {
    // An average letter; capitals and wide letters take more, so a little
    // room is added.
    return QString(characters + 1, QLatin1Char('n'));
}

QSize FieldBox::sizeHint() const {
    const FieldShape s = shape();
    // The options' width wins over the field's, and the kind's default comes last: options 50 over
    // a field of 10 gives 50, cut to 40 below.
    int characters = options().width > 0 ? options().width : s.width;
    if (characters <= 0) characters = s.number ? 12 : 20;
    characters = std::min(characters, 40);
    // The frame, the text margins and the cursor on either side.
    constexpr int kMargins = 14;
    const int width = fontMetrics().horizontalAdvance(widestText(characters)) + kMargins;
    return {width, _textb::sizeHint().height()};
}

void FieldBox::refresh() {
    // The shape comes before the text: a length limit left from an earlier shape would cut the new
    // text short. Typing that was not committed is lost here.
    shaped(shape());
    updateGeometry();
    setText(QString::fromStdString(format(read())));
    setModified(false);
}

// Returns nothing both when the value was written and when there was nothing to write; otherwise
// the reason for the refusal.
std::optional<std::string> FieldBox::commit() {
    if (!isModified()) return std::nullopt;
    auto parsed = parse(text().toStdString());
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        say(*reason);
        return *reason;
    }
    const values::Value& value = std::get<values::Value>(parsed);
    if (auto refusal = write(value)) return refusal;
    setText(QString::fromStdString(format(value)));
    setModified(false);
    return std::nullopt;
}

void FieldBox::focusInEvent(QFocusEvent* event) {
    showStatus();
    _textb::focusInEvent(event);
    // Focus handed back after a refusal comes with OtherFocusReason, so a wrong number or date is
    // selected whole, ready to be typed over.
    if (selectsOnEntry() && event->reason() != Qt::MouseFocusReason) selectAll();
}

void FieldBox::focusOutEvent(QFocusEvent* event) {
    const auto refusal = commit();
    _textb::focusOutEvent(event);
    // The user moving on from a value that cannot be written stays in the
    // box to mend it, with the reason before him; a program moving the
    // focus (a save, a dialog) is not held up.
    const Qt::FocusReason reason = event->reason();
    if (refusal && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::MouseFocusReason))
        QMetaObject::invokeMethod(
            this,
            [this, text = *refusal] {
                setFocus(Qt::OtherFocusReason);
                say(text);
            },
            Qt::QueuedConnection);
}

void FieldBox::showEvent(QShowEvent* event) {
    // The first showing loads the value, since the constructor cannot call the derived format().
    // Later showings leave the text alone, so hiding a box does not lose what was typed.
    if (!shown_) {
        shown_ = true;
        refresh();
    }
    _textb::showEvent(event);
}

// --- TextBox ---

TextBox::TextBox(const Place& place, std::string source, ControlOptions options)
    : FieldBox(place, std::move(source), std::move(options)) {}

std::variant<values::Value, std::string> TextBox::parse(const std::string& text) const {
    const InputCheck checked = checkText(text, shape());
    if (checked.state == InputState::Invalid) return checked.message;
    return values::Value(text);
}

std::string TextBox::format(const values::Value& value) const {
    if (value.isNull()) return {};
    return value.isText() ? withoutTrailingBlanks(value.text()) : value.toDisplay();
}

InputCheck TextBox::check(const std::string& text) const {
    return checkText(text, shape());
}

void TextBox::shaped(const FieldShape& shape) {
    // With no known width it falls back to 32767, the usual limit of a QLineEdit.
    setMaxLength(shape.width > 0 ? shape.width : 32767);
}

// --- NumberBox ---

NumberBox::NumberBox(const Place& place, std::string source, ControlOptions options)
    : FieldBox(place, std::move(source), std::move(options)) {
    setNumeric(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as its field
}

FieldShape NumberBox::numberShape() const {
    FieldShape s = shape();
    // Makes the checks and the format treat the field as a number even when its shape does not say
    // so.
    s.number = true;
    return s;
}

std::variant<values::Value, std::string> NumberBox::parse(const std::string& text) const {
    const FieldShape s = numberShape();
    const auto number = parseNumber(text);
    if (!number) return "Поле «" + s.label + "» принимает только число";
    // Checks the number as it will be shown, not as it was typed, so the field's width is measured
    // on the final form.
    const InputCheck checked = checkNumber(formatNumber(*number, s), s);
    if (checked.state == InputState::Invalid) return checked.message;
    return values::Value(number->withScale(s.decimals));
}

std::string NumberBox::format(const values::Value& value) const {
    if (!value.isNumber()) return {};
    return formatNumber(value.number(), numberShape());
}

InputCheck NumberBox::check(const std::string& text) const {
    return checkNumber(text, numberShape());
}

QString NumberBox::widestText(int characters) const {
    return QString(characters, QLatin1Char('0'));
}

// --- DateBox ---

QString DateBox::widestText(int) const {
    // One digit more than a full date, for a little room; the character count is ignored.
    return QStringLiteral("00.00.00000");
}

DateBox::DateBox(const Place& place, std::string source, ControlOptions options)
    : FieldBox(place, std::move(source), std::move(options)) {
    setMaxLength(10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

std::variant<values::Value, std::string> DateBox::parse(const std::string& text) const {
    const auto date = parseDate(text);
    if (!date) return "Такой даты нет: поле «" + shape().label + "»";
    const values::Value held = read();
    // The box shows no time, so a new day keeps the time already held: 05.03.2024 14:30 retyped as
    // 06.03.2024 becomes 06.03.2024 14:30. An empty date carries no time and stays a plain date.
    if (held.isDateTime() && !date->isEmpty())
        return values::Value(values::DateTime(*date, held.dateTime().millisOfDay()));
    return values::Value(*date);
}

std::string DateBox::format(const values::Value& value) const {
    if (value.isDate()) return formatDate(value.date());
    if (value.isDateTime()) return formatDate(value.dateTime().date());
    return {};
}

InputCheck DateBox::check(const std::string& text) const {
    return checkDate(text, shape());
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    // Arrow keys of the numeric pad carry the keypad modifier; without it they match like the
    // others.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Down && mods == Qt::ShiftModifier && onShiftDown) {
        onShiftDown();
        return;
    }
    if (event->key() == Qt::Key_Down && mods == Qt::AltModifier && onAltDown) {
        onAltDown();
        return;
    }
    // Taken before the base class handles the key, since typing moves the cursor.
    const bool atEnd = cursorPosition() == text().size() && !hasSelectedText();
    const QString typed = event->text();
    // Whoever types the points as well types one where the box has just put
    // one in: that is the same point.
    const bool pointPutIn = atEnd && cursorPosition() == pointAt_;
    if (!isModifierKey(event->key())) pointAt_ = -1;  // Shift comes before a "/"
    if (pointPutIn && typed.size() == 1 && QStringLiteral("./-").contains(typed[0])) {
        event->accept();
        return;
    }
    FieldBox::keyPressEvent(event);
    // The points come by themselves after the day and the month.
    static const QRegularExpression dayOrMonth(QStringLiteral("^(\\d\\d|\\d{1,2}[./-]\\d\\d)$"));
    // Typing 0, 5 gives "05" and the box adds the point, "05."; 0, 3 then gives "05.03.". "5.03"
    // gets its point too, a year does not match. Only a typed digit counts, so Backspace over a
    // point does not bring it back.
    if (atEnd && typed.size() == 1 && typed[0].isDigit() && dayOrMonth.match(text()).hasMatch()) {
        insert(QStringLiteral("."));
        // Remembers the place after the new point, 3 for "05."; a point, slash or hyphen typed
        // next at that place is swallowed above.
        pointAt_ = cursorPosition();
    }
}

}  // namespace plat::framework
