#pragma once
// The menu key notation in which forms name their hot keys: modifiers and a
// key joined by "+", in any letter case ("Ins", "Ctrl+Ins", "Del", "F7",
// "Ctrl+F7", "Esc", "Ctrl+F2", "Ctrl+N", "PgDn", "Ctrl+PgUp", "Home",
// "Alt+1", "ALT+F1", "Shift+F2").  Modifiers are Ctrl, Alt and Shift; keys
// are letters, digits, F1 to F12, the named keys below and single
// punctuation characters.

#include <QKeySequence>
#include <string_view>

namespace plat::framework {

/// The key combination the notation names; an empty sequence for text that
/// names none (a blank, an unknown key name, a modifier without a key).
QKeySequence keyOfNotation(std::string_view notation);

}  // namespace plat::framework
