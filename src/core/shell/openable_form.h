#pragma once
// What a form must offer to be opened by name: the receiving side of the
// call protocol.  The form classes of the framework derive from it; the
// registry (form_registry.h) creates them, keeps one instance per window
// name and hands them back by name.
//
// A form is a widget that Qt owns: it deletes itself when it closes
// (Qt::WA_DeleteOnClose), and every reference to it elsewhere is a QPointer.

#include <QCloseEvent>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::core {

/// The seven values a form receives when the call protocol creates it.
struct OpenArguments {
    std::string inMethod;               // method to call once the form exists; empty: none
    std::vector<values::Value> values;  // at least one element; one logical false for none
    std::string outMethod;              // caller's method that receives the result; empty: none
    std::string caller;                 // window name of the caller; empty: no active form
    std::string windowName;             // the name the form runs under
    std::string caption;                // empty keeps the designed caption
    bool noShow = false;                // keep the form out of sight
};

class OpenableForm : public QWidget {
    Q_OBJECT
public:
    explicit OpenableForm(QWidget* parent = nullptr);

    /// The form's designed name, the name it is opened by.
    virtual std::string formName() const = 0;
    /// Takes the construction arguments; false refuses to open (the form is
    /// then closed and deleted by the caller).
    virtual bool open(const OpenArguments& arguments) = 0;
    /// Calls a method that the protocol may reach, by name; an unknown name
    /// is the form's own error.
    virtual values::Value callMethod(std::string_view method,
                                     const std::vector<values::Value>& arguments) = 0;
    /// True for forms built on the framework's form base (they count for the
    /// "a framework form is open" tests of the menus).
    virtual bool isFrameworkForm() const { return true; }
    /// True while the form runs modally.
    virtual bool isModalForm() const { return isModal(); }
    /// True for a form that stands on the desktop, outside the main window.
    virtual bool onDesktop() const { return false; }
    /// What the form hands back when it closes (a modal run's result).
    virtual values::Value result() const { return false; }

signals:
    /// The form is closing; `result` is result() at that moment.
    void finished(const plat::values::Value& result);

public:
    /// The window name it runs under (the form name until open() says otherwise).
    const std::string& windowName() const { return windowName_; }
    void setWindowName(std::string name) { windowName_ = std::move(name); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string windowName_;
};

}  // namespace plat::core
