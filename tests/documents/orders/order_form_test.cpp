// The payment order's list and edit form driven by keys over a fresh
// installation: defaults, numbering per payer firm, copies, the partner
// choosers and the rights.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "order_fixture.h"

namespace plat::documents::orders::testing {
namespace {

using fwtest::press;
using fwtest::type;

// An own firm with every requisite filled, each value different, so a value copied into the wrong
// box shows up.
const Partner kFirmA{.kod = 1,
                     .fsname = "ООО",
                     .name = "Ромашка",
                     .firm = true,
                     .account = "40702810900000000001",
                     .bank = "ПАО Банк Северный",
                     .corr = "30101810400000000225",
                     .centre = "ГУ Банка России",
                     .bik = "044525225",
                     .inn = "7701234567",
                     .kpp = "770101001"};
// A second own firm, needed to show that numbers run apart; the bank's name, inn and other
// requisites it leaves out stay empty.
const Partner kFirmB{.kod = 2,
                     .fsname = "АО",
                     .name = "Василек",
                     .firm = true,
                     .account = "40702810900000000002",
                     .bik = "044525111"};
// Not an own firm, since firm stays false; it serves as the recipient.
const Partner kBuyer{.kod = 3,
                     .fsname = "ИП",
                     .name = "Лютиков",
                     .account = "40802810000000000003",
                     .bank = "АО Банк Южный",
                     .corr = "30101810000000000333",
                     .centre = "РКЦ Южный",
                     .bik = "040349333",
                     .inn = "231234567890",
                     .kpp = "231301001"};

class OrderFormTest : public OrderTest {
protected:
    OrderFormTest() {
        for (const Partner& p : {kFirmA, kFirmB, kBuyer}) addPartner(p);
    }
    /// A new order from the list, paid by `payer` (0: none), saved.
    void newOrder(int payer, const char* amount = "100") {
        // The QPointer turns null when the form is deleted, which is how the save is seen to have
        // succeeded. A failed ASSERT leaves only this helper, not the test that called it.
        QPointer<plat_new> form = fromList(Qt::Key_Insert);
        ASSERT_TRUE(form);
        if (payer) choose(*form, form->payer(), payer);
        type(*form, "summa", amount);
        save(*form);
        ASSERT_FALSE(form) << "the form closes after a save";
    }
};

TEST_F(OrderFormTest, NewOrderShowsItsDefaultsAndTakesANumberAtSave) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить платежное поручение");
    EXPECT_EQ(text(*form, "data"), "15.06.26");
    // The number box stays empty while the order is being filled in; the number 1 appears only in
    // the stored row.
    EXPECT_EQ(text(*form, "nomd"), "");
    EXPECT_EQ(text(*form, "summa"), "");
    EXPECT_EQ(text(*form, "v_pl"), "01");
    EXPECT_EQ(text(*form, "vid_plat"), "Электронно");
    for (const char* empty : {"op", "nper", "pnd", "tpl", "pkod"})
        EXPECT_EQ(text(*form, empty), "") << empty;
    // The sum is typed with a decimal comma and one digit, and is stored as 1234.50.
    type(*form, "summa", "1234,5");
    type(*form, "sod_plat", "Оплата по счету 7\nот 01.06.26");
    save(*form);
    EXPECT_FALSE(form);
    ASSERT_EQ(orderCount(), 1);
    EXPECT_EQ(field(1, "nomd"), "1");
    EXPECT_EQ(field(1, "summa"), "1234.50");
    EXPECT_EQ(field(1, "data"), "15.06.26");
    EXPECT_EQ(field(1, "sod_plat"), "Оплата по счету 7\nот 01.06.26");
    EXPECT_EQ(list()->mainTable().value("id"), Value(1)) << "the list stands on the saved order";
}

TEST_F(OrderFormTest, TheCodesTheTaxRowsAndThePurposeBeginInOneColumn) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    // Positions are mapped to the form, since boxes may sit in different containers where their
    // own x would not compare. A box that is not found gives -1.
    auto left = [&](const char* name) {
        QWidget* box = fwtest::named(*form, name);
        return box ? box->mapTo(form.data(), QPoint()).x() : -1;
    };
    for (const char* box : {"naz_pl", "kodd", "kbk", "nper", "sod_plat"})
        EXPECT_EQ(left(box), left("v_pl")) << box;
}

