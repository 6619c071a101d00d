// The report viewer driven by its keys, with its hooks answering for the
// dialogs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/qt_app.h"
#include "platform/printing/page_canvas.h"
#include "platform/printing/report_viewer.h"

namespace plat::printing {
namespace {

// Each page carries its own word, "лист1" to "лист3", so a test can tell from a PDF's text which
// pages were written. The text box spans 20 to 120 mm across and 20 to 25 mm down, with the rule 1
// mm below it; the click test aims at these numbers.
Document threePages() {
    Document doc;
    doc.title = "Журнал";
    for (int i = 1; i <= 3; ++i) {
        Page p;
        p.texts.push_back(
            {{20, 20, 100, 5}, "лист" + std::to_string(i), FontStyle{}, HAlign::Left});
        p.rules.push_back({20, 26, 120, 26, 0.3});
        doc.pages.push_back(std::move(p));
    }
    return doc;
}

// Reads a PDF back as plain text by running pdftotext, which has to be on the PATH. The text lands
// beside the PDF, so it goes away with the test folder. The paths stand in single quotes for the
// shell and must not contain one themselves. A failed run fails the test here, which matters to
// callers that check a word is absent: empty text would satisfy them.
std::string pdfText(const std::string& pdf) {
    std::string txt = pdf + ".txt";
    EXPECT_EQ(std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()), 0);
    std::ifstream in(txt);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        dir_ = std::filesystem::path(::testing::TempDir()) / ("viewer_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(ViewerTest, KeysZoomAndTurnPages) {
    ReportViewer v(threePages());
    v.resize(800, 600);
    v.show();
    // A fixed starting zoom makes the steps below independent of the zoom the window opened with.
    v.setZoom(1);
    QTest::keyClick(&v, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(v.zoom(), 1.25);
    QTest::keyClick(&v, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&v, Qt::Key_Minus, Qt::ControlModifier);
    // Two steps down from 1.25 give 1.25 / 1.25 / 1.25 = 0.8, so zooming out undoes zooming in
    // exactly.
    EXPECT_DOUBLE_EQ(v.zoom(), 0.8);
    QTest::keyClick(&v, Qt::Key_End);
    // currentPage() counts from 1, unlike the page number handed to the textClicked hook, which
    // counts from 0.
    EXPECT_EQ(v.currentPage(), 3);
    QTest::keyClick(&v, Qt::Key_PageUp);
    EXPECT_EQ(v.currentPage(), 2);
    QTest::keyClick(&v, Qt::Key_Home);
    EXPECT_EQ(v.currentPage(), 1);
    QTest::keyClick(&v, Qt::Key_0, Qt::ControlModifier);
    const int viewport = v.findChild<QScrollArea*>()->viewport()->width();
    // Ctrl+0 fits the page width: 210 mm at the screen's resolution fill the viewport less 24
    // pixels, give or take 2 for rounding. At 96 dpi the page is about 794 pixels wide at zoom 1,
    // so a 780 pixel viewport gives 756 / 794, about 0.95.
    EXPECT_NEAR(v.zoom() * 210 * v.logicalDpiX() / 25.4, viewport - 24, 2);
}

TEST_F(ViewerTest, OpensWithinTheScreen) {
    ReportViewer v(threePages());
    const QSize room = v.screen()->availableGeometry().size();
    // Strictly smaller, because a widget's height() leaves out the window frame, which needs room
    // as well.
    EXPECT_LT(v.height(), room.height()) << "the title bar and the bottom edge stay in reach";
    EXPECT_LT(v.width(), room.width());
}

TEST_F(ViewerTest, SavesPdfWhereTheHookSays) {
    std::string file = (dir_ / "журнал.pdf").string(), suggested;
    // The hook captures locals by reference, so they are declared before the viewer and outlive
    // it.
    ReportViewer v(threePages(), {.askPdfFile = [&](const std::string& s) {
                       suggested = s;
                       return std::optional<std::string>(file);
                   }});
    v.show();
    QTest::keyClick(&v, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggested, "Журнал.pdf");
    // The file is read straight after the key press, so saving has to be finished by the time the
    // key handler returns.
    std::string text = pdfText(file);
    for (const char* w : {"лист1", "лист2", "лист3"}) EXPECT_NE(text.find(w), std::string::npos);
}

TEST(PdfFileName, TheTitleWithoutItsClosingDotsAndNoFolderSigns) {
    // Closing dots and spaces are dropped, and the signs /, : and ? each turn into an underscore.
    // A title with nothing left, such as " ... ", falls back to "отчет".
    const std::pair<const char*, const char*> cases[] = {
        {"Платежное поручение ...", "Платежное поручение.pdf"},
        {"Журнал доверенностей...", "Журнал доверенностей.pdf"},
        {"Отчет 1/2: итог?", "Отчет 1_2_ итог_.pdf"},
        {" ... ", "отчет.pdf"},
        {"", "отчет.pdf"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(pdfFileName(title), name) << title;
}

// A hook that gives no file name or turns the printer down makes the call return false without an
// error message and without the printed hook. A file that cannot be written also returns false,
// but there the message has to name the path.
TEST_F(ViewerTest, GivingUpOrFailingIsNotSuccess) {
    std::string shown;
    bool printed = false;
    ReportViewer v(threePages(),
                   {.askPdfFile = [](const std::string&) { return std::optional<std::string>(); },
                    .askPrinter = [](QPrinter&) { return false; },
                    .showError = [&](const std::string& m) { shown = m; },
                    .printed = [&] { printed = true; }});
    EXPECT_FALSE(v.savePdfAs());
    EXPECT_FALSE(v.print());
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(printed);
    ReportViewer bad(threePages(), {.askPdfFile =
                                        [](const std::string&) {
                                            return std::optional<std::string>("/nonexistent/x.pdf");
                                        },
                                    .showError = [&](const std::string& m) { shown = m; }});
    EXPECT_FALSE(bad.savePdfAs());
    EXPECT_NE(shown.find("/nonexistent/x.pdf"), std::string::npos);
}

TEST_F(ViewerTest, PrintsThroughTheChosenPrinter) {
    std::string file = (dir_ / "printed.pdf").string();
    int printed = 0;
    // The hook stands in for the print dialog: it points the printer at a PDF file, picks pages 2
    // to 3 and returns true to accept.
    ReportViewer v(threePages(), {.askPrinter =
                                      [&](QPrinter& p) {
                                          p.setOutputFormat(QPrinter::PdfFormat);
                                          p.setOutputFileName(QString::fromStdString(file));
                                          p.setFromTo(2, 3);
                                          return true;
                                      },
                                  .printed = [&] { ++printed; }});
    v.show();
    QTest::keyClick(&v, Qt::Key_P, Qt::ControlModifier);
    // The hook runs once for the whole job, not once for each of the two pages.
    EXPECT_EQ(printed, 1);
    std::string text = pdfText(file);
    EXPECT_EQ(text.find("лист1"), std::string::npos);
    EXPECT_NE(text.find("лист2"), std::string::npos);
    EXPECT_NE(text.find("лист3"), std::string::npos);
}

TEST_F(ViewerTest, AClickOnATextTellsItsPage) {
    std::vector<std::string> clicked;
    ReportViewer v(threePages(), {.textClicked = [&](int page, const TextRun& t) {
                       clicked.push_back(std::to_string(page) + " " + t.text);
                   }});
    v.resize(800, 600);
    v.show();
    v.setZoom(1);
    auto* canvas = static_cast<PageCanvas*>(v.findChild<QScrollArea*>()->widget());
    // The canvas centres the page but keeps at least kGap at its left, so the same sum is needed
    // here to find the page's edge.
    const int left = std::max(PageCanvas::kGap, (canvas->width() - canvas->pageWidth()) / 2);
    // Turns millimetres on a page, counted from 0, into a pixel position on the canvas.
    auto at = [&](int page, double xMm, double yMm) {
        return QPoint(left + static_cast<int>(xMm * canvas->pixelsPerMm()),
                      canvas->pageTop(page) + static_cast<int>(yMm * canvas->pixelsPerMm()));
    };
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(1, 25, 22));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(1, 25, 40));  // beside the text
    QTest::mouseClick(canvas, Qt::RightButton, {}, at(0, 25, 22));
    // Just the left click inside the box is reported; the one at 40 mm misses the text and the
    // right button is ignored. Page 1 is the second page, hence "лист2".
    EXPECT_EQ(clicked, (std::vector<std::string>{"1 лист2"}));
}

}  // namespace
}  // namespace plat::printing
