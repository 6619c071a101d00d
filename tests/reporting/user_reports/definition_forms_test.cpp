// The definitions list and the definition editor over a fresh installation,
// driven by real keys: ids given on opening, the switched-on mark and its
// lock, a new definition saved with its compiled program, a program that
// does not compile, the program text's editor, and the exchange of
// definitions and program texts through files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/report_editing.h"
#include "reporting/registry/report_file_dialog.h"
#include "reporting/user_reports/definition_form.h"
#include "reporting/user_reports/definition_list.h"
#include "reporting/user_reports/program_files.h"

namespace plat::reporting {
namespace {

using fwtest::press;
using fwtest::settle;
using values::Value;

// The fixture registers both forms and replaces the text editor, the file choosers and the
// template editor with functions that record how they were called. What the user would pick or
// type is set beforehand in opened, saved and rewrite.
class DefinitionForms : public fwtest::ListData {
protected:
    DefinitionForms() {
        forms().add("out_report", [] { return std::make_unique<out_report>(); });
        forms().add("myrep_new", [] { return std::make_unique<myrep_new>(); });
        // The file is read at the moment of the call, because the forms delete their scratch files
        // afterwards. With rewrite empty the file is left alone, as by a user who closes the
        // editor without a change.
        setTextEditor([this](QWidget*, const std::string& path, const std::string&) {
            edited.push_back(readTextFile(path).value_or("(unreadable)"));
            if (!rewrite.empty()) writeTextFile(path, rewrite);
        });
        setFileChooser([this](QWidget*, const FileDialogRequest& r) {
            openPrompts.push_back(r.prompt);
            return opened;
        });
        setSaveChooser([this](QWidget*, const SaveRequest& r) {
            // The prompt and the proposed name are joined by a bar, so one comparison checks both.
            savePrompts.push_back(r.prompt + "|" + r.proposed);
            return saved;
        });
        setReportEditor([this](const std::string& path, bool) { templates.push_back(path); });
    }
    ~DefinitionForms() override {
        // The replacements capture the fixture, so they are taken out before it goes.
        setTextEditor({});
        setFileChooser({});
        setSaveChooser({});
        setReportEditor({});
        installation().closeForms();
    }

