#include "app/sample/partners.h"

#include <set>

#include "app/sample/contacts.h"
#include "app/sample/person_names.h"
#include "app/sample/requisites.h"
#include "app/sample/words.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::app::sample {

namespace {

class Inventor {
public:
    Inventor(Random& random, const PartnerPlan& plan) : r_(random), plan_(plan) {
        for (size_t i = 0; i < regions().size(); ++i)
            banks_.push_back(inventBank(r_, region(i), bankWords()[i % bankWords().size()]));
    }

    std::vector<Partner> run() {
        std::vector<Partner> list;
        for (int i = 0; i < plan_.firms; ++i) list.push_back(firm(i));
        const size_t firms = list.size();
        for (size_t i = 0; i < firms; ++i) {
            // Two firms of one region pay the same tax office.
            for (const Partner& p : list)
                if (p.role == Role::TaxOffice && p.region == list[i].region)
                    list[i].taxOffice = p.kod;
            if (list[i].taxOffice != 0) continue;
            Partner office = taxOffice(list[i].region);
            office.kod = plan_.firstKey + static_cast<int64_t>(list.size());
            list[i].taxOffice = office.kod;
            list.push_back(office);
        }
        for (size_t i = 0; i < firms; ++i)
            for (int k = 0; k < 3; ++k) list.push_back(person(Role::Employee, list[i].region));
        for (int k = 0; k < 2; ++k) list.push_back(person(Role::Driver, r_.below(3)));
        for (int i = 0; i < plan_.partners; ++i) {
            const uint64_t kind = r_.below(10);
            list.push_back(kind < 6   ? company(Role::Supplier)
                           : kind < 8 ? company(Role::Buyer)
                           : kind < 9 ? company(Role::Realizer)
                                      : entrepreneur());
        }
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].kod = plan_.firstKey + static_cast<int64_t>(i);
            stampAdded(list[i]);
        }
        return list;
    }

