#pragma once
// The printed tree: the nodes of a tree, one line each, indented by their
// depth and joined to their parents by guide lines, under a title and a
// subtitle, on A4 pages numbered "Страница N из M".  A node whose caption
// is wider than the page flows onto further lines; a node is never split
// between two pages.  A tree with check boxes prints each node's mark.
//
// layoutTree() needs no window; showTreePrint() shows the pages in the
// report preview ("Предварительный просмотр отчета"), from which they are
// printed or saved as PDF, modally, and returns when it is closed.  Tests
// replace the preview with setTreePrintPresenter().

#include <functional>
#include <string>
#include <vector>

#include "platform/printing/page_model.h"

class QWidget;

namespace plat::framework {

/// One node as it is printed.
struct TreeLine {
    std::string text;
    std::string subtext;
    int depth = 0;  // 0: directly under the root
    bool checked = false;
};

struct TreePrint {
    std::string title;
    std::string subtitle;
    std::vector<TreeLine> lines;  // in the tree's order, parents before children
    bool checks = false;          // the tree has check boxes
};

printing::Document layoutTree(const TreePrint& print, const printing::TextMeasure& measure);

/// Lays the tree out and presents it; `parent` owns the preview window.
void showTreePrint(const TreePrint& print, QWidget* parent = nullptr);

using TreePrintPresenter = std::function<void(const printing::Document&)>;
/// Replaces the preview; an empty one restores it.
void setTreePrintPresenter(TreePrintPresenter presenter);

}  // namespace plat::framework
