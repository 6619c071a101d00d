#pragma once
// The file chooser of the variant form's "..." buttons: an open-file dialog
// with the registry's texts and its three groups of file types.  It goes
// through a seam, so that tests answer it as a user would; the program's
// chooser is a Qt file dialog.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace plat::reporting {

/// One group of file types the dialog offers ("Отчеты в Excel": *.xls).
struct FileGroup {
    std::string name;
    std::vector<std::string> patterns;
};

/// What the dialog shows.
struct FileDialogRequest {
    std::string title;          // the window title
    std::string prompt;         // the text beside the file name
    std::string acceptCaption;  // the open button's caption
    std::vector<FileGroup> groups;
    std::string folder;  // where it starts; empty: the working folder
};

/// The registry's dialog: "Выбор файла отчета", "Выберите отчет", "Выбор",
/// and the groups of Excel, Word and report-generator templates.
FileDialogRequest reportFileRequest(std::string folder = {});

/// Shows the dialog over `parent`; the chosen file's full path, or nullopt
/// when it was closed without a choice.
using FileChooser =
    std::function<std::optional<std::string>(QWidget* parent, const FileDialogRequest&)>;

/// The chooser in use: the Qt dialog unless one was installed.
std::optional<std::string> chooseFile(QWidget* parent, const FileDialogRequest& request);
/// Installs another chooser; an empty one restores the Qt dialog.
void setFileChooser(FileChooser chooser);

}  // namespace plat::reporting
