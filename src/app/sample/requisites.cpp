#include "app/sample/requisites.h"

#include <algorithm>
#include <array>
#include <span>

namespace plat::app::sample {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The weighted sum of the leading digits, modulo 11, modulo 10.
char innDigit(std::string_view digits, std::span<const int> weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) sum += (digits[i] - '0') * weights[i];
    return static_cast<char>('0' + sum % 11 % 10);
}

constexpr std::array<int, 9> kInn10{2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array<int, 10> kInn11{7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
constexpr std::array<int, 11> kInn12{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};

/// ОКПО: weights 1, 2, ... modulo 11; a remainder of 10 tries the weights
/// 3, 4, ...; a second 10 gives 0.
char okpoDigit(std::string_view leading) {
    for (int first : {1, 3}) {
        int sum = 0;
        for (size_t i = 0; i < leading.size(); ++i)
            sum += (leading[i] - '0') * ((first + static_cast<int>(i) - 1) % 10 + 1);
        if (sum % 11 != 10) return static_cast<char>('0' + sum % 11);
    }
    return '0';
}

/// The 23 digits over which the account key is computed.
std::string keyDigits(std::string_view account, std::string_view bik, bool correspondent) {
    if (correspondent || keptByBankOfRussia(bik, account))
        return std::string("0") + std::string(bik.substr(4, 2)) + std::string(account);
    return std::string(bik.substr(6, 3)) + std::string(account);
}

/// Sum of the lowest digits of the products with the weights 7, 1, 3.
int keySum(std::string_view digits) {
    constexpr int kWeights[] = {7, 1, 3};
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * kWeights[i % 3] % 10;
    return sum;
}

}  // namespace

std::string completeInn(std::string_view leading) {
    std::string inn(leading);
    if (inn.size() == 9) return inn + innDigit(inn, kInn10);
    inn += innDigit(inn, kInn11);
    return inn + innDigit(inn, kInn12);
}

bool innValid(std::string_view inn) {
    if (!allDigits(inn)) return false;
    if (inn.size() == 10) return innDigit(inn, kInn10) == inn[9];
    if (inn.size() == 12)
        return innDigit(inn, kInn11) == inn[10] && innDigit(inn, kInn12) == inn[11];
    return false;
}

std::string completeOkpo(std::string_view leading) {
    return std::string(leading) + okpoDigit(leading);
}

bool okpoValid(std::string_view okpo) {
    if (!allDigits(okpo) || (okpo.size() != 8 && okpo.size() != 10)) return false;
    return okpoDigit(okpo.substr(0, okpo.size() - 1)) == okpo.back();
}

bool keptByBankOfRussia(std::string_view bik, std::string_view account) {
    return account.substr(0, 5) == "30101" || bik.substr(6, 3) <= "002";
}

std::string withAccountKey(std::string account, std::string_view bik, bool correspondent) {
    account[8] = '0';
    account[8] =
        static_cast<char>('0' + keySum(keyDigits(account, bik, correspondent)) % 10 * 3 % 10);
    return account;
}

bool accountValid(std::string_view account, std::string_view bik, bool correspondent) {
    if (account.size() != 20 || bik.size() != 9 || !allDigits(account) || !allDigits(bik))
        return false;
    return keySum(keyDigits(account, bik, correspondent)) % 10 == 0;
}

}  // namespace plat::app::sample
