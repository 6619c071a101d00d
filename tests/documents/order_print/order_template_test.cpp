// The delivered payment-order template: it parses, reads only the print
// cursor, and drawn to PDF puts each value of an order whole inside its box
// of the blank, also the longest values the fields hold.  The PDF is read
// back by an independent reader (pdftotext of poppler-utils).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "../../support/gui_app.h"
#include "documents/order_print/order_print_data.h"
#include "order_fixture.h"
#include "pdf_words.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/printing/painter.h"
#include "platform/printing/qt_text_measure.h"

namespace plat::documents {
namespace {

using test::Word;
using values::Value;

constexpr double kLeft = 20, kTop = 5;  // the blank's corner on the page, mm
constexpr double kTolerance = 0.3;      // mm

const printing::ReportTemplate& deliveredTemplate() {
    static const printing::ReportTemplate t =
        printing::loadTemplate(std::string(PLAT_SOURCE_DIR) + "/data/templates/pl_por.frf");
    return t;
}

/// A value as the blank must show it: texts trimmed, dates dd.mm.yyyy.
std::string shown(const std::map<std::string, Value>& order, const std::string& field) {
    auto it = order.find(field);
    // A field the sample leaves out is expected to print nothing, so its box must be empty.
    if (it == order.end()) return {};
    return printing::printedValue(it->second);
}

// One box and what must stand in it. The position is counted from the blank's corner, not the
// page's, and the text may still hold blanks and line ends, which the comparison drops.
struct Expected {
    std::string what;
    double x, y, w, h;  // of the box on the blank
    std::string text;
};

/// Every value of the order with its box of form 0401060.
std::vector<Expected> boxesOf(const std::map<std::string, Value>& o) {
    auto v = [&](const char* f) { return shown(o, f); };
    const Value summa = o.count("summa") ? o.at("summa") : Value();
    // With no settlement centre this leaves a blank at the end, which does no harm because blanks
    // are dropped before comparing.
    auto bank = [&](const char* b, const char* rkc) { return v(b) + " " + v(rkc); };
    // The boxes may touch but do not overlap, so the centre of a word settles which one it belongs
    // to; keep that when adding a box. ИНН and КПП are part of the expected text because they are
    // printed in the same box as the number. A number of 0 is expected as an empty box. The
    // amounts come from the functions under test in order_print_data_test.cpp, so here their place
    // and wholeness are checked, not their wording.
    return {
        {"код формы", 165, 0, 15, 7, "0401060"},
        {"номер", 64, 16, 21, 7, v("nomd") == "0" ? "" : v("nomd")},
        {"дата", 85, 16, 35, 7, v("data")},
        {"вид платежа", 125, 16, 35, 7, v("vid_plat")},
        {"статус", 173, 16, 7, 7, v("pkod")},
        {"сумма прописью", 20, 30, 160, 15, printing::printedValue(amountInWords(summa))},
        {"ИНН плательщика", 0, 45, 50, 5, "ИНН " + v("plat_inn")},
        {"КПП плательщика", 50, 45, 50, 5, "КПП " + v("plat_kpp")},
        {"плательщик", 0, 50, 100, 20, v("plat")},
        {"сумма", 115, 45, 65, 15, amountInFigures(summa)},
        {"счет плательщика", 115, 60, 65, 15, v("plat_s")},
        {"банк плательщика", 0, 75, 100, 10, bank("plat_b", "plat_rkc")},
        {"БИК плательщика", 115, 75, 65, 5, v("plat_bik")},
        {"корсчет плательщика", 115, 80, 65, 10, v("plat_ks")},
        {"банк получателя", 0, 90, 100, 10, bank("pol_b", "pol_rkc")},
        {"БИК получателя", 115, 90, 65, 5, v("pol_bik")},
        {"корсчет получателя", 115, 95, 65, 10, v("pol_ks")},
        {"ИНН получателя", 0, 105, 50, 5, "ИНН " + v("pol_inn")},
        {"КПП получателя", 50, 105, 50, 5, "КПП " + v("pol_kpp")},
        {"получатель", 0, 110, 100, 20, v("pol")},
        {"счет получателя", 115, 105, 65, 15, v("pol_s")},
        {"вид операции", 115, 120, 20, 5, v("v_pl")},
        {"назначение (код)", 115, 125, 20, 5, v("naz_pl")},
        {"код", 115, 130, 20, 5, v("kodd")},
        {"срок", 155, 120, 25, 5, v("srok")},
        {"очередность", 155, 125, 25, 5, v("ocher")},
        {"резервное поле", 155, 130, 25, 5, v("rez")},
        {"КБК", 0, 135, 45, 5, v("kbk")},
        {"ОКАТО", 45, 135, 30, 5, v("okato")},
        {"основание", 75, 135, 10, 5, v("op")},
        {"период", 85, 135, 25, 5, v("nper")},
        {"номер документа", 110, 135, 35, 5, v("pnd")},
        {"дата документа", 145, 135, 25, 5, v("pdd")},
        {"тип платежа", 170, 135, 10, 5, v("tpl")},
        {"назначение платежа", 0, 140, 180, 25, withoutCarriageReturns(v("sod_plat"))},
    };
}

bool inside(const Word& w, double x, double y, double width, double height) {
    return w.x1 >= kLeft + x - kTolerance && w.x2 <= kLeft + x + width + kTolerance &&
           w.y1 >= kTop + y - kTolerance && w.y2 <= kTop + y + height + kTolerance;
}

class OrderTemplate : public test::OrdersFolder {
protected:
    /// The order drawn through the delivered template into a PDF.
    std::vector<Word> print(const std::map<std::string, Value>& order, const std::string& name) {
        // Qt needs a running GUI application before fonts can be measured, so this comes ahead of
        // the layout.
        plat::test::guiApp();
        add(order);
        // The row is read from where add() leaves the table, which has to be the new record; there
        // is no goTop here.
        printing::RowSet rows = orderPrintRows(*orders_);
        printing::QtTextMeasure measure;
        // The layout is kept in the fixture because the tests also look at its pages and type
        // sizes, which the words read back do not give them. The rows and the measure are handed
        // over by address and must live through this call.
        document_ = printing::layoutReport(
            {&deliveredTemplate(), {{std::string(kOrderCursor), &rows}}, {}, &measure, nullptr});
        const std::string pdf = folder_ + "/" + name + ".pdf";
        std::string error;
        EXPECT_TRUE(printing::savePdf(document_, pdf, error)) << error;
        // The copy is made now because TearDown removes the folder with the PDF. The folder named
        // by the variable must exist, or copy_file throws.
        if (const char* keep = std::getenv("PLAT_KEEP_PDF")) {
            std::filesystem::copy_file(pdf, std::string(keep) + "/" + name + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return test::readWords(pdf);
    }

    void expectEachValueWholeInItsBox(const std::map<std::string, Value>& order,
                                      const std::vector<Word>& words) {
        for (const Expected& e : boxesOf(order)) {
            std::string found;
            for (const Word& w : words) {
                // A word is given to a box by its centre and then tested by its edges, so one that
                // sticks out is reported and not passed over. In a box from 0 to 50 mm, a word
                // from 40 to 55 has its centre at 47.5 and fails because 55 is beyond 50.3.
                const double cx = (w.x1 + w.x2) / 2 - kLeft, cy = (w.y1 + w.y2) / 2 - kTop;
                if (cx < e.x || cx > e.x + e.w || cy < e.y || cy > e.y + e.h) continue;
                EXPECT_TRUE(inside(w, e.x, e.y, e.w, e.h)) << e.what << ": " << w.text;
                found += w.text;
            }
            // The words are joined without blanks, so it does not matter where the layout broke
            // the lines. A box with no value fails if a word stands in it.
            EXPECT_EQ(found, test::withoutBlanks(e.text)) << e.what;
        }
        // Nothing crosses the rules: every word lies inside a box of the blank.
        for (const Word& w : words) {
            // This pass takes the boxes from the template and not from the list above, so it also
            // covers captions and words that belong to no value.
            bool boxed = false;
            for (const auto& band : deliveredTemplate().bands)
                for (const auto& b : band.boxes)
                    boxed = boxed || inside(w, b.x, b.y, b.width, b.height);
            EXPECT_TRUE(boxed) << w.text << " at " << w.x1 - kLeft << ", " << w.y1 - kTop;
            EXPECT_EQ(w.page, 1) << w.text;
        }
    }

    printing::Document document_;
};

TEST(OrderTemplateFile, ReadsTheOrderCursorOnly) {
    const auto& t = deliveredTemplate();
    ASSERT_EQ(t.sources.size(), 1u);
    EXPECT_EQ(t.sources[0].name, kOrderCursor);
    EXPECT_TRUE(t.sources[0].table.empty() && t.sources[0].sql.empty()) << "handed over";
    EXPECT_EQ(t.page.width, 210);
    // The box checks add kLeft and kTop to each position, so they hold only while the template
    // keeps these margins.
    EXPECT_EQ(t.page.left, kLeft);
    EXPECT_EQ(t.page.top, kTop);
    // A field name the cursor lacks fails the layout instead of printing blank.
    const std::vector<std::string> names = {"id", "summa"};
    printing::RowSet narrow(names);
    narrow.add({Value(1), Value(1)});
    // This test does not go through print(), so it has to start the application itself.
    plat::test::guiApp();
    printing::QtTextMeasure measure;
    EXPECT_THROW(printing::layoutReport({&t, {{"plat", &narrow}}, {}, &measure, nullptr}),
                 printing::TemplateError);
}

// The name serves as the suffix of the test's name and as the PDF's file name. GoogleTest accepts
// letters, digits and underscores in it and wants it unique within the suite.
struct PrintCase {
    const char* name;
    std::map<std::string, Value> order;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of PrintCase;
// without it a failure would show the bytes of the struct.
void PrintTo(const PrintCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryValueInItsBox : public OrderTemplate, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(EveryValueInItsBox, WholeAndInsideOnOnePage) {
    const auto& order = GetParam().order;
    const auto words = print(order, GetParam().name);
    // Stops at once when nothing could be read back, instead of failing box after box.
    ASSERT_FALSE(words.empty());
    ASSERT_EQ(document_.pages.size(), 1u);
    expectEachValueWholeInItsBox(order, words);
}

std::map<std::string, Value> unnumbered() {
    auto order = test::typicalOrder();
    // Leads to the empty number box that boxesOf expects for 0.
    order["nomd"] = 0;
    return order;
}

// The purpose box is 25 mm high and 10 pt is about 3.53 mm. Seven lines take some 24.7 mm at that
// size and just fit, while twelve would need over 42 mm and call for smaller type.
INSTANTIATE_TEST_SUITE_P(
    Orders, EveryValueInItsBox,
    ::testing::Values(PrintCase{"longest", test::longestOrder()},
                      PrintCase{"typical", test::typicalOrder()},
                      PrintCase{"largest_type", test::orderAtSizeLimit(0)},
                      PrintCase{"smaller_type", test::orderAtSizeLimit(1)},
                      PrintCase{"unnumbered", unnumbered()},
                      PrintCase{"purpose_7_lines", test::orderWithPurposeLines(7)},
                      PrintCase{"purpose_12_lines", test::orderWithPurposeLines(12)}),
    [](const auto& info) { return std::string(info.param.name); });

/// The blank's type size of a text of an ordinary order: captions 8 pt, the
/// title and the number 12 pt, everything else 10 pt.
double blankPoints(const std::string& text) {
    static const std::set<std::string> kCaptions = {
        "Поступ. в банк плат.", "Списано со сч. плат.", "Дата", "Вид платежа", "М.П.", "Подписи",
        "Отметки банка"};
    if (kCaptions.count(text)) return 8;
    // 125 is the number in typicalOrder, so the two must be changed together. Texts are matched
    // whole: a run holding more than the number would be expected at 10 pt.
    if (text == "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ №" || text == "125") return 12;
    return 10;
}

TEST_F(OrderTemplate, AnOrdinaryOrderPrintsAtTheBlanksType) {
    // Step 0 fills the long fields up to the limit of 10 pt, so a template that shrinks its type
    // too early shows up here. The sizes are read from the layout, and the words from the PDF are
    // not used.
    print(test::orderAtSizeLimit(0), "ordinary");
    for (const auto& run : document_.pages.at(0).texts)
        EXPECT_EQ(run.font.points, blankPoints(run.text)) << run.text;
}

}  // namespace
}  // namespace plat::documents
