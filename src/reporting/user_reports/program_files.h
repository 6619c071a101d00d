#pragma once
// What the definition forms do with files: the scratch files of a report's
// program text in the working folder (Windows-1251, as every text file of
// the program), the text editor that edits such a file, and the save dialog.
// Editor and dialog go through seams, so that tests answer them as a user
// would; the program's editor is a modal window of its own, its dialog a Qt
// file dialog.

#include <functional>
#include <optional>
#include <string>

#include "reporting/registry/report_file_dialog.h"

class QWidget;

namespace plat::reporting {

/// The scratch files of a definition's save, in the working folder.
inline constexpr const char* kProgramSource = "_rep_prg.prg";
inline constexpr const char* kProgramErrors = "_rep_prg.err";
inline constexpr const char* kProgramCompiled = "_rep_prg.fxp";

/// The file's text; nullopt when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);
/// Writes the text whole; false when the file cannot be written or the text
/// holds a character that Windows-1251 lacks.
bool writeTextFile(const std::string& path, const std::string& text);
/// Erases the file when it exists.
void eraseFile(const std::string& path);

/// Edits the text file `path` and returns once the editor is closed.
using TextEditor =
    std::function<void(QWidget* parent, const std::string& path, const std::string& title)>;
void editTextFile(QWidget* parent, const std::string& path, const std::string& title);
/// Installs another editor; an empty one restores the program's.
void setTextEditor(TextEditor editor);

/// The file to save into (full path), or nullopt when the dialog was closed;
/// `proposed` is the file name it offers.
struct SaveRequest {
    std::string prompt;
    std::string proposed;
    FileGroup type;
    std::string folder;
};
using SaveChooser = std::function<std::optional<std::string>(QWidget*, const SaveRequest&)>;
std::optional<std::string> chooseSaveFile(QWidget* parent, const SaveRequest& request);
/// Installs another dialog; an empty one restores the Qt dialog.
void setSaveChooser(SaveChooser chooser);

}  // namespace plat::reporting
