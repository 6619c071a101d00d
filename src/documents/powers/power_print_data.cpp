/*
 * Prepares the data of a printed power of attorney: a one-row header built from the document and
 * its partners, and a table file with the item lines. powerPrintRows stops at the first thing it
 * cannot find and reports it as the gap, leaving the header row empty. writePowerLines works on
 * its own from the id and the folder. Both read through tables opened again under separate
 * aliases, apart from the cursors the list is using.
 */
#include "documents/powers/power_print_data.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/rules/amount_words.h"
#include "documents/common/print_text.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::powers {

using values::Value;

namespace {

tables::Table& openAgain(tables::DataSession& session, const char* table, const char* alias) {
    return session.open(table, {.alias = alias, .readOnly = true, .again = true});
}

bool seekPartner(tables::Table& partners, const Value& key) {
    // A key that is not a number is never sought. After a hit the key is compared once more, so
    // only a record that carries exactly this key counts as found.
    if (!key.isNumber()) return false;
    return partners.seek(key, "kod") && partners.value("kod") == key;
}

std::string dateText(const Value& date) {
    // A missing date keeps its dots, so the texts built with "от" keep their form.
    return date.isDate() ? date.date().toString() : std::string("  .  .  ");
}

/// The payer's bank line, in the power of attorney's own wording.
std::string bankLine(tables::Table& payer) {
    // Only the correspondent account is left out with its label when empty. With account A, no
    // correspondent account, bank texts B and C and code D, the line reads "A в B C, БИК D",
    // padded to the line width.
    std::string line = trimmed(payer, "s_r_sch_21");
    if (const std::string corr = trimmed(payer, "s_r_sch_20"); !corr.empty())
        line += " к\\с " + corr;
    line += " в " + trimmed(payer, "s_b_pol1") + " " + trimmed(payer, "s_b_pol2") + ", БИК " +
            trimmed(payer, "s_mfo2");
    return padded(std::move(line), kPowerLineWidth);
}

}  // namespace

std::string quantityInWords(const Value& quantity) {
    // No quantity, or a quantity of 0, gives an empty text. Otherwise the figure is followed by
    // its words in brackets, and the whole is cut to the width that the SPROPIS field also has.
    if (!quantity.isNumber() || quantity.number().isZero()) return {};
    std::string text = core::Num_ToStr(quantity.number()) + " (" +
                       values::trimBlanks(core::Num_to_propis(quantity)) + ")";
    return cut(values::trimBlanks(text), kPowerLineWidth);
}

PowerPrint powerPrintRows(tables::DataSession& session, int64_t id) {
    PowerPrint print;
    tables::Table& powers = openAgain(session, "dover", "dov_print");
    CloseAfter closePowers{session, powers};
    if (!powers.seek(Value(id), "id") || powers.value("id") != Value(id)) {
        print.gap = PowerGap::NoDocument;
        return print;
    }
    print.number = powers.value("num");
    // The partner table is opened three times because payer, firm and employee must stand on their
    // own records at the same time while the row is built.
    tables::Table& payer = openAgain(session, "postav", "dov_payer");
    CloseAfter closePayer{session, payer};
    tables::Table& firm = openAgain(session, "postav", "dov_firm");
    CloseAfter closeFirm{session, firm};
    tables::Table& employee = openAgain(session, "postav", "dov_employee");
    CloseAfter closeEmployee{session, employee};
    // The order decides which gap is reported when several partners are missing: without both
    // payer and employee, the result is NoPayer.
    const std::pair<tables::Table*, std::pair<const char*, PowerGap>> parties[] = {
        {&payer, {"plat_kod", PowerGap::NoPayer}},
        {&firm, {"firm_kod", PowerGap::NoFirm}},
        {&employee, {"sot_kod", PowerGap::NoEmployee}}};
    for (const auto& [table, which] : parties) {
        if (!seekPartner(*table, powers.value(which.first))) {
            print.gap = which.second;
            print.missingKey = powers.value(which.first);
            return print;
        }
    }

    // Names and values grow side by side and must stay the same length. The document's own fields
    // come first, under lower-case names, followed by the computed ones.
    std::vector<std::string> names;
    std::vector<Value> row;
    for (size_t i = 0; i < powers.fieldCount(); ++i) {
        names.push_back(values::toLower(powers.field(i).name()));
        row.push_back(powers.value(i));
    }
    auto add = [&](const char* name, Value value) {
        names.emplace_back(name);
        row.push_back(std::move(value));
    };
    const std::string number = trimmed(powers, "d_num");
    const std::string issued = dateText(powers.value("d_data"));
    add("plat_schet", bankLine(payer));
    add("pasp_dat", employee.value("pasp_dat"));
    // The name comes from the document, where the user may have edited it, and the address from
    // the partner's record. The firm's line below is built the same way.
    add("plat_adres",
        padded(trimmed(powers, "platel") + " ," + trimmed(payer, "adres"), kPowerLineWidth));
    add("firm_adres",
        padded(trimmed(powers, "firma") + " ," + trimmed(firm, "adres"), kPowerLineWidth));
    add("docum1", number + " от " + issued);
    // For the document "паспорт" with number 123, the text starts "паспорт 123 от " and ends with
    // the date of issue.
    add("docum2", trimmed(powers, "doc") + " " + number + " от " + issued);
    print.head.emplace(std::move(names));
    print.head->add(std::move(row));
    return print;
}

