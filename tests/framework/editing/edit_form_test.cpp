// An edit form driven by real keys over a fresh installation: add, copy,
// edit, Esc, each refusal, two editors on one record and the chooser's
// round trip of a lookup field.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/app/start_gates.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/controls/buttons.h"
#include "framework/controls/field_boxes.h"
#include "framework/editing/dataedit.h"
#include "framework/editing/lookup_field.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/page_frame.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

using fwtest::press;
using fwtest::type;
using values::Date;
using values::Value;

/// A power of attorney's form over its table, with the partners open for
/// its lookup.
class dover_form : public dataedit {
public:
    using dataedit::dataedit;

private:
    // Runs the base's opening first, then adds the partners' table to the form's own session,
    // where the lookups find it by the alias they name in spr_alias.
    bool opendata() override {
        dataedit::opendata();
        session().open("postav");
        return true;
    }
};

/// A power of attorney's form, reduced to what the tests need.
class dover_edit final : public dover_form {
public:
    explicit dover_edit(core::Right add = core::Right::None)
        : dover_form(
              {.name = "dover_edit", .table = "dover", .caption = "доверенность", .add = add}) {
        // The lookup calls this after a refresh; tests compare the count before and after a step.
        payer_.afte_refresh = [this] { ++refreshed; };
        arrange(Column{Row{"Номер", num_, "от", date_}, Row{"Фирма", firm_}, payer_});
    }
    int refreshed = 0;
    bool withDefaults = false;  // a new record gets payer 7 and a firm
    get_sprav& payer() { return payer_; }

private:
    // Runs while a new record is being opened, and what is written here must show up in the boxes.
    // Mode 1 is a plain addition; a copy, mode 2, has to keep the values of its source.
    bool afte_new(int mode, const Value&, const Value&, const Value&) override {
        if (withDefaults && mode == 1) {
            // Only the key is set: the partner's name beside it has to be looked up by the form.
            record()["plat_kod"] = Value(7);
            record()["firma"] = std::string("Ромашка");
        }
        return true;
    }
    // Asked before anything is written, and false stops the save. refuse() shows the text, moves
    // the focus to the box and supplies the result to return. The firm is trimmed because a
    // character field is padded with blanks, so an empty one is not an empty string.
    bool save_befor() override {
        if (values::trimmedText(record()["firma"]).empty())
            return refuse("Укажите фирму !!!", firm_);
        return true;
    }
    NumberBox num_{*this, "num"};
    DateBox date_{*this, "data"};
    TextBox firm_{*this, "firma"};
    // The lookup keeps the partner's key in plat_kod and shows name from the postav row whose kod
    // equals it. The name payer_ is what the chooser receives and hands back to say which lookup
    // asked.
    get_sprav payer_{*this,
                     {.id = "plat_kod",
                      .spr_alias = "postav",
                      .spr_id = "kod",
                      .spr_text = "name",
                      .is_clear = true,
                      .caption = "Плательщик",
                      .chooser = "chooser",
                      .chooserCaption = "Выберите плательщика",
                      .name = "payer_"}};
};

/// The same document with its payer on the second page of a page frame.
class dover_pages final : public dover_form {
public:
    dover_pages()
        : dover_form({.name = "dover_pages", .table = "dover", .caption = "доверенность"}) {
        arrange(Column{pages_});
    }
    get_sprav& payer() { return payer_; }

private:
    /// Two pages, there before the lookup is made on the second.
    struct Pages : _pagefr {
        explicit Pages(QWidget* form) : _pagefr(form) {
            setObjectName("pages");
            addPage("Основное");
            addPage("Плательщик");
        }
    };
    // Has to stand before payer_, whose initializer takes page 2 of this frame: members are built
    // in the order of their declaration.
    Pages pages_{this};
    get_sprav payer_{*this,
                     {.id = "plat_kod",
                      .spr_alias = "postav",
                      .spr_id = "kod",
                      .spr_text = "name",
                      .chooser = "chooser",
                      .name = "payer_"},
                     &pages_.page(2)};
};

