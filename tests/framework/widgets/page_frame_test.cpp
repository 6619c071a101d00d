/*
 * Tests the page frame inside real windows: how it moves the focus on a page change, offers its
 * pages as menu commands, counts marked rows in a caption and hands right clicks on. Most tests
 * share a window with a frame of three pages and one control outside it, which shows whether the
 * focus moved. Page numbers given to the frame start at 1, while currentIndex() starts at 0, so
 * page 2 is index 1. The menu tests let the frame fill a command form's registry and then read the
 * records back.
 */
#include "framework/widgets/page_frame.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "../commands/command_form.h"
#include "framework/commands/dogr.h"
#include "framework/forms/myform.h"

namespace plat::framework {
namespace {

/// A window that counts the right clicks that reach it.
class ClickedForm final : public QWidget {
public:
    int rightClicks = 0;

protected:
    // Accepting the event ends its way up the widgets, so one click is counted once at most.
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++rightClicks;
        event->accept();
    }
};

// Has just the two methods that set_captionex needs of a grid, so the caption can be tested
// without a table or a list.
struct MarkedGrid {
    bool marking = true;
    int marked = 0;
    bool is_podbor() const { return marking; }
    int podbor_cnt() const { return marked; }
};

// The frame and the controls are plain pointers; their Qt parents delete them.
class PageFrameTest : public ::testing::Test {
protected:
    PageFrameTest() {
        frame->setObjectName("pages");
        frame->setGeometry(0, 0, 500, 300);
        for (const char* caption : {"Партнеры", "Группы партнеров", "Пустая"})
            frame->addPage(caption);
        first = new QLineEdit(&frame->page(1));
        grid = new QTableView(&frame->page(2));
        later = new QLineEdit(&frame->page(2));
        // Moved below the grid, so that the grid at the top of page 2 is that page's first
        // control.
        later->move(0, 200);
        // Lies outside the frame and holds the focus wherever a test expects go_page to leave it
        // alone.
        other = new QLineEdit(&window);
        other->move(0, 320);
        window.resize(520, 360);
        window.show();
        // Qt reports a focus widget just for the active window, so the focus checks need this.
        QApplication::setActiveWindow(&window);
    }

    // The comma operator calls qtApp() and keeps true. It has to stay above the window, as members
    // are initialised in the order of their declaration.
    bool qt = (test::qtApp(), true);  // before the first widget
    ClickedForm window;
    _pagefr* frame = new _pagefr(&window);
    QLineEdit* first;
    QTableView* grid;
    QLineEdit* later;
    QLineEdit* other;
};

TEST_F(PageFrameTest, GoPageFocusesThePagesFirstControlAndSkipsADisabledPage) {
    frame->go_page(2);
    EXPECT_EQ(frame->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid) << "the focus enters the grid";
    other->setFocus();
    frame->setPageEnabled(1, false);
    // The page is disabled: neither the current page nor the focus may change.
    frame->go_page(1);
    EXPECT_EQ(frame->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), other);
    // Page 3 is empty. The page does change here, but the focus stays where it was.
    frame->go_page(3);
    EXPECT_EQ(frame->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), other) << "a page without controls takes no focus";
    // There are three pages, so 4 is out of range and is ignored.
    frame->go_page(4);
    EXPECT_EQ(frame->currentIndex(), 2);
}

TEST(PageFrameStart, GoPageOneFocusesTheFormsStartControl) {
    // This test has no fixture, so it sees to the application object itself before the first
    // widget.
    test::qtApp();
    myform form({.name = "settings", .caption = "Настройка"});
    auto* pages = new _pagefr(&form);
    pages->addPage("Общие");
    pages->addPage("Печать");
    auto* firstOnPage = new QLineEdit(&pages->page(1));
    auto* start = new QLineEdit(&form);
    start->move(0, 300);
    form.start_control = start;
    form.setUpdatesEnabled(true);
    form.show();
    QApplication::setActiveWindow(&form);
    // Leaves page 1 first, so that the call after it is a real change of page.
    pages->go_page(2);
    pages->go_page(1);
    EXPECT_EQ(pages->currentIndex(), 0);
    // On page 1 the form's start control wins over the first control of the page, although it lies
    // outside the frame.
    EXPECT_EQ(QApplication::focusWidget(), start);
    EXPECT_NE(QApplication::focusWidget(), firstOnPage);
}

