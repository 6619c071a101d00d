#include "core/dictionary/setup.h"

#include "core/dictionary/password_checksum.h"
#include "core/dictionary/text_lines.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"

namespace plat::core::dictionary {
namespace {

size_t indexOf(const TableDef& table, const char* name) {
    for (size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name == name) return i;
    throw DictionaryError(table.sourceFile, 0, std::string("в таблице нет поля ") + name);
}

/// Users delivered without a password get the default one; every row gets
/// the check field over its rights, name and id.
void fillUserChecksums(const TableDef& table, Rows& rows, const std::string& defaultPassword) {
    size_t id = indexOf(table, "ID"), name = indexOf(table, "NAME");
    size_t password = indexOf(table, "PASSWORD"), rights = indexOf(table, "USER_RIGHT");
    size_t crc = indexOf(table, "CRC");
    for (auto& row : rows.rows) {
        if (text::trim(row[password].text()).empty())
            row[password] = passwordChecksum(defaultPassword);
        long number = static_cast<long>(row[id].number().toInt64());
        row[crc] = userRowChecksum(row[rights].text(), row[name].text(), number);
    }
}

/// The catalogue of constants gives new users' password as the checksum of
/// the installation's default one.
void fillNewUserPassword(const TableDef& table, Rows& rows, const std::string& defaultPassword) {
    size_t id = indexOf(table, "ID"), value = indexOf(table, "DEFVALUE");
    for (auto& row : rows.rows)
        if (row[id].isNumber() && row[id].number().toInt64() == kNewUserPasswordConstant) {
            std::string quoted(1, '"');
            quoted += passwordChecksum(defaultPassword);
            quoted += '"';
            row[value] = values::Value(std::move(quoted));
        }
}

std::string folderOf(const TableDef& table, const SetupOptions& options) {
    return table.place == Place::Program ? options.programFolder : options.profileFolder;
}

/// The table's files under a name, as the engine names them.
std::vector<std::string> filesOf(const std::string& folder, const std::string& stem) {
    return {os::joinPath(folder, stem + ".fpt"), os::joinPath(folder, stem + ".cdx"),
            os::joinPath(folder, stem + ".dbf")};
}

void build(tables::DataSession& session, const std::string& path, const TableDef& table,
           const Rows& rows) {
    tables::CreateOptions create;
    create.fields = table.fields;
    create.tags = table.tags;
    create.overwrite = true;  // a scratch copy that an earlier run left behind
    create.open.alias = "setup_" + table.name;
    tables::Table& t = session.create(path, create);
    for (const auto& row : rows.rows) {
        std::vector<tables::Assignment> assignments;
        for (size_t i = 0; i < table.fields.size(); ++i)
            assignments.push_back({table.fields[i].name, row[i]});
        t.append(assignments);
    }
    session.close(t);
}

}  // namespace

Rows rowsToWrite(const Dictionary& dict, const TableDef& table,
                 const std::string& defaultPassword) {
    if (table.name == "db_list") return describeFiles(dict);
    if (table.name == "dbfdict") return describeFields(dict);
    if (table.name == "cdxdict") return describeTags(dict);
    Rows rows;
    if (const Rows* delivered = dict.rowsOf(table.name)) rows = *delivered;
    rows.table = table.name;
    if (table.name == "usern") fillUserChecksums(table, rows, defaultPassword);
    if (table.name == "kons_lst") fillNewUserPassword(table, rows, defaultPassword);
    return rows;
}

SetupResult setUp(const Dictionary& dict, const SetupOptions& options, os::Vfs& vfs) {
    if (options.programFolder.empty() || options.profileFolder.empty())
        throw DictionaryError("setup", 0, "не заданы каталог программы и каталог профиля");
    std::string password =
        options.defaultPassword ? *options.defaultPassword : dict.setting("default_user_password");

    SetupResult result;
    vfs.createDirectories(options.programFolder);
    vfs.createDirectories(options.profileFolder);
    tables::DataSession session(vfs);
    for (const auto& table : dict.tables) {
        if (table.optional || table.place == Place::Work) continue;
        std::string folder = folderOf(table, options);
        std::string path = os::joinPath(folder, table.name + ".dbf");
        if (auto existing = os::resolveCaseInsensitive(vfs, path)) {
            result.kept.push_back(*existing);
            continue;
        }
        std::string scratch = "_setup_" + table.name;
        build(session, os::joinPath(folder, scratch + ".dbf"), table,
              rowsToWrite(dict, table, password));
        auto from = filesOf(folder, scratch);
        auto to = filesOf(folder, table.name);
        for (size_t i = 0; i < from.size(); ++i) {
            if (vfs.exists(from[i]))
                vfs.rename(from[i], to[i]);
            else
                vfs.remove(to[i]);  // a leftover beside a table that was never finished
        }
        // The scratch table's journal is retired by now; it must not stay
        // behind as a stray file of the installation.
        vfs.remove(tables::journalPath(os::joinPath(folder, scratch + ".dbf")));
        vfs.syncDirectory(folder);
        result.created.push_back(path);
    }
    return result;
}

}  // namespace plat::core::dictionary
