/*
 * Fills a power of attorney's field values with defaults and gives it a number, working on a plain
 * map and open tables. Kept defaults come from constants into one structure, applyPowerDefaults
 * lays them over the values party by party, and numberPower draws a number for a document that has
 * none. The record pointer of the partner table is the shared state: findPartner moves it and
 * takeParty copies from the record it then stands on, so a successful search has to come right
 * before the copy.
 */
#include "documents/powers/power_rules.h"

#include "core/services/constants.h"
#include "documents/orders/order_rules.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::powers {

using values::Value;

namespace {

bool isZero(const Value& v) {
    return v.isNull() || (v.isNumber() && v.number().isZero()) || v.isEmpty();
}

// Gives 0 for a value that is no number or does not fit 64 bits, so a caller cannot tell such a
// value from a real 0.
int64_t wholeOf(const Value& v) {
    if (!v.isNumber() || !v.number().fitsInt64()) return 0;
    return v.number().toInt64();
}

/// Stands `partners` on the partner `kod`; false when there is none.
bool findPartner(tables::Table& partners, int64_t kod) {
    // The type test matters for key 0: wholeOf turns a null or text kod into 0 as well, and
    // without the test such a record could pass for partner 0.
    return partners.seek(Value(kod), "kod") && wholeOf(partners.value("kod")) == kod &&
           partners.value("kod").isNumber();
}

}  // namespace

PartyFields partyFields(PowerParty party) {
    switch (party) {
        case PowerParty::Firm:
            return {"firm_kod", "firma"};
        case PowerParty::Payer:
            return {"plat_kod", "platel"};
        case PowerParty::Employee:
            return {"sot_kod", "sotrud"};
        case PowerParty::Supplier:
            return {"pos_kod", "postav"};
    }
    return {"", ""};
}

int defaultConstant(PowerDefault which) {
    // Constants of their own, apart from the low numbers that hold other
    // settings (2 is the date of the last packing).
    switch (which) {
        case PowerDefault::Term:
            return 190;
        case PowerDefault::Firm:
            return 191;
        case PowerDefault::Payer:
            return 192;
        case PowerDefault::Employee:
            return 193;
        case PowerDefault::Supplier:
            return 194;
    }
    return 0;
}

KeptDefaults readKeptDefaults(tables::DataSession& session, const core::LockWait& wait) {
    auto read = [&](PowerDefault which) -> int64_t {
        const std::optional<Value> v =
            core::GetKonst(session, defaultConstant(which), Value(0), wait);
        // A wait given up and a negative constant both read as "none kept": a stored -3 gives 0.
        return v ? std::max<int64_t>(wholeOf(*v), 0) : 0;
    };
    return {.termDays = read(PowerDefault::Term),
            .firm = read(PowerDefault::Firm),
            .payer = read(PowerDefault::Payer),
            .employee = read(PowerDefault::Employee),
            .supplier = read(PowerDefault::Supplier)};
}

bool keepDefault(tables::DataSession& session, PowerDefault which, int64_t value,
                 const core::LockWait& wait) {
    const int id = defaultConstant(which);
    if (!core::GetKonst(session, id, Value(0), wait)) return false;  // makes a missing row
    return core::SetKonst(session, id, Value(value), wait);
}

void takeParty(tables::Table& partners, PowerParty party, PowerValues& power) {
    // With no record under the pointer the party keeps the key and text it had.
    if (partners.eof()) return;
    const PartyFields f = partyFields(party);
    power[f.key] = partners.value("kod");
    power[f.text] = orders::partnerText(partners);
}

void applyPowerDefaults(PowerValues& power, PowerMode mode, values::Date today,
                        tables::Table& partners, const Value& firmdef, const KeptDefaults& kept) {
    if (mode == PowerMode::Edit) return;
    power["data"] = today;
    // Dated 1 March with a kept term of 30, the document runs to 31 March; with none kept, to 8
    // March.
    power["srok"] = today.addDays(kept.termDays > 0 ? kept.termDays : kPowerTermDays);
    power["num"] = Value(0);
    // A kept firm that no longer exists falls through to `firmdef`; when that is not found either,
    // the firm fields stay as they came in.
    if (kept.firm > 0 && findPartner(partners, kept.firm))
        takeParty(partners, PowerParty::Firm, power);
    else if (firmdef.isNumber() && findPartner(partners, wholeOf(firmdef)))
        takeParty(partners, PowerParty::Firm, power);
    if (findPartner(partners, 0)) {
        for (PowerParty party : {PowerParty::Payer, PowerParty::Employee, PowerParty::Supplier})
            takeParty(partners, party, power);
    }
    if (mode != PowerMode::New) return;
    const std::pair<int64_t, PowerParty> keptParties[] = {{kept.payer, PowerParty::Payer},
                                                          {kept.employee, PowerParty::Employee},
                                                          {kept.supplier, PowerParty::Supplier}};
    // Runs after the pass for partner 0, so that a kept partner replaces it. The test for kod > 0
    // keeps "none kept" from being looked up as partner 0.
    for (const auto& [kod, party] : keptParties)
        if (kod > 0 && findPartner(partners, kod)) takeParty(partners, party, power);
}

std::optional<int64_t> numberPower(tables::DataSession& session, PowerValues& power,
                                   const core::NumberingSwitches& switches,
                                   const core::LockWait& wait) {
    if (!isZero(power["num"])) return std::nullopt;
    // The firm's key picks the counter, so the firm must be settled before this call.
    const std::optional<int64_t> number =
        core::get_nom(session,
                      {.kind = kPowerNumberKind,
                       .firm = static_cast<int>(wholeOf(power["firm_kod"])),
                       .perFirm = true},
                      switches, wait);
    // Without a number `num` stays as it was, and the next call asks for one again.
    if (number) power["num"] = Value(*number);
    return number;
}

}  // namespace plat::documents::powers
