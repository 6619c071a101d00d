// The order's lookups over the real partner list: the payer is chosen among
// the user's own firms only, the recipient among all partners, and Enter in
// the list hands the partner back.

#include <gtest/gtest.h>

#include <QPointer>

#include "documents/partners/partner_list.h"
#include "order_fixture.h"

namespace plat::documents::orders::testing {
namespace {

class OrderChoosersTest : public OrderTest {
protected:
    // Partners 1 and 3 are the user's own firms; 2 and 4 keep the default firm = false, so a payer
    // chooser must leave them out. Partner 4 has no fsname, to show how the name is joined without
    // it.
    OrderChoosersTest() {
        forms().add("postavn", [] { return std::make_unique<documents::postavn>(); });
        addPartner({.kod = 1,
                    .fsname = "ООО",
                    .name = "Ромашка",
                    .firm = true,
                    .account = "40702810900000000001"});
        addPartner({.kod = 2, .fsname = "ИП", .name = "Астров", .account = "40802810000000000002"});
        addPartner({.kod = 3, .fsname = "АО", .name = "Василек", .firm = true});
        addPartner({.kod = 4, .name = "Без формы", .inn = "7701000004"});
    }
    /// Opens `lookup`'s chooser; the partner list and the keys of its rows.
    std::pair<framework::datagrid*, std::vector<int64_t>> openChooser(
        plat_new& form, framework::get_bsprav& lookup) {
        installation().host().activate(form);
        lookup.button().click();
        fwtest::settle();
        // The chooser is found by its form name followed by the order window's own name, so the
        // order form must still be open when this runs.
        auto* list = dynamic_cast<framework::datagrid*>(
            forms().GetFormByName("postavn" + form.windowName()));
        std::vector<int64_t> keys;
        // A chooser that did not open comes back as a null pointer with no keys; callers assert on
        // the pointer before they use it.
        if (!list) return {nullptr, keys};
        tables::Table& partners = list->mainTable();
        // Reading the keys walks the chooser's own table, so the row it stood on is kept and
        // restored; otherwise a check of the chooser's position would see the end of the walk.
        const uint32_t at = partners.recno();
        for (partners.goTop(); !partners.eof(); partners.skip())
            keys.push_back(partners.value("kod").number().toInt64());
        partners.go(at);
        return {list, keys};
    }
    /// Enter in the chooser: "Выбор".
    void choose(framework::datagrid& list) {
        installation().host().activate(list);
        fwtest::press(list.datalist(), Qt::Key_Return);
        list.runTimerCommand();
        fwtest::settle();
    }
};

TEST_F(OrderChoosersTest, ALookupShowsItsKeysTextAgainWithoutItsHookAndTakesACaption) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    auto [payers, firms] = openChooser(*form, form->payer());
    ASSERT_TRUE(payers);
    payers->show_id(Value(3));
    choose(*payers);
    ASSERT_EQ(text(*form, "plat"), "АО Василек");
    // The hook is set after the choice is done, so the counter sees only what show_text does.
    int hooks = 0;
    form->payer().afte_refresh = [&] { ++hooks; };
    {
        // The inner block ends the session that renames partner 3 before the form reads the name
        // again.
        auto s = own();
        tables::Table& partners = s->open("postav");
        for (partners.goTop(); !partners.eof(); partners.skip())
            if (partners.value("kod") == Value(3)) partners.replace("name", Value("Лютик"));
    }
    // The key stays 3 while its text is read anew, so the box goes from "АО Василек" to "АО
    // Лютик".
    form->payer().show_text();
    EXPECT_EQ(text(*form, "plat"), "АО Лютик");
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(form->payer().key(), Value(3));

    form->payer().set_caption_text("Плательщик");
    EXPECT_EQ(form->payer().button().text(), "Плательщик");
}

TEST_F(OrderChoosersTest, ThePayerIsAnOwnFirmAndTheRecipientAnyPartner) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    auto [payers, firms] = openChooser(*form, form->payer());
    ASSERT_TRUE(payers);
    EXPECT_EQ(payers->windowTitle(), "Выберите плательщика (платежные поручения)");
    // Only the set of partners matters here, not the order in which the list shows them.
    std::sort(firms.begin(), firms.end());
    EXPECT_EQ(firms, (std::vector<int64_t>{1, 3}));
    payers->show_id(Value(3));
    choose(*payers);
    EXPECT_EQ(text(*form, "plat"), "АО Василек");

    auto [recipients, all] = openChooser(*form, form->recipient());
    ASSERT_TRUE(recipients);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int64_t>{1, 2, 3, 4}));
    recipients->show_id(Value(4));
    choose(*recipients);
    EXPECT_EQ(text(*form, "pol"), "Без формы") << "no blank before a name without its form";
    EXPECT_EQ(text(*form, "pol_inn"), "7701000004");

    // Opened again, the chooser stands on the partner already chosen.
    auto [again, ignored] = openChooser(*form, form->recipient());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mainTable().value("kod"), Value(4));
}

}  // namespace
}  // namespace plat::documents::orders::testing
