#pragma once
// The rows that hang on a list's row: references to its key in the tables
// of every data profile (which forbid its deletion) and child rows in the
// current profile (which go with it).
//
// The reference search reads each profile's tables in a data session of its
// own, with the working environment and that profile's folders as search
// path, so the form's own session and its search path are never touched.
// A table that a profile lacks holds no reference there.

#include <string>
#include <vector>

#include "framework/lists/table_facts.h"
#include "platform/values/value.h"

namespace plat::core {
class aplication;
}
namespace plat::os {
class Vfs;
}
namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::framework {

/// A data profile: its name and its folder list with "$" and "#" expanded.
struct ProfileFolders {
    std::string name;
    std::string folders;
};

/// Where the reference search looks.
struct ReferenceSearch {
    os::Vfs* vfs = nullptr;     // nullptr: the real file system
    std::string defaultFolder;  // searched first (the working folder)
    std::string currentPath;    // for a first profile without folders
    std::vector<ProfileFolders> profiles;
};

/// The profiles of setuplst (found through `session`), expanded as the
/// application object expands folder lists.
std::vector<ProfileFolders> profileFolders(core::aplication& app, tables::DataSession& session);

/// get_relation: empty when no profile refers to `key`, else the refusal
/// "Имеются ссылки на запись в :" with a line "profile:table.tag" for each
/// reference and "удаление невозможно !!!".  A profile with an empty folder
/// list is searched with the folders of the profile before it.
std::string get_relation(const ReferenceSearch& search, const std::vector<TableField>& references,
                         const values::Value& key);

/// Tables a deletion opens by name in a form's session, kept open until the
/// transaction that writes them has ended (declare it before the
/// transaction) and closed then; a table the session has open already is
/// used as it is.
class OpenedTables {
public:
    explicit OpenedTables(tables::DataSession& session) : session_(session) {}
    ~OpenedTables();
    OpenedTables(const OpenedTables&) = delete;
    OpenedTables& operator=(const OpenedTables&) = delete;

    tables::Table& get(const std::string& name);

private:
    tables::DataSession& session_;
    std::vector<tables::Table*> opened_;
};

/// del_relat: deletes every row of each child table whose field holds
/// `key`.  Joins the caller's transaction.
void del_relat(OpenedTables& tables, const std::vector<TableField>& children,
               const values::Value& key);

/// Marks deleted every visible row of `table` whose `field` equals `key`,
/// through the tag named like the field when the table has one; the
/// table's own pointer and order stay.  Returns the number of rows.
int deleteMatching(tables::Table& table, std::string_view field, const values::Value& key);

/// Whether two field values are the same key (texts compared trimmed).
bool keysEqual(const values::Value& a, const values::Value& b);

}  // namespace plat::framework
