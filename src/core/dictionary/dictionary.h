#pragma once
// The data dictionary as delivered: every table of the data set with its
// fields, tags and place, the catalogue rows that come with it, and the
// settings of the set-up.
//
// The dictionary is text under data/ (see data/README.md): one file per table
// under tables/, one file of rows per catalogue under rows/, and setup.txt.
// loadDictionary() reads a whole folder and checks it; a fault names the file
// and the line, in Russian.  A loaded Dictionary is plain data: it owns no
// files and may be copied.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/dbf/structure.h"
#include "platform/tables/options.h"
#include "platform/values/value.h"

namespace plat::core::dictionary {

/// A fault in the dictionary's text: "<file>, строка <n>: <what>".
class DictionaryError : public std::runtime_error {
public:
    DictionaryError(const std::string& file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

/// Where a table lives.
enum class Place {
    Program,  // the program folder, shared by every profile
    Profile,  // the folders of a data profile
    Work,     // the workstation's working folder; made by the code that uses it
};

/// The upkeep flags of a table, as the file list keeps them.
struct Upkeep {
    bool pack = false;        // packed by the data packing
    bool clear = false;       // emptied by the data clearing
    bool nomod = false;       // left out of restructuring and reindexing
    bool autorepair = false;  // may be repaired when it fails to open in an upgrade
};

struct TableDef {
    std::string name;  // lower case, as it is opened
    Place place = Place::Profile;
    Upkeep upkeep;
    /// Described, but neither made by the set-up nor required at start.
    bool optional = false;
    std::vector<tables::dbf::FieldDef> fields;
    std::vector<tables::TagRequest> tags;
    std::string sourceFile;  // for messages

    const tables::dbf::FieldDef* field(std::string_view name) const;
};

/// Delivered rows of one table, each holding one value per field of the
/// table, in field order.
struct Rows {
    std::string table;
    std::vector<std::vector<values::Value>> rows;
    std::string sourceFile;
    std::vector<int> lines;  // the line of each row in its file, for messages
};

struct Dictionary {
    std::vector<TableDef> tables;  // in the order of their names
    std::vector<Rows> rows;        // likewise
    std::map<std::string, std::string> settings;

    const TableDef* table(std::string_view name) const;  // any letter case
    const Rows* rowsOf(std::string_view name) const;
    /// Throws DictionaryError naming setup.txt when the setting is missing.
    const std::string& setting(const std::string& name) const;
};

/// Reads and checks the dictionary under `folder` (the data/ folder).
Dictionary loadDictionary(os::Vfs& vfs, const std::string& folder);

}  // namespace plat::core::dictionary