TEST_F(OrderFormTest, TheLogNamesThePayersAccountBesideTheParties) {
    newOrder(kFirmA.kod, "250");
    auto s = own();
    tables::Table& log = s->open("log", {.readOnly = true});
    std::string info;
    // The last log row with event 10 wins. If there is none, info stays empty and both searches
    // below fail.
    for (log.goTop(); !log.eof(); log.skip())
        if (log.value("event_id") == Value(10)) info = values::trimmedText(log.value("event_info"));
    // The searched text ends at the arrow because newOrder chooses no recipient.
    EXPECT_NE(info.find("ООО Ромашка сч. 40702810900000000001 -> "), std::string::npos) << info;
    EXPECT_NE(info.find("сумма 250.00"), std::string::npos) << info;
}

TEST_F(OrderFormTest, EachPayerFirmNumbersApartAndNoPayerIsFirmZero) {
    newOrder(1);
    newOrder(1);
    newOrder(2);
    newOrder(0);
    newOrder(2);
    // The payers were 1, 1, 2, none, 2. Firm 1 gets 1 and 2, firm 2 gets 1 and 2 in orders 3 and
    // 5, and the order without a payer starts its own count at 1 under fr_id 0.
    EXPECT_EQ(field(1, "nomd"), "1");
    EXPECT_EQ(field(2, "nomd"), "2");
    EXPECT_EQ(field(3, "nomd"), "1");
    EXPECT_EQ(field(4, "nomd"), "1");
    EXPECT_EQ(field(4, "fr_id"), "0");
    EXPECT_EQ(field(5, "nomd"), "2");
    // Per firm even while the setting counts in common.
    app().screen().store("isnumrazd", false);
    // Firm 1 already used 1 and 2, so its count goes on to 3; a count common to all firms would
    // give a different number after five orders.
    newOrder(1);
    EXPECT_EQ(field(6, "nomd"), "3");
}

TEST_F(OrderFormTest, ChoosingAPartnerCopiesItsNameAndRequisites) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    // Opened without choosing, so that the title and the values handed to the chooser can be
    // checked first.
    chooser_stand_in* chooser = choose(*form, form->payer(), 0);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), "Выберите плательщика (платежные поручения)");
    EXPECT_EQ(chooser->received.at(2), Value(1)) << "only the user's own firms";
    chooser->choose(1);
    fwtest::settle();
    EXPECT_EQ(text(*form, "plat"), "ООО Ромашка");
    EXPECT_EQ(text(*form, "plat_s"), "40702810900000000001");
    EXPECT_EQ(text(*form, "plat_b"), "ПАО Банк Северный");
    EXPECT_EQ(text(*form, "plat_ks"), "30101810400000000225");
    EXPECT_EQ(text(*form, "plat_rkc"), "ГУ Банка России");
    EXPECT_EQ(text(*form, "plat_bik"), "044525225");
    EXPECT_EQ(text(*form, "plat_inn"), "7701234567");
    EXPECT_EQ(text(*form, "plat_kpp"), "770101001");

    // The recipient: all partners, and a new choice overwrites what was typed.
    choose(*form, form->recipient(), 3);
    EXPECT_EQ(text(*form, "pol"), "ИП Лютиков");
    // The boxes are changed by hand so that choosing the same partner 3 again has something to
    // overwrite; without this the checks below would pass even if the second choice copied
    // nothing.
    qobject_cast<QLineEdit*>(fwtest::named(*form, "pol_inn"))->clear();
    type(*form, "pol_inn", "000000000000");
    type(*form, "pol_b", " (доп. офис)");
    chooser = choose(*form, form->recipient(), 0);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), "Выберите получателя (платежные поручения)");
    // The third value received is what narrows the list: 1 for the payer's own firms, null for the
    // recipient, where any partner will do.
    EXPECT_TRUE(chooser->received.at(2).isNull()) << "all partners";
    EXPECT_EQ(chooser->received.at(0), Value(3)) << "stands on the partner chosen";
    chooser->choose(3);
    fwtest::settle();
    EXPECT_EQ(text(*form, "pol_inn"), "231234567890");
    EXPECT_EQ(text(*form, "pol_b"), "АО Банк Южный");
    for (const auto& [box, value] :
         std::vector<std::pair<const char*, const char*>>{{"pol_s", "40802810000000000003"},
                                                          {"pol_ks", "30101810000000000333"},
                                                          {"pol_rkc", "РКЦ Южный"},
                                                          {"pol_bik", "040349333"},
                                                          {"pol_kpp", "231301001"}})
        EXPECT_EQ(text(*form, box), value) << box;

    // An edit after the choice stays, also through a save.
    type(*form, "pol_kpp", "");
    // This time no choice follows the edit, so the typed account must reach the stored row
    // although p_id still points at partner 3, whose own account ends in 03.
    qobject_cast<QLineEdit*>(fwtest::named(*form, "pol_s"))->clear();
    type(*form, "pol_s", "40802810000000000099");
    save(*form);
    EXPECT_FALSE(form);
    EXPECT_EQ(field(1, "pol_s"), "40802810000000000099");
    EXPECT_EQ(field(1, "p_id"), "3");
    EXPECT_EQ(field(1, "fr_id"), "1");
    EXPECT_EQ(field(1, "plat"), "ООО Ромашка");
}

