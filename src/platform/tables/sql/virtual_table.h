#pragma once
// The SQLite module "plat_table": a virtual table over one table of the
// engine, as a Connection attaches it (see query.h for its columns and
// index_plan.h for the walks).  Read-only.

#include <sqlite3.h>

#include <string>

#include "platform/tables/table.h"

namespace plat::tables::sql {

class Connection;

/// Registers the module on `db`; `connection` outlives it.
void registerTableModule(sqlite3* db, Connection& connection);

/// The CREATE TABLE text that declares a table's columns to SQLite.
std::string declaration(const Table& table);

}  // namespace plat::tables::sql
