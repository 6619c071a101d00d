/*
 * Gives small list dialogs their keys, window buttons and minimum size. The key functions add
 * entries to the registry passed in and move the caller's callbacks into the commands; the other
 * two adjust a window or a grid in place. No state is kept between calls.
 */
#include "admin/common/list_dialog.h"

#include <QHeaderView>
#include <QWidget>
#include <utility>

#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"

namespace plat::admin {

namespace {
constexpr int kFrame = 24;  // the frame and the vertical scroll bar
}  // namespace

void addActCloseKeys(framework::dogr& registry, const std::string& pad, std::function<void()> act,
                     std::function<void()> close) {
    registry.setkey({.pad = pad,
                     .key = "Enter",
                     .message = pad,
                     .command = framework::Command("save()", std::move(act)),
                     .button = true});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .message = "Закрыть",
                     .command = framework::Command("release()", std::move(close)),
                     .button = true});
}

// Adds the print key alone; the matching Esc entry takes a separate call of addListCloseKey.
void addExcelPrintKey(framework::dogr& registry, std::function<void()> print) {
    registry.setkey({.pad = "Печать",
                     .key = "F7",
                     .keyInfo = "F7",
                     .message = "Вывод в Excel ",
                     .tooltip = "Вывод в Excel (F7)",
                     .command = framework::Command("print_report()", std::move(print)),
                     .button = true,
                     .icon = "excel.bmp"});
}

// Uses the same key and call text as the Esc entry of addActCloseKeys, so a dialog needs only one
// of the two.
void addListCloseKey(framework::dogr& registry, std::function<void()> close) {
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть",
                     .tooltip = "Закрыть (Esc)",
                     .command = framework::Command("release()", std::move(close)),
                     .button = true,
                     .icon = "exit1.bmp"});
}

void withoutMaximise(QWidget& window) {
    // A widget embedded in another has no title bar of its own and is left as it is.
    if (!window.isWindow()) return;
    // CustomizeWindowHint switches off the default title bar hints, so just the buttons listed
    // here are asked for. Qt hides a visible window when its flags change, hence the call before
    // the first show.
    window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
}

void fillDialog(framework::qfgrid& grid, int width, int rowHeight, int rows) {
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.horizontalHeader()->setStretchLastSection(true);
    // A minimum, not a fixed size, so the layout may still enlarge the grid. A width of 300 with
    // 10 rows of 20 gives at least 324 by 224.
    grid.setMinimumSize(width + kFrame, rowHeight * rows + kFrame);
}

}  // namespace plat::admin
