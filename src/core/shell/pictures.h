#pragma once
// The program's pictures.  Menus, buttons and toolbars name a picture by its
// file name ("calc.bmp"); one table maps each name to an icon of the icon
// theme (Breeze), so the program carries no picture files of its own.

#include <QIcon>
#include <string_view>

namespace plat::core {

/// The icon of a picture name, whatever its letter case; a null icon for a
/// name the table does not hold.
QIcon picture(std::string_view name);

/// Makes the icon theme the program's own (once, before the first window).
void usePictureTheme();

}  // namespace plat::core
