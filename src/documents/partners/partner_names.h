#pragma once
// The one rule on partners' names: a partner is added (new or copied) only
// under a name that no partner has yet.  A name is taken when a partner's
// name, without its trailing blanks, equals the new name as typed or in
// upper case.  The whole name counts: "ООО" is free while "ООО Ромашка"
// exists.

#include <string>

namespace plat::tables {
class Table;
}

namespace plat::documents {

/// Whether a partner of `partners` (postav, open with its tag `name`) is
/// named `name`.  Reads through a cursor of its own, so the table's
/// position and order stay; sees what other workstations have committed.
bool nameTaken(tables::Table& partners, const std::string& name);

}  // namespace plat::documents
