// The partner card driven by real keys from the list: adding, copying and
// changing a partner, its stamps and visible code, and the name that may
// not be taken twice, also when another workstation takes it meanwhile.

#include <QLabel>
#include <climits>

#include "core/app/working_environment.h"
#include "core/services/lock_wait.h"
#include "core/services/named_locks.h"
#include "framework/widgets/page_frame.h"
#include "partner_fixture.h"
#include "platform/tables/data_session.h"

namespace plat::documents {
namespace {

using values::Value;

// Compared with the whole alert text, so a change of wording in the card has to be made here too.
constexpr const char* kTaken = "Такое наименование партнера уже присвоено ...";

// One run in a fixed order: the added partner gets key 5 and the copy key 6, and the log counts at
// the end cover all the saves before them.
TEST_F(PartnerTest, AddCopyAndEditFromTheList) {
    postavn& form = list();
    menuKey(form, Qt::Key_Insert);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->windowTitle().toStdString(), "Добавить Партнера");
    EXPECT_EQ(card()->start_control, fwtest::named(*card(), "fsname"));
    // Typed in small Cyrillic letters and expected in capitals, so the box itself must change the
    // case during typing.
    retype("fsname", "ооо");
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*card(), "fsname"))->text(), "ООО");
    retype("name", "Ромашка");
    saveCard();
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(key(form), 5);
    EXPECT_EQ(rows("postav", "kod=5 .and. fsname=\"ООО\""), 1);
    // Without automatic codes an added partner keeps id 0, which the list shows as an empty cell
    // and not as "0".
    EXPECT_EQ(rows("postav", "kod=5 .and. id=0"), 1);
    EXPECT_EQ(rows("postav", "kod=5 .and. pdata_zap={15.06.2026}"), 1);
    EXPECT_EQ(rows("postav", "kod=5 .and. ptime_zap==\"10:00:00\""), 1);
    EXPECT_EQ(cell(form, "Ромашка", 0), "");  // no automatic code

    form.show_id(Value(1));
    menuKey(form, Qt::Key_Insert, Qt::ControlModifier);  // a copy of Альфа
    ASSERT_NE(card(), nullptr);
    // The clock is moved before the copy is saved. Its stamp must then read 16.06.2026 09:05:07,
    // while the partner added earlier has 15.06.2026 10:00:00, so the two cannot be confused.
    installation().clock().set(*values::DateTime::fromParts(2026, 6, 16, 9, 5, 7));
    saveCard();  // under Альфа's own name
    EXPECT_EQ(ui().alerts.back(), kTaken);
    ASSERT_NE(card(), nullptr);
    // After the refusal the card stays open with the cursor in the name box, ready for another
    // name to be typed.
    EXPECT_EQ(QApplication::focusWidget(), fwtest::named(*card(), "name"));
    retype("name", "Альфа-2");
    saveCard();
    EXPECT_EQ(card(), nullptr);
    // The copy takes over the code 101, the firm mark and the ИНН of Альфа, but gets a key and a
    // stamp of its own.
    EXPECT_EQ(rows("postav",
                   "kod=6 .and. id=101 .and. firma .and. inn=\"7701000001\" .and. "
                   "pdata_zap={16.06.2026} .and. ptime_zap==\"09:05:07\""),
              1);

    form.show_id(Value(3));
    fwtest::press(form, "datalist", Qt::Key_Return);  // Enter edits Гамма
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->windowTitle().toStdString(), "Изменить Партнера");
    retype("name", "Бета");  // another partner's name: a change may take it
    saveCard();
    EXPECT_EQ(card(), nullptr);
    // Бета itself and the former Гамма. The check for a taken name applies to adding and copying,
    // not to a change.
    EXPECT_EQ(rows("postav", "ALLTRIM(name)==\"Бета\""), 2);
    EXPECT_EQ(rows("postav", "kod=3 .and. EMPTY(pdata_zap)"), 1);  // no stamp on a change
    // One entry for each of the two partners added. The copy's refused save must leave none.
    EXPECT_EQ(rows("log", "event_id=20"), 2);
    EXPECT_EQ(rows("log", "event_id=21"), 2);  // before and after
}

