#pragma once
// What the small list dialogs of administration have alike: the profile
// choice and the toolbar settings act on their list with Enter and close
// with Esc; the number counters and the constants list print to a workbook
// with F7 and close with Esc; all of them are windows without maximise;
// and a list that fills its dialog.

#include <functional>
#include <string>

class QWidget;

namespace plat::framework {
class dogr;
class qfgrid;
}  // namespace plat::framework

namespace plat::admin {

/// `pad` on Enter (its call text "save()", status text `pad`), which runs
/// `act`, and "Закрыть" on Esc ("release()"), which runs `close`; both
/// buttons without pictures.
void addActCloseKeys(framework::dogr& registry, const std::string& pad, std::function<void()> act,
                     std::function<void()> close);

/// "Печать" on F7 ("print_report()", status text "Вывод в Excel ", the
/// workbook picture), which runs `print`, and "Закрыть" on Esc
/// ("release()", the exit picture), which runs `close`; both buttons.
void addExcelPrintKey(framework::dogr& registry, std::function<void()> print);
void addListCloseKey(framework::dogr& registry, std::function<void()> close);

/// A title, a close box and the minimise button, without maximise; before
/// the window is first shown.
void withoutMaximise(QWidget& window);

/// The list fills its dialog: no horizontal scroll bar, the last column
/// takes the width left, and it is at least `width` wide (the frame and the
/// scroll bar added) and `rows` rows of `rowHeight` high.
void fillDialog(framework::qfgrid& grid, int width, int rowHeight, int rows);

}  // namespace plat::admin
