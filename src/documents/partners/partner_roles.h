#pragma once
// The roles of a partner and how a list of partners is restricted to them.
//
// Every counterparty is a row of `postav`; logical fields tell its roles
// apart.  The forms that choose a partner pass a role type:
//  - a number picks one role: 1 the user's own firms, 2 realizers, 3 buyers,
//    4 suppliers, 5 warehouses, 6 drivers; 7 (and any other number but 0)
//    restricts nothing;
//  - a text of two-character codes picks every partner that has at least
//    one of the roles it names ("r:k:" realizers or buyers);
//  - no type (a logical, a null, 0 or an empty text) leaves the list alone.
// No window is needed here; the partner list applies what this decides.

#include <string>

#include "platform/values/value.h"

namespace plat::documents {

/// A role code and the field of `postav` that carries the role.
struct RoleCode {
    const char* code;
    const char* field;
};

/// The codes in the order in which a new partner's role is preset.
inline constexpr RoleCode kRoleCodes[] = {{"f:", "firma"},  {"s:", "sklad"}, {"r:", "realiz"},
                                          {"k:", "lpokup"}, {"p:", "post"},  {"v:", "voditel"},
                                          {"u:", "sklad"}};

/// What a role type does to the partner list.
struct RoleFilter {
    bool applies = false;    // false: the list stays as it is
    bool firmsOnly = false;  // the firms: tag `firma`, keys restricted to true
    /// A condition over `postav` the rows must meet; empty: none.  It is
    /// built from the codes alone, never from the caller's text.
    std::string condition;
};

/// The restriction a role type asks for.
RoleFilter roleFilter(const values::Value& type);

/// The role a partner created from a chooser of this type gets: the field
/// of the first code of kRoleCodes the text holds, or empty (a numeric type
/// presets nothing).
std::string presetRole(const values::Value& type);

/// The role type as the list keeps it in its chooser type (`spr_type`): a
/// text as it is, a number in digits, anything else empty.
std::string roleTypeText(const values::Value& type);

}  // namespace plat::documents
