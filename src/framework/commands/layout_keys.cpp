/*
 * Watches the key events of the whole application through one filter, so that text boxes keep
 * their editing keys, a form's hot keys come before other shortcuts, and hot keys answer under a
 * Russian layout too. Qt asks with a ShortcutOverride event before it looks for shortcuts, and
 * there a form's hot key is run; the KeyPress that follows is then dropped by way of swallow_. A
 * Cyrillic letter pressed with Ctrl or Alt that was not used this way is sent again as its Latin
 * key.
 */
#include "framework/commands/layout_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"

namespace plat::framework {

namespace {

// The Russian letters in the order of the Latin keys that bear them.
constexpr char16_t kCyrillic[] = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
constexpr int kLatin[] = {
    Qt::Key_Q,         Qt::Key_W,         Qt::Key_E,           Qt::Key_R,
    Qt::Key_T,         Qt::Key_Y,         Qt::Key_U,           Qt::Key_I,
    Qt::Key_O,         Qt::Key_P,         Qt::Key_BracketLeft, Qt::Key_BracketRight,
    Qt::Key_A,         Qt::Key_S,         Qt::Key_D,           Qt::Key_F,
    Qt::Key_G,         Qt::Key_H,         Qt::Key_J,           Qt::Key_K,
    Qt::Key_L,         Qt::Key_Semicolon, Qt::Key_Apostrophe,  Qt::Key_Z,
    Qt::Key_X,         Qt::Key_C,         Qt::Key_V,           Qt::Key_B,
    Qt::Key_N,         Qt::Key_M,         Qt::Key_Comma,       Qt::Key_Period,
    Qt::Key_QuoteLeft,
};
// The string literal ends in a zero that has no partner among the keys, hence the - 1. The two
// tables are paired by position, so an entry added to one needs its partner at the same place in
// the other.
static_assert(std::size(kCyrillic) - 1 == std::size(kLatin));

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier;

// A read-only box does not count, so a hot key such as Del or Ins works while the focus is in one.
bool editsText(QObject* receiver) {
    if (auto* line = qobject_cast<QLineEdit*>(receiver)) return !line->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(receiver)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(receiver)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(receiver)) return !plain->isReadOnly();
    return false;
}

/// The keys a text box types or edits with.
bool typingKey(int key, Qt::KeyboardModifiers modifiers) {
    // Qt numbers character keys below Key_Escape, so this covers letters, digits and signs, with
    // or without Shift. F7 lies above it and ends at false, which leaves it to the form.
    if ((modifiers & kCommandModifiers) == 0 && key < Qt::Key_Escape) return true;
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    for (QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::SelectAll})
        if (QKeySequence::keyBindings(editing).contains(pressed)) return true;
    // Ctrl and Shift pass on to the list below, because Ctrl+Left or Shift+End still move or
    // select in a text box.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Insert:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

/// True while the window that holds `widget` swallows every key (a command
/// waits for its form's timer): the key router then has the last word.
bool keysHeld(QWidget* widget) {
    // The window itself is still looked at before the walk ends, and the nearest KeyPreview
    // decides.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* preview = dynamic_cast<core::KeyPreview*>(widget)) return preview->holdsKeys();
    return false;
}

/// The registry of the form that holds `widget`, or nullptr.
/// The search ends at the window: a dialog over a form is not that form.
dogr* registryAbove(QWidget* widget) {
    // Matches how dogr is built, as a direct child of its form's widget. With one form inside
    // another the inner registry is found first.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* registry = widget->findChild<dogr*>(QString(), Qt::FindDirectChildrenOnly))
            return registry;
    return nullptr;
}

class KeyboardFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Key events also reach Qt's window objects, which are not widgets; the casts below rely
        // on this test.
        if (!receiver->isWidgetType()) return false;
        if (event->type() == QEvent::ShortcutOverride)
            return shortcutOverride(static_cast<QWidget*>(receiver),
                                    *static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyPress)
            return keyPress(static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    struct Pressed {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
    };

    static Qt::KeyboardModifiers modifiersOf(const QKeyEvent& event) {
        // A digit on the keypad then matches the same hot key as one in the main row, as
        // keyOfNotation never sets this flag.
        return event.modifiers() & ~Qt::KeypadModifier;
    }
    static int keyOf(const QKeyEvent& event) {
        // Without Ctrl or Alt the letter is meant as text and stays Cyrillic. Ctrl with Т becomes
        // Ctrl+N.
        const int latin = (modifiersOf(event) & kCommandModifiers) ? latinKeyOf(event.key()) : 0;
        return latin ? latin : event.key();
    }

    bool shortcutOverride(QWidget* receiver, QKeyEvent& event) {
        const Qt::KeyboardModifiers modifiers = modifiersOf(event);
        const int key = keyOf(event);
        // Comes first, so that no second hot key runs while a command is waiting.
        if (keysHeld(receiver)) return false;
        // Must come before the hot keys: with Del as a form's hot key, Del in a text box deletes a
        // character. Accepting the event makes Qt deliver the key as a plain press instead of a
        // shortcut.
        if (editsText(receiver) && typingKey(key, modifiers)) {
            event.accept();
            return true;
        }
        dogr* registry = registryAbove(receiver);
        if (!registry ||
            !registry->runHotKey(QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))))
            return false;
        // The key has done its work; the press that follows goes nowhere.
        event.accept();
        // Holds the key as it came, not its Latin partner, because keyPress compares it with the
        // raw event.
        swallow_ = {event.key(), event.modifiers()};
        return true;
    }

    bool keyPress(QWidget* receiver, QKeyEvent& event) {
        // Emptied at every press, matching or not, so one hot key drops at most one press.
        const Pressed pending = std::exchange(swallow_, Pressed{});
        if (pending.key != 0 && pending.key == event.key() &&
            pending.modifiers == event.modifiers())
            return true;
        if (!(modifiersOf(event) & kCommandModifiers)) return false;
        const int latin = latinKeyOf(event.key());
        // This also ends the recursion: the translated event passes through this filter again, and
        // its Latin key has no entry among the Cyrillic letters.
        if (latin == 0) return false;
        QString text = QChar(latin);
        if (!(event.modifiers() & Qt::ShiftModifier)) text = text.toLower();
        QKeyEvent translated(QEvent::KeyPress, latin, event.modifiers(), event.nativeScanCode(),
                             event.nativeVirtualKey(), event.nativeModifiers(), text,
                             event.isAutoRepeat(), static_cast<quint16>(event.count()));
        // Sent anew, the key passes Qt's shortcuts first, then the widget.
        QCoreApplication::sendEvent(receiver, &translated);
        // Qt reads from the original event whether the key was taken, so the outcome of the copy
        // is carried over.
        event.setAccepted(translated.isAccepted());
        return true;
    }

    // The press still to be dropped; key 0 means none.
    Pressed swallow_;
};

// The filter is a child of the application and dies with it. The QPointer then turns null, and a
// later application gets a filter of its own.
QPointer<KeyboardFilter>& installed() {
    static QPointer<KeyboardFilter> filter;
    return filter;
}

}  // namespace

int latinKeyOf(int key) {
    // Qt's codes for keys such as F1 or Insert lie above 0xFFFF; cut down to 16 bits they could
    // pass for some character.
    if (key <= 0 || key > 0xFFFF) return 0;
    const char16_t letter = QChar(static_cast<char16_t>(key)).toUpper().unicode();
    for (size_t i = 0; i + 1 < std::size(kCyrillic); ++i)
        if (kCyrillic[i] == letter) return kLatin[i];
    return 0;
}

void installLayoutKeys(QApplication& app) {
    QPointer<KeyboardFilter>& filter = installed();
    // Every registry calls this when it is built; a second filter on the same application would
    // handle each key twice.
    if (filter && filter->parent() == &app) return;
    filter = new KeyboardFilter(&app);
    app.installEventFilter(filter);
}

}  // namespace plat::framework
