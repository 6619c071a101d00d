#pragma once
// Opening a table of the data set for sole use.
//
// The table is opened exclusively in the context's session.  When the
// context's session or the main session already holds it for exclusive use
// (the session registry, while the start's upgrade or the service menu's
// pack and reindex run), that opening is used instead: nobody else can have
// the file then, and a second exclusive opening would be refused.  An
// opening that this program keeps shared still refuses sole use to
// everyone, this copy included.  The guard closes only what it opened.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/dbf/header.h"

namespace plat::os {
class Vfs;
}
namespace plat::tables {
class Table;
}

namespace plat::core {

struct UpkeepContext;

class SoleUse {
public:
    /// Throws as DataSession::open does (TableError, ConflictError,
    /// FormatError).  `validation` overrides the session's level.
    SoleUse(const UpkeepContext& context, std::string_view name,
            std::optional<tables::dbf::Validation> validation = std::nullopt);
    ~SoleUse();
    SoleUse(const SoleUse&) = delete;
    SoleUse& operator=(const SoleUse&) = delete;

    tables::Table& table() { return *table_; }
    /// Closes the table now when it was opened here.
    void close();

private:
    tables::Table* table_ = nullptr;
    bool own_ = false;
};

/// The openings of the table file `path` that the context's session and the
/// main session keep (cursors in memory aside).
std::vector<tables::Table*> openingsOf(const UpkeepContext& context, const std::string& path);

/// Removes the .cdx of a table that is not open and clears the header's mark
/// of it, so that the table opens without an index.  The mark goes first: an
/// interruption leaves a stray .cdx, never a table that asks for a missing one.
void detachIndex(os::Vfs& vfs, const std::string& dbfPath);

/// The existing companion file of a table (extension without the point),
/// found whatever its letter case.
std::optional<std::string> companionOf(os::Vfs& vfs, const std::string& dbfPath,
                                       std::string_view extension);

}  // namespace plat::core
