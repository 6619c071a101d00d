// The form widgets on real forms over a temporary installation: the fixed
// buttons, the list's button group, the two pickers and the picture viewer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "framework/controls/field_boxes.h"
#include "framework/forms/dataform.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "framework/widgets/picture_viewer.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

using values::Value;

/// A list form that records which of its methods the buttons reached.
class ButtonForm final : public dataform {
public:
    // Just "new" and "delete" are listed, since copying and editing arrive as "new" with another
    // mode. The widgets are members with initialisers, so they exist by the time the body arranges
    // them.
    ButtonForm() : dataform({.name = "button_form", .caption = "Кнопки"}) {
        methods({{"new", [this](const std::vector<Value>& v) { return note("new", v); }},
                 {"delete", [this](const std::vector<Value>& v) { return note("delete", v); }}});
        arrange(Row{panel, exit, print, excel});
    }
    std::vector<std::string> calls;
    servbl panel{*this};
    exitb exit{*this};
    printb print{*this};
    excelb excel{*this};

protected:
    // Replaces the form's printing with a note, so the print buttons can be clicked without a
    // report.
    bool printrep() override {
        calls.push_back("printrep");
        return true;
    }

private:
    // Writes the call with its first argument if there is one, as "new(2)", else the bare name, as
    // "delete". The true it returns tells the caller that the method did its work.
    Value note(const std::string& name, const std::vector<Value>& v) {
        calls.push_back(name + (v.empty() ? "" : "(" + v[0].toDisplay() + ")"));
        return true;
    }
};

/// A report form of kind 7 with its variant and preset pickers.
class ReportForm final : public dataform {
public:
    // The kind and the two default files are what the picker falls back on when `reports` has no
    // row of kind 7.
    ReportForm()
        : dataform({.name = "report_form", .caption = "Отчет"}),
          variants(*this, {.r_id = 7, .def_report = "a.frf", .def_report2 = "b.frf"}) {
        note.setProperty("restored", true);
        arrange(Column{variants, presets, note});
    }
    repsel variants;
    defsel presets{*this};
    // The name matters: the preset snapshots below assign to thisform.note.
    TextBox note{Place(*this), "", {.name = "note", .width = 40}};
};

/// The variant editor as far as the picker uses it: new(), its record
/// copy, save(true), which appends the row.
class VariantEditor final : public core::OpenableForm, public BindingSource {
public:
    // The counter is a reference to the fixture's, as the editor is gone by the time a test reads
    // it.
    VariantEditor(std::string profile, int& opened, bool refuses = false)
        : profile_(std::move(profile)), opened_(opened), refuses_(refuses) {}
    std::string formName() const override { return "rpts_new"; }
    // Checks the way the picker calls it: method "new", without showing the form, and the kind as
    // the third value. at() throws if fewer values come.
    bool open(const core::OpenArguments& arguments) override {
        ++opened_;
        EXPECT_EQ(arguments.inMethod, "new");
        EXPECT_TRUE(arguments.noShow);
        record_["reports.r_id"] = arguments.values.at(2);
        return true;
    }
    // Does what a confirmed save does: appends the collected record as a row and closes the
    // editor. The row is complete before the close, so the picker can find it on return.
    Value callMethod(std::string_view method, const std::vector<Value>& arguments) override {
        EXPECT_EQ(method, "save");
        EXPECT_EQ(arguments.at(0), Value(true));
        if (refuses_) return false;  // stays open, as a refused save leaves a form
        // A session of its own, pointed at the profile folder where `reports` lies.
        tables::DataSession session;
        session.setSearchPath(profile_);
        tables::Table& reports = session.open("reports");
        std::vector<tables::Assignment> row{{"id", int(reports.recordCount()) + 1}};
        // "reports." has 8 characters, so "reports.r_id" becomes the field name "r_id".
        for (const auto& [source, value] : record_) row.push_back({source.substr(8), value});
        reports.append(row);
        close();
        return true;
    }
    // at() throws for a source that was never set, so a wrong name fails the test instead of
    // reading as blank.
    Value boundValue(std::string_view source) const override {
        return record_.at(std::string(source));
    }
    void setBoundValue(std::string_view source, const Value& value) override {
        record_[std::string(source)] = value;
    }
    // No field description is offered; the record here is a plain map and not a table.
    std::optional<tables::dbf::FieldDef> boundField(std::string_view) const override {
        return std::nullopt;
    }

private:
    std::string profile_;
    int& opened_;
    bool refuses_;
    std::map<std::string, Value> record_;
};

