#pragma once
// Four partners over a temporary installation, the partner list and card
// registered by their names, a form that opens the list as a chooser, and
// the keys a user presses on them.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "core/services/constants.h"
#include "documents/partners/partner_card.h"
#include "documents/partners/partner_list.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"

namespace plat::documents {

/// A document form that opens the partner list as a chooser and keeps
/// what the list hands back.
class chooser_caller final : public framework::myform {
public:
    chooser_caller() : myform({.name = "chooser_caller", .caption = "Платежное поручение"}) {
        methods({{"refreshspr", [this](const std::vector<values::Value>& values) {
                      received = values;
                      return values::Value(true);
                  }}});
    }
    std::vector<values::Value> received;
};

class PartnerTest : public fwtest::ListData {
protected:
    PartnerTest() {
        forms().add("postavn", [] { return std::make_unique<postavn>(); });
        forms().add("post_new", [] { return std::make_unique<post_new>(); });
        forms().add("chooser_caller", [] { return std::make_unique<chooser_caller>(); });
        add("postav", {{"kod", 1},
                       {"id", 101},
                       {"fsname", "ООО"},
                       {"name", "Альфа"},
                       {"firma", true},
                       {"inn", "7701000001"},
                       {"s_r_sch_21", "40702810000000000001"},
                       {"s_r_sch_20", "30101810400000000225"},
                       {"s_b_pol1", "ПАО Сбербанк"},
                       {"s_b_pol2", "г. Москва"},
                       {"s_mfo2", "044525225"}});
        add("postav", {{"kod", 2}, {"name", "Бета"}, {"realiz", true}, {"impid", 12}});
        add("postav", {{"kod", 3},
                       {"name", "Гамма"},
                       {"lpokup", true},
                       {"s_r_sch_21", "40702810000000000003"},
                       {"s_b_pol1", "Банк"},
                       {"s_b_pol2", "Тверь"},
                       {"s_mfo2", "042809679"}});
        add("postav", {{"kod", 4}, {"name", "Дельта"}, {"post", true}});
    }

    postavn& list() {
        auto* form = openForm<postavn>("postavn");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    post_new* card() { return findForm<post_new>(); }
    /// Enter on the list's first row opens its card, shown and laid out.
    post_new* shownCard() {
        fwtest::press(list(), "datalist", Qt::Key_Return);
        post_new* partner = card();
        if (partner) {
            partner->show();
            fwtest::settle();
        }
        return partner;
    }
    /// A menu key of the list: pressed, then run by the form's timer.
    void menuKey(framework::myform& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        fwtest::press(form, "datalist", key, mods);
        form.runTimerCommand();
        fwtest::settle();
    }
    static int64_t key(framework::datagrid& form) {
        return form.mainTable().value("kod").number().toInt64();
    }
    static std::string name(framework::datagrid& form) {
        return values::trimmedText(form.mainTable().value("name"));
    }
    /// Replaces what a box of the card holds by typing `text` into it.
    void retype(const char* box, const QString& text) {
        post_new* form = card();
        ASSERT_NE(form, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(fwtest::named(*form, box));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        for (QChar c : text)  // Cyrillic letters, as a Russian layout types them
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    /// Ctrl+Enter in the card's name box.
    void saveCard() {
        post_new* form = card();
        ASSERT_NE(form, nullptr);
        fwtest::press(*form, "name", Qt::Key_Return, Qt::ControlModifier);
        fwtest::settle();
    }
    bool checked(const char* box) {
        auto* check = qobject_cast<QCheckBox*>(fwtest::named(*card(), box));
        return check && check->isChecked();
    }
    /// The text a column of the list shows for the partner of that name.
    static std::string cell(postavn& form, const std::string& partner, int column) {
        framework::GridRows& rows = form.datalist().rows();
        for (int row = 0; row < rows.windowRows(); ++row)
            if (values::trimmedText(rows.cell(row, 1)).ends_with(partner))
                return values::trimmedText(rows.cell(row, column));
        return "<none>";
    }
    /// The names the list shows, in its order.
    static std::vector<std::string> shown(postavn& form) {
        std::vector<std::string> names;
        framework::GridRows& rows = form.datalist().rows();
        for (int row = 0; row < rows.windowRows(); ++row)
            names.push_back(values::trimmedText(rows.cell(row, 1)));
        return names;
    }

public:
    std::string searchPath() { return app().session().searchPath(); }

protected:
    /// Sets a constant of the profile.
    void constant(int id, const values::Value& value) {
        core::GetKonst(session(), id, value);
        ASSERT_TRUE(core::SetKonst(session(), id, value));
    }
};

}  // namespace plat::documents
