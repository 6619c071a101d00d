// The powers of attorney's list and edit form driven by keys over a fresh
// installation: defaults, refusals, numbering per firm, the lines, copies,
// the defaults kept for new documents, deletion and the tab order.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "framework/grids/qfgrid.h"
#include "power_fixture.h"

namespace plat::documents::testing {
namespace {

using fwtest::press;
using fwtest::type;
using powers::dov_new;
using powers::dover1;
using powers::PowerParty;

// The firms' full names join fsname and name, as in "ООО Ромашка"; the worker has no fsname, so
// his stands alone.
const Party kFirmA{.kod = 1, .fsname = "ООО", .name = "Ромашка", .firm = true};
const Party kFirmB{.kod = 2, .fsname = "АО", .name = "Василек", .firm = true};
const Party kWorker{.kod = 3, .fsname = "", .name = "Иванов Петр Сергеевич"};
const Party kSupplier{.kod = 4, .fsname = "ЗАО", .name = "Поставка"};

class PowerFormTest : public DocumentsTest {
protected:
    PowerFormTest() {
        for (const Party& p : {kFirmA, kFirmB, kWorker, kSupplier}) addParty(p);
    }
    // Insert starts a new document and Ctrl+Insert a copy of the list's current one. Repeated
    // calls go through the same open list.
    dov_new* open(Qt::Key key = Qt::Key_Insert, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return fromList<dov_new, dover1>("dover1", "dov_new", key, mods);
    }
    /// Types a line into the current row of the lines' grid.
    static void typeLine(dov_new& form, const QString& goods, const QString& unit,
                         const QString& quantity) {
        // The grid must have the focus before the first character, since the loop sends each key
        // to the form's focus widget. Tab moves on to the next cell and the newline ends the line.
        form.lines().setFocus();
        // Key by key into whatever has the keys: the grid, then the cell
        // that the first key opened.
        for (const QChar c : goods + "\t" + unit + "\t" + quantity + "\n") {
            QWidget* keys = form.focusWidget() ? form.focusWidget() : &form.lines();
            type(*keys, QString(c));
            fwtest::settle();
        }
    }
    // A successful save closes the form, which a QPointer in the test shows by turning null; a
    // refused one leaves it open.
    static void save(dov_new& form) { command(form, Qt::Key_Return, Qt::ControlModifier); }
    // Gives "id:text|ei|kol" for the lines of all documents together, where id is the document's,
    // as in "1:Бумага|пач|12.000".
    std::vector<std::string> lineTexts() {
        std::vector<std::string> texts;
        for (auto& row : rows("dov_sod"))
            texts.push_back(row["id"] + ":" + row["text"] + "|" + row["ei"] + "|" + row["kol"]);
        return texts;
    }
};

TEST_F(PowerFormTest, ANewDocumentTakesItsDefaultsAndItsFirmsNextNumber) {
    // Stored before the form opens, because the form reads its default firm then: 2 is "АО
    // Василек".
    app().screen().store("firmdef", Value(2));
    QPointer<dov_new> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить доверенность");
    EXPECT_EQ(text(*form, "data"), "15.06.26");
    // The term is seven days after the document's date: the 15th plus 7 gives the 22nd.
    EXPECT_EQ(text(*form, "srok"), "22.06.26");
    // The number stays blank until the save, which counts it within the chosen firm.
    EXPECT_EQ(text(*form, "num"), "");
    EXPECT_EQ(text(*form, "firma"), "АО Василек") << "the default firm";
    EXPECT_EQ(form->lines().lines()->rowCount(), 1) << "one blank line";

    // The refusals come in their order; the supplier is never required.
    struct Step {
        PowerParty party;
        int kod;
        std::string refusal;
    };
    // The default has filled the firm, so it is emptied to bring out the third refusal too.
    form->lookup(PowerParty::Firm).clear();
    EXPECT_EQ(text(*form, "firma"), "") << "cleared with its key";
    for (const Step& step : std::vector<Step>{{PowerParty::Payer, 1, "Укажите плательщика !!!"},
                                              {PowerParty::Employee, 3, "Укажите сотрудника !!!"},
                                              {PowerParty::Firm, 2, "Укажите фирму !!!"}}) {
        // Old alerts are dropped so that the comparison below also catches a second message from
        // the same save.
        ui().alerts.clear();
        save(*form);
        ASSERT_TRUE(form) << step.refusal;
        EXPECT_EQ(ui().alerts, std::vector<std::string>{step.refusal});
        // The refusal puts the focus on the button of the box to fill. Filling it lets the next
        // pass reach the next refusal.
        EXPECT_EQ(form->focusWidget(), &form->lookup(step.party).button());
        choose(*form, form->lookup(step.party), step.kod);
    }
    // The loop ended with the firm, so the caption and the values received are those of the firm's
    // chooser.
    EXPECT_EQ(lastCaption, "Выберите фирму (Доверенности)");
    EXPECT_EQ(lastChooser.at(2), Value(1)) << "the firm is chosen among the own firms";
    typeLine(*form, "Бумага", "пач", "12");
    save(*form);
    ASSERT_FALSE(form) << (ui().alerts.empty() ? "" : ui().alerts.back());
    const auto saved = rows("dover");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].at("num"), "1");
    EXPECT_EQ(saved[0].at("firm_kod"), "2");
    EXPECT_EQ(saved[0].at("platel"), "ООО Ромашка");
    EXPECT_EQ(saved[0].at("sotrud"), "Иванов Петр Сергеевич");
    // The supplier was left empty and is stored as zero.
    EXPECT_EQ(saved[0].at("pos_kod"), "0");
    EXPECT_EQ(saved[0].at("prof"), app().profilname());
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"1:Бумага|пач|12.000"});

    // The next document of the other firm starts that firm's own count.
    form = open();
    // Replaces the default firm 2. Firm 2 already has its number 1, so a count shared between
    // firms would give 2 below.
    choose(*form, form->lookup(PowerParty::Firm), 1);
    choose(*form, form->lookup(PowerParty::Payer), 1);
    choose(*form, form->lookup(PowerParty::Employee), 3);
    // No line was typed; the blank row does not hold up the save.
    save(*form);
    ASSERT_FALSE(form);
    EXPECT_EQ(rows("dover").back().at("num"), "1") << "counted per firm";
}

