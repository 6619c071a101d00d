#pragma once
// The exchange of user-defined report definitions as files: a table of one
// record with the definition's fields, and the template file beside it.
//
// - Export writes the current record as a new one-record table (any earlier
//   file of that name is replaced, but never the definitions table
//   itself).  When the template is found and the chosen folder lies on
//   another volume than the template, the template is copied into that
//   folder under its own name.
// - Import takes a table whose first or second field is `rname`; any other
//   file, a table or not, and one whose fields do not fit the definitions
//   table's types, is refused with "Несоответствие формата файла ..." and
//   nothing changes.  The record's fields that the definitions table
//   has are appended with the largest `id` plus 1.  Its template name is
//   kept as a bare name, so that it can name only a file that the program
//   finds in its own folders.
// No window.

#include <functional>
#include <optional>
#include <string>

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::reporting {

inline constexpr const char* kWrongDefinitionFile = "Несоответствие формата файла ...";

struct ExportResult {
    bool written = false;
    std::string error;           // Russian, naming the file; empty when written
    std::string copiedTemplate;  // the template's copy, when one was made
};

/// Whether two paths lie on one volume (os::sameVolume unless a test says).
using VolumeTest = std::function<bool(const std::string&, const std::string&)>;

/// Writes the current record of `definitions` to `file`; `templatePath` is
/// the template's full path, empty when it is found nowhere.
ExportResult exportDefinition(tables::DataSession& session, tables::Table& definitions,
                              const std::string& file, const std::string& templatePath,
                              const VolumeTest& sameVolume = {});

/// Appends the definition of `file` to `definitions`; the new record's id,
/// or nullopt when the file is refused (`error` then holds the message).
std::optional<int64_t> importDefinition(tables::DataSession& session, tables::Table& definitions,
                                        const std::string& file, std::string& error);

/// The largest id of the definitions plus 1 (1 for none).
int64_t nextDefinitionId(tables::DataSession& session, tables::Table& definitions);

}  // namespace plat::reporting
