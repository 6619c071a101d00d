/*
 * Holds the state behind a DataSession: its settings, folders, open tables and the file system in
 * memory. Names of the form alias.field are resolved through the session's own table lookup.
 */
#pragma once
// The inside of a DataSession, shared by data_session.cpp and
// session_files.cpp.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

/// alias.field of every table of a session; no bare names.
class SessionNames final : public expr::Names {
public:
    explicit SessionNames(DataSession& session) : session_(session) {}
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        if (alias.empty()) return std::nullopt;
        Table* t = session_.find(alias);
        return t ? TableNames::foreign(*t, name) : std::nullopt;
    }

private:
    DataSession& session_;
};

// A letter and a colon suffice, so "C:x.dbf" counts as absolute and is not joined to the default
// folder.
inline bool isAbsolute(const std::string& p) {
    return !p.empty() && (p[0] == '/' || (p.size() > 1 && p[1] == ':'));
}

struct DataSession::Impl {
    explicit Impl(DataSession& self, os::Vfs& v) : vfs(&v), names(self) {}
    os::Vfs* vfs;
    SessionSettings settings;
    std::string defaultFolder, searchPath;
    // Declared before tables, so it is destroyed after them.
    std::unique_ptr<os::Vfs> memory;
    std::vector<std::unique_ptr<Table>> tables;
    // Weak, so an entry does not keep files open; an expired one means that no opening is left.
    std::map<std::string, std::weak_ptr<TableFiles>> files;
    SessionNames names;
    int cursors = 0;

    os::Vfs& scratch() {
        if (!memory) memory = os::makeMemoryVfs();
        return *memory;
    }
    std::string inFolder(const std::string& p) const {
        return isAbsolute(p) || defaultFolder.empty() ? p : os::joinPath(defaultFolder, p);
    }
};

}  // namespace plat::tables
