#include "app/form_list.h"

#include "admin/desk/about_form.h"
#include "admin/desk/calculator_form.h"
#include "admin/desk/calendar_form.h"
#include "admin/desk/desk_calculator_form.h"
#include "admin/desk/game_form.h"
#include "admin/desk/period_form.h"
#include "admin/desk/puzzle_form.h"
#include "admin/desk/value_prompt.h"
#include "admin/journals/audit_form.h"
#include "admin/journals/error_journal.h"
#include "admin/journals/event_log_form.h"
#include "admin/journals/session_journal.h"
#include "admin/journals/text_viewer.h"
#include "admin/journals/user_monitor.h"
#include "admin/login/login_form.h"
#include "admin/login/password_form.h"
#include "admin/login/program_lock_form.h"
#include "admin/presets/preset_form.h"
#include "admin/presets/preset_list.h"
#include "admin/profiles/profile_choice_form.h"
#include "admin/settings/boundary_form.h"
#include "admin/settings/buffered_constants_form.h"
#include "admin/settings/constants_form.h"
#include "admin/settings/number_form.h"
#include "admin/settings/working_date_form.h"
#include "admin/toolbars/toolbar_settings_form.h"
#include "admin/users/user_editor.h"
#include "admin/users/user_list.h"
#include "core/shell/form_registry.h"
#include "documents/app/about_form.h"
#include "documents/contracts/contract_form.h"
#include "documents/contracts/contract_list.h"
#include "documents/journals/journal_form.h"
#include "documents/orders/order_form.h"
#include "documents/orders/order_list.h"
#include "documents/partner_groups/group_form.h"
#include "documents/partner_groups/group_list.h"
#include "documents/partners/partner_card.h"
#include "documents/partners/partner_list.h"
#include "documents/powers/power_form.h"
#include "documents/powers/power_list.h"
#include "documents/selection/selection_pages.h"
#include "documents/settings/program_settings.h"
#include "reporting/filter/filter_form.h"
#include "reporting/registry/report_list.h"
#include "reporting/registry/variant_form.h"
#include "reporting/saved_filters/saved_filters.h"
#include "reporting/user_reports/definition_form.h"
#include "reporting/user_reports/definition_list.h"

namespace plat::app {

namespace {

template <class Form>
void list(core::FormRegistry& forms, const char* name) {
    forms.add(name, [] { return std::make_unique<Form>(); });
}

}  // namespace

// One line per form, by the name that menus, toolbars and forms open it by.
void listForms(core::FormRegistry& forms) {
    // the selection pages that report dialogs and filter forms add by name
    documents::registerSelectionPages();
    // who works with the program
    list<admin::getpas>(forms, "getpas");
    list<admin::blk_app>(forms, "blk_app");
    list<admin::setpas>(forms, "setpas");
    // users, groups and their rights
    list<admin::users::user>(forms, "user");
    list<admin::users::user_new1>(forms, "user_new1");
    // the journals of sessions, errors and events
    list<admin::journals::ugurnal>(forms, "ugurnal");
    list<admin::journals::umonitor>(forms, "umonitor");
    list<admin::journals::egurnal>(forms, "egurnal");
    list<admin::journals::edittxt>(forms, "EditTxt");
    list<admin::journals::log_inf>(forms, "log_inf");
    list<admin::journals::viewlog>(forms, "viewlog");  // opened by no menu
    // the desk tools
    list<admin::calcul>(forms, "calcul");
    list<admin::deskcalc>(forms, "deskcalc");
    list<admin::calendar>(forms, "calendar");
    list<admin::get_dper>(forms, "get_dper");
    list<admin::get_valu>(forms, "get_valu");
    list<admin::myinfo>(forms, "myinfo");
    list<admin::game>(forms, "game");
    list<admin::puzzle>(forms, "puzzle");
    // settings of the profile and of this copy of the program
    list<documents::prog_set>(forms, "prog_set");
    list<admin::number>(forms, "number");
    list<admin::sd_set>(forms, "sd_set");
    list<admin::td_set>(forms, "td_set");
    list<admin::konst_s>(forms, "konst_s");
    list<admin::konst>(forms, "konst");
    // toolbars and the data profile
    list<admin::tbset>(forms, "tbset");
    list<admin::selprof>(forms, "selprof");
    // form presets
    list<admin::defaults>(forms, "defaults");
    list<admin::defs_new>(forms, "defs_new");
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
    // the document journals
    list<documents::journals::plat_gur>(forms, "plat_gur");
    list<documents::journals::dov_gur>(forms, "dov_gur");
    list<documents::journals::dog_gur>(forms, "dog_gur");
    // partner groups
    list<documents::pgroup1>(forms, "pgroup1");
    list<documents::pgr_new>(forms, "pgr_new");
    // the report registry
    list<reporting::reports>(forms, "reports");
    list<reporting::rpts_new>(forms, "rpts_new");
    // the filter form of every list and the saved filters
    list<reporting::filter>(forms, "sort");
    list<reporting::datasort>(forms, "datasort");
    list<reporting::dsor_new>(forms, "dsor_new");
    // reports that a user defines in data; opened by no menu
    list<reporting::out_report>(forms, "out_report");
    list<reporting::myrep_new>(forms, "myrep_new");
}

}  // namespace plat::app
