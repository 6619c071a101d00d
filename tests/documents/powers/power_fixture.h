/*
 * Seeds the partner table, opens the edit forms through their lists and drives them by keys, so
 * that tests reach documents the way a user does. A test adds partners first, takes a form from
 * fromList, fills it with choose and command, and then reads the stored tables back through rows.
 * The list is opened once and kept in list_ for later calls. What the last chooser received and
 * showed stays in lastChooser and lastCaption for the test to check.
 */
#pragma once
// A fresh installation with the forms of the powers of attorney and the
// contracts listed, partners written from a session of their own, and the
// stand-in for the partner list.

#include <QLineEdit>
#include <map>
#include <string>
#include <vector>

#include "documents/contracts/contract_form.h"
#include "documents/contracts/contract_list.h"
#include "documents/powers/power_form.h"
#include "documents/powers/power_list.h"
#include "documents/support/document_fixture.h"
#include "framework/controls/buttons.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::testing {

using values::Value;

// One row for postav. The defaults let a test name just the fields it cares about; the rest are
// stored as zero, false or empty text.
struct Party {
    int kod = 0;
    std::string fsname, name;
    bool firm = false, realizer = false;
    std::string address, passport, account, corr, bank, centre, bik, inn;
};

class DocumentsTest : public DocumentFixture {
protected:
    // The names registered here are the ones that fromList and list are given, so a form missing
    // from this list cannot be opened by its name.
    DocumentsTest() {
        forms().add("dogovor", [] { return std::make_unique<contracts::dogovor>(); });
        forms().add("dog_new", [] { return std::make_unique<contracts::dog_new>(); });
        forms().add("dover1", [] { return std::make_unique<powers::dover1>(); });
        forms().add("dov_new", [] { return std::make_unique<powers::dov_new>(); });
    }

    void addParty(const Party& p) {
        own()->open("postav").append(std::vector<tables::Assignment>{{"kod", p.kod},
                                                                     {"fsname", p.fsname},
                                                                     {"name", p.name},
                                                                     {"firma", p.firm},
                                                                     {"realiz", p.realizer},
                                                                     {"adres", p.address},
                                                                     {"pasp_dat", p.passport},
                                                                     {"s_r_sch_21", p.account},
                                                                     {"s_r_sch_20", p.corr},
                                                                     {"s_b_pol1", p.bank},
                                                                     {"s_b_pol2", p.centre},
                                                                     {"s_mfo2", p.bik},
                                                                     {"inn", p.inn}});
    }
    // The loop runs to the end of the table instead of stopping at the first match, so rows
    // sharing one kod are all marked.
    void removeParty(int kod) {
        auto s = own();
        tables::Table& t = s->open("postav");
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("kod") == Value(kod)) t.markDeleted();
    }
    /// Every row of `table` as text values, trimmed, by field name.
    std::vector<std::map<std::string, std::string>> rows(const char* table) {
        auto s = own();
        tables::Table& t = s->open(table, {.readOnly = true});
        std::vector<std::map<std::string, std::string>> all;
        for (t.goTop(); !t.eof(); t.skip()) {
            std::map<std::string, std::string> row;
            for (size_t i = 0; i < t.fieldCount(); ++i) {
                const Value& v = t.value(i);
                // Names are lowered so that tests can look up "num" however the table spells it.
                // Numbers keep their decimals: a kol of 12 reads as "12.000".
                row[values::toLower(t.field(i).name())] =
                    v.isText() ? values::trimBlanks(v.text()) : v.toDisplay();
            }
            all.push_back(std::move(row));
        }
        return all;
    }

    /// Opens the list `name` once and presses a key of it; the edit form
    /// that the key opened, or nullptr.
    template <class Form, class List>
    Form* fromList(const char* listName, const char* formName, Qt::Key key,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The cast also gives nullptr when the key opened a form of another class. The list itself
        // has to open, as it is dereferenced here.
        return dynamic_cast<Form*>(pressInList(*list<List>(listName), formName, key, modifiers));
    }
    // There is one slot per test: once list_ is set, the name is ignored, and asking for another
    // class gives nullptr.
    template <class List>
    List* list(const char* name) {
        if (!list_) list_ = openForm<List>(name);
        return dynamic_cast<List*>(list_);
    }
    /// Chooses partner `kod` through the chooser that `lookup` opens.
    void choose(framework::myform& form, framework::get_bsprav& lookup, int kod) {
        chooser_stand_in* chooser = openChooser(form, lookup);
        // A failed ASSERT leaves choose but not the calling test, which goes on with the box
        // unchosen.
        ASSERT_TRUE(chooser) << "no chooser";
        lastChooser = chooser->received;
        lastCaption = chooser->windowTitle().toStdString();
        chooser->choose(kod);
        fwtest::settle();
    }
    /// Presses a key on the form's focused widget and runs its command.
    static void command(framework::myform& form, Qt::Key key,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A form in which no child has taken the focus has a null focusWidget, so the key then
        // goes to the form itself.
        QWidget* at = form.focusWidget() ? form.focusWidget() : &form;
        fwtest::press(*at, key, modifiers);
        form.runTimerCommand();
        // The form is not touched after this: a save or Escape may have closed and destroyed it.
        fwtest::settle();
    }
    static QString text(QWidget& form, const char* name) {
        auto* line = qobject_cast<QLineEdit*>(fwtest::named(form, name));
        // A missing box gives a text that cannot pass for an empty one, so a comparison with ""
        // fails instead of hiding a wrong name.
        return line ? line->text() : QString("<no box %1>").arg(name);
    }

    framework::myform* list_ = nullptr;
    std::vector<Value> lastChooser;
    std::string lastCaption;
};

}  // namespace plat::documents::testing
