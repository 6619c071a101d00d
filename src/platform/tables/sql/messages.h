#pragma once
// The Russian messages of failed statements.

#include <string>
#include <string_view>

namespace plat::tables::sql {

/// "Ошибка в запросе: " and the problem.
std::string queryProblem(std::string_view problem);
/// SQLite's message of a refused statement ("no such column: x"), told in
/// Russian as a query problem; a message it does not know passes as it is.
std::string explainSqlite(std::string_view message);

}  // namespace plat::tables::sql
