#include "core/upkeep/repair.h"

#include "core/upkeep/dictionary_rows.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

/// Only a damaged file is worth a repair of its header: a refused access, a
/// missing index file or a name already in use here are not mended by it.
bool repairable(const tables::TableError& e) {
    return dynamic_cast<const tables::FormatError*>(&e) &&
           values::toLower(os::extensionOf(e.file())) != "cdx";
}

}  // namespace

void Fixing(const UpkeepContext& context, std::string_view cdbfname, bool lisrepair,
            bool lclosedb) {
    tables::DataSession& session = context.session;
    tables::Table* table = nullptr;
    bool repair = false;
    try {
        table = &session.open(cdbfname,
                              {.exclusive = false, .validation = tables::dbf::Validation::Full});
    } catch (const tables::TableError& e) {
        repair = lisrepair && repairable(e);
    } catch (const os::IoError&) {
        repair = false;
    }
    if (repair) {
        try {
            session.repairHeader(cdbfname);
        } catch (const std::exception&) {
            // The next opening tells whether the table is usable.
        }
    }
    if (lclosedb && table) session.close(*table);
}

bool new_dbf(const UpkeepContext& context, std::string_view cdb_creat, std::string_view cdb_path) {
    std::optional<std::vector<FieldRow>> dictionary = readFieldDictionary(context.session);
    if (!dictionary) return false;
    std::vector<tables::dbf::FieldDef> fields =
        fieldsOf(*dictionary, values::toUpper(trimmed(cdb_creat)));
    if (fields.empty()) return false;
    std::string name = trimmed(cdb_creat);
    std::string path = cdb_path.empty() ? name : os::joinPath(cdb_path, name);
    tables::CreateOptions create{.fields = fields, .codePage = context.codePage};
    create.open = {.alias = "upkeep_new_dbf", .exclusive = true};
    context.session.close(context.session.create(path, create));
    return true;
}

}  // namespace plat::core
