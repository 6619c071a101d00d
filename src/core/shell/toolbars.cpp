// Building, placing and releasing the toolbars.
#include "core/shell/toolbars.h"

#include <QMdiArea>
#include <algorithm>

#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"

namespace plat::core {
namespace {

// Only the letters A to Z change; other bytes pass through, so UTF-8 text stays intact but its
// non-Latin capitals stay capitals.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Strips spaces only, not tabs or line ends; a text of nothing but spaces becomes empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

UnknownToolbar::UnknownToolbar(const std::string& name)
    : std::runtime_error("Нет панели инструментов " + name) {}

int edgeOf(Qt::ToolBarArea area) {
    switch (area) {
        case Qt::LeftToolBarArea:
            return 1;
        case Qt::RightToolBarArea:
            return 2;
        case Qt::BottomToolBarArea:
            return 3;
        default:
            return 0;
    }
}

// A number outside 1 to 3, the floating mark -1 included, gives the top edge.
Qt::ToolBarArea areaOf(int edge) {
    switch (edge) {
        case 1:
            return Qt::LeftToolBarArea;
        case 2:
            return Qt::RightToolBarArea;
        case 3:
            return Qt::BottomToolBarArea;
        default:
            return Qt::TopToolBarArea;
    }
}

Toolbars::Toolbars(MainWindow& window, FormRegistry& forms, os::IniFile& settings)
    : window_(window), forms_(forms), settings_(settings) {}

Toolbars::~Toolbars() = default;

// Listing a name a second time replaces its factory.
void Toolbars::addClass(const std::string& tbname, ToolbarFactory make) {
    classes_[lower(tbname)] = std::move(make);
}

// The map holds guarded pointers: a toolbar deleted elsewhere reads as nullptr, just like a name
// that was never stored.
QToolBar* Toolbars::variable(std::string_view tbvar) const {
    const auto found = variables_.find(lower(trimmed(tbvar)));
    return found == variables_.end() ? nullptr : found->second.data();
}

// Makes and registers a toolbar but neither docks nor shows it; the caller does both. The class is
// looked up first, so an unknown one throws before anything is built. The main window becomes the
// parent and thereby the owner.
QToolBar* Toolbars::make(const ToolbarRow& row) {
    const std::string name = trimmed(row.tbname);
    const auto found = classes_.find(lower(name));
    if (found == classes_.end()) throw UnknownToolbar(name);
    QToolBar* bar = found->second();
    bar->setObjectName(QString::fromStdString(name));
    bar->setParent(&window_);
    forms_.addWindow(*bar, name);
    return bar;
}

void Toolbars::dock(QToolBar& bar, int edge, bool lineBreak) {
    const Qt::ToolBarArea area = areaOf(edge);
    // The break has to come before the toolbar, which then starts the new line.
    if (lineBreak) window_.addToolBarBreak(area);
    window_.addToolBar(area, &bar);
}

void Toolbars::floatAt(QToolBar& bar, int left, int top) {
    // Docked first, so that the main window's layout knows it and the user
    // can drag it back; then a tool window of its own at its place.
    if (window_.toolBarArea(&bar) == Qt::NoToolBarArea) window_.addToolBar(&bar);
    // Changing the window flags hides the widget, so the caller must call show() afterwards.
    bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    bar.adjustSize();
    bar.move(left, top);
}

ToolbarPlacement Toolbars::placementOf(const QToolBar& bar) const {
    ToolbarPlacement now;
    now.docked = !bar.isFloating();
    now.dockPosition = now.docked ? edgeOf(window_.toolBarArea(&bar)) : -1;
    now.left = bar.pos().x();
    now.top = bar.pos().y();
    return now;
}

// Works in two passes. Docking order decides how toolbars of one edge line up, so the wanted rows
// are collected and sorted before the first one is made.
void Toolbars::TBShow(const std::vector<ToolbarRow>& rows) {
    struct Wanted {
        const ToolbarRow* row;
        ToolbarPlacement placement;
    };
    std::vector<Wanted> wanted;
    for (const ToolbarRow& row : rows) {
        const std::string section = trimmed(row.tbname);
        ToolbarPlacement present;
        present.dockPosition = row.doc_pos;
        const ToolbarPlacement placement = readToolbar(settings_, section, present);
        if (!placement.shown || variable(row.tbvar)) continue;
        // The entry points into the caller's rows, which stay put for the whole call.
        wanted.push_back({&row, placement});
    }
    // Docked toolbars of one edge in their saved order, line by line.
    auto line = [](const Wanted& w) {
        // Top and bottom toolbars run horizontally, so there top tells the line and left the place
        // within it; on the side edges the two swap.
        const bool across = w.placement.dockPosition == 0 || w.placement.dockPosition == 3;
        return across ? w.placement.top : w.placement.left;
    };
    auto along = [](const Wanted& w) {
        const bool across = w.placement.dockPosition == 0 || w.placement.dockPosition == 3;
        return across ? w.placement.left : w.placement.top;
    };
    // Docked toolbars come first, by edge, line and place; floating ones compare as equal and keep
    // their row order through the stable sort. At the top edge, (left, top) pairs of (200, 0), (0,
    // 30) and (0, 0) are docked as (0, 0), (200, 0), (0, 30).
    std::stable_sort(wanted.begin(), wanted.end(), [&](const Wanted& a, const Wanted& b) {
        if (a.placement.docked != b.placement.docked) return a.placement.docked;
        if (!a.placement.docked) return false;
        if (a.placement.dockPosition != b.placement.dockPosition)
            return a.placement.dockPosition < b.placement.dockPosition;
        if (line(a) != line(b)) return line(a) < line(b);
        return along(a) < along(b);
    });
    std::map<int, int> lastLine;  // per edge
    for (const Wanted& w : wanted) {
        QToolBar* bar = make(*w.row);
        if (w.placement.docked) {
            const int edge =
                w.placement.dockPosition < 0 ? w.row->doc_pos : w.placement.dockPosition;
            // The first toolbar of an edge gets no break. Tops of 0, 0 and 30 at the top edge give
            // one break, before the third.
            const auto before = lastLine.find(edge);
            dock(*bar, edge, before != lastLine.end() && before->second != line(w));
            lastLine[edge] = line(w);
        } else {
            floatAt(*bar, w.placement.left, w.placement.top);
        }
        bar->show();
        variables_[lower(trimmed(w.row->tbvar))] = bar;
    }
}

// Looks toolbars up in the form registry by class name rather than by variable name. One that
// already exists keeps its place, and that place is what gets saved; only a newly made one is
// docked at the row's edge.
void Toolbars::TBSetup(const std::vector<ToolbarRow>& rows) {
    for (const ToolbarRow& row : rows) {
        const std::string name = trimmed(row.tbname);
        const std::string var = lower(trimmed(row.tbvar));
        if (row.tbsel) {
            auto* bar = qobject_cast<QToolBar*>(forms_.GetWindow(name));
            if (!bar) {
                bar = make(row);
                dock(*bar, row.doc_pos, false);
            }
            bar->show();
            variables_[var] = bar;
            saveToolbarShown(settings_, name, placementOf(*bar));
        } else {
            variables_.erase(var);
            if (QWidget* bar = forms_.GetWindow(name)) {
                // The main window's layout lets go of the toolbar before the object is deleted.
                if (auto* toolbar = qobject_cast<QToolBar*>(bar)) window_.removeToolBar(toolbar);
                bar->close();
                delete bar;
            }
            // Written even when there was no toolbar to close, so the next start leaves it out as
            // well.
            saveToolbarHidden(settings_, name);
        }
    }
}

}  // namespace plat::core