int64_t writePowerLines(tables::DataSession& session, int64_t id, const std::string& folder) {
    tables::Table& lines = openAgain(session, "dov_sod", "dov_lines");
    CloseAfter closeLines{session, lines};
    tables::CreateOptions shape;
    // The output repeats the structure of the lines table and adds two fields, so a field added to
    // that table reaches the print without a change here.
    for (const tables::dbf::Field& field : lines.structure().fields())
        shape.fields.push_back(field.def);
    shape.fields.push_back({.name = "SPROPIS",
                            .type = tables::dbf::FieldType::Character,
                            .width = static_cast<int>(kPowerLineWidth)});
    // The line's place in the list, for the blank's first column.
    shape.fields.push_back({.name = "NPP", .type = tables::dbf::FieldType::Numeric, .width = 5});
    // Each print replaces the file left in the folder by the one before.
    shape.overwrite = true;
    tables::Table& out =
        session.create(os::joinPath(folder, std::string(kPowerLinesTable) + ".dbf"), shape);
    CloseAfter closeOut{session, out};
    // The lines in the order they are stored: by record number among the
    // rows of this document.
    std::vector<uint32_t> recnos;
    {
        // A separate cursor collects the record numbers, so its order and position do not disturb
        // the one that reads the lines below.
        std::unique_ptr<tables::Table> cursor = session.independentCursor(lines);
        cursor->setFilter("");
        cursor->setOrder("id", tables::Direction::Ascending);
        // In the order "id" the rows of one document lie together, so the loop can stop at the
        // first other id.
        for (cursor->seek(Value(id)); !cursor->eof() && cursor->value("id") == Value(id);
             cursor->skip())
            recnos.push_back(cursor->recno());
    }
    // Sorting puts the records back in stored order: 9, 4, 7 become 4, 7, 9 and are numbered 1, 2,
    // 3 in NPP.
    std::sort(recnos.begin(), recnos.end());
    lines.setOrder("");
    int64_t place = 0;
    for (const uint32_t recno : recnos) {
        lines.go(recno);
        std::vector<tables::Assignment> row;
        for (size_t i = 0; i < lines.fieldCount(); ++i)
            row.push_back({lines.field(i).name(), lines.value(i)});
        row.push_back({"spropis", quantityInWords(lines.value("kol"))});
        row.push_back({"npp", Value(++place)});
        out.append(row);
    }
    // This count equals the last number given in NPP, or 0 for a document without lines;
    // printPower passes it on as "recordcount".
    return static_cast<int64_t>(recnos.size());
}

}  // namespace plat::documents::powers
