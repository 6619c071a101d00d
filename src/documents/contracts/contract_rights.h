#pragma once
// The right codes of the contracts' forms; a user to whom one is denied is
// refused that step (core/app/application.h: isright).

#include "core/app/rights.h"

namespace plat::documents::contracts {

enum class ContractRight : int {
    List = 402,    // the list, from the menu and from a journal
    Add = 620,     // a new contract and a copy
    Edit = 621,    // changing a contract
    Delete = 622,  // deleting a contract
};

inline core::Right right(ContractRight code) {
    return static_cast<core::Right>(static_cast<int>(code));
}

}  // namespace plat::documents::contracts
