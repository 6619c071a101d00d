#pragma once
// Forms opened by name.  The program lists every form it has once, by name,
// with a function that makes it (src/app); menus, toolbars and forms then
// open them through ShowForm, one instance per form name, or through
// CallMetod, the call protocol: open a form (or reach the one already open),
// call a named method in it with up to seven values, and name a method of
// the caller that the form calls back with its result.
//
// Window names: a form opened by ShowForm, or by CallMetod without an
// out-method, runs under its form name; with an out-method it runs under
// the form name followed by the caller's window name, so the same edit form
// may be open once per calling form.  Names are looked up without regard to
// letter case.  The registry never owns a form: Qt does (each form deletes
// itself when it closes), and the registry forgets it when it is destroyed.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/openable_form.h"

namespace plat::core {

using FormFactory = std::function<std::unique_ptr<OpenableForm>()>;

/// Where forms go: the main window places them and knows the active one.
class FormHost {
public:
    virtual ~FormHost() = default;
    /// Takes the new form into the window (Qt then owns it).
    virtual void place(std::unique_ptr<OpenableForm> form) = 0;
    /// The active form, or nullptr.
    virtual OpenableForm* activeForm() const = 0;
};

/// A form name that no factory was listed for.
class UnknownForm : public std::runtime_error {
public:
    explicit UnknownForm(const std::string& name);
};

/// One call of the protocol.
struct FormCall {
    bool noShow = false;
    std::string inMethod;   // empty: none
    std::string outMethod;  // empty: none; needs a caller
    std::string formName;
    std::string caption;
    std::vector<values::Value> values;  // at most seven
    /// The form that makes the call and takes the result back; nullptr: the
    /// active form.  A form that calls names itself, for the active form may
    /// still be another one while window activation lags behind.
    const OpenableForm* caller = nullptr;
};

class FormRegistry final : public QObject {
    Q_OBJECT
public:
    explicit FormRegistry(FormHost& host);

    /// Lists a form; a second listing of a name replaces the first.
    void add(const std::string& formName, FormFactory make);
    bool knows(std::string_view formName) const;
    /// The names listed, in lower case and in order.
    std::vector<std::string> formNames() const;
    /// A window that is not a form but is reached by name (a toolbar).
    void addWindow(QWidget& window, const std::string& name);

    /// The form or window of that name, or nullptr.
    QWidget* GetWindow(std::string_view name) const;
    /// The open form of that name, or nullptr.
    OpenableForm* GetFormByName(std::string_view name) const;

    /// The open form of that name, whatever its letter case ("PLAT_POR"
    /// finds plat_por), or nullptr.
    OpenableForm* GetRefToForm(std::string_view name) const { return GetFormByName(name); }
    /// The active form, or nullptr.
    OpenableForm* activeForm() const { return host_.activeForm(); }
    /// True when a form is active.
    bool FormIsObject() const { return host_.activeForm() != nullptr; }

    /// Opens or shows a form by its name; nullptr when it refused to open.
    OpenableForm* ShowForm(const std::string& formName, bool noShow = false);
    /// The call protocol: the form (the one already open, or the new one), or
    /// nullptr when it refused to open.  A form open already for this caller
    /// and out-method is only brought forward, after "Форма уже открыта !!!".
    /// The caller is call.caller, or the active form where none is named.
    OpenableForm* CallMetod(const FormCall& call);

    /// Runs a form modally and hands back what it hands back when it closes
    /// (false when it refused to open).
    values::Value DoForm(const std::string& formName);

    /// The open forms, oldest first.
    std::vector<OpenableForm*> openForms() const;
    /// The number of open framework forms.
    int frameworkFormCount() const;
    /// True when some modeless form other than `form` is open; with
    /// frameworkOnly, only framework forms count.
    bool IsFormInScreen(const OpenableForm* form, bool frameworkOnly) const;

signals:
    /// A form was opened or has gone.
    void formsChanged();

private:
    std::unique_ptr<OpenableForm> make(const std::string& formName) const;
    void track(OpenableForm* form);
    OpenableForm* create(const std::string& formName, const OpenArguments& arguments,
                         bool showAfter);

    FormHost& host_;
    std::map<std::string, FormFactory, std::less<>> factories_;  // by lower-case name
    struct Tracked {
        QPointer<OpenableForm> form;
        const QObject* identity;  // compared only, once the form is going
    };
    std::vector<Tracked> forms_;
    std::vector<std::pair<QPointer<QWidget>, std::string>> windows_;
};

}  // namespace plat::core
