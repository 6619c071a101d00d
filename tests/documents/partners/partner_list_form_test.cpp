// The partner list driven by real keys: its columns, the chooser with a
// role type, deletion with its refusals and the member lists a deleted
// partner leaves, and the colour rule of its rows.

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QHeaderView>
#include <QTimer>

#include "core/services/event_log.h"
#include "documents/partners/colour_rule.h"
#include "framework/commands/dogr.h"
#include "partner_fixture.h"
#include "platform/tables/data_session.h"

namespace plat::documents {
namespace {

using values::Value;

// Checks what the cells make of the stored fields. Бета has impid 12, which stands in brackets
// before its name, and column 0 shows the visible code id, not the key kod.
TEST_F(PartnerTest, ColumnsShowCodesNamesAndRequisites) {
    postavn& form = list();
    EXPECT_EQ(form.windowTitle().toStdString(), "Партнеры");
    EXPECT_EQ(shown(form), (std::vector<std::string>{"Альфа", "[12] Бета", "Гамма", "Дельта"}));
    EXPECT_EQ(cell(form, "Альфа", 0), "101");
    EXPECT_EQ(cell(form, "Бета", 0), "");  // no visible code
    // One cell joins both accounts, the bank, its town and the БИК. Гамма has no s_r_sch_20, so in
    // its text below the "к\с" part drops out together with its caption.
    EXPECT_EQ(cell(form, "Альфа", 5),
              "Счет 40702810000000000001 к\\с 30101810400000000225 в ПАО Сбербанк г. Москва, "
              "БИК 044525225");
    EXPECT_EQ(cell(form, "Гамма", 5), "Счет 40702810000000000003 в Банк Тверь, БИК 042809679");
}

// Measures the columns at two widths. At both, the last column must end inside the viewport, and
// the extra room must go to the three long columns alone.
TEST_F(PartnerTest, EveryHeaderIsWholeInTheMainWindowAndWideningFeedsTheLongColumns) {
    postavn& form = list();
    framework::qfgrid& grid = form.datalist();
    QHeaderView& header = *grid.horizontalHeader();
    // Right edge of a column in viewport coordinates: a section that starts at 900 and is 90 wide
    // ends at 990.
    auto right = [&](int column) {
        return header.sectionViewportPosition(column) + header.sectionSize(column);
    };
    // The work area of a main window of 1024 points.
    form.resize(1000, 600);
    fwtest::settle();
    const int last = header.count() - 1;
    EXPECT_LE(right(last), grid.viewport()->width()) << "the last header is clipped";
    const QString caption = grid.model()->headerData(last, Qt::Horizontal).toString();
    // The last caption must fit its section with 8 pixels to spare, so the column cannot be kept
    // in view by squeezing its header.
    EXPECT_GE(header.sectionSize(last), header.fontMetrics().horizontalAdvance(caption) + 8);
    // Widths at the smaller size, kept to be compared column by column after the form is made 260
    // wider.
    std::vector<int> before;
    for (int c = 0; c <= last; ++c) before.push_back(header.sectionSize(c));
    form.resize(1260, 600);
    fwtest::settle();
    EXPECT_LE(right(last), grid.viewport()->width());
    for (int c = 0; c <= last; ++c) {
        const std::string name =
            grid.model()->headerData(c, Qt::Horizontal).toString().toStdString();
        // Compared as an equality of two truths, so the test fails both when a long column does
        // not grow and when another one does.
        const bool grows = name == "Партнер" || name == "Адрес" || name == "Счет";
        EXPECT_EQ(header.sectionSize(c) > before[c], grows) << name;
    }
}

TEST_F(PartnerTest, ThePrintButtonShowsTheWorkbookItExportsTo) {
    postavn& form = list();
    int prints = 0;
    for (const framework::KeyData* record : std::as_const(*form.Dogroup().KeyInfo()).ordered()) {
        if (record->ikeyname != "F7") continue;
        // The loop checks only records it finds. Without this count a missing F7 command would
        // pass unnoticed, and a doubled one as well.
        ++prints;
        EXPECT_TRUE(record->ibutton);
        EXPECT_EQ(record->iiconname, "excel.bmp");
    }
    EXPECT_EQ(prints, 1);
}

// A letter starts a search by name and a digit a search by code. The flag passed to openQuickFind
// tells the two apart.
TEST_F(PartnerTest, QuickFindSearchesNamesByLettersAndCodesByDigits) {
    postavn& form = list();
    auto answer = [] {  // the find window takes what was typed
        // Must be queued before the find window opens, because the modal window holds up the test
        // until it is closed. The timer fires inside the window's own event loop and accepts it;
        // each call serves one window.
        QTimer::singleShot(0, [] {
            if (auto* find = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                find->accept();
        });
    };
    answer();
    form.datalist().openQuickFind(QChar(u'Г'), false);
    EXPECT_EQ(name(form), "Гамма");
    answer();
    form.datalist().openQuickFind(QChar(u'1'), true);
    EXPECT_EQ(name(form), "Альфа");  // its code is 101
}

// The three values handed over are the key to stand on, a tag and the role type. Type 1 limits the
// list to firms, so only Альфа is shown.
TEST_F(PartnerTest, ChooserOfFirmsShowsThemAndPresetsNoRole) {
    auto* caller = openForm<chooser_caller>("chooser_caller");
    ASSERT_NE(caller, nullptr);
    // The caller has to be the active form when the chooser is opened, since it is its refreshspr
    // that receives the choice.
    installation().host().activate(*caller);
    auto* chooser =
        dynamic_cast<postavn*>(forms().CallMetod({.inMethod = "get_id",
                                                  .outMethod = "refreshspr",
                                                  .formName = "postavn",
                                                  .values = {Value(0), Value("firm_"), Value(1)}}));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(shown(*chooser), std::vector<std::string>{"Альфа"});
    EXPECT_EQ(chooser->roleType(), Value(1));

    menuKey(*chooser, Qt::Key_Insert);  // a new partner from the chooser
    ASSERT_NE(card(), nullptr);
    // The chooser shows firms only, yet a new card opened from it does not come with the firm box
    // ticked.
    EXPECT_FALSE(checked("firma"));
    card()->close();
    fwtest::settle();

    fwtest::press(*chooser, "datalist", Qt::Key_Return);  // "Выбор"
    fwtest::settle();
    // The chosen key comes back together with the tag the caller gave. The size is asserted first
    // because both elements are read next.
    ASSERT_EQ(caller->received.size(), 2u);
    EXPECT_EQ(caller->received[0], Value(1));
    EXPECT_EQ(caller->received[1], Value("firm_"));
}

// The type "r:k:" lets through partners with either role: Бета as realizer and Гамма as buyer.
// Альфа and Дельта have neither and stay out.
TEST_F(PartnerTest, ChooserOfRealizersOrBuyersPresetsTheRealizer) {
    auto* caller = openForm<chooser_caller>("chooser_caller");
    ASSERT_NE(caller, nullptr);
    installation().host().activate(*caller);
    auto* chooser = dynamic_cast<postavn*>(
        forms().CallMetod({.inMethod = "get_id",
                           .outMethod = "refreshspr",
                           .formName = "postavn",
                           .values = {Value(3), Value("partner_"), Value("r:k:")}}));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(shown(*chooser), (std::vector<std::string>{"[12] Бета", "Гамма"}));
    EXPECT_EQ(name(*chooser), "Гамма");  // positioned on the key it was given

    menuKey(*chooser, Qt::Key_Insert);
    ASSERT_NE(card(), nullptr);
    // Of the two roles the chooser accepts, only the first is preset, so a new partner does not
    // become a buyer as well.
    EXPECT_TRUE(checked("realiz"));
    EXPECT_FALSE(checked("lpokup"));
    retype("name", "Вега");
    saveCard();
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(rows("postav", "realiz .and. .not. lpokup .and. ALLTRIM(name)==\"Вега\""), 1);
    EXPECT_EQ(name(*chooser), "Вега");  // the chooser stands on it, and shows it
    // Бета, Гамма and the new Вега, which passes the chooser's filter because the preset role was
    // saved with it.
    EXPECT_EQ(shown(*chooser).size(), 3u);
}

// Right 600 guards the list and also the card when it is called directly, 601 adding and copying,
// 610 changing, 602 deleting. Each case denies one of them and expects no card and the matching
// message.
TEST_F(PartnerTest, RightsRefuseTheListTheCardAndDeletion) {
    struct Case {
        const char* denied;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {",0,600,", [this] { EXPECT_EQ(forms().ShowForm("postavn"), nullptr); },
         "У вас нет прав для этой операции !!!"},
        {",0,600,",
         [this] {
             // Calls the card's method without going through the list, so the card must check the
             // right itself. Its message differs from the list's by one word.
             EXPECT_EQ(
                 forms().CallMetod(
                     {.inMethod = "new", .formName = "post_new", .values = {Value(3), Value(1)}}),
                 nullptr);
         },
         "У вас нет прав на эту операцию !!!"},
        {",0,601,", [this] { menuKey(list(), Qt::Key_Insert); },
         "У вас нет прав на добавление данных !!!"},
        {",0,601,", [this] { menuKey(list(), Qt::Key_Insert, Qt::ControlModifier); },
         "У вас нет прав на добавление данных !!!"},
        {",0,610,", [this] { fwtest::press(list(), "datalist", Qt::Key_Return); },
         "У вас нет прав на изменение данных !!!"},
        {",0,602,",
         [this] {
             // The question is answered with yes, so only the denied right can keep the partner.
             ui().answers = {true};
             menuKey(list(), Qt::Key_Delete);
         },
         "У вас нет прав на удаление документа ..."},
    };
    for (const Case& c : cases) {
        app().cright = c.denied;
        ui().alerts.clear();
        c.act();
        fwtest::settle();
        // Asserted first because back() on an empty vector is undefined.
        ASSERT_FALSE(ui().alerts.empty()) << c.message;
        EXPECT_EQ(ui().alerts.back(), c.message);
        EXPECT_EQ(card(), nullptr) << c.message;
        installation().closeForms();
    }
    // Counted once after all the cases: none of the refused actions added or removed a partner.
    EXPECT_EQ(rows("postav"), 4);
}

// A second session in the same process plays the other workstation. It holds the lock for the
// whole test, so both editing and deleting meet it, each with a message of its own.
TEST_F(PartnerTest, APartnerHeldByAnotherWorkstationIsNeitherEditedNorDeleted) {
    tables::DataSession other;
    other.setSearchPath(searchPath());
    tables::Table& partners = other.open("postav");
    ASSERT_TRUE(partners.lockRecord(1));  // Альфа, open in a card elsewhere
    postavn& form = list();
    form.show_id(Value(1));
    fwtest::press(form, "datalist", Qt::Key_Return);
    EXPECT_EQ(ui().alerts.back(), "Данные заблокированы ...");
    EXPECT_EQ(card(), nullptr);
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована другим пользователем...");
    EXPECT_EQ(rows("postav", "kod=1"), 1);
}

// Each case refers to partner 3 through another field: p_id or fr_id of an order, pos_kod or kodf.
// One reference is enough to refuse the deletion, and the message must name the table that holds
// it.
TEST_F(PartnerTest, APartnerThatADocumentNamesStays) {
    struct Case {
        const char* table;
        std::vector<tables::Assignment> row;
    } cases[] = {
        {"plat_por", {{"id", 1}, {"p_id", 3}}},
        {"plat_por", {{"id", 2}, {"fr_id", 3}}},
        {"dover", {{"id", 1}, {"pos_kod", 3}}},
        {"nom_doc", {{"npp", 30}, {"kodf", 3}}},
    };
    postavn& form = list();
    for (const Case& c : cases) {
        tables::Table& table = open(c.table);
        add(c.table, c.row);
        form.show_id(Value(3));
        ui().answers = {true};
        menuKey(form, Qt::Key_Delete);
        EXPECT_TRUE(ui().alerts.back().starts_with("Имеются ссылки на запись в :")) << c.table;
        EXPECT_NE(ui().alerts.back().find(c.table), std::string::npos) << ui().alerts.back();
        EXPECT_EQ(rows("postav", "kod=3"), 1) << c.table;
        table.markDeleted();  // the reference goes; the next one is tried alone
    }
    // With every reference deleted the same partner can go. This shows that the refusals above
    // came from the references, and that rows marked deleted no longer count.
    form.show_id(Value(3));
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(rows("postav", "kod=3"), 0);
}

/// The member list of group `kod`, read as another workstation reads it.
std::string members(PartnerTest& test, int kod) {
    tables::DataSession reader;
    reader.setSearchPath(test.searchPath());
    tables::Table& groups = reader.open("partn", {.readOnly = true});
    if (!groups.locate("kod=" + std::to_string(kod))) return "<none>";
    return groups.value("id_p").text();
}

TEST_F(PartnerTest, ADeletedPartnerLeavesEveryGroupInItsTransaction) {
    // The lambda has the same name as the function above and hides it, so the call inside has to
    // be qualified.
    auto members = [this](int kod) { return documents::members(*this, kod); };
    // Partner 2 stands in the middle of one list, alone in the second and not at all in the third.
    // These are the cases the removal has to handle.
    add("partn", {{"kod", 1}, {"name", "Оптовики"}, {"id_p", "1\n2\n3"}});
    add("partn", {{"kod", 2}, {"name", "Разовые"}, {"id_p", "2"}});
    add("partn", {{"kod", 3}, {"name", "Прочие"}, {"id_p", "1\n3"}});
    postavn& form = list();
    form.show_id(Value(2));

    // A group under edit on another workstation: nothing is deleted.
    tables::DataSession other;
    other.setSearchPath(app().session().searchPath());
    tables::Table& groups = other.open("partn");
    // The lock is on the second group, so the first may already have been changed when the
    // deletion is stopped. That change must be undone, or group 1 would lose a partner that still
    // exists.
    ASSERT_TRUE(groups.lockRecord(2));
    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована другим пользователем...");
    EXPECT_EQ(rows("postav", "kod=2"), 1);
    EXPECT_EQ(members(1), "1\n2\n3");  // the first group's change rolled back
    // Frees group 2, so that the same deletion can succeed on the second try.
    groups.unlockAll();

    ui().answers = {true};
    menuKey(form, Qt::Key_Delete);
    EXPECT_EQ(rows("postav", "kod=2"), 0);
    // The key goes together with its line break, leaving no blank line between 1 and 3.
    EXPECT_EQ(members(1), "1\n3");
    EXPECT_EQ(members(2), "");
    EXPECT_EQ(members(3), "1\n3");
    // A single entry after two attempts: the one that was rolled back left nothing in the log.
    EXPECT_EQ(rows("log", "event_id=22"), 1);
    // The groups are free again: another workstation may edit them.
    EXPECT_TRUE(groups.lockRecord(1));
    EXPECT_TRUE(groups.lockRecord(2));
}

/// The background a row shows: the model's colour, else the grid's base.
QColor background(postavn& form, int row) {
    const QModelIndex index = form.datalist().rows().index(row, 1);
    // An invalid value means the model gives the row no colour of its own, and the grid's palette
    // then decides.
    const QVariant colour = form.datalist().rows().data(index, Qt::BackgroundRole);
    return colour.isValid() ? colour.value<QColor>()
                            : form.datalist().palette().color(QPalette::Base);
}

// A rule that cannot be read, calls a forbidden function or names another table colours no row at
// all. One that fails on a single row, such as kod/0 for the firm, leaves only that row plain
// while Бета still turns red.
TEST_F(PartnerTest, TheColourRuleColoursTheFirmsAndABrokenOneNothing) {
    // White stands both for a colour the rule returned and for the plain base of the grid, so the
    // test counts on a white base. As a number red is 255 and white 16777215.
    const QColor white(255, 255, 255), red(255, 0, 0);
    struct Case {
        const char* rule;
        QColor firm, other;
    } cases[] = {
        {"", white, white},
        {"IIF(firma, RGB(255,0,0), RGB(255,255,255))", red, white},
        {"IIF(postav.firma .and. kod < 2, 255, 16777215)", red, white},
        {"IIF(firma, RGB(255,0,0)", white, white},   // does not read
        {"IIF(FILE(\"x\"), 255, 0)", white, white},  // a call it may not make
        {"IIF(lock.id = 1, 255, 0)", white, white},  // another table
        {"IIF(firma, kod/0, 255)", white, red},      // fails on the firm's row
        {"name", white, white},                      // no colour
        {"IIF(firma, [красный], 255)", white, red},  // a text on one row
    };
    for (const Case& c : cases) {
        // The rule is stored before the list opens, and the list is closed at the end of each
        // round, so every case opens it with its own rule.
        constant(184, Value(std::string(c.rule)));
        postavn& form = list();
        EXPECT_EQ(background(form, 0), c.firm) << c.rule;   // Альфа, a firm
        EXPECT_EQ(background(form, 1), c.other) << c.rule;  // Бета
        installation().closeForms();
    }
}

// An empty rule and a readable one give no fault. A forbidden call gives a text that says where it
// stands in the rule.
TEST_F(PartnerTest, ColourRuleFaultsNameTheirPlace) {
    tables::Table& partners = open("postav");
    EXPECT_EQ(colourRuleFault("", partners), std::nullopt);
    EXPECT_EQ(colourRuleFault("IIF(realiz .or. name = \"А\", RGB(0,128,0), 0)", partners),
              std::nullopt);
    const std::optional<std::string> fault =
        colourRuleFault("IIF(UPPER(name)=\"А\",1,2)", partners);
    ASSERT_TRUE(fault);
    // Positions count from 1: "IIF(" takes the first four characters, so UPPER starts at the
    // fifth.
    EXPECT_NE(fault->find("позиция 5"), std::string::npos) << *fault;
}

}  // namespace
}  // namespace plat::documents