/// The payer read between the number and the firm, though made after both.
class dover_middle final : public dover_form {
public:
    // Qt links the focus chain in the order widgets are made, which here is number, firm, payer.
    // arrange() has to put it into the order of the rows.
    dover_middle()
        : dover_form({.name = "dover_middle", .table = "dover", .caption = "доверенность"}) {
        arrange(Column{Row{"Номер", num_}, payer_, Row{"Фирма", firm_}});
    }
    get_sprav& payer() { return payer_; }

private:
    NumberBox num_{*this, "num"};
    TextBox firm_{*this, "firma"};
    get_sprav payer_{*this,
                     {.id = "plat_kod",
                      .spr_alias = "postav",
                      .spr_id = "kod",
                      .spr_text = "name",
                      .chooser = "chooser",
                      .name = "payer_"}};
};

/// The list that calls: it records what comes back to show_id.
class caller final : public myform {
public:
    caller() : myform({.name = "caller", .caption = "Список"}) {
        methods({{"show_id", [this](const std::vector<Value>& a) {
                      // The edit form calls back by this name, given as outMethod, with the key of
                      // the saved record.
                      shown.push_back(a);
                      return Value(true);
                  }}});
    }
    std::vector<std::vector<Value>> shown;
};

/// A chooser: Enter hands back partner 7 and the path it was given.
class chooser final : public myform {
public:
    chooser() : myform({.name = "chooser", .caption = "Партнеры"}) {
        // The lookup calls get_id with the key to stand on, its own path and a third value. Enter
        // is bound only here, because the answer needs the path: it sends back the key and that
        // path, so the form can find the lookup that asked.
        methods({{"get_id", [this](const std::vector<Value>& a) {
                      received = a;
                      onenter = Command("return_id()", [this] {
                          returntoform({Value(7), received.size() > 1 ? received[1] : Value()});
                      });
                      return Value(true);
                  }}});
        auto* grid = new QLineEdit(this);
        grid->setObjectName("grid");
    }
    std::vector<Value> received;
};

// A list is open from the start and plays the caller. open() starts the edit form from it, keys
// are typed into the form, and column() then reads the table to see what was really written, while
// list_->shown holds what came back to the list.
class EditFormTest : public fwtest::FrameworkTest {
protected:
    EditFormTest() {
        forms().add("dover_edit", [] { return std::make_unique<dover_edit>(); });
        forms().add("caller", [] { return std::make_unique<caller>(); });
        forms().add("chooser", [] { return std::make_unique<chooser>(); });
        list_ = openForm<caller>("caller");
    }
    /// Writes a document from a session of its own.
    void addDover(int id, Date date, const std::string& firma) {
        tables::DataSession s;
        s.setSearchPath(installation().profile());
        s.open("dover").append(std::vector<tables::Assignment>{
            {"id", id}, {"num", id}, {"data", date}, {"firma", firma}});
    }
    void addPartner(int kod, const std::string& name) {
        tables::DataSession s;
        s.setSearchPath(installation().profile());
        s.open("postav").append(std::vector<tables::Assignment>{{"kod", kod}, {"name", name}});
    }
    // Reads through a new read-only session, so it sees the table as written and not what an open
    // form still holds. Texts lose their padding and other values become display text, so a date
    // comes out as 12.06.26.
    std::vector<std::string> column(const std::string& field) {
        tables::DataSession s;
        s.setSearchPath(installation().profile());
        tables::Table& t = s.open("dover", {.readOnly = true});
        std::vector<std::string> out;
        for (t.goTop(); !t.eof(); t.skip()) {
            const Value& v = t.value(field);
            out.push_back(v.isText() ? values::trimBlanks(v.text()) : v.toDisplay());
        }
        return out;
    }
    /// Opens the edit form from the list, as its New, Copy and Edit do.
    dover_edit* open(int mode, int key) {
        // The active form is the one that calls: show_id goes back to it, and its name becomes
        // part of the new window's name.
        installation().host().activate(*list_);
        // Mode 1 adds, 2 copies and 3 edits the record with the key. A refused opening gives null,
        // which the cast passes on.
        return dynamic_cast<dover_edit*>(forms().CallMetod({.inMethod = "new",
                                                            .outMethod = "show_id",
                                                            .formName = "dover_edit",
                                                            .values = {Value(mode), Value(key)}}));
    }
    void saveByKeys(QWidget& form) { press(form, "firma", Qt::Key_Return, Qt::ControlModifier); }
    static Date day(int d) { return *Date::fromYmd(2026, 6, d); }

