#pragma once
// The right codes of the payment orders' forms; a user to whom one is
// denied is refused that step (core/app/application.h: isright).

#include "core/app/rights.h"

namespace plat::documents::orders {

enum class OrderRight : int {
    List = 616,    // the list, from the menu and from a journal
    Add = 617,     // a new order and a copy
    Delete = 618,  // deleting an order
    Edit = 619,    // changing an order
};

inline core::Right right(OrderRight code) {
    return static_cast<core::Right>(static_cast<int>(code));
}

}  // namespace plat::documents::orders