private:
    const Region& region(size_t i) const { return regions()[i]; }

    std::string uniqueName(std::string wanted) {
        std::string name = wanted;
        for (int n = 2; !used_.insert(values::toUpper(name)).second; ++n)
            name = wanted + " " + std::to_string(n);
        return name;
    }

    std::string companyName() {
        const uint64_t form = r_.below(3);
        std::string core;
        if (form == 0) {
            core = std::string(r_.pick(nameWords()));
        } else {
            std::string suffix(r_.pick(nameSuffixes()));
            core = std::string(r_.pick(namePrefixes())) + suffix;
            if (form == 2) core += "-" + std::string(r_.pick(nameWords()));
        }
        return uniqueName("\"" + core + "\"");
    }

    /// ИНН and КПП of an organisation registered in the region.
    void registerWithTaxOffice(Partner& p, bool person) {
        const Region& at = region(p.region);
        std::string office = std::string(at.taxCode) + twoDigits(r_.between(1, 36));
        std::string leading = office;
        r_.digits(leading, person ? 6 : 5);
        p.inn = completeInn(leading);
        if (!person) p.kpp = office + "01001";
        std::string okpo;
        r_.digits(okpo, person ? 9 : 7);
        p.okpo = completeOkpo(okpo);
    }

    void openAccount(Partner& p, bool person) {
        p.bank = r_.chance(70) ? banks_[p.region] : banks_[r_.below(banks_.size())];
        std::string account = person ? "408028100" : "407028100";
        r_.digits(account, 11);
        p.account = withAccountKey(account, p.bank.bik, false);
    }

    Partner company(Role role) {
        Partner p;
        p.role = role;
        p.region = r_.chance(60) ? 0 : r_.below(regions().size());
        const uint64_t form = r_.below(10);
        p.fsname = form < 7 ? "ООО" : form < 9 ? "АО" : "ПАО";
        p.name = companyName();
        p.address = inventAddress(r_, region(p.region));
        p.phone = inventPhone(r_, region(p.region));
        if (r_.chance(30)) p.fax = p.phone;
        const PersonName contact = inventPerson(r_);
        p.contact = contact.full;
        p.contactPosition = std::string(r_.pick(positions()));
        registerWithTaxOffice(p, false);
        openAccount(p, false);
        p.post = role == Role::Supplier || r_.chance(10);
        p.lpokup = role == Role::Buyer;
        p.realiz = role == Role::Realizer;
        if (r_.chance(15)) p.info = std::string(r_.pick(notes()));
        if (r_.chance(10)) {
            p.licence =
                "Л" + twoDigits(r_.below(100)) + "-" + std::to_string(r_.between(10000, 99999));
            p.licenceIssued = "выдана " +
                              values::Date::fromYmd(static_cast<int>(r_.between(2012, 2022)),
                                                    static_cast<int>(r_.between(1, 12)),
                                                    static_cast<int>(r_.between(1, 28)))
                                  ->toLongString() +
                              " " + std::string(region(p.region).city);
        }
        p.contract = contract();
        return p;
    }

    Partner firm(int index) {
        Partner p = company(Role::Supplier);
        p.role = Role::OwnFirm;
        p.region = index == 0 ? 0 : r_.below(regions().size());
        p.address = inventAddress(r_, region(p.region));
        p.phone = inventPhone(r_, region(p.region));
        if (!p.fax.empty()) p.fax = p.phone;
        registerWithTaxOffice(p, false);
        openAccount(p, false);
        p.firma = true;
        p.post = p.lpokup = p.realiz = false;
        p.contactPosition = "Генеральный директор";
        p.oktmo = std::string(region(p.region).oktmo);
        r_.digits(p.oktmo, 6);
        return p;
    }

    Partner taxOffice(size_t regionIndex) {
        const Region& at = region(regionIndex);
        Partner p;
        p.role = Role::TaxOffice;
        p.region = regionIndex;
        p.name = "УФК по " + std::string(at.cityOf) + " (Межрайонная ИФНС России № " +
                 std::to_string(r_.between(1, 30)) + " по " + std::string(at.cityOf) + ")";
        used_.insert(values::toUpper(p.name));
        registerWithTaxOffice(p, false);
        p.okpo.clear();
        p.address = inventAddress(r_, at);
        p.phone = inventPhone(r_, at);
        // The treasury's account lies with the Bank of Russia's office.
        p.bank = bankOfRussiaOffice(r_, at);
        std::string account = "401018100000000";
        r_.digits(account, 5);
        p.account = withAccountKey(account, p.bank.bik, false);
        return p;
    }

    Partner person(Role role, size_t regionIndex) {
        Partner p;
        p.role = role;
        p.region = regionIndex;
        const PersonName who = inventPerson(r_);
        p.name = uniqueName(who.full);
        p.fio = who.full;
        p.passport = inventPassport(r_, region(regionIndex), plan_.before);
        p.address = inventAddress(r_, region(regionIndex));
        p.phone = inventPhone(r_, region(regionIndex));
        p.voditel = role == Role::Driver;
        if (role == Role::Employee) p.contactPosition = std::string(r_.pick(positions()));
        return p;
    }

    Partner entrepreneur() {
        Partner p = person(Role::Entrepreneur, r_.chance(60) ? 0 : r_.below(regions().size()));
        p.fsname = "ИП";
        p.post = true;
        registerWithTaxOffice(p, true);
        openAccount(p, true);
        p.contract = contract();
        return p;
    }

    /// The number and date of a contract signed within two years.
    std::string contract() {
        const values::Date signedOn = plan_.before.addDays(-r_.between(30, 700));
        return std::to_string(r_.between(1, 240)) + "/" + twoDigits(signedOn.year() % 100) +
               " от " + signedOn.toLongString();
    }

    void stampAdded(Partner& p) {
        // The firms come first; the others were added over the year before.
        p.added = p.role == Role::OwnFirm ? plan_.before.addDays(-r_.between(380, 700))
                                          : plan_.before.addDays(-r_.between(1, 360));
        p.addedTime = twoDigits(r_.between(9, 17)) + ":" + twoDigits(r_.below(60)) + ":" +
                      twoDigits(r_.below(60));
    }

    Random& r_;
    PartnerPlan plan_;
    std::vector<Bank> banks_;
    std::set<std::string> used_;
};

}  // namespace

std::string Partner::displayName() const {
    return values::trimBlanks(values::trimBlanks(fsname) + " " + values::trimBlanks(name));
}

std::vector<Partner> inventPartners(Random& random, const PartnerPlan& plan) {
    return Inventor(random, plan).run();
}

}  // namespace plat::app::sample
