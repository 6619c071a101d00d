#pragma once
// What every field-bound control shares: where its value lives, how it is
// named in messages, its status-bar text and tooltip.
//
// A control is made with its place, which gives it a parent widget and,
// usually, the binding source (the form: "alias.field" or a bare field of
// its main table; or a container that keeps values of its own, as the date
// controls do), and the name of its source.  A control bound to nothing
// keeps its value itself.  Controls are members of their form; their
// widgets are children of their place and are gone with the control.
//
// The value reaches the source when the user leaves the control (or, for a
// check box or a list, at once); the form moves the focus or calls
// commitControls() before it saves.  A value that does not fit its field is
// never written: the control keeps what was typed and says why in the
// status bar, and commitControls() hands the reason to the form.

#include <QWidget>
#include <optional>
#include <string>

#include "framework/controls/field_rules.h"
#include "framework/forms/binding_source.h"

namespace plat::framework {

class myform;

/// Where a control stands: its parent and its binding source.
struct Place {
    Place(myform& form);  // NOLINT: the form is the usual place
    Place(QWidget& parent, BindingSource& binding) : parent(&parent), binding(&binding) {}
    explicit Place(QWidget& parent) : parent(&parent) {}
    QWidget* parent = nullptr;
    BindingSource* binding = nullptr;  // nullptr: the control keeps its value
};

/// How a control is set up; every field optional.
struct ControlOptions {
    std::string status;   // status-bar text while it has the focus
    std::string tooltip;  // empty: the status text
    std::string label;    // how messages name the field; empty: the field's name
    std::string name;     // object name; empty: the source with "." as "_"
    int width = 0;        // characters of a control bound to nothing (0: no limit)
    int decimals = 0;     // decimals of a number box bound to nothing
};

class BoundControl {
public:
    virtual ~BoundControl() = default;
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    const std::string& source() const { return source_; }
    /// The value as the control holds it now.
    virtual values::Value value() const = 0;
    /// Shows a value and writes it to the source; false, after a message in
    /// the status bar, when it does not fit the field (nothing changes).
    virtual bool setValue(const values::Value& value) = 0;
    /// Shows the source's value again.
    virtual void refresh() = 0;
    /// Writes what was typed; the reason when it cannot (nothing written).
    virtual std::optional<std::string> commit() { return std::nullopt; }
    virtual QWidget& widget() = 0;
    /// True for a control that holds a date.
    virtual bool holdsDate() const { return false; }

    const ControlOptions& options() const { return options_; }
    /// The shape of the bound field (kept once the source can tell it).
    FieldShape shape() const;

protected:
    BoundControl(const Place& place, std::string source, ControlOptions options);
    /// Status text and tooltip on the widget; called by the widget's constructor.
    void setUp(QWidget& widget);
    /// The source's value (the own one when bound to nothing); null when
    /// the source cannot tell yet.
    values::Value read() const;
    /// Writes to the source; the source's refusal (a value its field
    /// cannot hold, a record it cannot write), said in the status bar too.
    std::optional<std::string> write(const values::Value& value);
    /// The status bar: the control's own text when it gets the focus.
    void showStatus() const;
    static void say(const std::string& text);

private:
    BindingSource* binding_;
    std::string source_;
    ControlOptions options_;
    values::Value own_;
    mutable std::optional<FieldShape> shape_;
};

/// Every bound control below `root` shows its source again.
void refreshControls(QWidget& root);
/// Every bound control below `root` writes what was typed; the first
/// refusal (its control focused) as "field: reason", or nullopt.
std::optional<std::string> commitControls(QWidget& root);

}  // namespace plat::framework