TEST_F(PowerFormTest, LinesAreAddedAndRemovedAndSavedWithTheDocument) {
    QPointer<dov_new> form = open();
    for (PowerParty party : {PowerParty::Firm, PowerParty::Payer})
        choose(*form, form->lookup(party), 1);
    choose(*form, form->lookup(PowerParty::Employee), 3);
    // Goes into the blank row that a new document opens with. The two Ins below add one row each,
    // which makes three.
    typeLine(*form, "Цемент", "меш", "10");
    for (const char* goods : {"Песок", "Щебень"}) {
        command(*form, Qt::Key_Insert);
        EXPECT_EQ(form->focusWidget(), &form->lines()) << "Ins focuses the lines";
        // The comma is the decimal sign when typing; the stored quantity reads back as 2.500.
        typeLine(*form, goods, "т", "2,5");
    }
    ASSERT_EQ(form->lines().lines()->rowCount(), 3);
    // Ctrl+Delete acts on the current row, so the second one is made current first.
    form->lines().setCurrentIndex(form->lines().model()->index(1, 0));
    command(*form, Qt::Key_Delete, Qt::ControlModifier);  // Песок goes
    // The answer has to be queued before the key, as the question is asked while the command runs.
    ui().answers = {false};
    command(*form, Qt::Key_End, Qt::ControlModifier);  // "Удалить все" answered No
    EXPECT_EQ(ui().alerts.back(), "Удалить все строки ?");
    EXPECT_EQ(ui().titles.back(), "Доверенности");
    // Three rows less the one deleted; the answer No left the others in place.
    EXPECT_EQ(form->lines().lines()->rowCount(), 2);
    save(*form);
    ASSERT_FALSE(form) << ui().alerts.back();
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"1:Цемент|меш|10.000", "1:Щебень|т|2.500"}));

    // The copy keeps the lines and the identity document; a new number.
    form = open(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить доверенность");
    // These two came from the copied document, where a plain new one would have a single blank
    // row.
    EXPECT_EQ(form->lines().lines()->rowCount(), 2);
    EXPECT_EQ(text(*form, "num"), "");
    ui().answers = {true};
    command(*form, Qt::Key_End, Qt::ControlModifier);  // now Yes: every line goes
    EXPECT_EQ(form->lines().lines()->rowCount(), 0);
    save(*form);
    ASSERT_FALSE(form);
    EXPECT_EQ(rows("dover").size(), 2u);
    // The copy belongs to the same firm as the first document, so that firm's count goes on from 1
    // to 2.
    EXPECT_EQ(rows("dover").back().at("num"), "2");
    EXPECT_EQ(lineTexts().size(), 2u) << "the copy was saved without lines";

    // Deleting a document from the list takes its lines with it.
    dover1* l = list<dover1>("dover1");
    // Moves the list to the first document, the one that has lines; Delete acts on the current
    // row.
    l->show_id(Value(1));
    ui().answers = {true};
    press(l->datalist(), Qt::Key_Delete);
    l->runTimerCommand();
    fwtest::settle();
    EXPECT_EQ(rows("dover").size(), 1u);
    // The remaining document is the copy saved without lines, so an empty table shows that the
    // deleted one's lines went too.
    EXPECT_TRUE(lineTexts().empty());
}

