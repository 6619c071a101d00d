/*
 * Seeds one known set of tables for dialog tests and gives them an opened journal dialog. The
 * constructor registers pages and forms by name, then writes partners, groups and orders to the
 * profile's tables. A test fetches the dialog with journal(), and usually widens its period with
 * quarter() before running or querying, since the dialog opens on today. Expected counts elsewhere
 * rest on the modulo rules used to fill the orders.
 */
#pragma once
// A fresh installation with a few firms, partners, nested partner groups
// and payment orders, the selection pages known, and the journal dialogs
// and the order list by name.

#include <memory>
#include <vector>

#include "documents/journals/journal_form.h"
#include "documents/orders/order_list.h"
#include "documents/selection/selection_pages.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::journals::test {

using values::Value;

class JournalDialogTest : public fwtest::FrameworkTest {
protected:
    JournalDialogTest() {
        registerSelectionPages();
        forms().add("plat_gur", [] { return std::make_unique<plat_gur>(); });
        forms().add("plat_por", [] { return std::make_unique<orders::plat_por>(); });
        tables::DataSession s;
        s.setSearchPath(installation().profile());
        auto add = [](tables::Table& t, const std::vector<tables::Assignment>& row) {
            t.append(row);
        };
        tables::Table& partners = s.open("postav");
        // Keys 1 and 2 are the firms and 3 to 15 the partners; kod and id are equal here.
        for (int k = 1; k <= 15; ++k)
            add(partners, {{"kod", Value(k)},
                           {"id", Value(k)},
                           {"name", Value((k <= 2 ? "Фирма " : "Партнер ") + std::to_string(k))},
                           {"firma", Value(k <= 2)}});
        // id_p lists member keys one to a line, each ended by CR LF. Group 2 hangs under group 1
        // through parent_kod, so marking group 1 also brings in 12 and 13.
        tables::Table& groups = s.open("partn");
        add(groups, {{"kod", Value(1)}, {"name", Value("Опт")}, {"id_p", Value("10\r\n")}});
        add(groups, {{"kod", Value(2)},
                     {"name", Value("Север")},
                     {"parent_kod", Value(1)},
                     {"id_p", Value("12\r\n13\r\n")}});
        tables::Table& orders = s.open("plat_por");
        // Orders 1..60 of the second quarter of 2026, partners 10..15 by
        // turns; order 61 is of July.
        for (int id = 1; id <= 61; ++id)
            add(orders, {{"id", Value(id)},
                         {"nomd", Value(100 + id)},
                         {"data", Value(id == 61 ? *values::Date::fromYmd(2026, 7, 1)
                                                 : values::Date::fromYmd(2026, 4, 1)->addDays(id))},
                         {"fr_id", Value(1 + id % 2)},
                         {"plat", Value("Фирма " + std::to_string(1 + id % 2))},
                         {"p_id", Value(10 + id % 6)},
                         {"pol", Value("Партнер " + std::to_string(10 + id % 6))},
                         {"summa", Value(values::Decimal(id * 100))}});
    }

    plat_gur& journal() {
        auto* d = openForm<plat_gur>("plat_gur");
        EXPECT_NE(d, nullptr);
        return *d;
    }
    /// The second quarter of 2026 on the dialog's period.
    static void quarter(gurnal& d) {
        // Orders 1 to 60 are dated 2 April to 31 May and fall inside these bounds; order 61, of 1
        // July, stays outside.
        d.period().set_start_date(Value(*values::Date::fromYmd(2026, 4, 1)));
        d.period().set_end_date(Value(*values::Date::fromYmd(2026, 6, 30)));
    }
};

}  // namespace plat::documents::journals::test