/// A list opened by name that only notes how it was called.
class NotedList final : public core::OpenableForm {
public:
    // The arguments go into an object of the test, which has to outlive the form.
    NotedList(std::string name, core::OpenArguments& noted)
        : name_(std::move(name)), noted_(noted) {}
    std::string formName() const override { return name_; }
    // Keeps a copy and reports success, so the caller goes on as if the list had opened.
    bool open(const core::OpenArguments& arguments) override {
        noted_ = arguments;
        return true;
    }
    Value callMethod(std::string_view, const std::vector<Value>&) override { return true; }

private:
    std::string name_;
    core::OpenArguments& noted_;
};

class FormWidgets : public fwtest::FrameworkTest {
protected:
    FormWidgets() {
        forms().add("button_form", [] { return std::make_unique<ButtonForm>(); });
        forms().add("report_form", [] { return std::make_unique<ReportForm>(); });
        // The factory captures the fixture and reads editorRefuses when the editor is made, so a
        // test can still set it after this constructor has run.
        forms().add("rpts_new", [this] {
            return std::make_unique<VariantEditor>(installation().profile(), editorOpened,
                                                   editorRefuses);
        });
        forms().add("view_pict", [] { return std::make_unique<view_pict>(); });
    }

    /// Rows of `reports` (id, kind, name, file, default) as a test puts them.
    void addVariant(int id, int kind, const char* name, const char* file, bool isDefault) {
        tables::DataSession session;
        session.setSearchPath(installation().profile());
        const std::vector<tables::Assignment> row{{"id", id},
                                                  {"r_id", kind},
                                                  {"r_name", name},
                                                  {"r_file", file},
                                                  {"r_default", isDefault}};
        session.open("reports").append(row);
    }
    // Walks the whole table and counts by value, so it needs no index. Rows of other kinds are
    // passed over.
    int variantsOfKind(int kind) {
        tables::DataSession session;
        session.setSearchPath(installation().profile());
        tables::Table& reports = session.open("reports");
        int count = 0;
        for (reports.goTop(); !reports.eof(); reports.skip())
            if (reports.value("r_id") == Value(kind)) ++count;
        return count;
    }
    void addPreset(const char* form, const char* name, bool isDefault, const char* snapshot) {
        tables::DataSession session;
        session.setSearchPath(installation().profile());
        // The form's name is kept in capitals and filled up with spaces to 50 characters:
        // "report_form" has 11 letters and gets 39 spaces.
        std::string padded = values::toUpper(form);
        padded.resize(50, ' ');
        const std::vector<tables::Assignment> row{{"id", 1},
                                                  {"objectname", padded},
                                                  {"recordname", name},
                                                  {"d_default", isDefault},
                                                  {"objectdata", snapshot}};
        session.open("defaults").append(row);
    }

    int editorOpened = 0;
    bool editorRefuses = false;
};

TEST_F(FormWidgets, TheListButtonsReachTheirMethods) {
    auto* form = openForm<ButtonForm>("button_form");
    ASSERT_TRUE(form);
    // The buttons are found by their object names. The first three all call "new", with mode 1, 2
    // and 3; the last calls "delete" without an argument.
    for (const char* name : {"new_", "copy", "edit", "delete_"})
        QTest::mouseClick(fwtest::named(*form, name), Qt::LeftButton);
    QTest::mouseClick(&form->print, Qt::LeftButton);
    QTest::mouseClick(&form->excel, Qt::LeftButton);
    // Both the print and the Excel button end in printrep, hence the two equal entries.
    EXPECT_EQ(form->calls, (std::vector<std::string>{"new(1)", "new(2)", "new(3)", "delete",
                                                     "printrep", "printrep"}));
    EXPECT_EQ(form->print.toolTip(), "Печать");
    // Disabling the group disables the buttons in it, so the count stays at the six calls made so
    // far.
    form->panel.setEnabled(false);
    QTest::mouseClick(fwtest::named(*form, "new_"), Qt::LeftButton);
    EXPECT_EQ(form->calls.size(), 6u) << "a disabled group does nothing";
}

