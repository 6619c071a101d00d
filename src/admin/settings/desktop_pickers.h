#pragma once
// The two desktop dialogs of the constants list: the colour dialog and the
// folder dialog.  Both go through a seam, so that tests answer them as a
// user would; the program's are Qt's dialogs.
//
// A colour is a Windows colour number: red + 256 * green + 65536 * blue.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace plat::admin {

/// The colour chosen, starting at `start`; nullopt when cancelled.
using ColourChooser = std::function<std::optional<long long>(QWidget* parent, long long start)>;
/// The folder chosen ("Выбор каталога", "Выберите каталог"), starting in
/// `start`; nullopt when cancelled.
using FolderChooser =
    std::function<std::optional<std::string>(QWidget* parent, const std::string& start)>;

std::optional<long long> chooseColour(QWidget* parent, long long start);
std::optional<std::string> chooseFolder(QWidget* parent, const std::string& start);

/// Install others; an empty function restores Qt's dialog.
void setColourChooser(ColourChooser chooser);
void setFolderChooser(FolderChooser chooser);

/// The colour number a text starts the dialog at: its leading number, 0
/// when it has none or one beyond the colours.
long long colourOfText(const std::string& text);

}  // namespace plat::admin
