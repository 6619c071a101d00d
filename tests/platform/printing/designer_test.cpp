// The template designer: the preview follows the text, a mistake names its
// line and leads to it, and saving writes the text whole.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/qt_app.h"
#include "platform/printing/template_designer.h"

namespace plat::printing {
namespace {

/// Types ASCII text line by line, as from the keyboard.
void type(QPlainTextEdit* e, const std::string& text) {
    // Each line is typed as key clicks and the '\n' between lines as a Return key. The bound is <=
    // so that a text ending in '\n' stops properly: for "a\n" the first round types "a" and Return
    // and sets from to 2, the second types nothing, sends no Return and sets from to 3, which ends
    // the loop.
    size_t from = 0;
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        QTest::keyClicks(e, QString::fromStdString(text.substr(from, end - from)));
        if (end < text.size()) QTest::keyClick(e, Qt::Key_Return);
        from = end + 1;
    }
}

// Gives each test a small template on disk and two rows for its source "r". The folder carries the
// process id, so test programs running at once do not touch each other's files.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        dir_ =
            std::filesystem::path(::testing::TempDir()) / ("designer_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "pl_por.frf").string();
        std::ofstream(path_) << "frf 1\nsource r\nband data source r\nbox 0 0 80 5 = [r.name]\n";
        rows_.add({"Ромашка"});
        rows_.add({"Лютик"});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string fileText() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
    std::string path_;
    // The designers are given the address of this set, so it has to outlive them; as a fixture
    // member it does.
    RowSet rows_{{"name"}};
};

TEST_F(DesignerTest, PreviewFollowsTheText) {
    TemplateDesigner d({.path = path_, .sources = {{"r", &rows_}}});
    ASSERT_TRUE(d.problem().empty()) << d.problem();
    ASSERT_EQ(d.preview().pages.size(), 1u);
    // One box printed for each of the two rows.
    EXPECT_EQ(d.preview().pages[0].texts.size(), 2u);
    QPlainTextEdit* e = d.editor();
    e->moveCursor(QTextCursor::End);
    // The new band is appended to the open text, and count() runs over both rows of r, hence
    // "total 2".
    type(e, "band summary\nbox 0 0 80 5 = total [count()]\n");
    ASSERT_TRUE(d.problem().empty()) << d.problem();
    EXPECT_EQ(d.preview().pages[0].texts.back().text, "total 2");
}

TEST_F(DesignerTest, MistakeKeepsThePreviewAndLeadsToItsLine) {
    TemplateDesigner d({.path = path_, .sources = {{"r", &rows_}}});
    d.show();
    QPlainTextEdit* e = d.editor();
    e->moveCursor(QTextCursor::End);
    type(e, "box 0 0 80 5 = [r.nope]");
    EXPECT_EQ(d.problemLine(), 5);
    EXPECT_NE(d.problem().find("pl_por.frf"), std::string::npos);
    EXPECT_EQ(d.preview().pages[0].texts.size(), 2u);  // the last good one
    // The cursor is taken away from the mistake first, so that F4 has to bring it back.
    e->moveCursor(QTextCursor::Start);
    QTest::keyClick(e, Qt::Key_F4);
    EXPECT_EQ(e->textCursor().blockNumber(), 4);
}

TEST_F(DesignerTest, SavesTheTextWhole) {
    TemplateDesigner d({.path = path_, .sources = {{"r", &rows_}}});
    d.show();
    QPlainTextEdit* e = d.editor();
    e->moveCursor(QTextCursor::End);
    type(e, "# checked\n");
    EXPECT_EQ(fileText().find("checked"), std::string::npos);  // not before Ctrl+S
    QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileText(), e->toPlainText().toStdString());
    // No file of that name may stay beside the template after a save.
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

TEST_F(DesignerTest, SaveFailureIsShown) {
    std::string shown;
    // SetUp makes no folder "no/such", so there is nothing to load and nowhere to write: the
    // editor still opens, and the failure comes out of save() as false plus a message naming the
    // file.
    TemplateDesigner d({.path = (dir_ / "no" / "such" / "x.frf").string(),
                        .showError = [&](const std::string& m) { shown = m; }});
    EXPECT_EQ(d.editor()->toPlainText().toStdString(), "frf 1\n");  // a new template
    EXPECT_FALSE(d.save());
    EXPECT_NE(shown.find("x.frf"), std::string::npos);
}

}  // namespace
}  // namespace plat::printing
