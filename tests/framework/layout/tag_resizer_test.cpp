// Moving and stretching controls by their tags as the form or a splitter
// changes.
#include <gtest/gtest.h>

#include <QLabel>

#include "framework/layout/splitter.h"
#include "framework/layout/tag_resizer.h"
#include "framework/layout/tags.h"
#include "framework/support/qt_app.h"

namespace plat::fwtest {
namespace {

using framework::resizer;
using framework::setComment;

// A base is built before the members, so the application exists by the time Form's own QWidget
// member is constructed.
struct QtFirst {
    QtFirst() { qtApp(); }
};

/// A form of 600 x 400 with one control per case.
struct Form : QtFirst {
    Form() {
        form.resize(600, 400);
        grips = new QWidget(&form);
    }
    // The geometry counts from the parent, which is the form unless another is given. The parent
    // also deletes the control.
    QWidget* control(const char* tags, QRect at, QWidget* parent = nullptr) {
        auto* w = new QWidget(parent ? parent : &form);
        w->setGeometry(at);
        setComment(*w, tags);
        return w;
    }
    QWidget form;
    QWidget* grips;
};

/// A grid that records the changes it was asked to spread.
class Grid final : public QWidget, public framework::TagResizable {
public:
    using QWidget::QWidget;
    // Only notes the request, height change first, then width, and moves nothing.
    void _resize(int dv, int dh, bool splitter) override { asked.push_back({dv, dh, splitter}); }
    struct Asked {
        int dv, dh;
        bool splitter;
        // Lets a test compare the whole list of requests with one expected vector.
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked;
};

TEST(TagResizer, TagsMoveAndStretchByTheChangeOfTheForm) {
    Form f;
    resizer r(f.form);
    r.savedata = false;
    QWidget* both = f.control("v:h:", {10, 10, 200, 100});
    QWidget* corner = f.control("V+H+", {500, 350, 20, 20});
    QWidget* bar = f.control("c4:v+H:", {0, 370, 600, 30});
    QWidget* still = f.control("", {5, 5, 5, 5});
    auto* container = new QWidget(&f.form);
    container->setGeometry(0, 0, 300, 300);
    // The container has no tags and keeps its size, so a shift of this control can come only from
    // the change of the form.
    QWidget* inner = f.control("H+", {100, 10, 50, 20}, container);

    // The form grows by 100 across and 50 down. A tag with ":" stretches and one with "+" moves:
    // the first control goes from 200 x 100 to 300 x 150, the corner from (500, 350) to (600,
    // 400), while the bar moves down 50 and widens by 100.
    f.form.resize(700, 450);
    r.do_resize();
    EXPECT_EQ(both->geometry(), QRect(10, 10, 300, 150));
    EXPECT_EQ(corner->geometry(), QRect(600, 400, 20, 20));
    EXPECT_EQ(bar->geometry(), QRect(0, 420, 700, 30));
    EXPECT_EQ(still->geometry(), QRect(5, 5, 5, 5));
    // inside a container the change of the form applies, not the container's
    EXPECT_EQ(inner->geometry(), QRect(200, 10, 50, 20));
}

TEST(TagResizer, SizesCutAtZeroDoNotComeBack) {
    Form f;
    resizer r(f.form);
    r.savedata = false;
    QWidget* tall = f.control("V:", {0, 0, 50, 30});
    // The height would be 30 - 50 = -20 and is cut to 0. The missing 20 isn't remembered: growing
    // back adds the full 50 to 0, so the control ends at 50, not 30.
    f.form.resize(600, 350);
    r.do_resize();
    EXPECT_EQ(tall->height(), 0);
    f.form.resize(600, 400);
    r.do_resize();
    EXPECT_EQ(tall->height(), 50);
}

TEST(TagResizer, AGridSpreadsTheChangeItselfAndAnUnchangedSizeDoesNothing) {
    Form f;
    resizer r(f.form);
    r.savedata = false;
    auto* grid = new Grid(&f.form);
    grid->setGeometry(0, 0, 300, 200);
    setComment(*grid, "v:h:");
    // The form still has the size the resizer began with, so the grid isn't asked at all.
    r.do_resize();
    EXPECT_TRUE(grid->asked.empty());
    f.form.resize(640, 380);
    r.do_resize();
    EXPECT_EQ(grid->geometry(), QRect(0, 0, 340, 180));
    // The changes are 380 - 400 = -20 and 640 - 600 = 40. The grid's own geometry is changed by
    // the tags as well, and false says that the form, not a splitter, was the cause.
    EXPECT_EQ(grid->asked, (std::vector<Grid::Asked>{{-20, 40, false}}));
}

TEST(TagResizer, TheGeometryIsSavedOnceWhenTheResizerGoes) {
    Form f;
    int saves = 0;
    {
        resizer r(f.form);
        r.setSaver([&] { ++saves; });
        // Saving early takes the place of the saving at the end, so the count stays at 1. The
        // second resizer, never told to save, does it when it is destroyed.
        r.save_data();
    }
    EXPECT_EQ(saves, 1);
    {
        resizer r(f.form);
        r.setSaver([&] { ++saves; });
    }
    EXPECT_EQ(saves, 2);
}

TEST(Splitter, MovingItWidensTheTreeAndNarrowsTheGrid) {
    Form f;
    auto* tree = f.control("v:l:", {0, 0, 200, 300});
    auto* bar = new framework::split(f.form);
    bar->setGeometry(200, 0, 4, 300);
    auto* grid = new Grid(&f.form);
    grid->setGeometry(204, 0, 396, 300);
    setComment(*grid, "v:h:c3:r:");
    f.form.setMinimumWidth(600);
    // Called once the bar has its place: the movement is measured from here, x = 200.
    bar->start();

    bar->press();
    // The bar is 4 wide, so the pointer stands 2 inside it: 242 - 2 = 240, which is 40 beyond 200.
    bar->moveTo(242);  // the pointer in the bar's middle, 40 to the right
    bar->release();
    EXPECT_EQ(bar->ndeltax, 40);
    EXPECT_EQ(tree->width(), 240);
    // The tag "r:" moves the left edge by 40 and takes 40 off the width, so the right edge stays
    // at 600. The tag "h:" of the same control plays no part when a splitter moves.
    EXPECT_EQ(grid->geometry(), QRect(244, 0, 356, 300));
    EXPECT_EQ(grid->asked, (std::vector<Grid::Asked>{{0, -40, true}}));
    // the minimum follows, but not beyond the form's width
    EXPECT_EQ(f.form.minimumWidth(), 600);
    ASSERT_TRUE(bar->dragBar());
    EXPECT_FALSE(bar->dragBar()->isVisible());
}

TEST(Splitter, TheMinimumWidthFollowsTheMovementWithinItsBounds) {
    struct Case {
        int formWidth, move1, minimum1, move2, minimum2;
    };
    // At 800 the minimum grows to 600 + 40 = 640. At 620 the same step is held to the form's
    // width, 620. Going back 100 would give 540 and 520, and both stop at the designed 600.
    for (const Case c : {Case{800, 40, 640, -100, 600}, Case{620, 40, 620, -100, 600}}) {
        Form f;
        f.form.resize(600, 400);
        auto* bar = new framework::split(f.form);
        bar->setGeometry(200, 0, 4, 300);
        bar->start();  // designed width 600
        f.form.setMinimumWidth(600);
        f.form.resize(c.formWidth, 400);
        bar->press();
        bar->moveBy(c.move1);
        bar->release();
        EXPECT_EQ(f.form.minimumWidth(), c.minimum1) << c.formWidth;
        bar->press();
        bar->moveBy(c.move2);
        bar->release();
        EXPECT_EQ(f.form.minimumWidth(), c.minimum2) << c.formWidth;
    }
}

TEST(Splitter, ItStopsAtItsBounds) {
    Form f;
    auto* bar = new framework::split(f.form);
    bar->setGeometry(200, 0, 4, 300);
    bar->minleft = 150;
    bar->minright = 100;
    bar->start();
    bar->press();
    // The pointer asks for 590 - 2 = 588, but the limit is 600 - 100 = 500. To the left, 20 - 2 =
    // 18 is raised to minleft, 150. The bar is already held within bounds while it is dragged,
    // before the release.
    bar->moveTo(590);
    EXPECT_EQ(bar->x(), 500);
    bar->moveTo(20);
    EXPECT_EQ(bar->x(), 150);
    bar->release();
    // The movement counts from the start, 150 - 200, not from the farthest point reached.
    EXPECT_EQ(bar->ndeltax, -50);
}

TEST(Splitter, OnlyTheSplitterWithABarBoundsItsPositionAgainOnRelease) {
    // The form narrows while the bar is dragged: split comes back within
    // its bounds when it is let go, slice stays where it was dragged.
    struct Case {
        bool isSlice;
        int x, ndeltax;
    };
    for (const Case c : {Case{false, 400, 200}, Case{true, 450, 250}}) {
        Form f;
        auto* tree = f.control("v:l:", {0, 0, 200, 300});
        // The two classes are unrelated to each other, so one side is cast to the common base to
        // give the conditional a single type.
        framework::SplitterBar* bar =
            c.isSlice ? static_cast<framework::SplitterBar*>(new framework::slice(f.form))
                      : new framework::split(f.form);
        bar->setGeometry(200, 0, 4, 300);
        bar->minright = 100;
        bar->start();
        bar->press();
        bar->moveTo(452);
        EXPECT_EQ(bar->x(), 450);
        // The right limit falls from 500 to 400 in the middle of the drag. On release split goes
        // back from 450 to 400, a movement of 200, while slice keeps 450 and so 250. The tree
        // follows whichever movement results.
        f.form.resize(500, 400);
        bar->release();
        EXPECT_EQ(bar->x(), c.x) << c.isSlice;
        EXPECT_EQ(bar->ndeltax, c.ndeltax) << c.isSlice;
        EXPECT_EQ(tree->width(), 200 + c.ndeltax) << c.isSlice;
        EXPECT_FALSE(bar->ismove);
    }
}

TEST(Splitter, TheTagsAreReadInAnyCaseAndOrder) {
    Form f;
    QWidget* a = f.control("H:V:", {0, 0, 10, 10});
    QWidget* b = f.control("v:h:", {0, 0, 10, 10});
    resizer r(f.form);
    r.savedata = false;
    f.form.resize(610, 410);
    r.do_resize();
    EXPECT_EQ(a->geometry(), b->geometry());
    // The form grows by 10 each way, and 10 + 10 gives 20 for both spellings.
    EXPECT_EQ(a->size(), QSize(20, 20));
    // The lookup ignores case too: the control was tagged with a small "v:".
    EXPECT_TRUE(framework::hasTag(*b, "V:"));
}

}  // namespace
}  // namespace plat::fwtest
