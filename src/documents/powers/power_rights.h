#pragma once
// The right codes of the powers of attorney's forms; a user to whom one is
// denied is refused that step (core/app/application.h: isright).

#include "core/app/rights.h"

namespace plat::documents::powers {

enum class PowerRight : int {
    List = 401,    // the list, from the menu and from a journal
    Add = 623,     // a new document and a copy
    Edit = 624,    // changing a document
    Delete = 625,  // deleting a document with its lines
};

inline core::Right right(PowerRight code) {
    return static_cast<core::Right>(static_cast<int>(code));
}

}  // namespace plat::documents::powers
