// Modal dialogs and data forms, bound values and control snapshots.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>

#include "core/shell/form_registry.h"
#include "core/shell/shut_down.h"
#include "framework/forms/dataform.h"
#include "framework/forms/modalform.h"
#include "framework/forms/set_prop.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "probe_form.h"

namespace plat::fwtest {
namespace {

using values::Value;

class Dialog final : public framework::modalform {
public:
    // The name is a parameter so that one class can serve as both the outer and the inner dialog.
    explicit Dialog(const std::string& name) : modalform({.name = name, .caption = "Диалог"}) {}
};

class DataScreen final : public framework::dataform {
public:
    DataScreen() : dataform({.name = "screen", .caption = "Данные"}) {}
    using myform::recordCopies;

protected:
    // Naming usern as the main alias is what lets the tests ask for a bare "id" and get the column
    // of this table.
    bool opendata() override {
        session().open("usern");
        setMainAlias("usern");
        return true;
    }
};

class Families : public FrameworkTest {
protected:
    Families() {
        forms().add("outer", [] { return std::make_unique<Dialog>("outer"); });
        forms().add("inner", [] { return std::make_unique<Dialog>("inner"); });
        forms().add("screen", [] { return std::make_unique<DataScreen>(); });
    }
    // Reads the shared nesting counter of the application, as opposed to modal_levell, which holds
    // a dialog's own depth.
    int level() { return int(app().screen().number("Modal_Levell").toInt64()); }
};

TEST_F(Families, ModalDialogsCountTheirNesting) {
    auto* outer = dynamic_cast<Dialog*>(forms().ShowForm("outer"));
    auto* inner = dynamic_cast<Dialog*>(forms().ShowForm("inner"));
    ASSERT_TRUE(outer && inner);
    // Each dialog keeps the depth at which it was opened, 1 and then 2, while the shared counter
    // stands at the deepest one.
    EXPECT_EQ(outer->modal_levell, 1);
    EXPECT_EQ(inner->modal_levell, 2);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(&outer->session(), &app().session());  // the main session, shared
    // the exit releases both, innermost first
    core::ShutDown::releaseModalWindows();
    settle();
    EXPECT_TRUE(forms().openForms().empty());
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(app().ndscount, 0);
}

TEST_F(Families, ADataFormOpensTheSystemTablesInItsOwnSession) {
    auto* form = dynamic_cast<DataScreen*>(forms().ShowForm("screen"));
    ASSERT_TRUE(form);
    EXPECT_NE(&form->session(), &app().session());
    for (const char* alias : {"subst_n", "reports", "lock", "konst", "log", "event", "nom_doc"})
        EXPECT_TRUE(form->session().find(alias)) << alias;
    EXPECT_EQ(form->session().table("reports").order(), "R_ID");
    EXPECT_EQ(form->id_field, "id");
}

TEST_F(Families, ClosingADataFormReleasesItsRecordLocks) {
    auto* first = dynamic_cast<DataScreen*>(forms().ShowForm("screen"));
    ASSERT_TRUE(first);
    tables::Table& users = first->session().table("usern");
    users.goTop();
    ASSERT_FALSE(users.eof());
    ASSERT_TRUE(users.lockRecord());
    // Copied before the form closes, because users belongs to the form's session and must not be
    // used after that.
    const uint32_t row = users.recno();
    tables::DataSession other;
    // A second session plays another user of the same table. Its lock attempt has to fail while
    // the form holds the record and must be possible once the form is closed.
    other.setSearchPath(installation().profile() + ";" + installation().program());
    tables::Table& seen = other.open("usern");
    EXPECT_FALSE(seen.lockRecord(row));
    first->close();
    EXPECT_TRUE(seen.canLockRecord(row));
}

TEST_F(Families, ABoundValueComesFromTheRecordCopyThenFromTheTable) {
    auto* form = dynamic_cast<DataScreen*>(forms().ShowForm("screen"));
    ASSERT_TRUE(form);
    tables::Table& users = form->session().table("usern");
    users.goTop();
    EXPECT_EQ(form->boundValue("id"), users.value("id"));
    EXPECT_EQ(form->boundValue("USERN.ID"), users.value("id"));
    ASSERT_TRUE(form->boundField("id"));
    EXPECT_FALSE(form->boundField("nofield"));
    // An unknown name can be tested for with boundField, but asking for its value throws.
    EXPECT_THROW(form->boundValue("nofield"), std::out_of_range);

    // The copy holds 77 while the table keeps its own value, so this shows which of the two is
    // asked first. Writing through setBoundValue changes the copy too, and "usern.Id" reaches the
    // same lower-case key.
    form->recordCopies()["usern"]["id"] = Value(77);
    EXPECT_EQ(form->boundValue("id"), Value(77));
    form->setBoundValue("usern.Id", Value(78));
    EXPECT_EQ(form->recordCopies()["usern"]["id"], Value(78));
}

/// A form with marked controls on a page frame.
class Marked final : public ProbeForm {
public:
    explicit Marked(ProbeLog& log) : ProbeForm(log, {.name = "marked", .caption = "Пресет"}) {
        pages = new QTabWidget(this);
        // The object names of the nested widgets form the path used in a snapshot, here
        // thisform.pages.page1.count.
        pages->setObjectName("Pages");
        auto* page = new QWidget;
        page->setObjectName("Page1");
        pages->addTab(page, "Первая");
        count = new QSpinBox(page);
        count->setObjectName("Count");
        count->setValue(2);
        // The "restored" property is the mark that puts a control into a snapshot. The tab widget
        // and its page do not have it and appear only as parts of the path.
        for (QWidget* w : std::initializer_list<QWidget*>{count, name_, flag_})
            w->setProperty("restored", true);
    }
    QTabWidget* pages;
    QSpinBox* count;
};

TEST_F(Families, ASnapshotHoldsTheMarkedControlsAndComesBack) {
    ProbeLog log;
    forms().add("marked", [&] { return std::make_unique<Marked>(log); });
    auto* form = dynamic_cast<Marked*>(forms().ShowForm("marked"));
    ASSERT_TRUE(form);
    form->name_->setText("  Иванов  ");
    form->flag_->setChecked(true);
    framework::set_prop& snap = form->Set_prop1();
    // save_default adds to objectdata, as the next test shows by saving two controls in turn, so
    // the text is emptied first.
    snap.objectdata.clear();
    snap.save_default(*form);
    EXPECT_EQ(snap.objectdata,
              "{thisform.name.value=[Иванов]}{thisform.flag.value=.T.}"
              "{thisform.pages.page1.count.value=2}");

    form->name_->setText("x");
    form->flag_->setChecked(false);
    form->count->setValue(5);
    // A statement for a control that does not exist is passed over and the later ones still apply.
    // The first word of a path is not checked, and names match in either case.
    snap.restore_default(
        "{thisform.gone.value=1}{thisform.name.value=[a}b]}"
        "{anyword.FLAG.value=.T.}{thisform.pages.page1.count.value=3}");
    EXPECT_EQ(form->name_->text(), "x");  // the brace ended its statement
    EXPECT_TRUE(form->flag_->isChecked());
    EXPECT_EQ(form->count->value(), 3);
}

TEST_F(Families, ThePresetRowBringsBackEveryDigitAndTheTrimmedText) {
    ProbeLog log;
    forms().add("marked", [&] { return std::make_unique<Marked>(log); });
    auto* form = dynamic_cast<Marked*>(forms().ShowForm("marked"));
    ASSERT_TRUE(form);
    auto* sum = new QDoubleSpinBox(form);
    sum->setObjectName("Sum");
    sum->setDecimals(0);
    // The range has to be widened before the value is set, because a spin box cuts a value down to
    // its maximum, which is 99.99 by default.
    sum->setRange(0, 1e18);
    sum->setProperty("restored", true);
    // Seventeen digits, beyond the 2^53 up to which a double holds every whole number. If the
    // snapshot wrote fewer digits, another number would come back and the exact comparison would
    // fail.
    const double big = 12345678901234567.0;
    sum->setValue(big);
    form->name_->setText("  Иванов  ");
    framework::set_prop& snap = form->Set_prop1();
    snap.objectdata.clear();
    snap.save_default(*sum);
    snap.save_default(*form->name_);

    sum->setValue(0);
    form->name_->setText("x");
    tables::Table& defaults = form->session().open("defaults");
    snap.restore_default();  // no row: nothing changes
    EXPECT_EQ(form->name_->text(), "x");
    // The saved text is stored as the row with id 1, and the same call that changed nothing before
    // now restores both controls. The name comes back without its blanks because it was saved
    // trimmed.
    defaults.append(std::vector<tables::Assignment>{{"id", 1}, {"objectdata", snap.objectdata}});
    snap.restore_default();
    EXPECT_EQ(sum->value(), big) << snap.objectdata;
    EXPECT_EQ(form->name_->text(), "Иванов");
}

TEST_F(Families, AnotherFormsControlsAreSnapshotBelowTheirOwnForm) {
    ProbeLog log;
    forms().add("marked", [&] { return std::make_unique<Marked>(log); });
    forms().add("editor", [&] {
        return std::make_unique<ProbeForm>(
            log, framework::FormOptions{.name = "editor", .caption = "Редактор"});
    });
    auto* marked = dynamic_cast<Marked*>(forms().ShowForm("marked"));
    auto* editor = dynamic_cast<ProbeForm*>(forms().ShowForm("editor"));
    ASSERT_TRUE(marked && editor);
    marked->count->setValue(4);
    framework::set_prop& snap = editor->Set_prop1();
    snap.objectdata.clear();
    // The setter belongs to the editor but the control to the other form. The path starts from the
    // control's own form, so the text is the same as if that form had saved it.
    snap.save_default(*marked->count);
    EXPECT_EQ(snap.objectdata, "{thisform.pages.page1.count.value=4}");
}

TEST_F(Families, ThePropertySetterRefusesWrongSettings) {
    ProbeLog log;
    forms().add("marked", [&] { return std::make_unique<Marked>(log); });
    auto* form = dynamic_cast<Marked*>(forms().ShowForm("marked"));
    ASSERT_TRUE(form);
    framework::set_prop& setter = form->Set_prop1();
    setter.prop_name = "maximum";
    setter.prop_val = 9;
    EXPECT_TRUE(setter.apply());
    EXPECT_EQ(form->count->maximum(), 9);
    setter.prop_type = "X";
    // "X" is no known type, so the setting is refused. With "L" the type is known, but the number
    // 3 is not a logical value. Each refusal returns false and shows one alert.
    EXPECT_FALSE(setter.apply());
    setter.prop_type = "L";
    setter.prop_val = Value(3);
    EXPECT_FALSE(setter.apply());
    EXPECT_EQ(ui().alerts, (std::vector<std::string>{"Свойство PROP_TYPE задано некорректно",
                                                     "Свойство PROP_VAL задано некорректно"}));
}

}  // namespace
}  // namespace plat::fwtest
