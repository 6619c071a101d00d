// postavn: the list's columns, its role filter, the chooser and deletion.

#include "documents/partners/partner_list.h"

#include "core/services/constants.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/partners/colour_rule.h"
#include "documents/partners/group_members.h"
#include "documents/partners/partner_card.h"
#include "documents/partners/partner_rights.h"
#include "documents/partners/partner_roles.h"
#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/lists/list_order.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents {

using values::Value;

namespace {

/// The grid's columns.  "Код" is blank for a partner without a code; the
/// name carries an outside import's number in brackets; "Счет" gathers
/// the bank requisites, leaving out an empty correspondent account.  At
/// the designed size they fit the work area of a main window of 1024
/// points, every header whole; a wider list gives its width to the name,
/// the address and the account.
std::vector<framework::ColumnInfo> columns() {
    return {
        {.source = "IIF(id=0,SPACE(6),STR(id,6))",
         .caption = "Код",
         .width = 50,
         .name = "id",
         .alignment = Qt::AlignRight},
        {.source = "IIF(impid<>0,\"[\"+ALLTRIM(STR(impid))+\"] \"+ALLTRIM(name),name)",
         .caption = "Партнер",
         .width = 220,
         .name = "name"},
        {.source = "adres", .caption = "Адрес", .width = 180, .name = "adres"},
        {.source = "pasp_dat", .caption = "Паспорт", .width = 120, .name = "pasp_dat"},
        {.source = "inn", .caption = "ИНН", .width = 90, .name = "inn"},
        {.source = "\"Счет \"+ALLTRIM(s_r_sch_21)"
                   "+IIF(EMPTY(s_r_sch_20),\"\",\" к\\с \"+ALLTRIM(s_r_sch_20))"
                   "+\" в \"+ALLTRIM(s_b_pol1)+\" \"+ALLTRIM(s_b_pol2)+\", БИК \"+ALLTRIM(s_mfo2)",
         .caption = "Счет",
         .width = 280,
         .name = "account"},
    };
}

const Value& at(const std::vector<Value>& values, size_t i) {
    static const Value none(false);
    return i < values.size() ? values[i] : none;
}

}  // namespace

postavn::postavn()
    : datagrid({.name = "postavn",
                .caption = "Партнеры",
                .table = "postav",
                .order = "name",
                .columns = columns(),
                .podbor_key = "kod",
                .podbor_text = "name",
                .quickFindTag = "name",
                .quickFindNumberTag = "kod_f",
                .dblclick_as_enter = true,  // edits, or chooses in the chooser
                .editor = "post_new",
                .access = rights::kPartners,
                .deleteRight = rights::kDeletePartner,
                .sort_spr = "{par,postav.kod}{pgrp,postav.kod}"}) {
    using Args = std::vector<Value>;
    methods({
        {"get_id",
         [this](const Args& a) {
             const Value& caller = at(a, 1);
             return Value(choose(at(a, 0), caller.isText() ? caller.text() : "", at(a, 2)));
         }},
        {"delete",
         [this](const Args& a) {
             // The group rows the deletion changed stay locked until its
             // transaction has ended, whichever way it ended.
             struct Release {
                 postavn& list;
                 ~Release() { list.releaseGroupLocks(); }
             } release{*this};
             const Value& recno = at(a, 0);
             return Value(delete_(recno.isNumber() ? recno.number().toInt64() : 0));
         }},
    });
}

postavn::~postavn() = default;

bool postavn::opendata() {
    if (!datagrid::opendata()) return false;
    session().open("partn");  // the groups a deleted partner leaves
    return true;
}

bool postavn::befor_init() {
    if (!datagrid::befor_init()) return false;
    datalist().settings().drag_sprname = "par";
    framework::setComment(datalist(), "v:h:c2:c3:c6:");
    applyColourRule();
    return true;
}

void postavn::commands(framework::dogr& registry) {
    datagrid::commands(registry);
    // Printing the list is its export to a workbook: its button shows so.
    for (framework::KeyData* record : registry.KeyInfo()->ordered())
        if (record->ikeyname == "F7") record->iiconname = "excel.bmp";
}

void postavn::applyColourRule() {
    const std::optional<Value> stored = core::GetKonst(session(), 184, Value(std::string()));
    if (!stored || !stored->isText()) return;
    const std::string rule = values::trimBlanks(stored->text());
    if (rule.empty()) return;
    if (const std::optional<std::string> fault = colourRuleFault(rule, mainTable())) {
        core::interaction().status("Цвет строк партнеров не применен: " + *fault);
        return;
    }
    framework::qfgrid& grid = datalist();
    grid.settings().dynamicbackcolor = rule;
    grid.rows().setBackground(rule);
    grid.refresh();
}

bool postavn::choose(const Value& key, const std::string& caller, const Value& type) {
    role_ = type;
    // A numeric type reaches show_id as no type at all: apply it first, so
    // that the list is positioned within the partners it shows.
    if (type.isNumber()) setfilter(type);
    const bool chosen = get_id(key, caller, type.isText() ? type.text() : std::string());
    spr_type = roleTypeText(type);
    return chosen;
}

void postavn::setfilter(const Value& type) {
    const RoleFilter filter = roleFilter(type);
    if (!filter.applies) return;
    tables::Table& table = mainTable();
    framework::qfgrid& grid = datalist();
    listOrder().set_order_def();
    table.setFilter("");
    grid.setKeyRange(std::nullopt);
    table.setOrder("name");
    if (filter.firmsOnly) {
        table.setOrder("firma");
        grid.setKeyRange(tables::KeyRange{.low = Value(true), .high = Value(true)});
    }
    if (!filter.condition.empty()) {
        table.setFilter(filter.condition);
        data_sort({.rowsCondition = " and " + filter.condition, .kind = 1, .noMessage = true});
    }
    table.goTop();
    grid.sort_save(true);
    grid.refresh();
    grid.showCurrent();
}

void postavn::new_(int mode) {
    tables::Table& table = mainTable();
    const Value key = table.eof() ? Value(0) : table.value("kod");
    core::OpenableForm* form = core::workplace().forms->CallMetod({.inMethod = "new",
                                                                   .outMethod = "show_id",
                                                                   .formName = "post_new",
                                                                   .values = {Value(mode), key},
                                                                   .caller = this});
    if (mode != 1) return;
    const std::string role = presetRole(role_);
    if (auto* card = dynamic_cast<post_new*>(form); card && !role.empty()) card->presetRole(role);
}

void postavn::print_report() {
    export_to_xls();
}

void postavn::befor_del() {
    const Value& key = mainTable().value("kod");
    dropMember(session().table("partn"), key.number().toInt64(), groupLocks_);
}

void postavn::releaseGroupLocks() {
    if (groupLocks_.empty()) return;
    tables::Table& groups = session().table("partn");
    for (uint32_t recno : groupLocks_) groups.unlockRecord(recno);
    groupLocks_.clear();
}

}  // namespace plat::documents
