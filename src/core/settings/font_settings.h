#pragma once
// The user's font choice for list grids: keys DefFontSize and DefFontBold of
// section "ProgDefaults".  SaveFontSize and SaveFontBold store a choice made
// in the service menu (or, with noSave, only take the one read at start-up)
// and hand back what the caller publishes: the value for the screen property
// of the same name, and the menu bar that carries the check mark.

#include <optional>

#include "platform/os/ini_file.h"

namespace plat::core {

struct FontSizeChoice {
    int size = 0;                   // for DefFontSize: 0 keeps the designed size
    std::optional<int> checkedBar;  // bar of "РАЗМЕРФОНТ" (1 to 5) to check; the others lose it
};

struct FontBoldChoice {
    int bold = 0;          // for DefFontBold: 1 bold, 0 normal
    bool checked = false;  // the check mark of bar 1 of "fnt_bold"
};

/// Size 0, 9, 10, 11 or 12; bar 1 is checked for 0, bar (size - 7) otherwise,
/// and none for a size outside the menu.  Unless noSave, writes DefFontSize
/// (IoError when the file cannot be written).
FontSizeChoice SaveFontSize(os::IniFile& file, int fontSize, bool noSave);
/// Unless noSave, writes DefFontBold; bar 1 is checked exactly for 1.
FontBoldChoice SaveFontBold(os::IniFile& file, int fontBold, bool noSave);

/// The stored values as the start-up reads them: a missing or empty key is 0.
int readFontSize(const os::IniFile& file);
int readFontBold(const os::IniFile& file);

}  // namespace plat::core