    caller* list_ = nullptr;
};

TEST_F(EditFormTest, AddTypedRecordAndHandTheKeyBack) {
    addDover(3, day(1), "Ромашка");
    // QPointer turns null when the form is destroyed, so it can be tested after the form has
    // closed itself; a plain pointer would dangle.
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить доверенность");
    type(*form, "num", "15");
    type(*form, "data", "120626");
    type(*form, "firma", "Василек");
    saveByKeys(*form);
    fwtest::settle();
    EXPECT_FALSE(form);  // closed
    ASSERT_EQ(list_->shown.size(), 1u);
    // The only id in the table is 3, so the new record gets 3 + 1 = 4, and that key alone goes
    // back to the list.
    EXPECT_EQ(list_->shown[0], std::vector<Value>{Value(4)});
    EXPECT_EQ(column("firma"), (std::vector<std::string>{"Ромашка", "Василек"}));
    EXPECT_EQ(column("data").back(), "12.06.26");
    EXPECT_EQ(column("num").back(), "15");
}

TEST_F(EditFormTest, TabReachesTheLookupsButtonInReadingOrder) {
    forms().add("dover_middle", [] { return std::make_unique<dover_middle>(); });
    installation().host().activate(*list_);
    auto* form = dynamic_cast<dover_middle*>(forms().CallMetod(
        {.inMethod = "new", .formName = "dover_middle", .values = {Value(1), Value(0)}}));
    ASSERT_TRUE(form);
    // The next tab stop after a widget, as Tab takes it.
    const auto nextStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        // The chain is a ring that can hold labels and containers too: widgets without
        // Qt::TabFocus are passed over, and coming back to the start ends the loop.
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QWidget* number = fwtest::named(*form, "num");
    ASSERT_NE(number, nullptr);
    QWidget* button = nextStop(number);
    // The button lies somewhere inside the lookup, so its ancestry is checked. The stop after it
    // has to be the firm already: the lookup takes one tab stop, not several.
    EXPECT_TRUE(form->payer().isAncestorOf(button))
        << "after the number comes the payer's button, not " << button->objectName().toStdString();
    EXPECT_EQ(nextStop(button), fwtest::named(*form, "firma"));
}

