#pragma once
// The member lists of the partner groups (table `partn`, memo `id_p`: the
// keys of the member partners, one per line) as a partner's deletion
// changes them.  A deleted partner's key may be issued again to a new
// partner, so the deletion takes the key out of every list, in the
// deletion's own transaction: either the partner and its memberships go
// together, or neither does.

#include <cstdint>
#include <string>
#include <vector>

namespace plat::tables {
class Table;
}

namespace plat::documents {

/// The member list without the lines that hold `key` (blanks and a
/// carriage return around a key are allowed); the other lines stay as
/// they were.
std::string withoutMember(const std::string& members, int64_t key);

/// Whether the member list holds `key` on a line of its own.
bool holdsMember(const std::string& members, int64_t key);

/// Takes `key` out of the member list of every group of `groups` that
/// holds it, joining the caller's transaction.  Each such group row is
/// locked first and stays locked: its record number is added to `locked`,
/// for the caller to release once the transaction has ended, also when
/// this throws.  A group row that another workstation holds (an open
/// group editor) throws a ConflictError, so that the caller's transaction
/// rolls back.  The table's position and order are kept.
void dropMember(tables::Table& groups, int64_t key, std::vector<uint32_t>& locked);

}  // namespace plat::documents
