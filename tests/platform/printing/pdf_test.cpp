// Pages drawn into PDF files and read back by an independent reader
// (pdftotext of poppler-utils): each value lies inside its box.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../support/gui_app.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/printing/painter.h"
#include "platform/printing/qt_text_measure.h"

namespace plat::printing {
namespace {

// A word as found on the page, with its corners in mm from the top left and its page counted from
// 1.
struct Word {
    std::string text;
    double x1, y1, x2, y2;  // mm
    int page;
};

/// A file of the program's scratch folder, which goes when the program ends.
std::string tempPath(const std::string& name) {
    // The folder object is a local static: its destructor runs at program exit and removes the
    // files. It uses the form of remove_all that reports through an error code, so nothing is
    // thrown from the destructor.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("printing_" + std::to_string(getpid()));
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    std::filesystem::create_directories(folder.path);
    return (folder.path / name).string();
}

/// The words of a PDF with their boxes, as pdftotext -bbox reads them.
std::vector<Word> readWords(const std::string& pdf) {
    // The reader's output is kept beside the PDF; the landscape test opens it again for the page
    // size.
    std::string html = pdf + ".html";
    std::string command = "pdftotext -bbox '" + pdf + "' '" + html + "'";
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
    std::ifstream in(html);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    std::vector<Word> words;
    std::regex page("<page "), word(
                                   "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                   "yMax=\"([0-9.]+)\">([^<]*)</word>");
    // The reader gives points, 72 to the inch of 25.4 mm: a width of 842 points is about 297 mm.
    const double mm = 25.4 / 72;
    int pageNo = 0;
    size_t pos = 0;
    while (true) {
        // Looks for whichever tag comes next. A page tag ahead of the next word raises the page
        // number; otherwise the word belongs to the current page.
        size_t nextPage = text.find("<page ", pos);
        size_t nextWord = text.find("<word ", pos);
        // Stops when no word is left, so empty pages at the end are not counted.
        if (nextWord == std::string::npos) break;
        if (nextPage != std::string::npos && nextPage < nextWord) {
            ++pageNo;
            pos = nextPage + 1;
            continue;
        }
        std::smatch m;
        // The match keeps iterators into this string, so it needs a name and must live as long as
        // m. The cut to 400 bytes keeps the regex from scanning the rest of the document for every
        // word.
        std::string rest = text.substr(nextWord, 400);
        if (std::regex_search(rest, m, word)) {
            words.push_back({m[5], std::stod(m[1]) * mm, std::stod(m[2]) * mm, std::stod(m[3]) * mm,
                             std::stod(m[4]) * mm, pageNo});
        }
        // One step past the start of the tag is enough for the next search not to find it again.
        pos = nextWord + 1;
    }
    return words;
}

// Gives the first word with exactly this text, or null. The pointer leads into the vector, so it
// holds only while the vector lives unchanged.
const Word* find(const std::vector<Word>& words, const std::string& text) {
    for (const Word& w : words) {
        if (w.text == text) return &w;
    }
    return nullptr;
}

/// A word lies inside the page rectangle x, y, w, h (mm), give or take 0.3 mm.
void expectInside(const std::vector<Word>& words, const std::string& text, double x, double y,
                  double w, double h) {
    const Word* word = find(words, text);
    // A missing word ends this helper, not the calling test, which goes on with its next check.
    ASSERT_NE(word, nullptr) << text;
    const double tol = 0.3;
    EXPECT_GE(word->x1, x - tol) << text;
    EXPECT_LE(word->x2, x + w + tol) << text;
    EXPECT_GE(word->y1, y - tol) << text;
    EXPECT_LE(word->y2, y + h + tol) << text;
}

Document layOut(const char* text, DataSource& rows) {
    // The application has to exist before the fonts are measured.
    test::guiApp();
    // The template is static and so stays alive after the return, but the next call replaces it.
    static ReportTemplate t;
    t = parseTemplate(text, "pdf.frf");
    QtTextMeasure measure;
    return layoutReport({&t, {{"r", &rows}}, {}, &measure, nullptr});
}

TEST(Pdf, EachValueInItsBox) {
    RowSet rows({"inn", "name", "summa"});
    rows.add({"7701234567", "Общество с ограниченной ответственностью Ромашка и партнеры",
              values::Value(*values::Decimal::parse("1234.50"))});
    // The margins put the band's corner at 20, 5 on the page, so a box at 115, 0 is looked for at
    // 135, 5.
    Document doc = layOut(
        "frf 1\ntitle \"Проба\"\npage A4 margins 20 5 10 5\nsource r\n"
        "band data source r height 60\n"
        "box 0 0 50 5 border RB size 10 = ИНН [r.inn]\n"
        "box 0 5 100 25 border RB grow = [r.name]\n"
        "box 115 0 65 15 align right = [STRTRAN(STR(r.summa, 12, 2), '.', '-')]\n",
        rows);
    std::string pdf = tempPath("values.pdf"), error;
    ASSERT_TRUE(savePdf(doc, pdf, error)) << error;
    auto words = readWords(pdf);
    expectInside(words, "ИНН", 20, 5, 50, 5);
    expectInside(words, "7701234567", 20, 5, 50, 5);
    expectInside(words, "1234-50", 20 + 115, 5, 65, 15);
    // The name is too long for one line of its 100 mm box. Words from its start, middle and end
    // are checked, so the wrapped lines have to stay inside as well.
    for (const char* w : {"Общество", "ограниченной", "Ромашка", "партнеры"})
        expectInside(words, w, 20, 10, 100, 25);
    // Right-aligned: the amount ends at the box's right edge, less its padding.
    EXPECT_NEAR(find(words, "1234-50")->x2, 20 + 180 - 0.5, 0.5);
}

TEST(Pdf, ALandscapePageStaysLandscape) {
    RowSet rows({"n"});
    rows.add({values::Value(1)});
    // The box ends 270 mm from the left margin, which fits the 277 mm between the margins of a
    // landscape page but not the 190 mm of an upright one.
    Document doc = layOut(
        "frf 1\npage A4 landscape margins 10 10 10 10\nsource r\n"
        "band data source r height 10\nbox 240 0 30 5 = справа[r.n]\n",
        rows);
    std::string pdf = tempPath("landscape.pdf"), error;
    ASSERT_TRUE(savePdf(doc, pdf, error)) << error;
    auto words = readWords(pdf);
    expectInside(words, "справа1", 10 + 240, 10, 30, 5);
    // Reads the output left by readWords, which must therefore be called first.
    std::ifstream in(pdf + ".html");
    std::stringstream all;
    all << in.rdbuf();
    std::smatch m;
    const std::string html = all.str();
    ASSERT_TRUE(
        std::regex_search(html, m, std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")));
    EXPECT_NEAR(std::stod(m[1]) * 25.4 / 72, 297, 1) << "the page is as wide as A4 is long";
    EXPECT_NEAR(std::stod(m[2]) * 25.4 / 72, 210, 1);
}

TEST(Pdf, PrinterGetsTheChosenPages) {
    RowSet rows({"n"});
    for (int i = 1; i <= 3; ++i) rows.add({values::Value(i)});
    // The word newpage starts a page for each row, so three rows give three pages.
    Document doc = layOut(
        "frf 1\nsource r\nband data source r height 5 newpage\nbox 0 0 50 5 = страница[r.n]\n",
        rows);
    ASSERT_EQ(doc.pages.size(), 3u);
    QPrinter printer(QPrinter::HighResolution);
    std::string pdf = tempPath("printed.pdf"), error;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // The range counts from 1. The file must then hold the one word of page 2 and nothing from its
    // neighbours.
    printer.setFromTo(2, 2);
    ASSERT_TRUE(printDocument(doc, printer, error)) << error;
    auto words = readWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "страница2");
}

TEST(Pdf, UnwritableFileIsReported) {
    test::guiApp();
    Document doc;
    // One empty page, so the failure comes from the path and not from a document without pages.
    doc.pages.emplace_back();
    std::string error;
    EXPECT_FALSE(savePdf(doc, "/nonexistent/dir/x.pdf", error));
    EXPECT_NE(error.find("/nonexistent/dir/x.pdf"), std::string::npos);
}

}  // namespace
}  // namespace plat::printing
