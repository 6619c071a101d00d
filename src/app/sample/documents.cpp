/*
 * Invents contracts and powers among the sample partners and turns them into rows of column
 * assignments. The invent functions choose firms, staff and suppliers by role and return their
 * results sorted by date, so numbers handed out in that order rise with the dates. Contract and
 * Power point into the partners vector they were made from, which must stay alive and unchanged
 * until the rows are built. Ids and numbers come from the caller.
 */
#include "app/sample/documents.h"

#include <algorithm>
#include <array>

#include "platform/values/value.h"

namespace plat::app::sample {

using tables::Assignment;
using values::Date;
using values::Decimal;
using values::Value;

namespace {

// An article that a line of a power can name, with the unit it is measured in.
struct Goods {
    const char* name;
    const char* unit;
    bool fractional;  // weighed or measured, not counted
};

// The size is written by hand: one row too many does not compile, while one too few leaves an
// entry with null texts that inventPowers could draw.
constexpr std::array<Goods, 16> kGoods{{
    {"Бумага офисная А4, 500 листов", "пач", false},
    {"Картридж для лазерного принтера", "шт", false},
    {"Цемент М500 в мешках по 50 кг", "меш", false},
    {"Краска фасадная белая", "кг", true},
    {"Кабель ВВГнг 3х2,5", "м", true},
    {"Перчатки рабочие трикотажные", "пар", false},
    {"Доска обрезная 50х150х6000, сосна", "м3", true},
    {"Масло моторное 10W-40", "л", true},
    {"Гвозди строительные 100 мм", "кг", true},
    {"Папка-регистратор 75 мм", "шт", false},
    {"Лампа светодиодная 12 Вт, цоколь Е27", "шт", false},
    {"Труба стальная водогазопроводная 32х3,2", "м", true},
    {"Саморезы по дереву 4,2х75", "кг", true},
    {"Огнетушитель порошковый ОП-5", "шт", false},
    {"Спецодежда: костюм летний рабочий, размер 52-54, рост 182-188", "компл", false},
    {"Вода питьевая в бутылях 19 л", "бут", false},
}};

/// A working day of the year that ends on `lastDay`.
Date workingDay(Random& r, Date lastDay) {
    // Weekends are left by stepping back, never forward, so the day cannot pass lastDay. If the
    // draw hits a Sunday, the Friday before is taken; the result may thus lie up to two days
    // before the 365 days drawn from. Public holidays are not considered.
    Date day = lastDay.addDays(-r.between(0, 364));
    while (day.dayOfWeek() > 5) day = day.addDays(-1);
    return day;
}

// The pointers lead into the caller's vector and keep its order; no match gives an empty list.
std::vector<const Partner*> withRole(const std::vector<Partner>& partners, Role role) {
    std::vector<const Partner*> found;
    for (const Partner& p : partners)
        if (p.role == role) found.push_back(&p);
    return found;
}

// Random::digits appends to a given text; this returns a fresh one that can be used inside an
// expression.
std::string digits(Random& r, int count) {
    std::string text;
    r.digits(text, count);
    return text;
}

}  // namespace

std::vector<Contract> inventContracts(Random& r, const std::vector<Partner>& partners,
                                      Date lastDay) {
    const std::vector<const Partner*> firms = withRole(partners, Role::OwnFirm);
    std::vector<Contract> contracts;
    // Every contract needs an own firm, and there must be at least one to draw from.
    if (firms.empty()) return contracts;
    // One contract for each partner with either flag set; the others get none.
    for (const Partner& p : partners)
        if (p.realiz || p.lpokup)
            contracts.push_back({workingDay(r, lastDay), firms[r.below(firms.size())], &p});
    // Contracts of the same day keep the order of their partners.
    std::stable_sort(contracts.begin(), contracts.end(),
                     [](const Contract& a, const Contract& b) { return a.made < b.made; });
    return contracts;
}

std::vector<Power> inventPowers(Random& r, const std::vector<Partner>& partners, int64_t count,
                                Date lastDay) {
    const std::vector<const Partner*> firms = withRole(partners, Role::OwnFirm);
    const std::vector<const Partner*> staff = withRole(partners, Role::Employee);
    const std::vector<const Partner*> suppliers = withRole(partners, Role::Supplier);
    std::vector<Power> powers;
    // A firm and an employee are required, a supplier is not: without suppliers the powers are
    // still made, each with a null supplier.
    if (firms.empty() || staff.empty()) return powers;
    for (int64_t i = 0; i < count; ++i) {
        Power p;
        p.issued = workingDay(r, lastDay);
        p.firm = firms[r.below(firms.size())];
        // The issuing firm usually pays itself. Otherwise a firm is drawn again from the whole
        // list, which may give the same one.
        p.payer = r.chance(90) ? p.firm : firms[r.below(firms.size())];
        p.employee = staff[r.below(staff.size())];
        // The test for an empty list comes first, so skewed is never asked to choose among none. A
        // null supplier is a valid result that powerRow handles.
        p.supplier =
            suppliers.empty() || r.chance(8) ? nullptr : suppliers[r.skewed(suppliers.size())];
        p.document = "Паспорт";
        p.documentNumber = digits(r, 2) + " " + digits(r, 2) + " " + digits(r, 6);
        // Counted back from the day of the power, so the passport is always older than it, by at
        // least 400 days.
        p.documentIssued = p.issued.addDays(-r.between(400, 6000));
        const int64_t lines = r.between(1, 6);
        for (int64_t k = 0; k < lines; ++k) {
            const Goods& g = kGoods[r.below(kGoods.size())];
            // Measured goods get thousandths, where 12500 means 12.500; counted goods get a whole
            // number.
            const Decimal quantity = g.fractional ? Decimal::fromParts(r.between(5, 99999), 3)
                                                  : Decimal(r.between(1, 250));
            p.lines.push_back({g.name, g.unit, quantity});
        }
        powers.push_back(std::move(p));
    }
    std::stable_sort(powers.begin(), powers.end(),
                     [](const Power& a, const Power& b) { return a.issued < b.issued; });
    return powers;
}

std::vector<Assignment> contractRow(const Contract& c, int64_t id, int64_t number,
                                    const std::string& profile) {
    // The contract runs for twelve months from the day it was made. Firm and partner are read
    // without a check, as inventContracts sets both.
    return {{"id", Value(id)},
            {"dog_id", Value(number)},
            {"d_data", Value(c.made)},
            {"d_srok", Value(c.made.addMonths(12))},
            {"p_id", Value(c.partner->kod)},
            {"f_id", Value(c.firm->kod)},
            {"profile", profile}};
}

std::vector<Assignment> powerRow(const Power& p, int64_t id, int64_t number,
                                 const std::string& profile) {
    // The power is valid for seven days from issue: one of 10 March ends on 17 March. Each party
    // is stored as code and display name together; a missing supplier becomes code 0 and an empty
    // name. The other three pointers must be set, as inventPowers does.
    return {{"id", Value(id)},
            {"num", Value(number)},
            {"data", Value(p.issued)},
            {"srok", Value(p.issued.addDays(7))},
            {"firm_kod", Value(p.firm->kod)},
            {"firma", p.firm->displayName()},
            {"plat_kod", Value(p.payer->kod)},
            {"platel", p.payer->displayName()},
            {"sot_kod", Value(p.employee->kod)},
            {"sotrud", p.employee->displayName()},
            {"pos_kod", Value(p.supplier ? p.supplier->kod : 0)},
            {"postav", p.supplier ? p.supplier->displayName() : std::string()},
            {"doc", p.document},
            {"d_num", p.documentNumber},
            {"d_data", Value(p.documentIssued)},
            {"prof", profile}};
}

std::vector<Assignment> powerLineRow(const PowerLine& line, int64_t id) {
    // The scale is evened out here, so a counted 12 is stored as 12.000 like the measured
    // quantities.
    return {{"id", Value(id)},
            {"text", line.goods},
            {"ei", line.unit},
            {"kol", Value(line.quantity.withScale(3))}};
}

}  // namespace plat::app::sample
