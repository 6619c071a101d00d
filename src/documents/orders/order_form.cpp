#include "documents/orders/order_form.h"

#include "core/app/application.h"
#include "documents/orders/order_rules.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::orders {

using values::Value;

namespace {

/// The lookup of one side of the order.
framework::LookupOptions lookupOf(bool payer) {
    return {.id = payer ? "fr_id" : "p_id",
            .spr_alias = "postav",
            .spr_id = "kod",
            .spr_text = kPartnerTextExpression,
            .norefresh = true,
            .caption = payer ? "Плательщик" : "Получатель",
            .chooser = "postavn",
            .chooserCaption = payer ? "Выберите плательщика (платежные поручения)"
                                    : "Выберите получателя (платежные поручения)",
            .param = payer ? Value(1) : Value(),  // 1: the user's own firms
            .status = payer ? "Выбрать плательщика из списка фирм"
                            : "Выбрать получателя из списка партнеров",
            .name = payer ? "payer" : "recipient"};
}

/// The screen property `name` as a logical (false when unset).
bool screenFlag(const core::aplication& app, const char* name) {
    const Value* v = app.screen().find(name);
    return v && v->isLogical() && v->logical();
}

}  // namespace

plat_new::plat_new()
    : dataedit({.name = "plat_new",
                .table = "plat_por",
                .caption = "платежное поручение",
                .add = right(OrderRight::Add),
                .edit = right(OrderRight::Edit),
                // Inside the main window, where the partner list that
                // chooses the payer and the recipient opens over it.
                .childWindow = true}),
      payer_(*this, lookupOf(true), &plat_),
      recipient_(*this, lookupOf(false), &pol_) {
    payer_.afte_refresh = [this] { takePartner(true); };
    recipient_.afte_refresh = [this] { takePartner(false); };
    lay_out();
    start_control = &nomd_;
}

plat_new::~plat_new() = default;

bool plat_new::opendata() {
    tables::DataSession& s = session();
    if (!dataedit::opendata()) return false;
    s.table("plat_por").setOrder("id");
    tables::Table& partners = s.open("postav", {.readOnly = true});
    partners.setOrder("kod");
    setMainAlias("plat_por");
    return true;
}

bool plat_new::afte_new(int mode, const Value&, const Value&, const Value&) {
    applyOrderDefaults(record(), static_cast<OrderMode>(mode), os::clock().today());
    return true;
}

bool plat_new::save_befor() {
    numberOrder(
        session(), record(),
        {.isnumrazd = screenFlag(app(), "isnumrazd"), .inc_set = screenFlag(app(), "inc_set")});
    return true;  // an order is saved as it stands, with or without a number
}

void plat_new::takePartner(bool payer) {
    tables::Table& partners = session().table("postav");
    if (partners.eof()) return;  // a key that names no partner: the order keeps its copies
    copyPartner(partners, payer ? OrderSide::Payer : OrderSide::Recipient, record());
    framework::refreshControls(*this);
    // The keyboard comes back to the order, on the name just copied.
    raise();
    activateWindow();
    (payer ? plat_ : pol_).setFocus(Qt::OtherFocusReason);
}

}  // namespace plat::documents::orders
