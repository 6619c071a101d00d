/*
 * Makes up addresses, telephone numbers, passports and banks from random draws and the codes of
 * one Region, so that the parts of each text agree on the place. The bank functions build the БИК
 * first, because the correspondent account is cut from its digits.
 */
#include "app/sample/contacts.h"

#include "app/sample/requisites.h"

namespace plat::app::sample {

// Keeps the last two digits only: 123 gives "23". Expects n not to be negative.
std::string twoDigits(int64_t n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string inventAddress(Random& r, const Region& at) {
    std::string text = std::to_string(r.between(at.postcodeLow, at.postcodeHigh));
    // Three more digits complete the post code: 101, then 7 and 4, give 101074.
    text += twoDigits(static_cast<int64_t>(r.below(100))) + std::to_string(r.below(10)) + ", " +
            std::string(at.city) + ", " + std::string(r.pick(streets())) + ", д. " +
            std::to_string(r.between(1, 120));
    if (r.chance(30)) text += ", стр. " + std::to_string(r.between(1, 5));
    if (r.chance(50)) text += ", офис " + std::to_string(r.between(1, 450));
    return text;
}

std::string inventPhone(Random& r, const Region& at) {
    std::string number = "(" + std::string(at.phoneCode) + ") ";
    r.digits(number, 3);
    number += "-";
    r.digits(number, 2);
    number += "-";
    r.digits(number, 2);
    return number;
}

std::string inventPassport(Random& r, const Region& at, values::Date before) {
    std::string text(at.taxCode);
    text += " " + twoDigits(static_cast<int64_t>(r.below(25))) + " ";
    r.digits(text, 6);
    const values::Date issued = before.addDays(-r.between(400, 7000));
    return text + " выдан " + issued.toLongString() + " отделом УФМС России, " +
           std::string(at.city);
}

Bank inventBank(Random& r, const Region& at, std::string_view word) {
    Bank bank;
    bank.bik = "04" + std::string(at.okato);
    r.digits(bank.bik, 2);
    // Starting at 100 keeps these banks apart from the offices below, which end in 001. With okato
    // 45, draws of 12 and 345 give 044512345, and the account before its key is
    // 30101810045120000345.
    bank.bik += std::to_string(r.between(100, 999));
    // 301 01 810, the key, four digits of the БИК, zeros, its last three.
    bank.correspondent = withAccountKey(
        "301018100" + bank.bik.substr(2, 4) + "0000" + bank.bik.substr(6, 3), bank.bik, true);
    bank.name = std::string(r.chance(50) ? "ПАО \"" : "АО КБ \"") + std::string(word) + "\" " +
                std::string(at.city);
    bank.centre = std::string(at.centre);
    return bank;
}

Bank bankOfRussiaOffice(Random& r, const Region& at) {
    Bank bank;
    bank.bik = "04" + std::string(at.okato) + twoDigits(static_cast<int64_t>(r.below(100))) + "001";
    bank.name = std::string(at.centre) + " " + std::string(at.city);
    return bank;
}

}  // namespace plat::app::sample