TEST_F(FormWidgets, TheCloseButtonClosesTheForm) {
    // A QPointer turns null when its object is deleted, which makes the closing visible without
    // touching a dead form.
    QPointer<ButtonForm> form = openForm<ButtonForm>("button_form");
    ASSERT_TRUE(form);
    QTest::mouseClick(&form->exit, Qt::LeftButton);
    // The form is not deleted inside the click that came from its own button; this lets the
    // pending deletion run.
    fwtest::settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormWidgets, AKindWithoutVariantsGetsItsDefaultOnce) {
    auto* form = openForm<ReportForm>("report_form");
    ASSERT_TRUE(form);
    // No row of kind 7 exists, so the picker has the editor create one from the form's default
    // files and then chooses it.
    EXPECT_EQ(editorOpened, 1);
    EXPECT_EQ(variantsOfKind(7), 1);
    EXPECT_EQ(form->variants._combo1.currentText(), "По умолчанию");
    EXPECT_EQ(form->property("report1").toString(), "a.frf");
    EXPECT_EQ(form->property("report2").toString(), "b.frf");
    // The form gives two default files, so the third property has nothing to show.
    EXPECT_EQ(form->property("report3").toString(), "");
    installation().closeForms();

    // The row saved the first time is found now, so the editor's counter stays at 1.
    ASSERT_TRUE(openForm<ReportForm>("report_form"));
    EXPECT_EQ(editorOpened, 1) << "opening the form again creates nothing";
    EXPECT_EQ(variantsOfKind(7), 1);
}

TEST_F(FormWidgets, ARefusedDefaultVariantLeavesNoHiddenEditorBehind) {
    // The editor now answers save with false and stays open and hidden, so closing it falls to the
    // picker.
    editorRefuses = true;
    // A failed default variant does not keep the report form itself from opening.
    ASSERT_TRUE(openForm<ReportForm>("report_form"));
    EXPECT_EQ(editorOpened, 1);
    fwtest::settle();
    EXPECT_EQ(forms().GetFormByName("rpts_new"), nullptr);
    EXPECT_EQ(variantsOfKind(7), 0);
}

TEST_F(FormWidgets, TheDefaultVariantIsChosenElseTheFirst) {
    addVariant(1, 7, "Первый", "first.frf", false);
    addVariant(2, 7, "Второй", "second.frf", false);
    // A default of another kind; it must neither be listed nor chosen.
    addVariant(3, 8, "Чужой", "other.frf", true);
    auto* form = openForm<ReportForm>("report_form");
    ASSERT_TRUE(form);
    EXPECT_EQ(editorOpened, 0);
    EXPECT_EQ(form->variants._combo1.count(), 2);
    // Neither row of kind 7 is the default, so the first one is taken.
    EXPECT_EQ(form->property("report1").toString(), "first.frf");
    installation().closeForms();

    // Added while the form is closed, as the picker reads the variants when the form opens.
    addVariant(4, 7, "Третий", "third.frf", true);
    form = openForm<ReportForm>("report_form");
    EXPECT_EQ(form->property("report1").toString(), "third.frf");
    form->variants._combo1.setCurrentIndex(1);
    // Qt sends activated just for a choice by the user, so after setCurrentIndex the test sends it
    // itself.
    emit form->variants._combo1.activated(1);
    EXPECT_EQ(form->property("report1").toString(), "second.frf");
}

TEST_F(FormWidgets, TheVariantButtonOpensTheRegistryOnTheCurrentVariant) {
    core::OpenArguments noted;
    // Takes the place of the variant registry and notes what the picker passes to it.
    forms().add("reports", [&noted] { return std::make_unique<NotedList>("reports", noted); });
    addVariant(5, 7, "Первый", "first.frf", true);
    auto* form = openForm<ReportForm>("report_form");
    ASSERT_TRUE(form);
    form->variants._button1.choose();
    EXPECT_EQ(noted.inMethod, "set_key");
    // The caption is made of a fixed beginning and the report form's own caption.
    EXPECT_EQ(noted.caption, "Отчеты -Отчет");
    ASSERT_EQ(noted.values.size(), 2u);
    // First the kind, to limit the list, then the id of the current variant, for set_key to stand
    // on.
    EXPECT_EQ(noted.values[0], Value(7));
    EXPECT_EQ(noted.values[1], Value(5));
}