TEST_F(EditFormTest, CopyStartsFromTheSourceAndGetsANewKey) {
    addDover(3, day(1), "Ромашка");
    // A copy is an addition filled from record 3: the title says so, and the new record gets key 4
    // while 3 remains.
    QPointer<dover_edit> form = open(2, 3);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Добавить доверенность");
    auto* firm = qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"));
    EXPECT_EQ(firm->text().trimmed(), "Ромашка");
    saveByKeys(*form);
    fwtest::settle();
    EXPECT_EQ(column("id"), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(column("firma"), (std::vector<std::string>{"Ромашка", "Ромашка"}));
}

TEST_F(EditFormTest, EditChangesTheRecordAndEscWritesNothing) {
    addDover(3, day(1), "Ромашка");
    QPointer<dover_edit> form = open(3, 3);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Изменить доверенность");
    auto* firm = qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"));
    firm->clear();
    type(*form, "firma", "Лютик");
    press(*form, "firma", Qt::Key_Escape);
    form->runTimerCommand();  // a hot key's command waits for the form's timer
    fwtest::settle();
    EXPECT_FALSE(form);
    EXPECT_TRUE(list_->shown.empty());
    EXPECT_EQ(column("firma"), std::vector<std::string>{"Ромашка"});

    form = open(3, 3);  // the lock went with the closed form
    ASSERT_TRUE(form);
    qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"))->clear();
    type(*form, "firma", "Лютик");
    saveByKeys(*form);
    fwtest::settle();
    EXPECT_EQ(column("firma"), std::vector<std::string>{"Лютик"});
    EXPECT_EQ(list_->shown.back(), std::vector<Value>{Value(3)});
}

TEST_F(EditFormTest, RefusalsLeaveTheFormOpenWithWhatWasTyped) {
    addDover(3, day(10), "Ромашка");
    app().screen().store("stop_data", day(5));
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    type(*form, "data", "010626");
    // The date is before the boundary as well, but the last alert is about the firm; the date's
    // refusal is seen at the next save, when the firm is filled in.
    saveByKeys(*form);  // no firm
    EXPECT_EQ(ui().alerts.back(), "Укажите фирму !!!");
    EXPECT_EQ(QApplication::focusWidget(), fwtest::named(*form, "firma"));
    type(*form, "firma", "Астра");
    saveByKeys(*form);  // dated before the boundary
    fwtest::settle();
    ASSERT_TRUE(form);
    EXPECT_EQ(ui().alerts.back(), "Дата документа вне рабочего диапазона (05.06.26)  ...");
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"))->text(), "Астра");
    EXPECT_EQ(column("id").size(), 1u);
}

TEST_F(EditFormTest, OpeningsThatAreRefused) {
    addDover(3, day(5), "Ромашка");
    addDover(4, day(6), "Астра");
    app().screen().store("stop_data", day(5));
    // A record dated on stop_data itself is closed: 5 June is refused here, while 6 June opens at
    // the end of the test.
    EXPECT_EQ(open(3, 3), nullptr);  // dated on the boundary
    EXPECT_EQ(ui().alerts.back(), "Дата документа вне рабочего диапазона (05.06.26)  ...");
    EXPECT_EQ(open(3, 42), nullptr);
    EXPECT_EQ(ui().alerts.back(), "Не найдена запись");

    forms().add("dover_edit", [] { return std::make_unique<dover_edit>(core::Right{500}); });
    // A right listed in cright is one the user does not have: with 500 there, the form that asks
    // for 500 refuses to add.
    app().cright = ",0,500,";
    EXPECT_EQ(open(1, 0), nullptr);
    EXPECT_EQ(ui().alerts.back(), "У вас нет прав на добавление данных !!!");
    ui().alerts.clear();
    // Key 0 names no record, so mode 3 would become an addition, and the right to add has to be
    // checked there too.
    EXPECT_EQ(open(3, 0), nullptr);  // "Изменить" on an empty list would add
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"У вас нет прав на добавление данных !!!"});
    EXPECT_NE(open(3, 4), nullptr);  // changes are not guarded by that right
}

TEST_F(EditFormTest, ASecondEditorOfOneRecordIsRefused) {
    addDover(3, day(10), "Ромашка");
    QPointer<dover_edit> first = open(3, 3);
    ASSERT_TRUE(first);
    // Another list (another window name) asks for the same record.
    forms().add("caller2", [] {
        auto form = std::make_unique<caller>();
        return form;
    });
    // Called from the same list, the second form would have the first one's window name. From
    // caller2 it is a window of its own, and what refuses it is the lock the first form holds on
    // record 3.
    auto* other = dynamic_cast<caller*>(forms().ShowForm("caller2"));
    ASSERT_NE(other, nullptr);
    installation().host().activate(*other);
    EXPECT_EQ(forms().CallMetod({.inMethod = "new",
                                 .outMethod = "show_id",
                                 .formName = "dover_edit",
                                 .values = {Value(3), Value(3)}}),
              nullptr);
    EXPECT_EQ(ui().alerts.back(), "Данные заблокированы ...");
    ASSERT_TRUE(first);
}

