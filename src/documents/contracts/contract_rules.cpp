/*
 * Works out a contract's values: the defaults and number offered when its form opens, the check
 * for a number already in use, and the single row its print reads. The number functions look
 * through `dogovor` with an independent cursor, so the caller's record pointer is not moved. The
 * print opens read-only aliases of its own, checks contract, firm and partner in that order, and
 * builds the row only when all three are found. contractBankLine serves both firm and partner,
 * reading whichever `postav` opening it is handed.
 */
#include "documents/contracts/contract_rules.h"

#include <memory>
#include <vector>

#include "core/rules/amount_words.h"
#include "documents/common/print_text.h"
#include "documents/orders/order_rules.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::contracts {

using values::Value;

namespace {

// On true the table stands on the row found, and the callers go on to read its other fields from
// there.
bool seekKey(tables::Table& table, const Value& key, const char* tag, const char* field) {
    // A key that is not a number, or is 0, means that no card was chosen, so it is refused before
    // any seek.
    if (!key.isNumber() || key.number().isZero()) return false;
    // The field is compared again after the seek, so success rests on the row itself and not on
    // the seek's answer alone.
    return table.seek(key, tag) && table.value(field) == key;
}

}  // namespace

values::Date contractTerm(values::Date day) {
    return day.addMonths(kContractTermMonths);
}

int64_t nextContractNumber(tables::Table& contracts) {
    std::unique_ptr<tables::Table> cursor = contracts.session().independentCursor(contracts);
    cursor->setFilter("");
    cursor->setOrder("dog_id", tables::Direction::Ascending);
    // In ascending order the last row holds the largest number, so no scan of the table is needed.
    cursor->goBottom();
    if (cursor->eof() || !cursor->value("dog_id").isNumber()) return 1;
    const values::Decimal largest = cursor->value("dog_id").number();
    // A largest number of 41 offers 42; zero, a negative number or one too big for int64 offers 1.
    return largest.fitsInt64() && largest.toInt64() > 0 ? largest.toInt64() + 1 : 1;
}

bool contractNumberTaken(tables::Table& contracts, const Value& number, const Value& ownId) {
    if (!number.isNumber()) return false;
    std::unique_ptr<tables::Table> cursor = contracts.session().independentCursor(contracts);
    cursor->setFilter("");
    cursor->setOrder("dog_id", tables::Direction::Ascending);
    // Equal numbers stand together in this order, so the walk ends at the first row with a
    // different one.
    for (bool found = cursor->seek(number); found && !cursor->eof(); cursor->skip()) {
        if (cursor->value("dog_id") != number) break;
        // With number 15 held by ids 3 and 8 and ownId 3, the first row is passed over and the
        // second gives true. An empty ownId makes any row with the number count.
        if (ownId.isEmpty() || cursor->value("id") != ownId) return true;
    }
    return false;
}

void applyContractDefaults(ContractValues& contract, ContractMode mode, values::Date today,
                           int64_t number, const Value& firmdef) {
    if (mode == ContractMode::Edit) return;
    contract["d_data"] = today;
    contract["d_srok"] = contractTerm(today);
    contract["dog_id"] = Value(number);
    // Without a numeric default firm the key becomes 0, which seekKey refuses, so printing such a
    // contract reports NoFirm until a firm is chosen.
    if (mode == ContractMode::New) contract["f_id"] = firmdef.isNumber() ? firmdef : Value(0);
}

std::string contractBankLine(tables::Table& partners) {
    std::string line = "Счет " + trimmed(partners, "s_r_sch_21");
    if (const std::string corr = trimmed(partners, "s_r_sch_20"); !corr.empty())
        line += " корсчет " + corr;
    line += " в " + trimmed(partners, "s_b_pol1") + " " + trimmed(partners, "s_b_pol2") + ", БИК " +
            trimmed(partners, "s_mfo2");
    return cut(std::move(line), kBankLineWidth);
}

ContractPrint contractPrintRows(tables::DataSession& session, int64_t id) {
    ContractPrint print;
    tables::Table& contracts =
        session.open("dogovor", {.alias = "dog_print", .readOnly = true, .again = true});
    CloseAfter closeContracts{session, contracts};
    if (!contracts.seek(Value(id), "id") || contracts.value("id") != Value(id)) {
        print.gap = ContractGap::NoContract;
        return print;
    }
    // Recorded before the firm and partner are looked up, so a result with either gap still
    // carries the contract's number.
    print.number = contracts.value("dog_id");
    tables::Table& firm =
        session.open("postav", {.alias = "dog_firm", .readOnly = true, .again = true});
    CloseAfter closeFirm{session, firm};
    // Firm and partner need separate openings of `postav`: both rows are read below, and a second
    // seek in one opening would move it off the firm.
    tables::Table& partner =
        session.open("postav", {.alias = "dog_partner", .readOnly = true, .again = true});
    CloseAfter closePartner{session, partner};
    if (!seekKey(firm, contracts.value("f_id"), "kod", "kod")) {
        print.gap = ContractGap::NoFirm;
        print.missingKey = contracts.value("f_id");
        return print;
    }
    if (!seekKey(partner, contracts.value("p_id"), "kod", "kod")) {
        print.gap = ContractGap::NoPartner;
        print.missingKey = contracts.value("p_id");
        return print;
    }

    // The two lists run in parallel: names[i] labels row[i], so both must grow together, as the
    // loop and `add` make them do.
    std::vector<std::string> names;
    std::vector<Value> row;
    for (size_t i = 0; i < contracts.fieldCount(); ++i) {
        names.push_back(values::toLower(contracts.field(i).name()));
        row.push_back(contracts.value(i));
    }
    auto add = [&](const char* name, Value value) {
        names.emplace_back(name);
        row.push_back(std::move(value));
    };
    add("f_name", orders::partnerText(firm));
    add("f_inn", firm.value("inn"));
    add("f_schet", padded(contractBankLine(firm), kBankLineWidth));
    add("f_pdat", trimmed(firm, "pasp_dat"));
    add("p_name", orders::partnerText(partner));
    add("p_pdat", trimmed(partner, "pasp_dat"));
    add("fio", trimmed(partner, "fio"));
    add("p_schet", values::trimBlanks(contractBankLine(partner)));
    add("p_inn", trimmed(partner, "inn"));
    add("p_adres", trimmed(partner, "adres"));
    add("p_fone", trimmed(partner, "fone"));
    add("d_sr", Value(7));
    add("d_pr", padded(core::Num_to_propis(Value(7)), 40));
    print.rows.emplace(std::move(names));
    print.rows->add(std::move(row));
    return print;
}

}  // namespace plat::documents::contracts