    // Puts a row straight into the table, past the forms. It has to be called before the list is
    // opened if the list is to find the row.
    void definition(int id, const char* name, const char* program, const char* compiled = "") {
        add("out_rep", {{"id", Value(id)},
                        {"rname", Value(name)},
                        {"rptname", Value("ostatki.frf")},
                        {"prg_kod", Value(program)},
                        {"cmp_kod", Value(compiled)}});
    }
    // Reads through a session of its own, so a test sees what has been written to the table and
    // not what a form still holds in its controls. A missing id fails the test and gives an empty
    // value.
    Value field(int id, const char* name) {
        tables::DataSession other;
        other.setSearchPath(app().session().searchPath());
        tables::Table& t = other.open("out_rep", {.readOnly = true});
        EXPECT_TRUE(t.locate("id = " + std::to_string(id))) << id;
        return t.eof() ? Value() : t.value(name);
    }
    // Trims the padding of character fields. A value that is not text becomes an empty string, so
    // tests of memos compare field() directly, where each blank counts.
    std::string text(int id, const char* name) {
        const Value v = field(id, name);
        return v.isText() ? values::trimBlanks(v.text()) : std::string();
    }
    out_report& list() {
        auto* form = openForm<out_report>("out_report");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    /// The open editor; it runs under its name and the list's.
    myrep_new* editor() {
        // The open forms are searched by type, not by name. Null means that no editor is open,
        // which the tests use to tell that a save closed it.
        for (core::OpenableForm* form : forms().openForms())
            if (auto* found = dynamic_cast<myrep_new*>(form)) return found;
        return nullptr;
    }
    static void menuKey(framework::myform& form, QWidget& target, Qt::Key key,
                        Qt::KeyboardModifiers mods = {}) {
        // The key leaves its command to the form's timer. Running that command here at once spares
        // the test from waiting for the timer.
        press(target, key, mods);
        form.runTimerCommand();
        settle();
    }
    static void shot(QWidget& form, const char* name) {
        if (const char* shots = std::getenv("PLAT_SHOTS"))
            form.grab().save(QString::fromStdString(std::string(shots) + "/" + name + ".png"));
    }

    std::vector<std::string> edited;  // the texts the editor was opened on
    std::string rewrite;              // what the "user" types into the editor
    std::optional<std::string> opened, saved;
    std::vector<std::string> openPrompts, savePrompts, templates;
};

TEST_F(DefinitionForms, OpeningGivesIdsAndF3SwitchesUnderTheRecordLock) {
    // Both rows start with the id 0, as rows that never got one. Opening the list numbers them 1
    // and 2.
    definition(0, "Остатки", "");
    definition(0, "Продажи", "");
    out_report& l = list();
    EXPECT_EQ(text(1, "rname"), "Остатки");
    EXPECT_EQ(text(2, "rname"), "Продажи");

    // The key acts on the current record of the list's table, so the record is set first and the
    // grid then made to follow it.
    l.mainTable().locate("id = 2");
    l.datalist().refresh();
    menuKey(l, l.datalist(), Qt::Key_F3);
    EXPECT_TRUE(field(2, "is_sel").logical());
    EXPECT_FALSE(field(1, "is_sel").logical());

    // Another workstation holds the row: nothing changes, and it is said.
    tables::DataSession other;
    // The second session plays the other workstation. It needs the same search path to find the
    // same out_rep and not a table of its own.
    other.setSearchPath(app().session().searchPath());
    tables::Table& held = other.open("out_rep");
    ASSERT_TRUE(held.locate("id = 2"));
    ASSERT_TRUE(held.lockRecord());
    menuKey(l, l.datalist(), Qt::Key_F3);
    // The mark was on, so a switch that went through would have turned it off. Finding it still on
    // shows that the lock was respected.
    EXPECT_TRUE(field(2, "is_sel").logical());
    ASSERT_FALSE(ui().alerts.empty());
    EXPECT_EQ(ui().alerts.back(), "Запись блокирована ...");
    shot(l, "out_report");
}

TEST_F(DefinitionForms, ANewDefinitionIsSavedWithItsCompiledProgram) {
    out_report& l = list();
    menuKey(l, l.datalist(), Qt::Key_Insert);
    myrep_new* e = editor();
    // If the editor did not open, the last alert is printed as the likely reason.
    ASSERT_NE(e, nullptr) << (ui().alerts.empty() ? "" : ui().alerts.back());
    EXPECT_EQ(e->pages().currentIndex(), 1) << "it opens on \"Код\"";
    auto* code = static_cast<QPlainTextEdit*>(fwtest::named(*e, "prg_kod"));
    EXPECT_EQ(QApplication::focusWidget(), code);
    // The first line is a comment and the second an assignment, so the compiled form can show that
    // source line numbers are kept.
    fwtest::type(*code, "* итог по складу\nitogo = summa * 2\n");
    shot(*e, "myrep_new_code");
    // Each of the other pages is brought up once before saving, so the save also runs with all
    // pages having been shown.
    e->pages().setCurrentIndex(2);
    settle();
    shot(*e, "myrep_new_lists");
    e->pages().setCurrentIndex(3);
    settle();
    shot(*e, "myrep_new_params");
    // The name field lies on the first page, which must be in front before keys can be sent to it.
    e->pages().setCurrentIndex(0);
    settle();
    fwtest::type(*e, "rname", "Остатки на складе");
    shot(*e, "myrep_new");
    // Ctrl+Enter saves and closes the editor from whichever field has the focus; here it is the
    // name, elsewhere the program text.
    press(*fwtest::named(*e, "rname"), Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(editor(), nullptr) << "saved and closed";
    EXPECT_TRUE(edited.empty()) << "no error listing";
    EXPECT_EQ(text(1, "rname"), "Остатки на складе");
    EXPECT_EQ(field(1, "prg_kod").text(), "* итог по складу\nitogo = summa * 2\n");
    EXPECT_EQ(field(1, "cmp_kod").text(), "2\t=\titogo\tsumma * 2\n");
    EXPECT_EQ(field(1, "list3v"), Value(1)) << "a new list starts at 1";
    EXPECT_EQ(l.mainTable().value("id"), Value(1)) << "the list stands on the new definition";
    // The source, the error listing and the compiled text pass through files in the work folder,
    // and none of them may remain after a save.
    for (const char* scratch : {kProgramSource, kProgramErrors, kProgramCompiled})
        EXPECT_FALSE(std::filesystem::exists(installation().work() + "/" + scratch)) << scratch;
}

TEST_F(DefinitionForms, AProgramWithErrorsIsSavedAndKeepsTheLastCleanCompile) {
    // The definition starts with a program and its matching compiled form, which gives the failed
    // compile something to preserve.
    definition(7, "Продажи", "kol = qty", "1\t=\tkol\tqty\n");
    out_report& l = list();
    l.show_id(Value(7));
    menuKey(l, l.datalist(), Qt::Key_Return);
    myrep_new* e = editor();
    ASSERT_NE(e, nullptr);
    auto* code = static_cast<QPlainTextEdit*>(fwtest::named(*e, "prg_kod"));
    // The cursor is moved behind the stored text, so what is typed becomes a second line and
    // leaves the first one whole.
    code->moveCursor(QTextCursor::End);
    fwtest::type(*code, "\nsumma = (qty *");
    press(*code, Qt::Key_Return, Qt::ControlModifier);
    settle();
    ASSERT_EQ(edited.size(), 1u) << "the error listing is shown";
    // The listing must begin with the line number of the error. The position and the message after
    // it are left open, so their wording may change.
    EXPECT_EQ(edited[0].rfind("Строка 2, позиция ", 0), 0u) << edited[0];
    EXPECT_EQ(editor(), nullptr) << "the save went on";
    // From here the two fields differ on purpose: the source is the text as typed, errors and all,
    // and the compiled program is still that of the last text without errors.
    EXPECT_EQ(field(7, "prg_kod").text(), "kol = qty\nsumma = (qty *");
    EXPECT_EQ(field(7, "cmp_kod").text(), "1\t=\tkol\tqty\n");
}

TEST_F(DefinitionForms, TheProgramTextInTheEditorAndInFiles) {
    definition(3, "Касса", "a = 1");
    out_report& l = list();
    l.show_id(Value(3));
    menuKey(l, l.datalist(), Qt::Key_Return);
    myrep_new* e = editor();
    ASSERT_NE(e, nullptr);
    auto* code = static_cast<QPlainTextEdit*>(fwtest::named(*e, "prg_kod"));

    // F4: edited, then kept only when the question is answered Yes.
    rewrite = "a = 2";
    // No answer is queued, so the question gets its default, No. The editor has changed the
    // scratch file to a = 2 by then, and the form must still drop that change.
    menuKey(*e, *code, Qt::Key_F4);
    EXPECT_EQ(edited.back(), "a = 1");
    EXPECT_EQ(ui().alerts.back(), "Сохранить изменения  кода?");
    EXPECT_EQ(ui().titles.back(), "Отчеты");
    EXPECT_EQ(code->toPlainText().toStdString(), "a = 1") << "No is the default";
    // An answer is queued for one question ahead, so it must be put in before the key that leads
    // to the question.
    ui().answers.push_back(true);
    menuKey(*e, *code, Qt::Key_F4);
    EXPECT_EQ(code->toPlainText().toStdString(), "a = 2");
    // The scratch file is gone after both outcomes, the refused change and the accepted one.
    EXPECT_FALSE(std::filesystem::exists(installation().work() + "/" + kProgramSource));

    // F6 writes the text into a file, F5 reads one.
    saved = installation().work() + "/kassa.prg";
    menuKey(*e, *code, Qt::Key_F6);
    // The definition's name is proposed as the file name, but the file is written to the path that
    // the chooser returns.
    EXPECT_EQ(savePrompts.back(), "Сохранить код как|Касса");
    EXPECT_EQ(readTextFile(*saved), "a = 2");
    writeTextFile(installation().work() + "/other.prg", "b = \"остаток\"");
    opened = installation().work() + "/other.prg";
    menuKey(*e, *code, Qt::Key_F5);
    EXPECT_EQ(openPrompts.back(), "Выберите файл:");
    // The text read from the file replaces the whole program and is not inserted at the cursor.
    EXPECT_EQ(code->toPlainText().toStdString(), "b = \"остаток\"");

    // F3: the template in its editor.
    std::ofstream(installation().work() + "/ostatki.frf") << "frf 1\n";
    // The template named in the definition's rptname is looked for on disk, so a small file of
    // that name has been put into the work folder first.
    menuKey(*e, *code, Qt::Key_F3);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_NE(templates[0].find("ostatki.frf"), std::string::npos);
}

TEST_F(DefinitionForms, ListExportAndImportThroughFiles) {
    definition(5, "Остатки", "a = 1");
    out_report& l = list();
    // Export works on the record the list stands on, so the list is moved to the definition before
    // the key is pressed.
    l.show_id(Value(5));
    saved = installation().work() + "/ostatki_def.dbf";
    menuKey(l, l.datalist(), Qt::Key_F7);
    EXPECT_EQ(savePrompts.back(), "Сохранить как|Остатки");
    ASSERT_TRUE(std::filesystem::exists(*saved));

    // The file just exported is read back in, so the test also shows that the list's own export
    // has the shape its import accepts.
    opened = saved;
    menuKey(l, l.datalist(), Qt::Key_F5);
    EXPECT_EQ(openPrompts.back(), "выберите файл:");
    // The original keeps its id 5 and the copy becomes 6, so importing a definition again adds a
    // row and overwrites none.
    EXPECT_EQ(text(6, "rname"), "Остатки") << "the copy takes the next id";
    EXPECT_EQ(l.mainTable().value("id"), Value(6));

    std::ofstream(installation().work() + "/junk.dbf") << "junk";
    opened = installation().work() + "/junk.dbf";
    menuKey(l, l.datalist(), Qt::Key_F5);
    EXPECT_EQ(ui().alerts.back(), "Несоответствие формата файла ...");
    // The two rows are the original and its copy; the refused file has added nothing.
    EXPECT_EQ(rows("out_rep"), 2);
}

}  // namespace
}  // namespace plat::reporting
