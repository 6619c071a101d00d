// The language of user-defined reports: a statement to a line, comments,
// assignments, and the errors listed by line and position.

#include "reporting/user_reports/report_program.h"

#include <gtest/gtest.h>

namespace plat::reporting {
namespace {

// The text mixes CRLF, a bare LF and a last line with no line end, and all must split alike. The
// comment and the blank line yield nothing but are still counted, so the first statement carries
// number 3.
TEST(ReportProgram, ACleanTextKeepsEachStatementWithItsLine) {
    const CompiledProgram p = compileReportProgram(
        "* Остатки по складу\r\n"
        "\r\n"
        "itogo = summa * 2\r\n"
        "  UPPER(name) == \"БУМАГА\"\r\n"
        "kol=IIF(qty > 0, qty, 0)\n"
        "итог2 = kol + 1");
    ASSERT_TRUE(p.ok()) << p.listing();
    // Tabs part the line number, the kind, the target and the expression. A comparison has kind ?
    // and an empty target, and only the first = of "kol=IIF(...)" splits the line.
    EXPECT_EQ(p.compiled,
              "3\t=\titogo\tsumma * 2\n"
              "4\t?\tUPPER(name) == \"БУМАГА\"\n"
              "5\t=\tkol\tIIF(qty > 0, qty, 0)\n"
              "6\t=\tитог2\tkol + 1\n");
    EXPECT_EQ(p.listing(), "");
}

TEST(ReportProgram, ErrorsAreListedByLineAndNothingIsCompiled) {
    const CompiledProgram p = compileReportProgram(
        "a = 1\n"
        "b =\n"
        "  сумма = (1 +\n"
        "c == 2\n"
        "d = \"не закрыта\n");
    ASSERT_EQ(p.errors.size(), 3u) << p.listing();
    EXPECT_EQ(p.errors[0].line, 2);
    EXPECT_EQ(p.errors[1].line, 3);
    EXPECT_EQ(p.errors[2].line, 5);
    // Two spaces, five letters and " = " make ten characters before the bracket.
    EXPECT_GT(p.errors[1].position, 10) << "counted in characters of the line, past \"(1 +\"";
    EXPECT_EQ(p.compiled, "") << "the compiled form comes only from a clean text";
    const std::string listing = p.listing();
    EXPECT_EQ(listing.rfind("Строка 2", 0), 0u) << listing;
    EXPECT_NE(listing.find("Строка 3, позиция "), std::string::npos) << listing;
    // The listing puts four spaces before the line's own two.
    EXPECT_NE(listing.find("\r\n      сумма = (1 +\r\n"), std::string::npos)
        << "each error shows its line";
    EXPECT_EQ(listing.find("Строка 4"), std::string::npos) << "a comparison is a statement";
}

}  // namespace
}  // namespace plat::reporting
