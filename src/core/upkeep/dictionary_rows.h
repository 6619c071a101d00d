#pragma once
// The rows of the dictionary tables db_list, dbfdict and cdxdict, read
// through the session's search path into plain structs.
//
// Every reader opens its table read-only and shared under an alias of its
// own, reads all visible rows in table order and closes it again, so that no
// dictionary table stays open while the tables it describes are opened for
// exclusive use (the dictionary tables may be listed among them).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/dbf/structure.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// One file of the data set (a db_list row).
struct ListRow {
    std::string f_name;  // trimmed
    int type = 0;        // 1 table, 2 program module, 3 report layout, 4 label layout
    bool db_pack = false;
    bool db_index = false;
    bool db_clear = false;
    bool nomod = false;
    std::string path;  // trimmed
    bool autorepair = false;
};

/// One field of a table (a dbfdict row).
struct FieldRow {
    std::string f_name;  // trimmed
    tables::dbf::FieldDef field;
    char typeLetter = 'C';  // as written in the dictionary
};

/// One tag of a table (a cdxdict row, read by position).
struct TagRow {
    std::string f_name;  // trimmed
    std::string tag_name;
    std::string ind_exp;
    std::string filt_exp;
    bool ind_desc = false;
    bool ind_uniq = false;
};

/// Blanks cut at both ends.
std::string trimmed(std::string_view text);

/// Whether two dictionary rows name the same table: after trimming and
/// without regard to letter case, since db_list keeps the name as the table
/// is opened and dbfdict keeps it in upper case.
bool sameTable(std::string_view a, std::string_view b);

/// The rows, or nullopt when the table is not found through the search path.
std::optional<std::vector<ListRow>> readFileList(tables::DataSession& session);
std::optional<std::vector<FieldRow>> readFieldDictionary(tables::DataSession& session);
std::optional<std::vector<TagRow>> readTagDictionary(tables::DataSession& session);

/// The dictionary fields of one table, in dictionary order.
std::vector<tables::dbf::FieldDef> fieldsOf(const std::vector<FieldRow>& rows,
                                            std::string_view table);

}  // namespace plat::core
