/*
 * Shows the contracts in a grid and starts their printing. The constructor describes columns,
 * rights and the editor; opendata() then opens the partner table twice and ties each opening to
 * the contracts, which is what fills the two name columns. befor_init() puts the head above the
 * grid, and print_report() uses the picker's choice together with the current row.
 */
#include "documents/contracts/contract_list.h"

#include "documents/contracts/contract_print.h"
#include "documents/contracts/contract_rights.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_files.h"

namespace plat::documents::contracts {

using values::Value;

namespace {

/// The two uses of the partner table that name a contract's firm and
/// partner in the list.
constexpr const char* kFirms = "dog_firms";
// The name columns are built from these aliases, so opendata() must open the tables under the same
// words.
constexpr const char* kPartners = "dog_partners";

}  // namespace

dogovor::dogovor()
    : datagrid({.name = "dogovor",
                .caption = "Договора",
                .table = "dogovor",
                .order = "d_data",
                // The names come through relations, which a sort of the
                // list does not follow.
                .columns = {{.source = "dog_id", .caption = "Номер", .width = 70},
                            {.source = "d_data", .caption = "Дата", .width = 80},
                            {.source = "d_srok", .caption = "Срок", .width = 80},
                            {.source = std::string(kFirms) + ".name",
                             .caption = "Фирма",
                             .width = 260,
                             .name = "firm",
                             .sortable = false},
                            {.source = std::string(kPartners) + ".name",
                             .caption = "Партнер",
                             .width = 300,
                             .name = "partner",
                             .sortable = false}},
                .podbor_key = "id",
                .podbor_text = "dog_id",
                .quickFindTag = "numdog",
                .quickFindNumberTag = "numdog",
                .dblclick_as_enter = true,
                .editor = "dog_new",
                .access = right(ContractRight::List),
                .deleteRight = right(ContractRight::Delete),
                .journal = true,
                .sort_spr = "{par,dogovor.p_id}{fir,dogovor.f_id}{pgrp,dogovor.p_id}"}) {
    // Offers the selection under the name "get_sort" for callers that reach the list by method
    // name; it answers true even when just the message was shown.
    methods({{"get_sort", [this](const std::vector<Value>&) {
                  selectOrSay(*this,
                              "Отбор договоров по условию в этой установке программы недоступен");
                  return Value(true);
              }}});
}

dogovor::~dogovor() = default;

bool dogovor::opendata() {
    if (!datagrid::opendata()) return false;
    tables::DataSession& s = session();
    tables::Table& contracts = mainTable();
    for (const char* alias : {kFirms, kPartners}) {
        // One table is opened twice because each opening keeps its own current row: a contract
        // with firm 3 and partner 17 needs both rows at once.
        tables::Table& partners =
            s.open("postav", {.alias = alias, .readOnly = true, .again = true});
        // The order by "kod" comes before the relations, since f_id and p_id are looked up as
        // partner codes.
        partners.setOrder("kod");
    }
    contracts.setRelation("f_id", s.table(kFirms));
    contracts.setRelation("p_id", s.table(kPartners));
    // The move to the first row comes after both relations are set, so that the partner rows can
    // follow it.
    contracts.goTop();
    return true;
}

bool dogovor::befor_init() {
    // The head needs the grid, so the base class prepares the form first, and a failure there ends
    // the set-up.
    if (!datagrid::befor_init()) return false;
    datalist().settings().lnoalpha = true;  // letters do not search
    // A wider list gives its width to the firm and the partner.
    head_ = makeListHead(*this, reporting::ReportKind::ContractList, "v:h:c4:c5:");
    arrange(framework::Column{head_.row(), datalist()});
    return true;
}

void dogovor::print_report() {
    // The file is asked for at the moment of printing, so a change in the picker counts for the
    // next print. An empty id is passed on too, and printContract() answers it with a message.
    printCurrent(*this, [this](std::optional<int64_t> id) {
        printContract({.session = session(),
                       .app = app(),
                       .contractId = id,
                       .reportFile = reporting::chosenReportFile(*this, 1)});
    });
}

}  // namespace plat::documents::contracts
