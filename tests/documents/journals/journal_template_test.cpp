// The delivered report-generator templates of the three journals, filled
// from the result tables of a run and drawn to PDF: every document's number,
// the longest names whole, and for payment orders each payer's total and the
// grand total as dbfread computes them from the tables, each text inside
// the page.  PLAT_KEEP_PDF names a folder that gets the PDFs for a look.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../../support/gui_app.h"
#include "documents/journals/journal_query.h"
#include "journal_folder.h"
#include "platform/printing/folder_connection.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/printing/painter.h"
#include "platform/printing/qt_text_measure.h"

namespace plat::documents::journals::test {
namespace {

// Layout may wrap a text anywhere it has a blank, so both sides of a comparison pass through here.
// Working byte by byte keeps Cyrillic intact, because these ASCII values never occur inside a
// UTF-8 sequence.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\f' && c != '\r') out += c;
    return out;
}

/// A total as the templates print it: "1 234 567.80".
std::string printedAmount(const std::string& fixed) {
    // The text must contain a point: without one the last substr throws.
    const size_t point = fixed.find('.');
    std::string whole = fixed.substr(0, point), out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A blank goes in wherever the digits left are a multiple of three: for "1234567.80"
        // before index 1, with six left, and before index 4, with three left.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ' ';
        out += whole[i];
    }
    return out + fixed.substr(point);
}

// Splits the reader's output into lines and each line at its bars. Empty fields are kept, so
// "a||b" gives three, and each line yields at least one field, which lets callers read line[0]
// unchecked.
std::vector<std::vector<std::string>> fieldsOf(const std::string& lines) {
    std::vector<std::vector<std::string>> out;
    size_t at = 0;
    while (at < lines.size()) {
        size_t end = lines.find('\n', at);
        if (end == std::string::npos) end = lines.size();
        std::vector<std::string> fields;
        size_t f = at;
        // The bound is the line's end: a bar found in a later line, or npos when there is none,
        // ends the loop. What remains is the last field.
        for (size_t bar; (bar = lines.find('|', f)) < end; f = bar + 1)
            fields.push_back(lines.substr(f, bar - f));
        fields.push_back(lines.substr(f, end - f));
        out.push_back(fields);
        at = end + 1;
    }
    return out;
}

class JournalTemplateTest : public JournalFolder {
protected:
    /// The journal drawn from its result table into a PDF; its text.
    std::string draw(JournalId journal, Date start, Date end, const std::string& cinfo) {
        // Qt needs its application object before fonts can be measured.
        plat::test::guiApp();
        runJournalQuery(session_, {.journal = journal, .start = start, .end = end});
        // The templates read their data from the folder through their own connection, not from the
        // session, so the result table is closed before that connection opens it.
        closeResultTable(session_, journal);
        const JournalKind& kind = journalKind(journal);
        const std::string name = std::string(kind.formName) == "plat_gur"  ? "pp_gurn"
                                 : std::string(kind.formName) == "dov_gur" ? "dov_gurn"
                                                                           : "dog_gurn";
        const printing::ReportTemplate t = printing::loadTemplate(
            std::string(PLAT_SOURCE_DIR) + "/data/templates/" + name + ".frf");
        printing::FolderConnection connection(folder_);
        // input holds only pointers to the template and the measure, so both must live until
        // layoutReport returns. The sources have to be opened before that call too.
        printing::LayoutInput input{.report = &t};
        connection.open(t, input.sources);
        input.variables = {
            {"start_date", Value(start)}, {"end_date", Value(end)}, {"cinfo", Value(cinfo)}};
        printing::QtTextMeasure measure;
        input.measure = &measure;
        const printing::Document document = printing::layoutReport(input);
        if (const char* keep = std::getenv("PLAT_KEEP_PDF")) {
            std::string error;
            EXPECT_TRUE(printing::savePdf(document, std::string(keep) + "/" + name + ".pdf", error))
                << error;
        }
        std::string text;
        for (const printing::Page& page : document.pages)
            for (const printing::TextRun& run : page.texts) {
                // The slack of 0.01 absorbs rounding in the run's position and width.
                EXPECT_LE(run.rect.x + run.rect.width, document.pageWidth + 0.01) << run.text;
                text += run.text;
            }
        return withoutBlanks(text);
    }

