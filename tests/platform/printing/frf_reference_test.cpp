// The example of the format's reference (docs/frf-format.md) parses and
// prints what the reference says of its bands.

#include <gtest/gtest.h>

#include "../../support/doc_example.h"
#include "grid_measure.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"

namespace plat::printing {
namespace {

// The text must be a valid decimal, because the parse result is dereferenced without a test.
values::Value money(const char* text) {
    return values::Value(*values::Decimal::parse(text));
}

TEST(FrfReference, TheExamplePrintsGroupsTotalsAndPages) {
    // The template is cut out of the document itself, so an edit of the example there has to be
    // matched by the texts expected here.
    const ReportTemplate t = parseTemplate(
        doc_example::fencedBlock(doc_example::docText("frf-format.md"), "frf"), "example.frf");
    EXPECT_EQ(t.title, "Реестр поручений");
    EXPECT_DOUBLE_EQ(t.page.contentWidth(), 180);

    RowSet rows({"firm", "nomd", "data", "pol", "summa"});
    const values::Date day = *values::Date::fromYmd(2005, 3, 15);
    // The firm carries trailing blanks, which the printed text drops. Rows of one firm stand
    // together, so each firm gives one group.
    rows.add({"Альфа   ", 12, day, "ООО Ёлка", money("100.00")});
    rows.add({"Альфа   ", 13, day, "ИП Петров", money("250.50")});
    rows.add({"Бета    ", 7, day, "ЗАО Дуб", money("40.00")});
    test::GridMeasure measure;
    const Document doc = layoutReport({&t, {{"r", &rows}}, {}, &measure, nullptr});

    ASSERT_EQ(doc.pages.size(), 1u);
    std::string printed;  // the page's texts, one a line
    for (const TextRun& run : doc.pages[0].texts) printed += run.text + "\n";
    // The sheet line comes first although it needs the page total. The sums are 100.00 + 250.50 =
    // 350.50 for the first firm and 350.50 + 40.00 = 390.50 overall.
    EXPECT_EQ(printed, R"(Лист 1 из 1
Реестр поручений
Альфа
12
15.03.2005
ООО Ёлка
100.00
13
15.03.2005
ИП Петров
250.50
Итого по фирме: 350.50, поручений: 2
Бета
7
15.03.2005
ЗАО Дуб
40.00
Итого по фирме: 40.00, поручений: 1
Всего: 390.50
)");
}

}  // namespace
}  // namespace plat::printing
