// The expressions of the payment order's workbook template, compiled and
// evaluated over the order's print cursor as the print makes it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/dictionary/dictionary.h"
#include "documents/order_print/order_print_data.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::reporting {
namespace {

using tables::Assignment;
using tables::Table;
using values::Value;

// The order of the pairs matters: the ampersand comes last, so an escaped &amp;lt; ends as the
// text &lt; and is not unescaped a second time into a less-than sign.
std::string unescape(std::string text) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        // The search goes on one character after the replacement, so an ampersand just put in
        // cannot form a new match with the text behind it.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), to);
    }
    return text;
}

/// The texts of the template's cells that begin with `lead` ("$" or "*").
std::vector<std::string> cellTexts(char lead) {
    // The template is read from the source tree. If it cannot be opened the text is empty and so
    // is the result, which callers have to rule out before they loop over it.
    std::ifstream in(std::string(PLAT_SOURCE_DIR) + "/data/workbooks/pl_por.fods");
    std::stringstream source;
    source << in.rdbuf();
    // The text is kept in a named variable because the regex iterators point into it for the whole
    // loop.
    const std::string xml = source.str();
    std::vector<std::string> texts;
    // A paragraph matches when its tag has no attributes and its text holds no nested element, so
    // a cell text broken up by inner markup is not collected.
    static const std::regex paragraph("<text:p>([^<]*)</text:p>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), paragraph);
         it != std::sregex_iterator(); ++it) {
        std::string text = unescape((*it)[1]);
        if (!text.empty() && text[0] == lead) texts.push_back(text);
    }
    return texts;
}

// Two cursors are used: orders has the fields of plat_por from the dictionary, and plat has the
// same fields and three text fields for the print. Expressions are compiled over plat.
class OrderTemplateTest : public ::testing::Test {
protected:
    OrderTemplateTest() {
        const auto dict =
            core::dictionary::loadDictionary(os::realVfs(), std::string(PLAT_SOURCE_DIR) + "/data");
        tables::CreateOptions options;
        // One options object serves both cursors. The three extra fields are added after orders
        // has been created, so they end up in plat alone.
        options.fields = dict.table("plat_por")->fields;
        orders = &session.createCursor("plat_por", options);
        options.fields.push_back({"SUMPR", tables::dbf::FieldType::Character, 200});
        options.fields.push_back({"STRSUM", tables::dbf::FieldType::Character, 25});
        options.fields.push_back({"SODE_PLAT", tables::dbf::FieldType::Character, 210});
        plat = &session.createCursor("plat", options);
    }

    /// The print cursor of one order, as the order's print makes it.
    void print(std::vector<Assignment> order) {
        orders->append(order);
        printing::RowSet rows = documents::orderPrintRows(*orders);
        ASSERT_TRUE(rows.next());
        std::vector<Assignment> row;
        for (size_t i = 0; i < rows.fields().size(); ++i)
            row.push_back({rows.fields()[i], rows.value(i)});
        // The cursor is emptied first, so it holds exactly one row and an expression evaluated
        // afterwards reads the order just printed, also when a test prints twice.
        plat->zap();
        plat->append(row);
    }

    /// The value of the template's expression that reads `field`.
    Value cell(const std::string& field) {
        // The field must stand as a whole word that no opening bracket follows. So plat_b is not
        // found inside a longer name such as plat_bik, and a call like data(...) does not count as
        // reading the field data.
        const std::regex word("\\b" + field + "\\b(?!\\s*\\()");
        for (std::string text : cellTexts('$')) {
            if (!std::regex_search(text, word)) continue;
            // The dollar signs mark the text as an expression and are not part of its syntax, so
            // all of them are removed before compiling. The first expression that reads the field
            // gives the answer.
            std::erase(text, '$');
            return plat->compile(text).evaluate();
        }
        ADD_FAILURE() << "no expression reads " << field;
        return {};
    }

    tables::DataSession session;
    Table* orders = nullptr;
    Table* plat = nullptr;
};

TEST_F(OrderTemplateTest, EveryExpressionCompilesOverThePrintCursor) {
    // All fields but the number are left blank, so the expressions also have to evaluate without
    // an error over empty dates, sums and texts.
    print({{"nomd", 1}});
    const std::vector<std::string> expressions = cellTexts('$');
    // A template that was not read would give an empty list, and the loop below would then pass
    // without checking anything.
    ASSERT_FALSE(expressions.empty());
    for (std::string text : expressions) {
        std::erase(text, '$');
        EXPECT_NO_THROW(plat->compile(text).evaluate()) << text;
    }
    // A text led by an asterisk is a plain field name, not an expression, so it is enough that the
    // print cursor has a field of that name.
    for (const std::string& code : cellTexts('*'))
        EXPECT_TRUE(plat->fieldIndex(code.substr(1))) << code;
}

TEST_F(OrderTemplateTest, TheBoxesShowTheOrder) {
    print({{"nomd", 1287},
           {"data", *values::Date::fromYmd(2026, 12, 29)},
           {"summa", Value(*values::Decimal::parse("1234.50"))},
           {"plat_inn", "7701234567"},
           {"plat_b", "ПАО Сбербанк"},
           {"plat_rkc", "г. Москва"},
           {"vid_plat", "Электронно"},
           {"sod_plat", "Оплата по счету 125\r\nНДС не облагается"}});
    // Blank fields are covered too: an empty date gives an empty text, while the KPP box keeps its
    // label with nothing after it. The sum 1234.50 is shown as 1234-50 and spelled out in words,
    // and the line break in the purpose is reduced from two characters to one.
    const std::map<std::string, Value> wanted{
        {"nomd", "ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № 1287"},
        {"data", "29.12.2026"},
        {"srok", ""},
        {"strsum", "1234-50"},
        {"sumpr", "Одна тысяча двести тридцать четыре рубля 50 копеек"},
        {"plat_inn", "ИНН 7701234567"},
        {"plat_kpp", "КПП "},
        {"plat_b", "ПАО Сбербанк г. Москва"},
        {"pol_b", ""},
        {"vid_plat", "Электронно"},
        {"sode_plat", "Оплата по счету 125\nНДС не облагается"},
    };
    for (const auto& [field, value] : wanted) EXPECT_EQ(cell(field), value) << field;
    // A number of zero is printed as no number at all, leaving the heading with its sign and a
    // space.
    print({{"nomd", 0}});
    EXPECT_EQ(cell("nomd"), Value("ПЛАТЕЖНОЕ ПОРУЧЕНИЕ № "));
}

}  // namespace
}  // namespace plat::reporting
