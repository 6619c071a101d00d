#pragma once
// myform: the base of every screen of the program (lists, edit forms,
// report and filter dialogs, settings forms, modal dialogs, desk tools).
//
// A screen declares its fields, arranges them and fills hooks:
//
//     class dog_new final : public dataedit {
//     public:
//         dog_new() : dataedit({...}) {
//             arrange(Column{Row{"Договор N", number_, "от", date_}, partner_});
//         }
//     private:
//         bool save_befor() override { ... }
//         NumberBox number_{*this, "dog_id"};
//     };
//
// Opening (open(), called by the form registry right after construction):
//  Load:  data session (a private one with the working environment and the
//         profile's search path, or the main one for a form that shares it),
//         ndscount + 1, the open-windows toolbar disabled for a modal form,
//         opensysdata(), opendata();
//  members: the resizer takes the designed size, commands(Dogroup) fills the
//         command registry, the size grip places itself, the controls
//         initialise (a list grid restores its columns);
//  Init:  befor_init(), db_lock, window name and caption, the in-method by
//         name with the value list (none when its first value is a logical)
//         or else defmetod, whose result decides,
//         init_resize() (the buttons placed below the arranged controls, a
//         margin to their right, the minimum size, a window of its own
//         centred over the main window, the saved geometry brought onto the
//         screen, the first show; a form without a close box shows none,
//         also in a sub-window), init2().  Any false, or an error that the error handler
//         took, refuses the opening: nothing is shown, the load is undone
//         (ndscount - 1 and the rest of Unload) and the registry drops the
//         form.  Retry of an error runs the opening again: the count, the
//         modal level and the commands stay as the first run left them.
// Work: menu bars and hot keys store a command in timer_command, which the
//  250 ms timer runs (keys are swallowed while one waits); Enter and
//  Ctrl+Enter run onenter and onctrlenter at once; every activation
//  rebuilds the shared menus for this form.
// Closing: returntoform() saves the geometry, calls the caller's out-method
//  with exactly the values given (or, when coutmetod is a whole call such as
//  "show_id(5)", that call) and closes; its first value is the result of a
//  modal run.  Any other close hands nothing back.  Unload: ndscount - 1,
//  "Действия" emptied when no other modeless framework form is open,
//  closedata() for a shared session (a private one closes its tables, and
//  their record locks, at once), the status bar cleared, the registry back
//  to shared use after db_lock.
// Keys: the key router (core/shell/workplace.h) hands every key typed in the
//  form to previewKey() first: Enter and Ctrl+Enter, the scanner's start key
//  and quick find on the focused list grid (forms/grid_hooks.h).
//
// Methods that the call protocol and the commands may reach are listed by
// name once per class, in its constructor, with methods({...}).

#include <QPointer>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/openable_form.h"
#include "core/shell/workplace.h"
#include "framework/commands/command_host.h"
#include "framework/commands/dogr.h"
#include "framework/forms/binding_source.h"
#include "framework/layout/arrange.h"

class QKeyEvent;
class QPushButton;

namespace plat::core {
class aplication;
}
namespace plat::tables {
class DataSession;
}