TEST_F(EditFormTest, AFailingSaveWritesNothingAndLeavesTheFormAsTyped) {
    addDover(3, day(10), "Ромашка");
    // The same installation, its files reached through a disk that fails.
    os::FaultVfs faults(os::realVfs());
    // A second program over the same folders, with its files going through faults. It is declared
    // after faults, which it points to, and so is destroyed before it.
    auto program = core::aplication::create({.cappname = "plat_por",
                                             .cmainwindcaption = "Платежные поручения",
                                             .programFolder = installation().program(),
                                             .workingFolder = installation().work(),
                                             .vfs = &faults,
                                             .machineName = "pc1",
                                             .networkUser = "ivan"});
    // The program is made ready in order: properties, profile, then the system tables. The guard
    // after them makes this program the one the forms work with for the rest of the test.
    program->createStartProperties();
    ASSERT_TRUE(core::OpenProfile(*program));
    program->openSystemTables();
    const core::WorkplaceGuard place(
        {.app = program.get(), .forms = &forms(), .settings = &installation().settings()});

    QPointer<dover_edit> form = open(3, 3);
    ASSERT_TRUE(form);
    qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"))->clear();
    type(*form, "firma", "Лютик");
    // Counted from the events so far, so that the opening of the form is past and the failure
    // falls within the save.
    faults.arm({.kind = os::FaultKind::Fail, .atEvent = faults.events() + 2, .errnum = 28});
    saveByKeys(*form);
    fwtest::settle();
    ASSERT_TRUE(form);  // still open, as typed
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"))->text(), "Лютик");
    // The table still has the old firm, the form the new one, and the list has heard nothing: a
    // failed save must leave all three so.
    EXPECT_EQ(column("firma"), std::vector<std::string>{"Ромашка"});
    EXPECT_TRUE(list_->shown.empty());

    // The same form saves again with nothing retyped, so the failed attempt must have left its
    // record and its values usable.
    faults.arm({});
    saveByKeys(*form);  // the disk has room again
    fwtest::settle();
    EXPECT_FALSE(form);
    EXPECT_EQ(column("firma"), std::vector<std::string>{"Лютик"});
}

