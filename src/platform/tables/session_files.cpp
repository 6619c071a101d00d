// Creating tables and cursors, and checking and repairing headers.

#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/direct_store.h"
#include "platform/tables/errors.h"
#include "platform/tables/session_impl.h"
#include "platform/tables/storage/lock_map.h"

namespace plat::tables {

namespace {

void removeTableFiles(os::Vfs& vfs, const std::string& dbf) {
    for (const char* ext : {"dbf", "fpt", "cdx"})
        if (auto found = os::resolveCaseInsensitive(vfs, os::withExtension(dbf, ext)))
            vfs.remove(*found);
}

/// Writes an empty table of that structure: its .dbf and, with memo fields,
/// its .fpt, each synced.
void writeEmptyTable(os::Vfs& vfs, const std::string& path, const dbf::TableStructure& structure) {
    {
        DirectStore store(vfs.open(path, {.create = true, .truncate = true}));
        dbf::writeHeader(store, structure, {os::clock().today(), 0, 0});
        store.sync();
    }
    if (structure.hasMemo()) {
        DirectStore memo(
            vfs.open(os::withExtension(path, "fpt"), {.create = true, .truncate = true}));
        dbf::MemoFile::create(memo);
        memo.sync();
    }
}

/// Puts the files of the table built at `built` in place of the table
/// `target` (whose .fpt and .cdx keep their own names' letter case): the
/// memo and the index first, the .dbf last.
void replaceTableFiles(os::Vfs& vfs, const std::string& built, const std::string& target) {
    for (const char* ext : {"fpt", "cdx"}) {
        std::string made = os::withExtension(built, ext);
        std::optional<std::string> old =
            os::resolveCaseInsensitive(vfs, os::withExtension(target, ext));
        if (vfs.exists(made))
            vfs.rename(made, old.value_or(os::withExtension(target, ext)));
        else if (old)
            vfs.remove(*old);
    }
    vfs.rename(built, target);
}

}  // namespace

Table& DataSession::createIn(os::Vfs& vfs, const std::string& path, const CreateOptions& options,
                             bool temporary) {
    std::string alias =
        values::toLower(options.open.alias.empty() ? os::stemOf(path) : options.open.alias);
    if (find(alias)) throw TableError(path, "Псевдоним " + alias + " уже используется");
    // Every check comes before any file is touched: a create that fails
    // leaves the table it was to replace as it was.
    dbf::TableStructure structure = dbf::TableStructure::make(
        options.fields, {options.codePage, false, path});  // addTag sets the flag
    std::optional<std::string> existing = os::resolveCaseInsensitive(vfs, path);
    if (existing && !options.overwrite) throw TableError(path, "Файл " + path + " уже существует");
    if (existing) {
        auto held = impl_->files.find(*existing);
        if (held != impl_->files.end() && !held->second.expired())
            throw TableError(*existing, "Файл " + *existing + " уже открыт в этом сеансе");
    }
    std::string folder = os::parentOf(path);
    if (!folder.empty()) vfs.createDirectories(folder);

    OpenOptions open = options.open;
    open.alias = alias;
    open.exclusive = temporary || open.exclusive.value_or(true);
    if (temporary) {
        if (existing) removeTableFiles(vfs, *existing);
        writeEmptyTable(vfs, path, structure);
        FilesConfig config{&vfs, path, false, true, true, dbf::Validation::Full, &scratchVfs()};
        auto files = std::make_shared<TableFiles>(config);
        auto t =
            std::unique_ptr<Table>(new Table(std::make_unique<CursorState>(*this, files, alias)));
        impl_->tables.push_back(std::move(t));
        Table& table = *impl_->tables.back();
        for (const TagRequest& tag : options.tags) table.addTag(tag);
        if (!options.tags.empty()) table.setOrder({});
        table.goTop();
        return table;
    }

    // The new table is built whole, tags and all, beside the old one under a
    // name of its own, and only then renamed over it.
    const std::string target = existing.value_or(path);
    const std::string built = os::joinPath(folder, os::stemOf(target) + "~new.dbf");
    removeTableFiles(vfs, built);  // left by a create that was cut off
    try {
        writeEmptyTable(vfs, built, structure);
        if (!options.tags.empty()) {
            OpenOptions tagging = open;
            tagging.exclusive = true;
            Table& table = this->open(built, tagging);
            for (const TagRequest& tag : options.tags) table.addTag(tag);
            close(table);
        }
    } catch (...) {
        if (Table* table = find(alias)) close(*table);
        try {
            removeTableFiles(vfs, built);
            vfs.remove(os::withExtension(built, "tjn"));
        } catch (const os::IoError&) {
            // the failure that brought us here is the one to report
        }
        throw;
    }
    replaceTableFiles(vfs, built, target);
    vfs.remove(os::withExtension(built, "tjn"));  // the retired journal of the tagging
    if (!folder.empty()) vfs.syncDirectory(folder);
    return this->open(target, open);
}

Table& DataSession::create(std::string_view path, const CreateOptions& options) {
    std::string p = os::normalizeSlashes(path);
    if (os::extensionOf(p).empty()) p += ".dbf";
    return createIn(*impl_->vfs, inDefaultFolder(p), options, false);
}

Table& DataSession::createCursor(std::string_view alias, const CreateOptions& options) {
    CreateOptions o = options;
    o.open.alias = std::string(alias);
    o.overwrite = true;
    std::string path = os::joinPath(newCursorFolder(), values::toLower(alias) + ".dbf");
    return createIn(scratchVfs(), path, o, true);
}

HeaderCheck DataSession::checkHeader(std::string_view name, dbf::Validation level) {
    std::optional<std::string> path = findFile(name);
    if (!path) throw TableError(std::string(name), "Не найден файл " + std::string(name));
    HeaderCheck check;
    check.path = *path;
    DirectStore store(impl_->vfs->open(*path, {.readOnly = true}));
    try {
        dbf::HeaderPrefix prefix = dbf::readPrefix(store);
        check.recordCount = prefix.recordCount;
        dbf::OpenedHeader header = dbf::readHeader(store, level);
        check.recordsInFile = header.recordsInFile;
    } catch (const FormatError& e) {
        check.ok = false;
        check.problem = e.what();
    }
    return check;
}

dbf::RepairResult DataSession::repairHeader(std::string_view name) {
    std::optional<std::string> path = findFile(name);
    if (!path) throw TableError(std::string(name), "Не найден файл " + std::string(name));
    DirectStore store(impl_->vfs->open(*path, {}));
    if (!store.file().lock(lock_map::kUse, 1, os::LockKind::Exclusive, false))
        throw ConflictError(*path, "Файл " + *path + " используется");
    dbf::RepairResult result = dbf::repairHeader(store, os::clock().today());
    store.sync();
    return result;
}

}  // namespace plat::tables
