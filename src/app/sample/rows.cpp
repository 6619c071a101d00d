/*
 * Builds the field lists that writePartners and writeOrders append, one list per new record. Both
 * functions only read their arguments and touch no table, so keys and numbers must be settled
 * beforehand: a partner brings its own kod, while an order is given its id and number by the
 * caller. An order row copies names, accounts and bank details out of the two partners, so both
 * must be complete when the row is built.
 */
#include "app/sample/rows.h"

namespace plat::app::sample {

using tables::Assignment;
using values::Value;

std::vector<Assignment> partnerRow(const Partner& p) {
    // The key goes into both kod and id, so the two columns stay equal; orderRow stores the same
    // kod as fr_id or p_id.
    std::vector<Assignment> row{{"kod", Value(p.kod)},
                                {"id", Value(p.kod)},
                                {"fsname", p.fsname},
                                {"name", p.name},
                                {"fio", p.fio},
                                {"pasp_dat", p.passport},
                                {"licen_n", p.licence},
                                {"licen_v", p.licenceIssued},
                                {"adres", p.address},
                                {"fax", p.fax},
                                {"resp", p.contact},
                                {"res_dol", p.contactPosition},
                                {"fone", p.phone},
                                {"inn", p.inn},
                                {"kpp", p.kpp},
                                {"okpo", p.okpo},
                                {"s_r_sch_21", p.account},
                                {"s_r_sch_20", p.bank.correspondent},
                                {"s_b_pol1", p.bank.name},
                                {"s_b_pol2", p.bank.centre},
                                {"s_mfo2", p.bank.bik},
                                {"firma", Value(p.firma)},
                                {"realiz", Value(p.realiz)},
                                {"lpokup", Value(p.lpokup)},
                                {"post", Value(p.post)},
                                {"voditel", Value(p.voditel)},
                                {"sklad", Value(false)},
                                {"pdata_zap", Value(p.added)},
                                {"ptime_zap", p.addedTime}};
    // An empty info is left out of the row, so the field is not assigned at all; the other texts
    // are assigned even when empty.
    if (!p.info.empty()) row.push_back({"info", p.info});
    return row;
}

/// `v_pl` as a new order starts; the order of payment ("5") as a bookkeeper
/// types it.
std::vector<Assignment> orderRow(const Order& o, int64_t id, int64_t number) {
    // Payer and recipient must both be set: they are dereferenced here with no test for null.
    const Partner& from = *o.payer;
    const Partner& to = *o.recipient;
    // The key and the document number are separate values: id runs through the whole table, nomd
    // through the payer's own counter, so two firms may each have an order 1 under different ids.
    return {{"id", Value(id)},
            {"nomd", Value(number)},
            {"data", Value(o.data)},
            {"v_pl", "01"},
            {"kodd", o.kodd},
            {"ocher", "5"},
            {"vid_plat", o.vidPlat},
            {"fr_id", Value(from.kod)},
            {"plat", from.displayName()},
            {"plat_s", from.account},
            {"plat_b", from.bank.name},
            {"plat_ks", from.bank.correspondent},
            {"plat_rkc", from.bank.centre},
            {"plat_bik", from.bank.bik},
            {"plat_inn", from.inn},
            {"plat_kpp", from.kpp},
            {"p_id", Value(to.kod)},
            {"pol", to.displayName()},
            {"pol_s", to.account},
            {"pol_b", to.bank.name},
            {"pol_ks", to.bank.correspondent},
            {"pol_rkc", to.bank.centre},
            {"pol_bik", to.bank.bik},
            {"pol_inn", to.inn},
            {"pol_kpp", to.kpp},
            {"summa", Value(o.summa)},
            {"sod_plat", o.purpose},
            {"kbk", o.kbk},
            {"okato", o.okato},
            {"op", o.op},
            {"nper", o.nper},
            {"pdd", Value(o.pdd)},
            {"pnd", o.pnd},
            {"pkod", o.pkod}};
}

}  // namespace plat::app::sample
