/*
 * Opens the table's file a second time in a private session, and searches and appends there under
 * a file lock.
 */
#include "core/services/row_creation.h"

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

bool appendOnce(tables::Table& table, const std::function<bool(tables::Table&)>& exists,
                std::span<const tables::Assignment> row, const LockWait& wait) {
    tables::DataSession own(table.session().vfs());
    own.settings() = table.session().settings();
    tables::Table& copy = own.open(table.path(), {.alias = "appendonce", .exclusive = false});
    if (!retryUntil([&] { return copy.lockFile(); }, "Ожидаю блокировки " + table.alias() + " ...",
                    wait))
        return false;
    // Searched only once the lock is held; an earlier search could miss a row appended by others
    // during the wait.
    if (!exists(copy)) copy.append(row);
    copy.unlockAll();
    return true;
}

}  // namespace plat::core
