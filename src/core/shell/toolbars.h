#pragma once
// The program's toolbars: the rows of `tblist` name them (class, caption,
// the name other code reaches them by, the default docking edge); the
// settings file says, per toolbar, whether this workstation shows it and
// where (toolbar_settings.h).  A toolbar class is made by name from the
// factories the program lists (src/app), like forms.
//
//  - TBShow (start-up): every toolbar whose section says Show "1" and that
//    is not built yet is made, docked at its saved edge (default: its
//    row's) or floated at its saved position, and shown.  Docked toolbars
//    of one edge keep their saved order: by top, then left, a change of
//    line (top or left) beginning a new line of toolbars.
//  - TBSetup (the toolbar settings form): a ticked toolbar is made when
//    missing (docked at its default edge), shown, and its state written
//    (Show "1", Docked, Dockposit, left, top); an unticked one is closed and
//    released, and Show "0" written.  Placement is thus stored only when
//    the settings form is confirmed, never when the program ends.
//
// Each shown toolbar is a window of the form registry under its class name
// (GetWindow("windowsbar")), and is reached by its variable name
// (variable("oEdit")).  A floating toolbar is a tool window of the main
// window: the user drags it back to any edge, or out again.
//
// Edges in the settings file: 0 top, 1 left, 2 right, 3 bottom, -1 floating.

#include <QPointer>
#include <QToolBar>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/toolbar_settings.h"
#include "platform/os/ini_file.h"

namespace plat::core {

class FormRegistry;
class MainWindow;

/// One row of `tblist`.
struct ToolbarRow {
    std::string tbname;  // class, window and section name
    std::string name;    // shown in the toolbar settings form
    std::string tbvar;   // the name other code reaches it by
    int doc_pos = 0;     // default edge
    bool tbsel = false;  // the settings form's tick
};

/// Makes a toolbar of one class (its window name is set by the caller).
using ToolbarFactory = std::function<QToolBar*()>;

/// A toolbar row whose class no factory was listed for.
class UnknownToolbar : public std::runtime_error {
public:
    explicit UnknownToolbar(const std::string& name);
};

class Toolbars final {
public:
    Toolbars(MainWindow& window, FormRegistry& forms, os::IniFile& settings);
    ~Toolbars();
    Toolbars(const Toolbars&) = delete;
    Toolbars& operator=(const Toolbars&) = delete;

    /// Lists a toolbar class (case does not matter).
    void addClass(const std::string& tbname, ToolbarFactory make);

    void TBShow(const std::vector<ToolbarRow>& rows);
    void TBSetup(const std::vector<ToolbarRow>& rows);

    /// The toolbar held under that variable name, or nullptr.
    QToolBar* variable(std::string_view tbvar) const;
    /// Where a toolbar stands now (shown is true).
    ToolbarPlacement placementOf(const QToolBar& bar) const;

private:
    QToolBar* make(const ToolbarRow& row);
    void dock(QToolBar& bar, int edge, bool lineBreak);
    void floatAt(QToolBar& bar, int left, int top);

    MainWindow& window_;
    FormRegistry& forms_;
    os::IniFile& settings_;
    std::map<std::string, ToolbarFactory, std::less<>> classes_;  // by lower-case name
    std::map<std::string, QPointer<QToolBar>, std::less<>> variables_;
};

/// The edge of the settings file for a toolbar area, and back.
int edgeOf(Qt::ToolBarArea area);
Qt::ToolBarArea areaOf(int edge);

}  // namespace plat::core
