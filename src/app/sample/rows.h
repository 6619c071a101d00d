#pragma once
// The rows that a sample writes: a partner as its card saves it, and an
// order as its edit form saves it (the requisites of payer and recipient
// copied from their cards, the delivery and the kind of operation of a
// new order), with its key and number.

#include <cstdint>
#include <vector>

#include "app/sample/orders.h"
#include "app/sample/partners.h"
#include "platform/tables/options.h"

namespace plat::app::sample {

std::vector<tables::Assignment> partnerRow(const Partner& partner);
std::vector<tables::Assignment> orderRow(const Order& order, int64_t id, int64_t number);

}  // namespace plat::app::sample