// The typed name is compared whole, with trailing blanks ignored, both as it stands and in
// capitals. "ООО рога" meets the stored "ООО РОГА", while "Дель" and "Дельта плюс" only share a
// beginning with "Дельта" and are accepted.
TEST_F(PartnerTest, TakenNamesAreWholeNamesAsTypedOrInCapitals) {
    add("postav", {{"kod", 5}, {"name", "ООО РОГА"}});
    postavn& form = list();
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {
        {"Дельта", true},   {"Дельта  ", true}, {"Оoo рога", false},  // a Latin "o"
        {"ООО рога", true}, {"Дель", false},    {"Дельта плюс", false},
    };
    // Counts the accepted names, three of the six, so the table ends with 5 + 3 = 8 partners.
    int added = 0;
    for (const Case& c : cases) {
        ui().alerts.clear();
        menuKey(form, Qt::Key_Insert);
        retype("name", QString::fromUtf8(c.name));
        saveCard();
        EXPECT_EQ(card() != nullptr, c.taken) << c.name;
        EXPECT_EQ(!ui().alerts.empty() && ui().alerts.back() == kTaken, c.taken) << c.name;
        // A refused card is still open. It is closed here so that the next Insert starts with a
        // fresh one and card() cannot find the old.
        if (card()) card()->close();
        fwtest::settle();
        added += c.taken ? 0 : 1;
    }
    EXPECT_EQ(rows("postav"), 5 + added);
}

// The name is still free when it is typed and is taken only during the wait. The save must
// therefore look for it again once it holds the lock, or two partners would share the name.
TEST_F(PartnerTest, ANameTakenWhileTheSaveWaitsForTheKeyLockIsRefused) {
    postavn& form = list();
    menuKey(form, Qt::Key_Insert);
    retype("name", "Омега");

    // Another workstation holds the key lock of postav and, while this save
    // waits for it, adds a partner of that name and lets the lock go.
    tables::DataSession other;
    core::setenvir(other);
    other.setSearchPath(searchPath());
    core::open_sysdata(other);
    ASSERT_TRUE(core::LOCK_DB(other, "4"));
    // Kept so that it can be put back after the save. The handler set below refers to local
    // variables of this test and must not be called once they are gone.
    const core::LockWait before = core::lockWait();
    int waits = 0;
    core::setLockWait([&](const std::string&, int) {
        // Only the first call acts. It adds the rival partner before it releases the lock, so the
        // row is already there when the waiting save gets its turn.
        if (waits++ == 0) {
            other.open("postav").append(
                std::vector<tables::Assignment>{{"kod", 5}, {"name", "Омега"}});
            core::unlock_db(other);
        }
        // True means go on waiting. The fifth call returns false, so a lock that is never released
        // ends the wait and does not hang the test.
        return waits < 5;
    });
    saveCard();
    core::setLockWait(before);
    // Exactly one wait shows that the save did run into the lock and got it on the next try.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(ui().alerts.back(), kTaken);
    ASSERT_NE(card(), nullptr);  // still open with what was typed
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*card(), "name"))->text(), "Омега");
    EXPECT_EQ(rows("postav", "ALLTRIM(name)==\"Омега\""), 1);
    // The four partners of the fixture and the one added by the other session; the refused save
    // wrote nothing.
    EXPECT_EQ(rows("postav"), 5);
}

// With constant 48 on, an added partner's id is set to its key, here 5. A copy gets key 6 but
// keeps id 101, and a changed partner keeps the id 0 it had.
TEST_F(PartnerTest, AutomaticCodesGiveAnAddedPartnerItsKey) {
    constant(48, Value(true));
    postavn& form = list();
    menuKey(form, Qt::Key_Insert);
    retype("name", "Ёлка");
    saveCard();
    EXPECT_EQ(rows("postav", "kod=5 .and. id=5"), 1);
    EXPECT_EQ(cell(form, "Ёлка", 0), "5");

    form.show_id(Value(1));  // a copy keeps the code it has
    menuKey(form, Qt::Key_Insert, Qt::ControlModifier);
    retype("name", "Альфа-2");
    saveCard();
    EXPECT_EQ(rows("postav", "kod=6 .and. id=101"), 1);

    form.show_id(Value(2));  // a change gives no code
    fwtest::press(form, "datalist", Qt::Key_Return);
    retype("fio", "Петров");
    saveCard();
    EXPECT_EQ(rows("postav", "kod=2 .and. id=0"), 1);
}

