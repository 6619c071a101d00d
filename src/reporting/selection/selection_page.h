#pragma once
// s_page: one selection page of a selection page frame (selection_frame.h),
// made from a page class (page_class.h).  Its grid `datalist` lists the
// class's source and keeps the marks by key; the page's name is its class
// name, under which its marks are saved, restored and copied.
//
//  - Comment: the field of a report's main table that make_macro compares
//    with the page's keys (a report program may set it before the call);
//    Tag: the field that make_filter compares.  reset() puts both back to
//    the class's.
//  - A double click on a row toggles its mark; the header "+-" marks every
//    row, the next click clears them; quick find only where the class
//    names a tag.
//  - A tree page (tree_page) holds the class's tree beside its grid,
//    behind a splitter that keeps the grid at least 180 wide; the tree
//    loads when the page is first activated.
//  - make() refuses (nullptr) a page whose source cannot be opened or has
//    no row; such a page is not added.

#include <memory>
#include <string>

#include "framework/widgets/page_frame.h"
#include "reporting/selection/page_class.h"

class QSplitter;

namespace plat::framework {
class qfgrid;
class myform;
}  // namespace plat::framework

namespace plat::reporting::selection {

class s_page : public framework::_mypage {
    Q_OBJECT
public:
    /// The page of class `name` for `form`, or nullptr when it refuses.
    static std::unique_ptr<s_page> make(const std::string& name, framework::myform& form,
                                        const std::string& framePath);
    ~s_page() override;

    const std::string& name() const { return name_; }
    const PageClass& pageClass() const { return class_; }
    framework::qfgrid& datalist() { return *grid_; }
    const framework::qfgrid& datalist() const { return *grid_; }

    std::string Comment;
    std::string Tag;
    /// Comment and Tag as the class gives them.
    void reset();

    /// macr1: the member cursor of a tree page; empty for a plain page.
    const std::string& macr1() const { return class_.memberCursor; }
    bool isTreePage() const { return !class_.memberCursor.empty(); }
    /// The tree of a tree page; nullptr otherwise.
    PageTree* datatree() { return tree_.get(); }
    /// Activation: a tree that shows only its root loads and takes the
    /// focus; then the grid takes it.
    void activate();
    /// Puts the grid before the tree in the tab order, once the page
    /// stands in its frame.
    void orderTabs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    s_page(std::string name, PageClass pageClass, tables::Table& source, framework::myform& form,
           const std::string& framePath);
    void fillWidth();

    std::string name_;
    PageClass class_;
    framework::qfgrid* grid_ = nullptr;  // a child of the page
    std::unique_ptr<PageTree> tree_;
    QSplitter* split_ = nullptr;
};

}  // namespace plat::reporting::selection
