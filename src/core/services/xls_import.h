#pragma once
// xls_import: a price list read from the first sheet of a workbook into the
// temporary table imp_test (item code, name, quantity and price per row).
//
// The import template `imp_shab` must be open in the session with its row
// current: begin_row (the first sheet row read), id_column (the code),
// cena_colum (the price, 0: none), kol_column (the quantity, 0: none) and
// text_colum (the name, 0: none), columns counted from 1.  Rows with an
// empty code are left out, and so are rows with an empty name when a name
// column is set.
//
// The workbook is opened by the program's private office and closed again
// in every case, before anything is written; the user's own documents are
// never touched.  Every failure is told through the message box and the
// import answers false; imp_test then holds what was read before it.

#include <functional>
#include <optional>
#include <string>

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// The temporary table of the result, and the template it is read by.
inline constexpr const char* kImportResult = "imp_test";
inline constexpr const char* kImportTemplate = "imp_shab";

/// What the file dialog of the import shows.
struct ImportFileRequest {
    std::string title = "Выбор файла для загрузки";
    std::string prompt = "Фаил";
    std::string acceptCaption = "Выбрать";
    std::string typeName = "Документ Excel";
    std::string pattern = "*.xls";
};

/// Asks for the file: its full path, or nullopt when none was chosen.
using ImportFileChooser = std::function<std::optional<std::string>(const ImportFileRequest&)>;
/// Installs the chooser the import asks (tests answer it); an empty one
/// restores the program's open-file dialog.
void setImportFileChooser(ImportFileChooser chooser);
/// Asks the chooser in use.
std::optional<std::string> chooseImportFile(const ImportFileRequest& request);

/// True when a sheet was read into imp_test of `session`.
bool xls_import(tables::DataSession& session);

}  // namespace plat::core