TEST_F(FormWidgets, ThePickersAreReachedFromTheKeyboard) {
    core::OpenArguments noted;
    forms().add("reports", [&noted] { return std::make_unique<NotedList>("reports", noted); });
    addVariant(5, 7, "Первый", "first.frf", true);
    auto* form = openForm<ReportForm>("report_form");
    ASSERT_TRUE(form);
    // Shift+Tab goes back through the arranged order, from the note to the presets and on to the
    // variants. It stops at the combo boxes and not at the buttons beside them.
    fwtest::press(form->note, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &form->presets._combo1);
    fwtest::press(form->presets._combo1, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &form->variants._combo1);
    EXPECT_TRUE(form->variants._combo1.hasFrame()) << "framed while it has the focus";
    EXPECT_FALSE(form->presets._combo1.hasFrame()) << "flat without pointer or focus";
    EXPECT_EQ(form->variants._button1.toolTip(), "Открыть список отчетов (Shift+Down)");
    // Shift+Down does the same as a click on the button, so the registry can be reached without
    // the mouse.
    fwtest::press(form->variants._combo1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(noted.inMethod, "set_key");
}

TEST_F(FormWidgets, ThePresetsPickerAppliesTheDefaultPreset) {
    addVariant(1, 7, "Первый", "first.frf", true);
    auto* form = openForm<ReportForm>("report_form");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->presets._combo1.count(), 0) << "no presets: nothing to apply";
    EXPECT_EQ(form->note.text(), "");
    installation().closeForms();

    addPreset("report_form", "Обычный", false, "{thisform.note.value=[обычный]}");
    addPreset("report_form", "Любимый", true, "{thisform.note.value=[любимый]}");
    // A default for another form; the count of 2 below shows that it is left out.
    addPreset("other_form", "Чужой", true, "{thisform.note.value=[чужой]}");
    form = openForm<ReportForm>("report_form");
    EXPECT_EQ(form->presets._combo1.count(), 2);
    EXPECT_EQ(form->presets._combo1.currentText(), "Любимый");
    // Choosing the preset is not enough; its snapshot has to be carried out, which writes into the
    // note box.
    EXPECT_EQ(form->note.text(), "любимый");
    form->presets._combo1.setCurrentIndex(0);
    // As with the variants, the signal of a user's choice has to be sent by hand.
    emit form->presets._combo1.activated(0);
    EXPECT_EQ(form->note.text(), "обычный");
}

TEST_F(FormWidgets, TheViewerShowsAPictureAndClosesOnEsc) {
    // A name of spaces counts as no name, and the call then gives no form.
    EXPECT_FALSE(forms().CallMetod({.inMethod = "open_pict",
                                    .formName = "view_pict",
                                    .values = {std::string(" "), std::string("Пусто")}}))
        << "an empty name refuses the opening";
    const std::string file = installation().work() + "/picture.png";
    // The sides differ, so a picture shown with width and height exchanged would be noticed.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    QPointer<core::OpenableForm> viewer = forms().CallMetod(
        {.inMethod = "open_pict", .formName = "view_pict", .values = {file, std::string("Схема")}});
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), "Схема");
    // The cast holds because the factory registered as "view_pict" makes just this type.
    EXPECT_EQ(static_cast<view_pict*>(viewer.data())->image.picture().size(), QSize(40, 20));
    // Esc only leaves the closing to the form's timer; the next call runs it at once, so the test
    // does not wait.
    fwtest::press(*viewer, Qt::Key_Escape);
    static_cast<myform*>(viewer.data())->runTimerCommand();  // the 250 ms timer's turn
    fwtest::settle();
    EXPECT_TRUE(viewer.isNull());
}

}  // namespace
}  // namespace plat::framework
