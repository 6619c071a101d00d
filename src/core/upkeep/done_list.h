#pragma once
// The done-list of one upgrade: the tables already handled, by full path in
// upper case, so that a table that several profiles share is handled once.
// It is a temporary cursor "dbupd" of the caller's data session, created
// before the first profile and dropped after the last.

#include <string>

namespace plat::tables {
class DataSession;
}

namespace plat::core {

/// Creates the list when the session has none; true when it created it.
bool createDoneList(tables::DataSession& session);
void dropDoneList(tables::DataSession& session);
/// False also when the session has no list.
bool isDone(tables::DataSession& session, const std::string& path);
/// Adds the table; does nothing when the session has no list.
void markDone(tables::DataSession& session, const std::string& path);

}  // namespace plat::core
