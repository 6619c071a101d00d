/*
 * Turns a key name such as "Ctrl+F7" into a QKeySequence: the text is split at "+", the last part
 * is looked up as the key and the parts before it as modifiers. One part that is not understood
 * makes the whole result empty, and addHotKey then registers nothing.
 */
#include "framework/commands/key_notation.h"

#include <QString>
#include <QStringList>

namespace plat::framework {

namespace {

struct NamedKey {
    const char* name;  // upper case
    Qt::Key key;
};

// Every spelling the menus use, and the longer names of the same keys.
constexpr NamedKey kNamedKeys[] = {
    {"INS", Qt::Key_Insert},
    {"INSERT", Qt::Key_Insert},
    {"DEL", Qt::Key_Delete},
    {"DELETE", Qt::Key_Delete},
    {"ESC", Qt::Key_Escape},
    {"ESCAPE", Qt::Key_Escape},
    {"PGDN", Qt::Key_PageDown},
    {"PAGEDOWN", Qt::Key_PageDown},
    {"PGUP", Qt::Key_PageUp},
    {"PAGEUP", Qt::Key_PageUp},
    {"HOME", Qt::Key_Home},
    {"END", Qt::Key_End},
    {"ENTER", Qt::Key_Return},
    {"RETURN", Qt::Key_Return},
    {"TAB", Qt::Key_Tab},
    {"BACKTAB", Qt::Key_Backtab},
    {"SPACE", Qt::Key_Space},
    {"SPACEBAR", Qt::Key_Space},
    {"BACKSPACE", Qt::Key_Backspace},
    {"BKSP", Qt::Key_Backspace},
    {"LEFT", Qt::Key_Left},
    {"LEFTARROW", Qt::Key_Left},
    {"RIGHT", Qt::Key_Right},
    {"RIGHTARROW", Qt::Key_Right},
    {"UP", Qt::Key_Up},
    {"UPARROW", Qt::Key_Up},
    {"DOWN", Qt::Key_Down},
    {"DNARROW", Qt::Key_Down},
    {"DOWNARROW", Qt::Key_Down},
};

// Names longer than one character must come in upper case, as the table is compared exactly; 0
// means unknown.
int keyOfName(const QString& name) {
    if (name.size() == 1) {
        const QChar c = name.at(0);
        // Qt's codes for Latin letters and digits are their upper-case character codes, so "n"
        // gives Qt::Key_N. A letter outside ASCII ends at 0.
        if (c.isLetterOrNumber() && c.unicode() < 128) return c.toUpper().unicode();
        if (c.isPunct() || c.isSymbol()) return c.unicode();
        return 0;
    }
    if (name.startsWith('F')) {
        bool number = false;
        const int n = name.mid(1).toInt(&number);
        // "F7" gives Key_F1 + 6; "F25" falls through to the table and ends at 0.
        if (number && n >= 1 && n <= 24) return Qt::Key_F1 + n - 1;
    }
    for (const NamedKey& named : kNamedKeys)
        if (name == QLatin1String(named.name)) return named.key;
    return 0;
}

}  // namespace

QKeySequence keyOfNotation(std::string_view notation) {
    const QString text =
        QString::fromUtf8(notation.data(), static_cast<qsizetype>(notation.size())).trimmed();
    if (text.isEmpty()) return {};
    // A trailing "+" is the plus key itself ("Ctrl++").
    QStringList parts = text.split('+');
    // "Ctrl++" splits into "Ctrl" and two blanks, which are replaced by one "+". "Ctrl+" keeps its
    // blank last part, which names no key, and so gives an empty sequence.
    if (text == "+" || text.endsWith("++")) {
        while (!parts.isEmpty() && parts.last().trimmed().isEmpty()) parts.removeLast();
        parts << "+";
    }
    Qt::KeyboardModifiers modifiers;
    // Stops before the last part, which is the key.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString modifier = parts[i].trimmed().toUpper();
        if (modifier == "CTRL" || modifier == "CONTROL")
            modifiers |= Qt::ControlModifier;
        else if (modifier == "ALT")
            modifiers |= Qt::AltModifier;
        else if (modifier == "SHIFT")
            modifiers |= Qt::ShiftModifier;
        else
            return {};
    }
    const QString keyName = parts.last().trimmed();
    const int key = keyOfName(keyName.size() == 1 ? keyName : keyName.toUpper());
    if (key == 0) return {};
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace plat::framework
