/*
 * Gives the payment order tests a common base that registers the list and the edit form, writes
 * partners and reads stored orders through separate sessions, and drives the forms by keys. A
 * typical test adds partners, opens a form with fromList, fills it, saves, and then checks the
 * stored row with field or orderCount. The list is opened on first use and kept in list_, which
 * fromList shares, so a test that closes the forms must reset that pointer before it asks for the
 * list again.
 */
#pragma once
// A fresh installation with the payment orders' forms listed, partners and
// orders written from sessions of their own, and the stand-in for the
// partner list that records how a lookup opened it.

#include <QLineEdit>
#include <string>
#include <vector>

#include "documents/orders/order_form.h"
#include "documents/orders/order_list.h"
#include "documents/support/document_fixture.h"
#include "framework/controls/buttons.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::orders::testing {

using plat::documents::testing::chooser_stand_in;
using values::Value;

// Tests name only the fields they need in a designated initializer; the rest stay empty, and firm
// stays false.
struct Partner {
    int kod = 0;
    std::string fsname, name;
    bool firm = false;
    std::string account, bank, corr, centre, bik, inn, kpp;
};

class OrderTest : public plat::documents::testing::DocumentFixture {
protected:
    OrderTest() {
        forms().add("plat_por", [] { return std::make_unique<plat_por>(); });
        forms().add("plat_new", [] { return std::make_unique<plat_new>(); });
    }

    void addPartner(const Partner& p) {
        own()->open("postav").append(std::vector<tables::Assignment>{{"kod", p.kod},
                                                                     {"fsname", p.fsname},
                                                                     {"name", p.name},
                                                                     {"firma", p.firm},
                                                                     {"s_r_sch_21", p.account},
                                                                     {"s_b_pol1", p.bank},
                                                                     {"s_r_sch_20", p.corr},
                                                                     {"s_b_pol2", p.centre},
                                                                     {"s_mfo2", p.bik},
                                                                     {"inn", p.inn},
                                                                     {"kpp", p.kpp}});
    }
    /// The values of order `id` as text, blanks trimmed.
    std::string field(int id, const std::string& name) {
        // The session is held in a local because the table reference is used through the whole
        // loop.
        auto s = own();
        tables::Table& t = s->open("plat_por", {.readOnly = true});
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("id") == Value(id)) {
                // Text loses its padding, while other types come in display form: a sum of 1234,5
                // reads "1234.50" and a date reads "15.06.26".
                const Value& v = t.value(name);
                return v.isText() ? values::trimBlanks(v.text()) : v.toDisplay();
            }
        // A missing order gives a marker with its id instead of an empty string, so it cannot pass
        // for an empty field or equal another missing order.
        return "<no order " + std::to_string(id) + ">";
    }
    int orderCount() {
        auto s = own();
        tables::Table& t = s->open("plat_por", {.readOnly = true});
        int n = 0;
        for (t.goTop(); !t.eof(); t.skip()) ++n;
        return n;
    }

    plat_por* list() {
        if (!list_) list_ = openForm<plat_por>("plat_por");
        return list_;
    }
    /// Presses a key of the list and lets its timer run the command.
    plat_new* fromList(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The result is null when no edit form opened, which the tests of rights rely on; the list
        // itself must be open.
        return dynamic_cast<plat_new*>(pressInList(*list(), "plat_new", key, modifiers));
    }
    static void save(plat_new& form) {
        // Ctrl+Enter in the purpose box saves. A successful save closes the form, so callers keep
        // it in a QPointer and test that afterwards.
        fwtest::press(form, "sod_plat", Qt::Key_Return, Qt::ControlModifier);
        fwtest::settle();
    }
    static QString text(QWidget& form, const char* name) {
        QWidget* w = fwtest::named(form, name);
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
        return {};
    }
    /// Chooses partner `kod` in the chooser that `lookup` opens.
    chooser_stand_in* choose(plat_new& form, framework::get_bsprav& lookup, int kod) {
        chooser_stand_in* chooser = openChooser(form, lookup);
        // With kod 0 the chooser is only opened, and the caller can inspect it and choose later.
        if (chooser && kod) chooser->choose(kod);
        fwtest::settle();
        return chooser;
    }

    plat_por* list_ = nullptr;
};

}  // namespace plat::documents::orders::testing
