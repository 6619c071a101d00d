// Every right code over every road to its operation, in the program as it
// is assembled: a denied code leaves no menu pad or bar, list, chooser, hot
// key or button that reaches the operation; an allowed one leaves each of
// them working.  One table, one row per code.  The audit workbook's
// protection is read from the file the real office saved.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <set>

#include "admin/journals/audit_form.h"
#include "app/form_list.h"
#include "core/app/application.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"
#include "documents/app/main_menu.h"
#include "documents/journals/journal_run.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/toolbars/edit_toolbar.h"
#include "framework/widgets/pickers.h"
#include "platform/os/clock.h"
#include "reporting/params/report_dialog.h"
#include "support/office_books.h"

namespace plat::app {
namespace {

namespace office = plat::testing_office;
using values::Value;

/// A way to an operation: true when it reaches it under the present rights.
using Road = std::function<bool()>;

class RightsTest : public fwtest::ListData {
protected:
    RightsTest() {
        listForms(forms());
        menu_.build(documents::showMenu);
        // Two rows in each list, so that an allowed deletion leaves one for
        // the edits of the rows below it.
        for (int key : {1, 2}) {
            add("postav", {{"kod", key}, {"name", "Партнер " + std::to_string(key)}});
            add("plat_por",
                {{"id", key}, {"nomd", key}, {"data", *values::Date::fromYmd(2026, 6, key)}});
            add("dogovor",
                {{"id", key}, {"dog_id", key}, {"d_data", *values::Date::fromYmd(2026, 6, key)}});
            add("dover",
                {{"id", key}, {"num", key}, {"data", *values::Date::fromYmd(2026, 6, key)}});
            add("partn", {{"kod", key}, {"name", "Группа " + std::to_string(key)}});
            add("out_rep", {{"id", key}, {"rname", "Отчет " + std::to_string(key)}});
        }
        // Today's event, which the audit report lists.
        add("log", {{"event_date", Value(os::clock().today())},
                    {"event_time", Value("09:00:00")},
                    {"event_id", Value(1)},
                    {"user_id", Value(1)},
                    {"user_name", Value("admin")},
                    {"event_info", Value("Вход в программу")}});
        office::deliverWorkbooks(installation().program());
    }
    ~RightsTest() override { installation().closeForms(); }

    /// Only `code` denied (0: nothing).
    void deny(int code) { app().cright = code ? ",0," + std::to_string(code) + ",," : ",0,,"; }

    // --- roads ---
    /// A bar or pad of the menu bar (an action or a popup by object name).
    Road bar(const char* name) {
        return [this, name] {
            menu_.refresh();
            emit forms().formsChanged();  // the main menu's pads read their rights
            QAction* action = window_.findChild<QAction*>(name);
            if (!action)
                if (auto* popup = window_.findChild<QMenu*>(name)) action = popup->menuAction();
            EXPECT_NE(action, nullptr) << name;
            return action && action->isEnabled();
        };
    }
    /// The form opened by name, as a menu bar or a toolbar opens it.
    Road opens(const char* form) {
        return [this, form] {
            const bool opened = forms().ShowForm(form) != nullptr;
            installation().closeForms();
            return opened;
        };
    }
    /// A list opened as the chooser of a lookup field.
    Road chooser(const char* list) {
        return [this, list] {
            const bool opened =
                forms().CallMetod({.inMethod = "get_id",
                                   .formName = list,
                                   .values = {Value(1), Value("lookup")}}) != nullptr;
            installation().closeForms();
            return opened;
        };
    }
    /// A hot key of a list (opened with every right), that opens `editor`.
    Road key(const char* list, Qt::Key key, Qt::KeyboardModifiers mods, const char* editor) {
        return [=, this] {
            return withList(list, [&](framework::datagrid& form) {
                fwtest::press(form, "datalist", key, mods);
                form.runTimerCommand();
                fwtest::settle();
                return opened(editor);
            });
        };
    }
    /// A button of a list, by caption, that opens `editor`.
    Road button(const char* list, const char* caption, const char* editor) {
        return [=, this] {
            return withList(list, [&](framework::datagrid& form) {
                for (QPushButton* b : form.Dogroup().buttons())
                    if (b->text() == QString::fromUtf8(caption)) b->click();
                fwtest::settle();
                return opened(editor);
            });
        };
    }
    /// Del in a list, answered Yes: true when a row of `table` went.
    Road deletes(const char* list, const char* table) {
        return [=, this] {
            const int before = rows(table);
            withList(list, [&](framework::datagrid& form) {
                ui().answers = {true, true};
                fwtest::press(form, "datalist", Qt::Key_Delete);
                form.runTimerCommand();
                fwtest::settle();
                ui().answers.clear();
                return true;
            });
            return rows(table) < before;
        };
    }