namespace plat::framework {

class resizer;
class set_prop;

/// How a form class is set up (what a subclass inherits unless it says
/// otherwise).
struct FormOptions {
    std::string name;               // the designed name, by which it is opened
    std::string caption = "Form2";  // every form sets its own
    bool privateSession = true;     // false: shares the main data session
    bool modal = false;             // runs modally (modalform)
    bool childWindow = true;        // false: a window of its own, beside the main window
    bool sizable = true;            // a sizable border, with the size grip
    bool closeBox = true;
};

/// myform: the form base.
class myform : public core::OpenableForm,
               public CommandHost,
               public BindingSource,
               public core::KeyPreview {
    Q_OBJECT
public:
    explicit myform(FormOptions options);
    ~myform() override;

    // --- the call protocol (OpenableForm) ---
    std::string formName() const override { return options_.name; }
    bool open(const core::OpenArguments& arguments) override;
    values::Value callMethod(std::string_view method,
                             const std::vector<values::Value>& arguments) override;
    bool isModalForm() const override { return options_.modal; }
    bool onDesktop() const override { return !options_.childWindow; }
    /// What a modal run hands back: the first value given to returntoform,
    /// false when the form was closed any other way.
    values::Value result() const override;

    // --- commands (CommandHost) ---
    void setTimerCommand(Command command) override;
    QWidget& hostWidget() override { return *this; }

    // --- binding (BindingSource): record copies first, then the tables ---
    values::Value boundValue(std::string_view source) const override;
    void setBoundValue(std::string_view source, const values::Value& value) override;
    std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const override;

    // --- properties ---
    std::string cinmetod;   // the in-method it was opened with
    std::string coutmetod;  // the caller's out-method, or a whole call when it has "("
    std::string coname;     // the caller's window name; empty: none
    std::string coldname;   // the designed name when it runs under another
    bool noshow = false;    // opened hidden: no geometry saved
    bool db_lock = false;   // opens only when no other copy of the program runs
    /// Run when the form is opened without an in-method; false refuses
    /// the opening.
    std::function<bool()> defmetod;
    /// The work area (a table's alias) selected again whenever the form
    /// loses the focus; empty: none.
    std::string last_workarea;
    /// Declared empty and read by nothing: the search toolbar keeps its
    /// last search on the grid.
    std::string clocateexp;
    QPointer<QWidget> start_control;  // focused at the end of the opening
    std::optional<int> startwidth;    // receives the width at opening when set
    const Command& timer_command() const { return timerCommand_; }

    // --- members ---
    dogr& Dogroup() { return *dogroup_; }
    resizer& RESIZER1() { return *resizer_; }
    set_prop& Set_prop1();
    QPushButton& rep_focus() { return *repFocus_; }

    /// The form's data session: its own, or the main one.
    tables::DataSession& session();
    /// The application object of the running program.
    core::aplication& app() const;
    /// True, after telling the user "У вас нет прав для этой операции !!!",
    /// when `right` is denied to the user; a form that needs a right of its
    /// own asks this in befor_init() and refuses its opening.
    bool deniedRight(int right) const;
    /// The main table's alias (the table selected after opendata); empty
    /// for a form without one.
    const std::string& mainAlias() const { return mainAlias_; }
    void setMainAlias(std::string alias) { mainAlias_ = std::move(alias); }

    // --- operations ---
    /// Hands up to seven values to the caller's out-method, then closes.
    void returntoform(const std::vector<values::Value>& values = {});
    /// Finishes the opening: minimum size, buttons, restored geometry, the
    /// first show.  False when the form refused (never here; subclasses
    /// that replace the opening may).
    bool init_resize(bool noVisible, bool noRestore = false);
    /// Ctrl+K and Ctrl+R: the focused grid's column layout, after a question.
    void save_grd_data();
    void clear_grd_data();
    /// Disables every control (of `root`, default the form) and later
    /// restores exactly the earlier enabled states.
    void lock_all(QWidget* root = nullptr);
    void unlock_all(QWidget* root = nullptr);
    /// Reads a bar-code scanner's burst of keys; true when a code was read.
    bool scaner_read();
    /// Hides the form and shows it again modally.
    void showmodal();
    /// The caller form, or nullptr.
    myform* get_paren() const;
    /// Release: hides, then closes.
    void release();

    /// What the 250 ms timer does: runs the waiting command, if any.
    void runTimerCommand();
    /// The form's key handler, which sees every key before its controls
    /// (the framework's key router calls it); true when the key was taken.
    bool previewKey(QKeyEvent& event) override;
    /// Keys are swallowed while a command waits for the timer.
    bool holdsKeys() const override { return !timerCommand_.empty(); }

protected:
    // --- hooks, empty (true) unless a subclass fills them ---
    virtual bool opensysdata() { return true; }
    virtual bool opendata() { return true; }
    /// Dogroup.Init: registers the form's commands.
    virtual void commands(dogr& /*registry*/) {}
    virtual bool befor_init() { return true; }
    virtual bool init2() { return true; }
    virtual bool afte_resiize() { return true; }
    virtual bool closedata() { return true; }
    virtual bool scan_method(const std::string& /*code*/) { return true; }
    virtual bool _hide() { return true; }
    virtual bool _show() { return true; }
    virtual bool printrep() { return true; }

    /// Builds the command registry's surfaces again after the form changed
    /// its commands, and places a rebuilt button bar (the form widens or
    /// grows for it); before the first layout, the layout does that.
    void rebuildButtons();
    /// Places the form's controls (layout/arrange.h) above the button bar.
    void arrange(const Item& root, const ArrangeOptions& options = {});

    /// A method the call protocol may reach.
    using Method = std::function<values::Value(const std::vector<values::Value>&)>;
    /// Lists methods by name (compared without regard to case); a later
    /// listing of a name replaces the earlier one, so a subclass overrides.
    void methods(std::initializer_list<std::pair<std::string, Method>> list);

    /// Record copies the form keeps, by alias (an edit form's record).
    std::map<std::string, std::map<std::string, values::Value>, std::less<>>& recordCopies() {
        return recordCopies_;
    }

    const FormOptions& options() const { return options_; }
    FormOptions& options() { return options_; }

    /// Activate and Deactivate: the shared menus built for this form, and
    /// given back when no form is active any more.
    virtual void activated();
    virtual void deactivated();
    /// Load: the data session, ndscount, the search path, then
    /// opensysdata() and opendata(); a subclass that adds to it calls it.
    virtual bool load();
    /// Unload, run once, when the form closes or its opening was refused.
    virtual void unload();

    // Qt events
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Impl;
    bool openSteps(const core::OpenArguments& arguments);
    void layOut(bool noRestore);
    /// The decorations a form without a close box asks for; Qt draws a
    /// close box unless the flags are customised.
    Qt::WindowFlags windowHints() const;
    void applyWindowHints();
    void placeOverMainWindow();
    void placeButtons();
    void restorePlacement();
    FormOptions options_;
    std::string mainAlias_;
    Command timerCommand_;
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, std::map<std::string, values::Value>, std::less<>> recordCopies_;
    std::unique_ptr<tables::DataSession> ownSession_;
    std::unique_ptr<dogr> dogroup_;
    std::unique_ptr<resizer> resizer_;
    QPushButton* repFocus_ = nullptr;
    QTimer timer_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::framework
