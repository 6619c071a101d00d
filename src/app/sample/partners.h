#pragma once
// The invented partners of a sample: the office's own firms with their
// staff, suppliers, buyers, realizers, entrepreneurs, drivers, and the tax
// office of each firm's region, each with the requisites that its card
// holds.  Banks are invented too, each in a region with a БИК, a
// correspondent account and the Bank of Russia's office that serves it.
//
// Every ИНН, ОКПО and account carries correct check digits; КПП begins
// with the tax office of its ИНН; names are unique (the card refuses a
// second partner of the same name).  Keys `kod` run from `firstKey` in the
// order of the list; the visible code `id` is the key.

#include <cstdint>
#include <string>
#include <vector>

#include "app/sample/contacts.h"
#include "app/sample/random.h"
#include "platform/values/date.h"

namespace plat::app::sample {

enum class Role { OwnFirm, Supplier, Buyer, Realizer, Entrepreneur, TaxOffice, Employee, Driver };

struct Partner {
    int64_t kod = 0;
    Role role = Role::Supplier;
    std::string fsname, name, fio, passport, licence, licenceIssued, address, fax, contact,
        contactPosition, phone, inn, kpp, okpo, account, info;
    Bank bank;
    bool firma = false, realiz = false, lpokup = false, post = false, voditel = false;
    values::Date added;
    std::string addedTime;  // "hh:mm:ss"
    // Not part of the card; what the orders need.
    size_t region = 0;
    std::string oktmo;      // of an own firm
    std::string contract;   // "17/25 от 14.01.2025", the supplier's contract
    int64_t taxOffice = 0;  // of an own firm: the key of its tax office

    /// The display form that documents copy: form of ownership and name.
    std::string displayName() const;
};

struct PartnerPlan {
    int firms = 3;
    int partners = 60;  // everyone but the firms, their staff and tax offices
    int64_t firstKey = 1;
    values::Date before;  // every partner was added before this day
};

std::vector<Partner> inventPartners(Random& random, const PartnerPlan& plan);

}  // namespace plat::app::sample
