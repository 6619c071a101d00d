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

}  // namespace

Table& DataSession::createIn(os::Vfs& vfs, const std::string& path, const CreateOptions& options,
                             bool temporary) {
    std::string alias =
        values::toLower(options.open.alias.empty() ? os::stemOf(path) : options.open.alias);
    if (find(alias)) throw TableError(path, "Псевдоним " + alias + " уже используется");
    if (os::resolveCaseInsensitive(vfs, path)) {
        if (!options.overwrite) throw TableError(path, "Файл " + path + " уже существует");
        removeTableFiles(vfs, path);
    }
    std::string folder = os::parentOf(path);
    if (!folder.empty()) vfs.createDirectories(folder);
    dbf::TableStructure structure = dbf::TableStructure::make(
        options.fields, {options.codePage, false, path});  // addTag sets the flag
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
    if (!temporary && !folder.empty()) vfs.syncDirectory(folder);

    OpenOptions open = options.open;
    bool exclusive = temporary || open.exclusive.value_or(true);
    bool reopen = !options.tags.empty() && !exclusive;
    OpenOptions first = open;
    first.exclusive = exclusive || reopen;
    first.alias = alias;
    Table* table = nullptr;
    if (temporary) {
        FilesConfig config{&vfs, path, false, true, true, dbf::Validation::Full, &scratchVfs()};
        auto files = std::make_shared<TableFiles>(config);
        auto t =
            std::unique_ptr<Table>(new Table(std::make_unique<CursorState>(*this, files, alias)));
        impl_->tables.push_back(std::move(t));
        table = impl_->tables.back().get();
    } else {
        table = &this->open(path, first);
    }
    for (const TagRequest& tag : options.tags) table->addTag(tag);
    if (!options.tags.empty()) table->setOrder({});
    if (reopen) {
        close(*table);
        open.alias = alias;
        table = &this->open(path, open);
    }
    table->goTop();
    return *table;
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
