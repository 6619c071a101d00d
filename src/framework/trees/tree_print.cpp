// The printed tree in the report preview.

#include "framework/trees/tree_print.h"

#include <QDialog>

#include "core/reports/preview_window.h"
#include "platform/printing/qt_text_measure.h"
#include "platform/printing/report_viewer.h"

namespace plat::framework {

namespace {

// Built on first use, so it exists whenever a presenter is set; an empty function means the
// preview window is used.
TreePrintPresenter& presenter() {
    static TreePrintPresenter p;
    return p;
}

}  // namespace

void setTreePrintPresenter(TreePrintPresenter p) {
    presenter() = std::move(p);
}

void showTreePrint(const TreePrint& print, QWidget* parent) {
    const printing::QtTextMeasure measure;
    printing::Document doc = layoutTree(print, measure);
    // Laid out before the choice is made, so a replacement presenter receives finished pages and
    // no window is created for it.
    if (presenter()) return presenter()(doc);
    std::unique_ptr<QDialog> window = core::RepPrev(parent ? parent->window() : nullptr);
    core::setPreviewContent(*window, new printing::ReportViewer(std::move(doc)));
    window->exec();
}

}  // namespace plat::framework
