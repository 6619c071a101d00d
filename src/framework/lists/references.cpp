/*
 * Finds and deletes rows in other tables that hold the key of a given row. The search goes through
 * the data profiles one by one, each in a fresh session, and gathers the hits into one refusal
 * text. Deletion works in the caller's session, through tables that OpenedTables opens on demand
 * and closes at the end. Both sides compare keys with keysEqual, so padding blanks do not matter.
 */
#include "framework/lists/references.h"

#include <memory>

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "core/upkeep/search_path.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace plat::framework {

namespace {

using values::Value;

/// A fresh session with the office's working environment.
std::unique_ptr<tables::DataSession> searchSession(const ReferenceSearch& search,
                                                   const std::string& folders) {
    auto session = std::make_unique<tables::DataSession>(search.vfs ? *search.vfs : os::realVfs());
    core::setenvir(*session);
    session->setDefaultFolder(search.defaultFolder);
    session->setSearchPath(folders);
    return session;
}

/// Whether `table` of the session holds `key` under `tag`.
bool refersTo(tables::DataSession& session, const TableField& entry, const Value& key) {
    // A table this profile does not have is no error, just no reference.
    if (!session.findFile(entry.table)) return false;
    tables::Table& table =
        session.open(entry.table, {.alias = "_ref_" + entry.table, .readOnly = true});
    // Closes the table on every way out, exceptions included, and after the return value has been
    // computed.
    struct Closer {
        tables::DataSession& s;
        tables::Table& t;
        ~Closer() { s.close(t); }
    } closer{session, table};
    // entry.field names both the tag and the field. The value found is compared again, so a hit
    // counts only when the whole key is equal.
    return table.seek(key, entry.field) && keysEqual(table.value(entry.field), key);
}

}  // namespace

bool keysEqual(const Value& a, const Value& b) {
    // Texts of different padding match: "A1  " equals "A1".
    if (a.isText() && b.isText())
        return values::trimBlanks(a.text()) == values::trimBlanks(b.text());
    return values::compareValues(a, b) == 0;
}

std::vector<ProfileFolders> profileFolders(core::aplication& app, tables::DataSession& session) {
    std::vector<ProfileFolders> profiles;
    const auto path = session.findFile("setuplst");
    if (!path) return profiles;
    // The list is read in a session of its own; the caller's session only locates the file and
    // supplies the context for expanding folders.
    tables::DataSession reader(session.vfs());
    core::setenvir(reader);
    tables::Table& list = reader.open(*path, {.alias = "setuplst", .readOnly = true});
    const core::UpkeepContext context = app.upkeepContext(&session);
    for (list.goTop(); !list.eof(); list.skip()) {
        const std::string folders = values::trimmedText(list.value("pathstr"));
        profiles.push_back({values::trimmedText(list.value("setupname")),
                            folders.empty() ? std::string() : core::Trans_path(context, folders)});
    }
    return profiles;
}

std::string get_relation(const ReferenceSearch& search, const std::vector<TableField>& references,
                         const Value& key) {
    if (references.empty()) return {};
    std::string lines;
    std::string folders = search.currentPath;
    for (const ProfileFolders& profile : search.profiles) {
        // `folders` carries over between rounds. With profiles A "d1", B "" and C "d3", B is
        // searched in d1; currentPath serves only until the first profile with folders.
        if (!profile.folders.empty()) folders = profile.folders;
        auto session = searchSession(search, folders);
        for (const TableField& entry : references)
            if (refersTo(*session, entry, key))
                lines += profile.name + ":" + entry.table + "." + entry.field + "\n";
    }
    if (lines.empty()) return {};
    return "Имеются ссылки на запись в :\n" + lines + "удаление невозможно !!!";
}

int deleteMatching(tables::Table& table, std::string_view field, const Value& key) {
    std::unique_ptr<tables::Table> cursor = table.session().independentCursor(table);
    const bool tagged = cursor->tag(field).has_value();
    cursor->setOrder(tagged ? field : std::string_view());
    int count = 0;
    tables::Transaction tx;
    // With a tag, equal keys lie together, so the walk starts at the first one and stops at the
    // first different key. Without one, every row is read in record order.
    if (tagged) {
        cursor->seek(key);
        while (!cursor->eof() && keysEqual(cursor->value(field), key)) {
            cursor->markDeleted();
            cursor->skip();
            ++count;
        }
    } else {
        for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
            if (!keysEqual(cursor->value(field), key)) continue;
            cursor->markDeleted();
            ++count;
        }
    }
    tx.commit();
    return count;
}

OpenedTables::~OpenedTables() {
    for (tables::Table* table : opened_) session_.close(*table);
}

tables::Table& OpenedTables::get(const std::string& name) {
    if (tables::Table* open = session_.find(name)) return *open;
    tables::Table& table = session_.open(name);
    // Only tables opened here are recorded, so the destructor leaves open those the session
    // already had.
    opened_.push_back(&table);
    return table;
}

// Commits nothing for the deletion as a whole: an error in a later table reaches the caller, whose
// transaction covers the earlier ones.
void del_relat(OpenedTables& tables, const std::vector<TableField>& children, const Value& key) {
    for (const TableField& entry : children)
        deleteMatching(tables.get(entry.table), entry.field, key);
}

}  // namespace plat::framework
