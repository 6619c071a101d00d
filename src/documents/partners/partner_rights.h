#pragma once
// The rights that guard the partners (a right denied in the user's list
// refuses the operation).

#include "core/app/rights.h"

namespace plat::documents::rights {

/// The partner list, as a menu bar, a chooser or positioned from another
/// form; the card; deleting.
inline constexpr core::Right kPartners{600};
/// Adding a partner in the card, new or copied.
inline constexpr core::Right kAddPartner{601};
/// Deleting a partner from the list.
inline constexpr core::Right kDeletePartner{602};
/// Changing a partner in the card.
inline constexpr core::Right kEditPartner{610};

}  // namespace plat::documents::rights