TEST_F(EditFormTest, TheChooserHandsItsRowToTheLookup) {
    addPartner(7, "ООО Плательщик");
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    const int before = form->refreshed;
    installation().host().activate(*form);
    press(form->payer().button(), Qt::Key_Space);
    fwtest::settle();
    // A window is known by its form's name followed by the names of those it was opened from:
    // chooser, dover_edit, caller.
    auto* list = dynamic_cast<chooser*>(forms().GetFormByName("chooserdover_editcaller"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Выберите плательщика");
    ASSERT_EQ(list->received.size(), 3u);
    EXPECT_EQ(list->received[1], Value("payer_"));
    // Enter runs the command that get_id bound: it returns 7 and the path, and the form writes the
    // key, looks up the name and runs afte_refresh once.
    press(*list, "grid", Qt::Key_Return);
    fwtest::settle();
    EXPECT_EQ(form->record()["plat_kod"], Value(7));
    EXPECT_EQ(form->payer().sprtext().text(), "ООО Плательщик");
    EXPECT_EQ(form->refreshed, before + 1);

    EXPECT_EQ(form->payer().clear_but().toolTip(), "Очистить (Del)");
    press(form->payer().button(), Qt::Key_Delete);  // the clear button's work
    EXPECT_EQ(form->record()["plat_kod"], Value(0));
    EXPECT_EQ(form->payer().sprtext().text(), "");
}

TEST_F(EditFormTest, TheLookupHasTheKeysAgainAfterItsChooserCloses) {
    addPartner(7, "ООО Плательщик");
    struct Case {
        const char* what;
        bool choice;  // else the chooser is closed without one
    };
    for (const Case& c : {Case{"a choice", true}, Case{"closed without a choice", false}}) {
        QPointer<dover_edit> form = open(1, 0);
        ASSERT_TRUE(form) << c.what;
        installation().host().activate(*form);
        QWidget* firm = fwtest::named(*form, "firma");
        // The focus is put in the firm's box so that finding it on the payer's button at the end
        // cannot be a mere return to where it was.
        firm->setFocus(Qt::OtherFocusReason);
        fwtest::settle();
        ASSERT_EQ(QApplication::focusWidget(), firm) << c.what;
        // Opened without the keys passing to the button (a click by mouse).
        form->payer().button().click();
        fwtest::settle();
        QPointer<chooser> list =
            dynamic_cast<chooser*>(forms().GetFormByName("chooserdover_editcaller"));
        ASSERT_TRUE(list) << c.what;
        if (c.choice) {
            press(*list, "grid", Qt::Key_Return);
        } else {
            list->close();
            installation().host().activate(*form);  // as the window system does
        }
        fwtest::settle();
        ASSERT_FALSE(list) << c.what << ": the chooser closes";
        // The focus is checked after the wait, so a change that arrives late would be caught.
        QTest::qWait(450);  // the window settles
        if (c.choice) {
            EXPECT_EQ(form->record()["plat_kod"], Value(7));
        }
        EXPECT_EQ(QApplication::focusWidget(), &form->payer().button()) << c.what;
        // The next case opens the form under the same name, so this one has to be gone.
        form->close();
        fwtest::settle();
    }
}

TEST_F(EditFormTest, DefaultsOfANewRecordAreShownWithTheirTexts) {
    addPartner(7, "ООО Плательщик");
    forms().add("dover_edit", [] {
        auto form = std::make_unique<dover_edit>();
        // Set before the form opens, since afte_new() runs during the opening.
        form->withDefaults = true;
        return form;
    });
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->payer().sprtext().text(), "ООО Плательщик");
    EXPECT_EQ(qobject_cast<QLineEdit*>(fwtest::named(*form, "firma"))->text(), "Ромашка");
}

TEST_F(EditFormTest, ALookupOnAPageReceivesItsChoiceByItsPath) {
    addPartner(7, "ООО Плательщик");
    forms().add("dover_pages", [] { return std::make_unique<dover_pages>(); });
    installation().host().activate(*list_);
    QPointer<dover_pages> form =
        dynamic_cast<dover_pages*>(forms().CallMetod({.inMethod = "new",
                                                      .outMethod = "show_id",
                                                      .formName = "dover_pages",
                                                      .values = {Value(1), Value(0)}}));
    ASSERT_TRUE(form);
    // The path leads from the page frame through the page to the lookup. The chooser gets it and
    // gives it back, and the form follows it to the lookup on the second page.
    EXPECT_EQ(form->payer().objectPath(), "pages.page2.payer_");
    installation().host().activate(*form);
    form->payer().button().click();
    auto* list = dynamic_cast<chooser*>(forms().GetFormByName("chooserdover_pagescaller"));
    ASSERT_NE(list, nullptr);
    press(*list, "grid", Qt::Key_Return);
    fwtest::settle();
    EXPECT_EQ(form->payer().sprtext().text(), "ООО Плательщик");
}

TEST_F(EditFormTest, ALookupOnAMissingKeyShowsNoTextAndStillRunsItsHook) {
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    const int before = form->refreshed;
    // No partner has key 99. The text must not stay from an earlier key, and the hook has to run
    // all the same, so a form that depends on it is told of the change.
    form->payer().refresh_(Value(99));
    EXPECT_EQ(form->payer().sprtext().text(), "");
    EXPECT_EQ(form->refreshed, before + 1);
    form->payer().clear();
    // With an empty key the chooser opens on the default key.
    installation().host().activate(*form);
    // The last but one value is the key to open on, empty here, and the last is the default taken
    // in its place: the chooser receives 5.
    form->payer().open_spr(false, "get_id", "refreshspr", "chooser", "Выбор", Value(), Value(5));
    auto* list = dynamic_cast<chooser*>(forms().GetFormByName("chooserdover_editcaller"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->received.at(0), Value(5));
    form->payer().setEnabled(false);
    EXPECT_FALSE(form->payer().button().isEnabled());
}

TEST_F(EditFormTest, TheSaveAndCloseCommandsSpeakOfTheData) {
    QPointer<dover_edit> form = open(1, 0);
    ASSERT_TRUE(form);
    std::vector<std::pair<std::string, std::string>> seen;  // call, status message
    for (const KeyData* record : std::as_const(*form->Dogroup().KeyInfo()).ordered())
        seen.emplace_back(record->ikommand.text(), record->imessage);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"save()", "Сохранить данные"},
                        {"release()", "Завершить редактирование без сохранения данных"}}));
}

}  // namespace
}  // namespace plat::framework
