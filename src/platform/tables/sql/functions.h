#pragma once
// The collations and functions that every connection has, as query.h
// describes them: the collations "machine" and "decimal", lower() and
// upper() that know the Cyrillic letters, and exact sum(), total(), avg().
// They replace SQLite's own functions of those names on the connection.

#include <sqlite3.h>

#include <string_view>

namespace plat::tables::sql {

class BigNumbers;

void registerCollations(sqlite3* db);
/// `big` notes the long decimals the sums hand out; it outlives `db`.
void registerExactSums(sqlite3* db, BigNumbers& big);

/// Two UTF-8 texts in the order of their Windows-1251 bytes, the shorter one
/// padded with blanks; a character outside the code page comes after every
/// one inside it.
int compareMachine(std::string_view a, std::string_view b);

}  // namespace plat::tables::sql
