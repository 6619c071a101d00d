/*
 * Checks how key names written as text, such as "Ctrl+F7", become Qt key sequences. One table
 * pairs each notation with its Qt key; the loop passes the notation to keyOfNotation and compares
 * the result with the sequence of that key. Rows that name no key must give an empty sequence
 * instead. The table also covers mixed case, blanks round the parts and Cyrillic key names.
 */
#include "framework/commands/key_notation.h"

#include <gtest/gtest.h>

namespace plat::framework {
namespace {

struct Case {
    const char* notation;
    QKeyCombination key;  // Qt::Key_unknown: names no key
};

TEST(KeyNotation, TheMenusKeysAreTheirQtKeys) {
    // "Ctrl++" and "Ctrl+" differ in the last plus: the first has a key after the separator and
    // gives Key_Plus, the second ends at the separator and gives nothing. "F25" is refused
    // although Qt has a constant for that key.
    const Case cases[] = {
        {"Ins", QKeyCombination(Qt::Key_Insert)},
        {"Ctrl+Ins", QKeyCombination(Qt::ControlModifier, Qt::Key_Insert)},
        {"Del", QKeyCombination(Qt::Key_Delete)},
        {"F7", QKeyCombination(Qt::Key_F7)},
        {"Ctrl+F7", QKeyCombination(Qt::ControlModifier, Qt::Key_F7)},
        {"Esc", QKeyCombination(Qt::Key_Escape)},
        {"Ctrl+F2", QKeyCombination(Qt::ControlModifier, Qt::Key_F2)},
        {"Ctrl+N", QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
        {"ctrl+n", QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
        {"PgDn", QKeyCombination(Qt::Key_PageDown)},
        {"Ctrl+PgUp", QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp)},
        {"Home", QKeyCombination(Qt::Key_Home)},
        {"END", QKeyCombination(Qt::Key_End)},
        {"Alt+1", QKeyCombination(Qt::AltModifier, Qt::Key_1)},
        {"ALT+F1", QKeyCombination(Qt::AltModifier, Qt::Key_F1)},
        {"Shift+F2", QKeyCombination(Qt::ShiftModifier, Qt::Key_F2)},
        {"CTRL+SHIFT+F12", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F12)},
        {" Ctrl + K ", QKeyCombination(Qt::ControlModifier, Qt::Key_K)},
        {"Ctrl+Right", QKeyCombination(Qt::ControlModifier, Qt::Key_Right)},
        {"DNARROW", QKeyCombination(Qt::Key_Down)},
        {"Ctrl++", QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)},
        {"Enter", QKeyCombination(Qt::Key_Return)},
        {"", QKeyCombination(Qt::Key_unknown)},
        {"Ctrl+", QKeyCombination(Qt::Key_unknown)},
        {"Hyper+K", QKeyCombination(Qt::Key_unknown)},
        {"F25", QKeyCombination(Qt::Key_unknown)},
        {"Ctrl+Прав", QKeyCombination(Qt::Key_unknown)},
    };
    for (const Case& c : cases) {
        const QKeySequence got = keyOfNotation(c.notation);
        // Key_unknown is a nonzero code, so QKeySequence(Key_unknown) is not empty and cannot
        // stand for "no key" in the comparison below.
        if (c.key.key() == Qt::Key_unknown)
            EXPECT_TRUE(got.isEmpty()) << c.notation << " gave " << got.toString().toStdString();
        else
            EXPECT_EQ(got, QKeySequence(c.key))
                << c.notation << " gave " << got.toString().toStdString();
    }
}

}  // namespace
}  // namespace plat::framework
