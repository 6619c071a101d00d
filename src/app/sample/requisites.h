#pragma once
// Russian requisites with their check digits, as the tax service, the
// statistics service and the banks compute them: ИНН of 10 digits
// (organisations) and of 12 (persons), ОКПО, and the key digit of a bank
// account, which is checked against the bank's БИК.
//
// Every function takes and gives digit strings; a validator answers false
// for a string of the wrong length or with a character that is no digit.

#include <string>
#include <string_view>

namespace plat::app::sample {

/// Completes 9 (organisations) or 10 (persons) leading digits with the ИНН
/// check digits.
std::string completeInn(std::string_view leading);
bool innValid(std::string_view inn);

/// Completes 7 (organisations) or 9 (persons) leading digits of an ОКПО.
std::string completeOkpo(std::string_view leading);
bool okpoValid(std::string_view okpo);

/// Where an account is kept: with a credit organisation (the last three
/// digits of its БИК come first in the check), or with the Bank of Russia
/// (a correspondent account, or any account of a БИК ending in 000 to 002:
/// "0" and the БИК's fifth and sixth digits come first).
bool keptByBankOfRussia(std::string_view bik, std::string_view account);

/// Puts the key (the ninth digit) into a 20-digit account for `bik`.
std::string withAccountKey(std::string account, std::string_view bik, bool correspondent);
/// The account's key agrees with the БИК.
bool accountValid(std::string_view account, std::string_view bik, bool correspondent);

}  // namespace plat::app::sample
