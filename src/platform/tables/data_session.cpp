// A data session: its tables by alias, its search path and its settings.

#include "platform/tables/data_session.h"

#include <algorithm>
#include <map>

#include "platform/os/paths.h"
#include "platform/tables/errors.h"
#include "platform/tables/session_impl.h"

namespace plat::tables {

// Keeps a session's open tables in a list that owns them, and finds them by lower-case alias. open
// resolves the name through findFile, shares or creates the TableFiles for that path, and puts a
// cursor over it in the list. Several cursors can thus stand on one TableFiles, which lives as
// long as one of them holds it. Closing takes a table off the list before destroying it.
DataSession::DataSession(os::Vfs& vfs) : impl_(std::make_unique<Impl>(*this, vfs)) {}

DataSession::~DataSession() {
    // Tables are closed while impl_ still exists, since their cursors refer back to this session.
    closeAll();
}

SessionSettings& DataSession::settings() {
    return impl_->settings;
}
const SessionSettings& DataSession::settings() const {
    return impl_->settings;
}
os::Vfs& DataSession::vfs() {
    return *impl_->vfs;
}

void DataSession::setDefaultFolder(std::string_view folder) {
    impl_->defaultFolder = os::normalizeSlashes(folder);
}
const std::string& DataSession::defaultFolder() const {
    return impl_->defaultFolder;
}
void DataSession::setSearchPath(std::string_view list) {
    // Kept as given; findFile splits it on each search, so a change applies from the next lookup.
    impl_->searchPath = std::string(list);
}
const std::string& DataSession::searchPath() const {
    return impl_->searchPath;
}

// For Clients with the search path ref;arch, the candidates are Clients.dbf in the default folder,
// then in ref, then in arch. The first existing file wins, and a directory of that name is passed
// over.
std::optional<std::string> DataSession::findFile(std::string_view name,
                                                 std::string_view extension) const {
    std::string n = os::normalizeSlashes(name);
    while (!n.empty() && n.back() == ' ') n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(n.begin());
    if (n.empty()) return std::nullopt;
    if (os::extensionOf(n).empty() && !extension.empty()) n.append(1, '.').append(extension);
    std::vector<std::string> candidates{impl_->inFolder(n)};
    // Slashes are already normalized, so one test finds a folder in the name and keeps such a name
    // off the search path.
    if (n.find('/') == std::string::npos)
        for (const std::string& folder : os::splitFolderList(impl_->searchPath))
            candidates.push_back(os::joinPath(impl_->inFolder(folder), n));
    for (const std::string& c : candidates)
        if (auto found = os::resolveCaseInsensitive(*impl_->vfs, c))
            if (!impl_->vfs->isDirectory(*found)) return found;
    return std::nullopt;
}

Table& DataSession::open(std::string_view name, const OpenOptions& options) {
    std::optional<std::string> path = findFile(name);
    if (!path) throw TableError(std::string(name), "Не найден файл " + std::string(name));
    std::string alias = values::toLower(options.alias.empty() ? os::stemOf(*path) : options.alias);
    // Tested before any file is opened, so a clash leaves nothing behind.
    if (find(alias)) throw TableError(*path, "Псевдоним " + alias + " уже используется");
    // The map holds weak references: lock gives null for a path never opened or whose last cursor
    // is gone, and the file is then opened afresh.
    std::shared_ptr<TableFiles> files = impl_->files[*path].lock();
    if (files && !options.again)
        throw TableError(*path, "Файл " + *path + " уже открыт в этом сеансе");
    // When the files are shared, readOnly, exclusive and validation from these options are not
    // used; those of the first opening stay in force.
    if (!files) {
        FilesConfig config{impl_->vfs,
                           *path,
                           options.readOnly,
                           options.exclusive.value_or(impl_->settings.exclusiveByDefault),
                           false,
                           options.validation.value_or(impl_->settings.validation),
                           &impl_->scratch()};
        files = std::make_shared<TableFiles>(config);
        impl_->files[*path] = files;
    }
    auto table =
        std::unique_ptr<Table>(new Table(std::make_unique<CursorState>(*this, files, alias)));
    // Done before the table joins the list, so if it throws, the table is destroyed and its alias
    // stays free.
    table->goTop();
    impl_->tables.push_back(std::move(table));
    // The list holds pointers, so this reference survives the list's growth.
    return *impl_->tables.back();
}

std::unique_ptr<Table> DataSession::independentCursor(Table& table) {
    auto state = std::make_unique<CursorState>(*this, table.impl_->files, table.alias());
    // The cursor has the table's alias but is not put in the list: find cannot return it, closeAll
    // does not reach it, and the caller owns it.
    state->registered = false;
    auto cursor = std::unique_ptr<Table>(new Table(std::move(state)));
    cursor->goTop();
    return cursor;
}

Table* DataSession::find(std::string_view alias) {
    std::string a = values::toLower(alias);
    // Comparing lower case with lower case works because open stores the alias already lowered.
    for (auto& t : impl_->tables)
        if (t->alias() == a) return t.get();
    return nullptr;
}

Table& DataSession::table(std::string_view alias) {
    Table* t = find(alias);
    if (!t) throw std::out_of_range("Нет открытой таблицы " + std::string(alias));
    return *t;
}

std::vector<Table*> DataSession::tables() {
    // A copy of the pointers, so the caller may close tables while going through it; a closed
    // table's pointer is then no longer valid.
    std::vector<Table*> all;
    for (auto& t : impl_->tables) all.push_back(t.get());
    return all;
}

void DataSession::close(Table& table) {
    auto& all = impl_->tables;
    auto it = std::find_if(all.begin(), all.end(), [&](auto& t) { return t.get() == &table; });
    // A cursor from independentCursor, or a table of another session, is not in the list and is
    // left alone.
    if (it == all.end()) return;
    // Held here so that the table is off the list but still alive for commitPending. If that
    // throws, the table is destroyed all the same.
    std::unique_ptr<Table> closing = std::move(*it);
    all.erase(it);
    closing->impl_->commitPending();
}

void DataSession::close(std::string_view alias) {
    // An unknown alias is ignored, unlike in table().
    if (Table* t = find(alias)) close(*t);
}

void DataSession::closeAll() {
    while (!impl_->tables.empty()) {
        // Newest first; each table is destroyed at the end of its turn, when the list no longer
        // shows it.
        std::unique_ptr<Table> last = std::move(impl_->tables.back());
        impl_->tables.pop_back();
    }
}

const expr::Names& DataSession::names() {
    return impl_->names;
}

os::Vfs& DataSession::scratchVfs() {
    return impl_->scratch();
}
std::string DataSession::newCursorFolder() {
    // The counter only rises, giving /cursors/1, /cursors/2 and so on, so a closed cursor's folder
    // name is not used again.
    return "/cursors/" + std::to_string(++impl_->cursors);
}
std::string DataSession::inDefaultFolder(const std::string& path) const {
    return impl_->inFolder(path);
}

}  // namespace plat::tables