    /// The call protocol straight to a form's in-method (as a form or a
    /// toolbar may call it).
    Road calls(const char* form, const char* method, std::vector<Value> values) {
        return [=, this] {
            const bool opened =
                forms().CallMetod({.inMethod = method, .formName = form, .values = values}) !=
                nullptr;
            installation().closeForms();
            return opened;
        };
    }
    /// A double click on a row of a journal's workbook: the document's list
    /// stands on the document.
    Road drillDown(documents::journals::JournalId journal) {
        return [this, journal] {
            const bool opened = documents::journals::openDocument(forms(), journal, 1);
            installation().closeForms();
            return opened;
        };
    }
    /// The "..." button of a report dialog's variant (161) or preset (162)
    /// picker, which opens their lists.
    Road picker(const char* dialog, int code) {
        return [=, this] {
            auto* form = dynamic_cast<reporting::params::report*>(forms().ShowForm(dialog));
            EXPECT_NE(form, nullptr) << dialog;
            const bool enabled = form && (code == 161 ? form->Repsel1()._button1.is_enabled
                                                      : form->Defsel1()._button1.is_enabled);
            installation().closeForms();
            return enabled;
        };
    }
    /// The audit report of today from its dialog, saved by the office:
    /// true when no sheet of the workbook is protected.
    Road unprotectedAudit() {
        return [this] {
            auto* dialog = dynamic_cast<admin::journals::log_inf*>(forms().ShowForm("log_inf"));
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return false;
            dialog->do_report();
            fwtest::settle();
            const std::string path = office::scratchFolder("audit") + "/audit.xls";
            const bool made = !office::saveShown(path).empty();
            installation().closeForms();
            EXPECT_TRUE(made) << "no audit workbook";
            const QJsonArray sheets = made ? office::protectionOf(path) : QJsonArray();
            EXPECT_FALSE(made && sheets.isEmpty()) << "no sheet in the audit workbook";
            for (const QJsonValue& sheet : sheets)
                if (sheet.toObject()["protected"].toBool()) return false;
            return !sheets.isEmpty();
        };
    }
    /// The profile button of the editing toolbar.
    Road profileButton() {
        return [] {
            framework::tbedit toolbar;
            toolbar.showSession();
            return toolbar.ProfilName().isEnabled();
        };
    }

private:
    /// Opens `list` with every right, then applies the rights under test.
    bool withList(const char* list, const std::function<bool(framework::datagrid&)>& act) {
        const std::string kept = app().cright;
        app().cright = ",0,,";
        auto* form = dynamic_cast<framework::datagrid*>(forms().ShowForm(list));
        app().cright = kept;
        EXPECT_NE(form, nullptr) << list;
        if (!form) return false;
        installation().host().activate(*form);
        const bool reached = act(*form);
        installation().closeForms();
        return reached;
    }
    bool opened(const char* editor) {
        for (core::OpenableForm* form : forms().openForms())
            if (form->formName() == editor) return true;
        return false;
    }