TEST_F(PartnerTest, TwoPagesReachedByAltDigits) {
    postavn& form = list();
    fwtest::press(form, "datalist", Qt::Key_Return);  // Альфа
    post_new* partner = card();
    ASSERT_NE(partner, nullptr);
    auto* pages = qobject_cast<framework::_pagefr*>(fwtest::named(*partner, "pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->caption(1), "Реквизиты");
    EXPECT_EQ(pages->caption(2), "Примечание");
    // Alt+2 is pressed from a box on the first page. Captions count from 1 and currentIndex from
    // 0, so page 2 is index 1.
    fwtest::press(*partner, "fsname", Qt::Key_2, Qt::AltModifier);
    partner->runTimerCommand();
    EXPECT_EQ(pages->currentIndex(), 1);
    QWidget* notes = fwtest::named(*partner, "info");
    ASSERT_NE(notes, nullptr);
    fwtest::type(*notes, "Звонить после обеда");
    // Saving must work from the notes box on the second page too, not only from the name box on
    // the first.
    fwtest::press(*notes, Qt::Key_Return, Qt::ControlModifier);
    fwtest::settle();
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rows("postav", "kod=1 .and. info==\"Звонить после обеда\""), 1);
}

TEST_F(PartnerTest, EveryRequisiteStandsRightOfItsLabel) {
    post_new* partner = shownCard();
    ASSERT_NE(partner, nullptr);
    // Label text on the left, name of the field's box on the right. The label "id" belongs to the
    // box kod, which holds the key.
    const std::pair<const char*, const char*> labelled[] = {
        {"id", "kod"},           {"Партнер", "name"},     {"ФИО", "fio"},
        {"Паспорт", "pasp_dat"}, {"Лицензия", "licen_n"}, {"Выдана", "licen_v"},
        {"Адрес", "adres"},      {"Телефон", "fone"},     {"Факс", "fax"},
        {"Ответств", "resp"},    {"Должнос", "res_dol"},  {"ИНН", "inn"},
        {"КПП", "kpp"},          {"ОКПО", "okpo"},        {"ОКОНХ", "okonx"},
        {"Счет", "s_r_sch_21"},  {"К\\С", "s_r_sch_20"},  {"Банк", "s_b_pol1"},
        {"РКЦ", "s_b_pol2"},     {"БИК", "s_mfo2"},
    };
    for (const auto& [text, field] : labelled) {
        QWidget* box = fwtest::named(*partner, field);
        ASSERT_NE(box, nullptr) << field;
        // Boxes and labels may have different parents, so both are mapped to the card's
        // coordinates before they are compared.
        const QRect at(box->mapTo(partner, QPoint()), box->size());
        // The nearest label on the box's line to its left carries the text.
        const QLabel* nearest = nullptr;
        int gap = INT_MAX;
        for (const QLabel* label : partner->findChildren<QLabel*>()) {
            const QRect l(label->mapTo(partner, QPoint()), label->size());
            // Passes over hidden labels, those on another line, those that reach past the box's
            // left edge and those no nearer than the best so far. With a box at 100, labels ending
            // at 40 and 90 give gaps of 60 and 10, and the second wins.
            if (!label->isVisible() || l.bottom() < at.top() || l.top() > at.bottom() ||
                l.right() > at.left() || at.left() - l.right() >= gap)
                continue;
            gap = at.left() - l.right();
            nearest = label;
        }
        ASSERT_NE(nearest, nullptr) << field;
        EXPECT_EQ(nearest->text().toStdString(), text) << field;
    }
}

TEST_F(PartnerTest, TheCardFitsAScreenOf1280By720AtAScaleOf150AndShowsItsCodesWhole) {
    post_new* partner = shownCard();
    ASSERT_NE(partner, nullptr);
    // 1280 by 720 at 150 % leave 853 by 480 logical pixels, less the
    // window manager's title bar and borders.
    EXPECT_LE(partner->minimumWidth(), 1280 * 2 / 3 - 16);
    // Comes to 480 - 48 = 432, and the width above to 853 - 16 = 837. The multiplication has to
    // come first, as 2 / 3 alone is 0 in whole numbers.
    EXPECT_LE(partner->minimumHeight(), 720 * 2 / 3 - 48);
    // Every code shows all the characters its field holds.
    const std::pair<const char*, int> codes[] = {
        {"kod", 5},    {"fsname", 10},     {"inn", 12},        {"kpp", 9},    {"okpo", 10},
        {"okonx", 10}, {"s_r_sch_21", 20}, {"s_r_sch_20", 20}, {"s_mfo2", 9},
    };
    for (const auto& [field, characters] : codes) {
        auto* box = qobject_cast<QLineEdit*>(fwtest::named(*partner, field));
        ASSERT_NE(box, nullptr) << field;
        // Measures as many zeros as the field holds characters, in the box's own font: 20 of them
        // for an account number. The box must be at least 8 pixels wider than that.
        const int text = box->fontMetrics().horizontalAdvance(QString(characters, QChar('0')));
        EXPECT_GE(box->width() - 8, text) << field;
    }
}

}  // namespace
}  // namespace plat::documents