    /// The reader's journal of the period, line by line.
    std::vector<std::vector<std::string>> expected(JournalId journal, Date start, Date end) {
        // The three dashes mean no marks on partners, firms or groups. What follows the "---" line
        // is the program's own result table, so only the part before it, computed independently,
        // is kept.
        const std::string out = python(
            {folder_, journalKind(journal).formName, start.toDbf(), end.toDbf(), "-", "-", "-"});
        return fieldsOf(out.substr(0, out.find("---\n")));
    }
};

TEST_F(JournalTemplateTest, EachJournalShowsEveryDocumentAndThePaymentTotals) {
    // Long enough to force the heading to wrap; the check below fails if any of it is cut off.
    const std::string selection =
        "Партнер 12, Партнер 29, " + repeated("Очень длинное наименование группы ", 8);
    const struct {
        JournalId journal;
        Date start, end;
    } journals[] = {{JournalId::Orders, day(2025, 1, 1), day(2026, 12, 31)},
                    {JournalId::Powers, day(2026, 1, 1), day(2026, 6, 30)},
                    {JournalId::Contracts, day(2025, 1, 1), day(2026, 12, 31)}};
    for (const auto& j : journals) {
        SCOPED_TRACE(journalKind(j.journal).formName);
        const std::string text = draw(j.journal, j.start, j.end, selection);
        EXPECT_NE(text.find(withoutBlanks(selection)), std::string::npos) << "the selection whole";
        EXPECT_NE(text.find("запериодс" + j.start.toString() + "по" + j.end.toString()),
                  std::string::npos);
        int rows = 0;
        // The first field names the kind of line. A row has the document's number in field 2, a
        // total has the payer's name in field 1 and the sum in field 3, and a grand total has the
        // count in field 1 and the sum in field 2. Lines without a sum skip the amount check.
        for (const auto& line : expected(j.journal, j.start, j.end)) {
            if (line[0] == "row") {
                ++rows;
                EXPECT_NE(text.find(line[2]), std::string::npos) << "number " << line[2];
            } else if (line[0] == "total") {
                EXPECT_NE(text.find(withoutBlanks(line[1])), std::string::npos) << line[1];
                if (line.size() > 3) {
                    EXPECT_NE(text.find(withoutBlanks(printedAmount(line[3]))), std::string::npos)
                        << "the total of " << line[1] << ": " << line[3];
                }
            } else if (line[0] == "grand" && line.size() > 2) {
                // Count and amount are sought as one string, so they must stand together on the
                // page. The two years hold 248 orders, which gives "(248шт.):" followed by the sum
                // without its blanks.
                EXPECT_NE(
                    text.find("(" + line[1] + "шт.):" + withoutBlanks(printedAmount(line[2]))),
                    std::string::npos)
                    << "the grand total " << line[2];
            }
        }
        // Keeps the loop from passing on an empty reader result. The shortest period, half a year
        // of powers, has 63 documents.
        EXPECT_GT(rows, 20);
    }
}

// Contracts are used because they store only the partner's key, so the name printed comes from
// postav, where partner 29 has the long one. Orders and powers carry their own short copy of the
// name.
TEST_F(JournalTemplateTest, TheLongestNameIsPrintedWhole) {
    const std::string text = draw(JournalId::Contracts, day(2025, 1, 1), day(2026, 12, 31), "");
    EXPECT_NE(
        text.find(withoutBlanks("Партнер с очень длинным наименованием " + repeated("Я", 120))),
        std::string::npos);
}

}  // namespace
}  // namespace plat::documents::journals::test