TEST_F(OrderFormTest, CopyKeepsTheOrderButTakesTodayAndANewNumber) {
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    choose(*form, form->payer(), 1);
    choose(*form, form->recipient(), 3);
    type(*form, "summa", "500");
    type(*form, "sod_plat", "Аванс");
    type(*form, "kbk", "18210102010011000110");
    QComboBox* basis = qobject_cast<QComboBox*>(fwtest::named(*form, "op"));
    basis->setFocus();
    type(*form, "op", "ТП");
    save(*form);
    ASSERT_FALSE(form);
    // The code must really be stored in the first order, or the comparison of the two orders below
    // could match two empty fields.
    ASSERT_EQ(field(1, "op"), "ТП");

    // The clock moves on five days, so a date copied from the first order, 15.06.26, can be told
    // from today's, 20.06.26.
    installation().clock().set(values::DateTime(*values::Date::fromYmd(2026, 6, 20), 0));
    // Ctrl+Insert copies the order the list stands on, where plain Insert starts an empty one.
    form = fromList(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить платежное поручение");
    EXPECT_EQ(text(*form, "data"), "20.06.26");
    EXPECT_EQ(text(*form, "nomd"), "");
    EXPECT_EQ(text(*form, "op"), "ТП") << "a copy keeps the tax fields";
    save(*form);
    ASSERT_FALSE(form);
    // The date and the number are left out of this list because a copy renews them; they are
    // checked on their own below.
    for (const char* same : {"fr_id", "plat", "plat_s", "plat_bik", "p_id", "pol", "pol_s",
                             "pol_inn", "summa", "sod_plat", "kbk", "op", "v_pl", "vid_plat"})
        EXPECT_EQ(field(2, same), field(1, same)) << same;
    EXPECT_EQ(field(2, "data"), "20.06.26");
    // The copy keeps payer firm 1, so it takes the next number of that firm.
    EXPECT_EQ(field(2, "nomd"), "2");
}

TEST_F(OrderFormTest, AClearedNumberTakesANewOneAndATypedOneStays) {
    newOrder(1);
    QPointer<plat_new> form = fromList(Qt::Key_Return);  // edit
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Изменить платежное поручение");
    EXPECT_EQ(text(*form, "nomd"), "1");
    // An emptied number box asks for a new number even when an existing order is edited: the
    // firm's count had reached 1, so the order becomes 2 and does not get its 1 back.
    qobject_cast<QLineEdit*>(fwtest::named(*form, "nomd"))->clear();
    press(*form, "nomd", Qt::Key_Tab);
    save(*form);
    ASSERT_FALSE(form);
    EXPECT_EQ(field(1, "nomd"), "2");

    form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    type(*form, "nomd", "2");  // the same number again, typed: it stays
    save(*form);
    ASSERT_FALSE(form);
    EXPECT_EQ(field(2, "nomd"), "2");
    // The count of firm 1 stood at 2 after the cleared number was replaced, so its next order
    // takes 3.
    newOrder(1);
    EXPECT_EQ(field(3, "nomd"), "3") << "a typed number does not move the counter";
}

TEST_F(OrderFormTest, ANumberTakenByARefusedSaveStaysWithTheOrderAndIsReused) {
    // The period boundary refuses the save after the number has been taken.
    app().screen().store("stop_data", Value(*values::Date::fromYmd(2026, 6, 30)));
    QPointer<plat_new> form = fromList(Qt::Key_Insert);
    ASSERT_TRUE(form);
    type(*form, "summa", "100");
    save(*form);
    ASSERT_TRUE(form) << "the boundary keeps the form open";
    // Only the beginning is compared, because the message goes on with the bounds of the range.
    EXPECT_TRUE(ui().alerts.back().starts_with("Дата документа вне рабочего диапазона ("))
        << ui().alerts.back();
    EXPECT_EQ(text(*form, "nomd"), "1");
    // An empty date lifts the boundary, so the same form can now be saved with the number it
    // already holds.
    app().screen().store("stop_data", Value(values::Date()));
    save(*form);
    ASSERT_FALSE(form);
    EXPECT_EQ(field(1, "nomd"), "1");
    // Both orders have no payer and share one count, so a number lost by the refused save would
    // show here as 3.
    newOrder(0);
    EXPECT_EQ(field(2, "nomd"), "2") << "the refused save took one number, not two";
}

TEST_F(OrderFormTest, RightsGuardTheListAndTheForm) {
    // The order is written before the rights change, as the later steps need a row to edit, copy
    // and delete.
    newOrder(0);
    installation().closeForms();
    fwtest::settle();
    // The forms are closed, so the kept pointer no longer leads to a list; reset, it makes the
    // next list() open a new one under the rights then in force.
    list_ = nullptr;
    app().cright = ",0,616,";
    EXPECT_EQ(forms().ShowForm("plat_por"), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав для этой операции !!!");
    // A journal standing the list on an order is refused alike.
    EXPECT_EQ(
        forms().CallMetod({.inMethod = "show_id", .formName = "plat_por", .values = {Value(1)}}),
        nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав для этой операции !!!");

    app().cright = ",0,617,619,";
    EXPECT_EQ(fromList(Qt::Key_Insert), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на добавление данных !!!");
    // Copying is refused with the same message as adding, while editing has its own.
    EXPECT_EQ(fromList(Qt::Key_Insert, Qt::ControlModifier), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на добавление данных !!!");
    EXPECT_EQ(fromList(Qt::Key_Return), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на изменение данных !!!");

    app().cright = ",0,618,";
    // The keys are pressed directly here because fromList waits for an edit form, and a deletion
    // opens none.
    installation().host().activate(*list());
    press(list()->datalist(), Qt::Key_Delete);
    list()->runTimerCommand();
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на удаление документа ...");
    EXPECT_EQ(orderCount(), 1);
}

TEST_F(OrderFormTest, ADoubleClickEditsTheOrder) {
    newOrder(1);
    plat_por* l = list();
    installation().host().activate(*l);
    // In Qt's item views the viewport receives the mouse events, and visualRect gives its
    // rectangle in the viewport's coordinates, so both must be used together.
    QWidget* rows = l->datalist().viewport();
    const QRect first = l->datalist().visualRect(l->datalist().model()->index(0, 1));
    // An empty rectangle would mean that the first row is not shown and the click would hit
    // nothing.
    ASSERT_FALSE(first.isEmpty());
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, first.center());
    l->runTimerCommand();
    fwtest::settle();
    auto* form = dynamic_cast<plat_new*>(forms().GetFormByName("plat_new" + l->windowName()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Изменить платежное поручение");
}

TEST_F(OrderFormTest, ATypedDigitFindsAnOrderByTheStartOfItsNumber) {
    {
        // The rows are written straight to the table to get the numbers 5, 12 and 100, and the
        // session ends before the list opens.
        auto s = own();
        tables::Table& orders = s->open("plat_por");
        int id = 0;
        for (int number : {5, 12, 100})
            orders.append(std::vector<tables::Assignment>{{"id", ++id}, {"nomd", number}});
    }
    plat_por* form = list();
    ASSERT_NE(form, nullptr);
    // The find window is modal and holds up the call that opens it, so its acceptance must be
    // queued beforehand; the timer fires inside the window's own event loop.
    QTimer::singleShot(0, [] {  // the find window takes what was typed
        if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget())) find->accept();
    });
    // No order is numbered 1: "1" leads to 100, not to the next number, 5.
    form->datalist().openQuickFind(QChar(u'1'), true);
    EXPECT_EQ(form->mainTable().value("nomd"), Value(100));
}

TEST_F(OrderFormTest, SelectionAndListExportSayTheyAreNotHereYet) {
    plat_por* l = list();
    ASSERT_TRUE(l);
    installation().host().activate(*l);
    press(l->datalist(), Qt::Key_F2, Qt::ControlModifier);
    l->runTimerCommand();
    EXPECT_EQ(ui().alerts.back(),
              "Отбор платежных поручений по условию в этой установке программы недоступен");
    press(l->datalist(), Qt::Key_F7, Qt::ControlModifier);
    l->runTimerCommand();
    EXPECT_EQ(ui().alerts.back(), "Экспорт списка в Excel в этой установке программы недоступен");
    // Each pair ties a name to a column of the orders: par and pgrp both go by the recipient's
    // p_id, fir by the payer's fr_id.
    EXPECT_EQ(l->sort_spr, "{par,plat_por.p_id}{fir,plat_por.fr_id}{pgrp,plat_por.p_id}");
}

}  // namespace
}  // namespace plat::documents::orders::testing
