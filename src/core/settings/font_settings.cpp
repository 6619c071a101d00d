// DefFontSize and DefFontBold of the settings file.
#include "core/settings/font_settings.h"

#include <string>

#include "core/settings/settings_file.h"

namespace plat::core {
namespace {

constexpr std::string_view kDefFontSize = "DefFontSize";
constexpr std::string_view kDefFontBold = "DefFontBold";
constexpr int kSizeBars = 5;

}  // namespace

FontSizeChoice SaveFontSize(os::IniFile& file, int fontSize, bool noSave) {
    // The write comes before the choice is built: if it throws, the caller gets nothing to
    // publish.
    if (!noSave) WritePrivStr(kProgDefaults, kDefFontSize, std::to_string(fontSize), file);
    FontSizeChoice choice{.size = fontSize};
    // 0 gives bar 1, 9 gives 2 and 12 gives 5. A size of 13 gives 6, beyond kSizeBars, so
    // checkedBar stays empty while the size is still handed back.
    const int bar = fontSize == 0 ? 1 : fontSize - 7;
    if (bar >= 1 && bar <= kSizeBars) choice.checkedBar = bar;
    return choice;
}

FontBoldChoice SaveFontBold(os::IniFile& file, int fontBold, bool noSave) {
    if (!noSave) WritePrivStr(kProgDefaults, kDefFontBold, std::to_string(fontBold), file);
    // A value such as 2 is passed on unchanged in bold, but leaves the mark off.
    return {.bold = fontBold, .checked = fontBold == 1};
}

int readFontSize(const os::IniFile& file) {
    return readInteger(kProgDefaults, kDefFontSize, 0, file);
}

int readFontBold(const os::IniFile& file) {
    return readInteger(kProgDefaults, kDefFontBold, 0, file);
}

}  // namespace plat::core
