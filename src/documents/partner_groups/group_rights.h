#pragma once
// The rights that guard the partner groups (a right denied in the user's
// list refuses the operation).

#include "core/app/rights.h"

namespace plat::documents::rights {

/// The group list as a menu bar, positioned from another form; the editor;
/// deleting.
inline constexpr core::Right kGroups{684};
/// Adding a group, new or copied.
inline constexpr core::Right kAddGroup{685};
/// Deleting a group.
inline constexpr core::Right kDeleteGroup{686};
/// Changing a group: its editor, and moving it in the tree.
inline constexpr core::Right kEditGroup{687};

}  // namespace plat::documents::rights
