// The small widgets: the mark button of a selection grid, the label that
// lights up and sends mail, the status bar of panels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/reports/shell_execute.h"
#include "framework/grids/mark_button.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/qt_app.h"
#include "framework/widgets/light_label.h"
#include "framework/widgets/status_panels.h"

namespace plat::fwtest {
namespace {

using values::Value;

/// A partner list with a marker column in front.
class marked_list final : public framework::datagrid {
public:
    // The marker column has no source field and cannot be sorted. The podbor_key makes "kod" the
    // value by which marked rows are remembered.
    marked_list()
        : datagrid(
              {.name = "marked_list",
               .caption = "Партнеры",
               .table = "postav",
               .order = "name",
               .columns =
                   {{.source = "", .caption = "", .width = 22, .name = "marker", .sortable = false},
                    {.source = "name", .caption = "Наименование", .width = 200}},
               .podbor_key = "kod"}) {}
};

class SmallWidgets : public ListData {};

TEST_F(SmallWidgets, TheMarkButtonTogglesTheRowAndKeepsTheFocusInItsColumn) {
    forms().add("marked_list", [] { return std::make_unique<marked_list>(); });
    add("postav", {{"kod", 1}, {"name", "Альфа"}});
    add("postav", {{"kod", 2}, {"name", "Бета"}});
    auto* list = openForm<marked_list>("marked_list");
    ASSERT_NE(list, nullptr);
    framework::qfgrid& grid = list->datalist();
    // The button is looked up by type and object name, so both are part of what is tested.
    ASSERT_NE(grid.findChild<framework::mark_but*>("Mark_but1"), nullptr);
    grid.setFocus();
    // Lets the pending focus and layout events run before the cell's place on screen is asked for.
    QApplication::processEvents();
    // Rows stand in name order, so row 1 is "Бета" with key 2; column 0 is the marker.
    const QModelIndex cell = grid.model()->index(1, 0);
    const QPoint at = grid.visualRect(cell).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid.podbor_cnt(), 1);
    EXPECT_TRUE(grid.is_keyinpodbor(Value(2)));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);  // marked: unmarks
    EXPECT_EQ(grid.podbor_cnt(), 0);
    // After two clicks the current cell is still in the marker column, so the next mark needs no
    // way back.
    EXPECT_EQ(grid.currentIndex().column(), 0);
    // The clicks bring no mouse move with them, so the pointer still has its usual shape until the
    // move below.
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(grid.viewport(), at);
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SmallWidgets, TheLabelLightsUpUnderThePointerAndGivesItsColourBack) {
    QWidget form;
    framework::lighttxt label(&form);
    // A colour of the label's own is set first, so that getting it back differs from falling back
    // to the default palette.
    QPalette own = label.palette();
    own.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label.setPalette(own);
    EXPECT_EQ(label.text(), "&О системе...");
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    // The second round would fail if the label took its lit colour for its own on entering again.
    for (int i = 0; i < 2; ++i) {
        // The event is made by hand, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&label, &enter);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 255));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
}

TEST_F(SmallWidgets, SendmailOpensOnlyAnAddressAndAddsMailtoWhenMissing) {
    std::vector<std::string> opened;
    // Stands in for the system's opener: it notes the target and reports success, and no mail
    // program starts.
    core::setShellOpener([&](const std::string& path, const std::string&) {
        opened.push_back(path);
        return true;
    });
    framework::lighttxt label;
    EXPECT_EQ(label.sendmail(Value("")), Value(false));
    EXPECT_EQ(label.sendmail(Value("   ")), Value(false));
    // A number is refused like a blank address, with false and not with an error.
    EXPECT_EQ(label.sendmail(Value(5)), Value(false));
    // Checked before the valid addresses, while any entry would still come from a refused one.
    EXPECT_TRUE(opened.empty());
    // The spaces around the address are cut off and "mailto:" is put in front.
    EXPECT_EQ(label.sendmail(Value("  office@example.ru ")), Value(core::kShellOpened));
    // A prefix that is already there is recognised whatever its case and kept as written, so it is
    // not doubled.
    label.sendmail(Value(" MailTo:office@example.ru"));
    // The opener refers to the local list, so it must be taken back before the test ends.
    core::setShellOpener({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{"mailto:office@example.ru", "MailTo:office@example.ru"}));
}

TEST_F(SmallWidgets, TheStatusBarLaysItsPanelsOutToTheFormsRightEdge) {
    QWidget form;
    form.resize(600, 300);
    framework::stat_bar bar(form);
    bar.default_text = "Готово";
    framework::_container& first = bar.add_frame("first", 100);
    framework::_container& second = bar.add_frame("second", 200);
    bar.add_label(first, 40, "Дата:");
    bar.add_text(first, "_SCREEN.Work_data");
    // Lays the panels out and adds a closing one, "last", which is why two added frames become
    // three.
    bar.show_frame();
    ASSERT_EQ(bar.frames().size(), 3u);
    // The bar takes the form's full width and sits on its lower edge, whatever its own height is.
    EXPECT_EQ(bar.geometry(), QRect(0, 300 - bar.height(), 600, bar.height()));
    EXPECT_EQ(first.x(), 0);
    // Panels stand 2 apart: 0 + 100 + 2 = 102 for the second, 102 + 200 + 2 = 304 for the last,
    // which fills the remaining 296 up to 600.
    EXPECT_EQ(second.x(), 102);
    const framework::_container& last = *bar.frames()[2];
    EXPECT_EQ(last.objectName(), "last");
    EXPECT_EQ(last.x(), 304);
    EXPECT_EQ(last.x() + last.width(), 600);
    auto* text = first.findChild<framework::FrameText*>("FrameText");
    ASSERT_NE(text, nullptr);
    // The same gap applies inside a panel: the label's width of 40 and 2 more.
    EXPECT_EQ(text->x(), 42);  // after the caption label
}

TEST_F(SmallWidgets, AValueLabelShowsItsValueAndKeepsItsCaptionForAnUnknownName) {
    QWidget form;
    form.resize(400, 200);
    framework::stat_bar bar(form);
    framework::_container& known = bar.add_frame("known", 100);
    framework::_container& unknown = bar.add_frame("unknown", 100);
    framework::FrameText& shown = bar.add_text(known, "_SCREEN.firmdef_name");
    framework::FrameText& kept = bar.add_text(unknown, "no_such_value");
    // Set by hand before the bar is shown, so any attempt to fill in the unknown name would show.
    kept.setText("было");
    bar.show_frame();
    // The value is stored without the "_SCREEN." that the label's source carries. It arrives after
    // show_frame(), so the text has to come from the refresh.
    app().store_var("firmdef_name", Value("ООО Ромашка"));
    bar.refresh_();
    EXPECT_EQ(shown.text(), "ООО Ромашка");
    EXPECT_EQ(kept.text(), "было");
    app().store_var("firmdef_name", Value("ООО Альфа"));
    // Refreshing the one panel by its name is enough to bring in the new value.
    bar.refresh_frame("known");
    EXPECT_EQ(shown.text(), "ООО Альфа");
}

}  // namespace
}  // namespace plat::fwtest