    core::MainWindow window_;
    core::ServiceMenu menu_{window_,
                            forms(),
                            installation().settings(),
                            {.isright = [this](int code) { return app().isright(code); }}};
};

TEST_F(RightsTest, ADeniedRightClosesEveryRoadAndAnAllowedOneOpensThem) {
    struct Case {
        int code;
        std::vector<Road> roads;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::vector<Case> cases = {
        // the pads of the main menu and of the service menu
        {100, {bar("otchetyPad")}},
        {400, {bar("dannyePad")}},
        {500, {bar("nastroikaPad")}},
        {200, {bar("prochee")}},
        {300, {bar("servis")}},
        // the bars of the service menu
        {210, {bar("selprof"), profileButton()}},
        {220, {bar("tbset")}},
        {230, {bar("umonitor"), opens("umonitor")}},
        {240, {bar("log_inf"), opens("log_inf")}},
        {320,
         {bar("user"), opens("user"),
          calls("user_new1", "new", {Value(1), Value(0), Value(0), Value("")})}},
        {330, {bar("ugurnal"), opens("ugurnal")}},
        {340, {bar("egurnal"), opens("egurnal")}},
        // the audit workbook's sheets open to change
        {683, {unprotectedAudit()}},
        {720, {bar("reports")}},
        // the report dialogs' pickers
        {161, {picker("plat_gur", 161), picker("dov_gur", 161), picker("dog_gur", 161)}},
        {162, {picker("plat_gur", 162), picker("dov_gur", 162), picker("dog_gur", 162)}},
        // documents: the bars, the lists and what their keys and buttons open
        {616,
         {bar("plat_por"), opens("plat_por"), drillDown(documents::journals::JournalId::Orders)}},
        {617,
         {key("plat_por", Qt::Key_Insert, none, "plat_new"),
          key("plat_por", Qt::Key_Insert, ctrl, "plat_new"),
          button("plat_por", "Создать", "plat_new")}},
        {619, {key("plat_por", Qt::Key_Return, none, "plat_new")}},
        {402,
         {bar("dogovor"), opens("dogovor"), drillDown(documents::journals::JournalId::Contracts)}},
        {620,
         {key("dogovor", Qt::Key_Insert, none, "dog_new"),
          key("dogovor", Qt::Key_Insert, ctrl, "dog_new"),
          button("dogovor", "Создать", "dog_new")}},
        {621, {key("dogovor", Qt::Key_Return, none, "dog_new")}},
        {401, {bar("dover1"), opens("dover1"), drillDown(documents::journals::JournalId::Powers)}},
        {623,
         {key("dover1", Qt::Key_Insert, none, "dov_new"),
          key("dover1", Qt::Key_Insert, ctrl, "dov_new"), button("dover1", "Создать", "dov_new")}},
        {624, {key("dover1", Qt::Key_Return, none, "dov_new")}},
        // partners: the bar, the list, its chooser, the card
        {614, {bar("postavn"), bar("number"), opens("number")}},
        {600, {bar("postavn"), opens("postavn"), chooser("postavn")}},
        {601,
         {key("postavn", Qt::Key_Insert, none, "post_new"),
          key("postavn", Qt::Key_Insert, ctrl, "post_new"),
          button("postavn", "Создать", "post_new")}},
        {610, {key("postavn", Qt::Key_Return, none, "post_new")}},
        // partner groups
        {684, {bar("pgroup1"), opens("pgroup1")}},
        {685,
         {key("pgroup1", Qt::Key_Insert, none, "pgr_new"),
          key("pgroup1", Qt::Key_Insert, ctrl, "pgr_new")}},
        {687, {key("pgroup1", Qt::Key_Return, none, "pgr_new")}},
        // settings
        {615, {bar("number"), opens("number")}},
        {722, {bar("sd_set"), opens("sd_set")}},
        {725, {bar("konst_s"), opens("konst_s")}},
        // deletions last: an allowed one takes a row
        {618, {deletes("plat_por", "plat_por")}},
        {622, {deletes("dogovor", "dogovor")}},
        {625, {deletes("dover1", "dover")}},
        {602, {deletes("postavn", "postav")}},
        {686, {deletes("pgroup1", "partn")}},
        {637, {deletes("out_report", "out_rep")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("right " + std::to_string(c.code));
        for (size_t road = 0; road < c.roads.size(); ++road) {
            deny(c.code);
            EXPECT_FALSE(c.roads[road]()) << "denied, road " << road + 1 << " reaches it";
            deny(0);
            EXPECT_TRUE(c.roads[road]()) << "allowed, road " << road + 1 << " is closed";
        }
    }
}

}  // namespace
}  // namespace plat::app
