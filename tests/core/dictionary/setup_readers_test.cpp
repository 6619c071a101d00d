// What others read from an installation: an independent reader reads every
// table, and the event texts that the log computes show the document and fit.

#include <cstdio>

#include "../../support/command_output.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"
#include "setup_fixture.h"

namespace plat::core::dictionary {
namespace {

using namespace fixture;
namespace fs = std::filesystem;

TEST_F(Installation, AnIndependentReaderReadsEveryTable) {
    setUp(delivered(), options_);
    std::string command = "/usr/bin/python3 " PLAT_SOURCE_DIR
                          "/tests/core/dictionary/read_tables.py " +
                          options_.programFolder + " " + options_.profileFolder + " 2>&1";
    int status = 0;
    const std::string output = plat::test::commandOutput(command, &status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::string, std::string> read;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) read[line.substr(0, line.find(' '))] = line;
    ASSERT_EQ(read.size(), madeTables().size()) << output;
    for (const TableDef* def : madeTables()) {
        std::string names;
        for (const auto& f : def->fields) names += (names.empty() ? "" : ",") + f.name;
        size_t count = rowsToWrite(delivered(), *def, "80716").rows.size();
        EXPECT_EQ(read[def->name], def->name + " " + std::to_string(count) + " " + names);
    }
}

TEST_F(Installation, EventTextsShowTheDocumentAndFitTheLog) {
    setUp(delivered(), options_);
    tables::DataSession session;
    for (const char* name : {"plat_por", "dogovor", "dover", "postav", "partn"})
        session.open(options_.profileFolder + "/" + name + ".dbf");
    session.open(options_.programFolder + "/usern.dbf");
    // Every text field full to its width, every number at its largest.
    for (tables::Table* t : session.tables()) {
        std::vector<tables::Assignment> full;
        for (size_t i = 0; i < t->fieldCount(); ++i) {
            const auto& f = t->field(i).def;
            if (f.type == tables::dbf::FieldType::Character)
                full.push_back({f.name, values::Value(std::string(f.width, 'W'))});
            else if (f.type == tables::dbf::FieldType::Numeric)
                full.push_back({f.name, values::Value(*values::Decimal::parse(std::string(
                                            f.width - (f.decimals ? f.decimals + 1 : 0), '9')))});
        }
        if (t->alias() != "usern") t->append(full);
        t->goBottom();
    }
    int eventInfoWidth = delivered().table("log")->field("event_info")->width;
    const Rows* events = delivered().rowsOf("event");
    const TableDef* catalogue = delivered().table("event");
    size_t info = 2, date = 3;
    ASSERT_EQ(catalogue->fields[info].name, "EVINFO");
    for (const auto& row : events->rows) {
        std::string infoText(text::trim(row[info].text()));
        SCOPED_TRACE(infoText);
        if (!infoText.empty()) {
            auto program = expr::compile(infoText, session.names());
            values::Value v = program.evaluate();
            ASSERT_TRUE(v.isText());
            auto bytes = values::encode(v.text(), values::CodePage::Windows1251).bytes;
            EXPECT_LE(bytes.size(), static_cast<size_t>(eventInfoWidth));
        }
        std::string dateText(text::trim(row[date].text()));
        if (!dateText.empty()) {
            EXPECT_TRUE(expr::compile(dateText, session.names()).evaluate().isDate());
        }
    }
    // An auditor reads the number, date, parties, account and amount of an order.
    tables::Table& orders = session.table("plat_por");
    orders.replace(std::vector<tables::Assignment>{
        {"NOMD", values::Value(15)},
        {"DATA", values::Value(*values::Date::fromYmd(2026, 3, 2))},
        {"PLAT", values::Value("ООО Ромашка")},
        {"PLAT_S", values::Value("40702810500000000009")},
        {"POL", values::Value("АО Василек")},
        {"POL_S", values::Value("40702810900000000001")},
        {"SUMMA", values::Value(*values::Decimal::parse("1234.50"))}});
    for (const auto& row : events->rows) {
        if (row[0] != values::Value(11)) continue;
        auto program = expr::compile(std::string(text::trim(row[info].text())), session.names());
        EXPECT_EQ(program.evaluate().text(),
                  "П/п N 15 от 02.03.26 ООО Ромашка сч. 40702810500000000009 -> АО Василек сч. "
                  "40702810900000000001 сумма 1234.50");
    }
}

}  // namespace
}  // namespace plat::core::dictionary
