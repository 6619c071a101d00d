#include "app/form_list.h"

#include "admin/desk/about_form.h"
#include "admin/desk/calculator_form.h"
#include "admin/desk/calendar_form.h"
#include "admin/desk/game_form.h"
#include "admin/desk/period_form.h"
#include "admin/desk/value_prompt.h"
#include "admin/login/login_form.h"
#include "admin/login/password_form.h"
#include "admin/login/program_lock_form.h"
#include "core/shell/form_registry.h"
#include "documents/app/about_form.h"
#include "documents/contracts/contract_form.h"
#include "documents/contracts/contract_list.h"
#include "documents/orders/order_form.h"
#include "documents/orders/order_list.h"
#include "documents/partners/partner_card.h"
#include "documents/partners/partner_list.h"
#include "documents/powers/power_form.h"
#include "documents/powers/power_list.h"
#include "reporting/registry/report_list.h"
#include "reporting/registry/variant_form.h"

namespace plat::app {

namespace {

template <class Form>
void list(core::FormRegistry& forms, const char* name) {
    forms.add(name, [] { return std::make_unique<Form>(); });
}

}  // namespace

// One line per form, by the name that menus, toolbars and forms open it by.
void listForms(core::FormRegistry& forms) {
    // who works with the program
    list<admin::getpas>(forms, "getpas");
    list<admin::blk_app>(forms, "blk_app");
    list<admin::setpas>(forms, "setpas");
    // the desk tools
    list<admin::calcul>(forms, "calcul");
    list<admin::calendar>(forms, "calendar");
    list<admin::get_dper>(forms, "get_dper");
    list<admin::get_valu>(forms, "get_valu");
    list<admin::myinfo>(forms, "myinfo");
    list<admin::game>(forms, "game");
    // the program itself
    list<documents::info>(forms, "info");
    // payment orders
    list<documents::orders::plat_por>(forms, "plat_por");
    list<documents::orders::plat_new>(forms, "plat_new");
    // contracts
    list<documents::contracts::dogovor>(forms, "dogovor");
    list<documents::contracts::dog_new>(forms, "dog_new");
    // powers of attorney
    list<documents::powers::dover1>(forms, "dover1");
    list<documents::powers::dov_new>(forms, "dov_new");
    // partners
    list<documents::postavn>(forms, "postavn");
    list<documents::post_new>(forms, "post_new");
    // the report registry
    list<reporting::reports>(forms, "reports");
    list<reporting::rpts_new>(forms, "rpts_new");
}

}  // namespace plat::app
