#pragma once
// _pagefr: the page frame of the program (the settings form's pages, the
// selection pages of report forms, the partner card), with pages of class
// _mypage.  Beside Qt's tab widget it offers:
//  - go_page(n): page n with the focus on its first control (page 1: the
//    form's start control when it has one); a disabled page is not entered;
//  - make_gosh(registry): a submenu "Справочники" in the form's commands,
//    one entry per page with the hot keys Alt+1 to Alt+9, the first page set
//    apart by a separator;
//  - set_captionex(page, grid): the page caption shows how many rows the
//    page's selection grid has marked, "3:Группы партнеров", bold and one
//    point larger; without marks the designed caption in the designed font.
// A right click on a page or on the tabs reaches the form once.
//
// The frame grows with the form's height and width (tags "v:h:").

#include <QTabWidget>
#include <string>

namespace plat::framework {

class dogr;
class PageTabs;

/// _mypage: one page of a page frame.
class _mypage : public QWidget {
    Q_OBJECT
public:
    explicit _mypage(std::string caption, QWidget* parent = nullptr);

    /// The caption the page was designed with.
    const std::string& designedCaption() const { return designed_; }
    /// save_caption: shown in place of the designed caption; empty: the
    /// designed one.
    std::string save_caption;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::string designed_;
};

/// _pagefr: the page frame.
class _pagefr : public QTabWidget {
    Q_OBJECT
public:
    explicit _pagefr(QWidget* parent = nullptr);

    /// Adds a page with its designed caption; the frame owns it.
    _mypage& addPage(std::string caption);
    int pageCount() const { return count(); }
    /// Page `number`, 1-based.
    _mypage& page(int number) const;
    /// The caption page `number` shows now.
    std::string caption(int number) const;
    void setPageEnabled(int number, bool enabled);

    /// Activates page `number` and focuses its first control.
    void go_page(int number);
    /// Adds the page submenu to the form's command registry.
    void make_gosh(dogr& registry);
    /// Refreshes page `number`'s caption from the marks of a selection grid
    /// (anything with is_podbor() and podbor_cnt()).
    template <class Grid>
    void set_captionex(int number, const Grid& grid) {
        showMarks(number, grid.is_podbor() ? static_cast<long long>(grid.podbor_cnt()) : 0);
    }
    /// The caption of page `number` with `marked` rows marked (0: none).
    void showMarks(int number, long long marked);
    /// True while page `number`'s caption is shown bold and larger.
    bool emphasised(int number) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PageTabs* tabs_;
};

}  // namespace plat::framework
