#pragma once
// Contact details and banks of invented partners, each in the codes of its
// region: post codes and telephone codes, passports issued there, banks
// whose БИК carries the region and whose correspondent account carries its
// key, and the Bank of Russia's office where the treasury keeps accounts.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/sample/random.h"
#include "app/sample/words.h"
#include "platform/values/date.h"

namespace plat::app::sample {

struct Bank {
    std::string name;  // with its city: what the card's "Банк" holds
    std::string centre;
    std::string bik;
    std::string correspondent;  // empty for an office of the Bank of Russia
};

/// "07" for 7.
std::string twoDigits(int64_t n);

std::string inventAddress(Random& random, const Region& region);
std::string inventPhone(Random& random, const Region& region);
/// Series, number, date and office of issue, issued before `before`.
std::string inventPassport(Random& random, const Region& region, values::Date before);

/// A credit organisation of the region called `word`.
Bank inventBank(Random& random, const Region& region, std::string_view word);
/// The Bank of Russia's office of the region (its БИК ends in 001).
Bank bankOfRussiaOffice(Random& random, const Region& region);

}  // namespace plat::app::sample
