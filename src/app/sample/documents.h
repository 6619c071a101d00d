#pragma once
// The invented contracts and powers of attorney of a sample.
//
// Contracts: one for every realizer and buyer, with one of the own firms,
// made on a working day of the year and running twelve months, as the edit
// form makes them; numbered 1, 2, ... in date order.
//
// Powers of attorney: `count` over the year, in date order, each issued by
// an own firm (the firm paying for itself, now and then for a sister firm)
// to one of the firms' employees, for goods from a supplier (a few name no
// supplier), with the employee's passport and one to six lines of goods
// with units and quantities (whole pieces, kilograms and metres with
// decimals).  Their numbers come from the firms' counters of kind 31 when
// they are written.

#include <cstdint>
#include <string>
#include <vector>

#include "app/sample/partners.h"
#include "app/sample/random.h"
#include "platform/tables/options.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::app::sample {

struct Contract {
    values::Date made;
    const Partner* firm = nullptr;
    const Partner* partner = nullptr;
};

struct PowerLine {
    std::string goods, unit;
    values::Decimal quantity;
};

struct Power {
    values::Date issued;
    const Partner* firm = nullptr;
    const Partner* payer = nullptr;
    const Partner* employee = nullptr;
    const Partner* supplier = nullptr;  // nullptr: none named
    std::string document, documentNumber;
    values::Date documentIssued;
    std::vector<PowerLine> lines;
};

std::vector<Contract> inventContracts(Random& random, const std::vector<Partner>& partners,
                                      values::Date lastDay);
std::vector<Power> inventPowers(Random& random, const std::vector<Partner>& partners, int64_t count,
                                values::Date lastDay);

std::vector<tables::Assignment> contractRow(const Contract& contract, int64_t id, int64_t number,
                                            const std::string& profile);
std::vector<tables::Assignment> powerRow(const Power& power, int64_t id, int64_t number,
                                         const std::string& profile);
std::vector<tables::Assignment> powerLineRow(const PowerLine& line, int64_t id);

}  // namespace plat::app::sample