TEST_F(PowerFormTest, CtrlF7KeepsADefaultForNewDocumentsAndCtrlF9ClearsIt) {
    QPointer<dov_new> form = open();
    choose(*form, form->lookup(PowerParty::Employee), 3);
    // Ctrl+F7 keeps the value of the box in focus, so the focus decides which question is asked.
    form->lookup(PowerParty::Employee).button().setFocus();
    ui().answers = {true};
    command(*form, Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(ui().alerts.back(), "Установить Сотрудника по умолчанию ?");
    // Ten days after the document's date of 15.06.26; the term is kept as that count of days, not
    // as a date.
    type(*form, "srok", "25.06.26");
    ui().answers = {true};
    command(*form, Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(ui().alerts.back(), "Установить срок по умолчанию ?");
    // The document is given up, yet the defaults stay: they were written to konst when the
    // question was answered.
    command(*form, Qt::Key_Escape);
    ASSERT_FALSE(form);

    form = open();
    EXPECT_EQ(text(*form, "sotrud"), "Иванов Петр Сергеевич") << "the kept employee";
    EXPECT_EQ(text(*form, "srok"), "25.06.26") << "the kept term of 10 days";
    form->lookup(PowerParty::Employee).button().setFocus();
    ui().answers = {true};
    command(*form, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(ui().alerts.back(), "Сбросить значение по умолчанию ?");
    command(*form, Qt::Key_Escape);

    form = open();
    EXPECT_EQ(text(*form, "sotrud"), "");
    // Ctrl+F9 cleared the employee alone, so the term still opens ten days ahead.
    EXPECT_EQ(text(*form, "srok"), "25.06.26");
    auto konst = rows("konst");
    std::map<std::string, std::string> kept;
    for (auto& row : konst) kept[row["id"]] = row["nvalue"];
    EXPECT_EQ(kept["190"], "10.000000");
    // Clearing writes zero and leaves the row: a missing one would read here as empty text and
    // fail.
    EXPECT_EQ(kept["193"], "0.000000");
    // count is used because operator[] would itself create the entry.
    EXPECT_EQ(kept.count("2"), 0u) << "constant 2 is not touched";
}

TEST_F(PowerFormTest, TabGoesThroughTheFormInReadingOrder) {
    QPointer<dov_new> form = open();
    ASSERT_TRUE(form);
    // Tab and QApplication::focusWidget work on a window that is shown, so the form cannot stay
    // hidden here.
    form->show();
    fwtest::settle();
    std::string walked;
    QWidget* at = &form->lookup(PowerParty::Firm).button();
    at->setFocus();
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // The lookups' buttons share the name _button1, so the parent's name tells which of them
        // has the focus. The widget is noted before Tab is pressed, so the walk begins with the
        // firm's button.
        walked += (focus ? focus->objectName().toStdString() + "@" +
                               focus->parentWidget()->objectName().toStdString()
                         : std::string("-")) +
                  " ";
        fwtest::press(*focus, Qt::Key_Tab);
    }
    EXPECT_EQ(walked,
              "_button1@firm_b firma@dov_new _button1@plat_b platel@dov_new _button1@sotr_b "
              "sotrud@dov_new doc@dov_new d_num@dov_new d_data@dov_new _button1@post_b "
              "postav@dov_new datalist@dov_new ");
}

TEST_F(PowerFormTest, TheDocumentBeginsWhereTheNamesDo) {
    QPointer<dov_new> form = open();
    ASSERT_TRUE(form);
    QWidget* doc = fwtest::named(*form, "doc");
    QWidget* firm = fwtest::named(*form, "firma");
    ASSERT_TRUE(doc && firm);
    // mapTo gives both left edges in the form's coordinates, so the comparison holds whatever
    // parent each box has.
    EXPECT_EQ(doc->mapTo(form.data(), QPoint()).x(), firm->mapTo(form.data(), QPoint()).x());
}

TEST_F(PowerFormTest, NothingStandsBeyondTheFormInAWindowOf1280x720) {
    QPointer<dov_new> form = open();
    ASSERT_TRUE(form);
    form->show();
    form->resize(1280, 660);
    fwtest::settle();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Deeper widgets are skipped because their geometry is relative to their own parent and
        // cannot be compared with the form's size.
        if (!w->isVisible() || w->parentWidget() != form) continue;
        EXPECT_LE(w->geometry().right(), form->width()) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().bottom(), form->height()) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace plat::documents::testing