TEST_F(PageFrameTest, ThePageSubmenuGivesNinePagesTheirHotKeys) {
    // Nine pages join the fixture's three, which makes twelve, more than there are digit keys.
    for (int n = 4; n <= 12; ++n) frame->addPage("Страница " + std::to_string(n));
    test::CommandForm form;
    // The frame becomes the form's child, and the form now deletes it. Its object name "pages"
    // reappears in the command checked below.
    frame->setParent(&form);
    frame->make_gosh(form.registry);
    std::vector<std::string> keys, pads;
    std::string popup;
    for (const KeyData* record : std::as_const(*form.registry.KeyInfo()).ordered()) {
        if (record->isSubmenu()) {
            EXPECT_EQ(record->ikeyinfo, "Справочники");
            EXPECT_EQ(record->iiconname, "prop.bmp");
            popup = record->ipopupname;
            continue;
        }
        pads.push_back(record->ipadname);
        keys.push_back(record->ikeyname);
        // The first pad is the separator in front of the submenu and does not belong to its popup;
        // those after it must.
        if (pads.size() > 1) {
            EXPECT_EQ(record->ipopupname, popup) << record->ipadname;
        }
    }
    // 1 + 12 + 1 = 14. Page 1 stands at position 1 and, behind the second separator, page n at n +
    // 1, so page 9 is at 10 and page 10 at 11, the first without a key.
    ASSERT_EQ(pads.size(), 14u);  // a separator, the pages, the separator after page 1
    EXPECT_EQ(pads[0], "-");
    EXPECT_EQ(pads[1], "Партнеры");
    EXPECT_EQ(pads[2], "-");
    EXPECT_EQ(pads[3], "Группы партнеров");
    EXPECT_EQ(keys[1], "Alt+1");
    EXPECT_EQ(keys[3], "Alt+2");
    EXPECT_EQ(keys[10], "Alt+9");
    EXPECT_EQ(keys[11], "");
    EXPECT_EQ(keys[13], "");
    form.registry.showkey();
    form.press(*form.list, Qt::Key_3, Qt::AltModifier);
    // The key leaves a command for the form's timer; runTimer() carries it out and gives its text.
    EXPECT_EQ(form.runTimer(), "pages.go_page(3)");
    EXPECT_EQ(frame->currentIndex(), 2);
}

TEST_F(PageFrameTest, AFrameOfOnePageHasNoSeparatorInItsSubmenu) {
    _pagefr single;
    single.addPage("Одна");
    test::CommandForm form;
    single.make_gosh(form.registry);
    int separators = 0;
    // Counts the separators inside the popup; the one in front of the submenu has no popup name
    // and is passed over.
    for (const KeyData* record : std::as_const(*form.registry.KeyInfo()).ordered())
        separators += record->isSeparator() && !record->ipopupname.empty();
    EXPECT_EQ(separators, 0);
    // The separator, the submenu and its one page.
    EXPECT_EQ(form.registry.KeyInfo()->size(), 3);
}

TEST_F(PageFrameTest, ThePageCaptionCountsTheMarkedRows) {
    MarkedGrid groups{.marked = 3};
    frame->set_captionex(2, groups);
    EXPECT_EQ(frame->caption(2), "3:Группы партнеров");
    EXPECT_TRUE(frame->emphasised(2));
    // The tab has to grow with its caption, or the count in front would push the text out of it.
    EXPECT_GT(frame->tabBar()->tabRect(1).width(),
              frame->tabBar()->fontMetrics().horizontalAdvance("3:Группы партнеров"));
    // With nothing marked, both the count and the emphasis go, and the plain caption returns.
    groups.marked = 0;
    frame->set_captionex(2, groups);
    EXPECT_EQ(frame->caption(2), "Группы партнеров");
    EXPECT_FALSE(frame->emphasised(2));
    // The caption is built from save_caption and not from the text on the tab, so counts do not
    // pile up: 12 gives "12:Группы".
    frame->page(2).save_caption = "Группы";
    frame->set_captionex(2, MarkedGrid{.marking = false, .marked = 5});
    EXPECT_EQ(frame->caption(2), "Группы") << "a grid that does not mark shows no count";
    frame->set_captionex(2, MarkedGrid{.marked = 12});
    EXPECT_EQ(frame->caption(2), "12:Группы");
}

TEST_F(PageFrameTest, ARightClickOnAPageOrOnTheTabsReachesTheFormOnce) {
    for (QWidget* target : {static_cast<QWidget*>(&frame->page(1)),
                            static_cast<QWidget*>(frame->tabBar()), static_cast<QWidget*>(frame)}) {
        // The event is sent straight to the target; from there it has to climb to the window by
        // itself.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &click);
    }
    // One for each target: a click swallowed on the way would give less, one handed on twice more.
    EXPECT_EQ(window.rightClicks, 3);
}

}  // namespace
}  // namespace plat::framework
