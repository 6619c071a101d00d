#include "core/rules/rounding.h"

#include <algorithm>

namespace plat::core {

values::Decimal my_round(const values::Decimal& number, int places) {
    using values::Decimal;
    // Every Decimal is below 10^kMaxDigits: rounding further left gives 0.
    if (places < -Decimal::kMaxDigits) return Decimal();
    return number.rounded(std::min(places, Decimal::kMaxScale));
}

}  // namespace plat::core
