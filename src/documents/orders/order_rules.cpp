/*
 * Fills in the order values that follow from other data, in three steps: defaults, partner details
 * and the number. applyOrderDefaults sets the number to 0, which numberOrder later takes as the
 * sign that one is still wanted. copyPartner stores the payer's key in fr_id, which numberOrder
 * reads as the firm to count for, so the payer has to be in the order before it is numbered.
 */
#include "documents/orders/order_rules.h"

#include <array>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::orders {

using values::Value;

namespace {

/// Where a partner's requisite lands on each side of the order.
struct Requisite {
    const char* partner;
    const char* payer;
    const char* recipient;
};

constexpr std::array<Requisite, 7> kRequisites{{
    {"s_r_sch_21", "plat_s", "pol_s"},    // settlement account
    {"s_b_pol1", "plat_b", "pol_b"},      // bank
    {"s_r_sch_20", "plat_ks", "pol_ks"},  // correspondent account
    {"s_b_pol2", "plat_rkc", "pol_rkc"},  // settlement centre
    {"s_mfo2", "plat_bik", "pol_bik"},    // BIK
    {"inn", "plat_inn", "pol_inn"},
    {"kpp", "plat_kpp", "pol_kpp"},
}};

// Null counts as no number, just like 0. A text value does not, not even "0", so such an order
// would not be numbered.
bool isZeroNumber(const Value& v) {
    return v.isNull() || (v.isNumber() && v.number().isZero());
}

// A value that is no number, or does not fit 64 bits, falls back to firm 0.
int firmOf(const Value& v) {
    if (!v.isNumber() || !v.number().fitsInt64()) return 0;
    return static_cast<int>(v.number().toInt64());
}

}  // namespace

void applyOrderDefaults(OrderValues& order, OrderMode mode, values::Date today) {
    if (mode == OrderMode::Edit) return;
    order["data"] = today;
    order["nomd"] = Value(0);
    // A copy leaves here with today's date and number 0; the fields below keep what the source
    // order had.
    if (mode != OrderMode::New) return;
    order["v_pl"] = std::string("01");
    for (const char* field : {"op", "nper", "pnd", "tpl", "pkod"}) order[field] = std::string();
    order["vid_plat"] = std::string("Электронно");
}

std::string partnerText(tables::Table& partners) {
    const std::string form = values::trimmedText(partners.value("fsname"));
    const std::string name = values::trimmedText(partners.value("name"));
    // With "AB " and " CD" the result is "AB CD"; if the first is blank it is "CD", without a
    // leading blank.
    if (form.empty()) return name;
    if (name.empty()) return form;
    return form + " " + name;
}

void copyPartner(tables::Table& partners, OrderSide side, OrderValues& order) {
    // At the end of the file there is no row to read, so the side keeps its former partner instead
    // of being blanked.
    if (partners.eof()) return;
    const bool payer = side == OrderSide::Payer;
    order[payer ? "fr_id" : "p_id"] = partners.value("kod");
    order[payer ? "plat" : "pol"] = partnerText(partners);
    // One table serves both sides: s_mfo2 goes to plat_bik for a payer and to pol_bik for a
    // recipient. Empty requisites are written too, so nothing of the former partner remains.
    for (const Requisite& r : kRequisites)
        order[payer ? r.payer : r.recipient] = values::trimmedText(partners.value(r.partner));
}

std::optional<int64_t> numberOrder(tables::DataSession& session, OrderValues& order,
                                   const core::NumberingSwitches& switches,
                                   const core::LockWait& wait) {
    // Leaving before get_nom keeps the counter untouched for an order that already has a number.
    if (!isZeroNumber(order["nomd"])) return std::nullopt;
    const std::optional<int64_t> number = core::get_nom(
        session, {.kind = kOrderNumberKind, .firm = firmOf(order["fr_id"]), .perFirm = true},
        switches, wait);
    // Without a number nomd stays zero or null, so the next call tries again.
    if (number) order["nomd"] = Value(*number);
    return number;
}

}  // namespace plat::documents::orders
