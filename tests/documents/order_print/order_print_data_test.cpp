// The print cursor of a payment order: every field of the order and the
// three made fields, read from the row or found by the order's key.

#include <gtest/gtest.h>

#include "documents/order_print/order_print_data.h"
#include "order_fixture.h"

namespace plat::documents {
namespace {

using values::Decimal;
using values::Value;

/// The cursor's fields by name.
std::map<std::string, Value> rowOf(printing::RowSet& rows) {
    std::map<std::string, Value> out;
    // Reading leaves the set past its row, so it is rewound first and can be passed in again. The
    // values are taken between the two calls of next, since the second one must run off the end.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    rows.rewind();
    EXPECT_TRUE(rows.next());
    for (size_t i = 0; i < rows.fields().size(); ++i) out[rows.fields()[i]] = rows.value(i);
    EXPECT_FALSE(rows.next()) << "one row";
    return out;
}

TEST(AmountFields, WordsAreTwoHundredCharacters) {
    const std::string words = amountInWords(Value(*Decimal::parse("1234.50")));
    // Fifty characters, so 150 blanks follow. The padding is counted in characters: the text takes
    // 91 bytes in UTF-8, and a count by size() would add 109 blanks.
    const std::string spoken = "Одна тысяча двести тридцать четыре рубля 50 копеек";
    EXPECT_EQ(words, spoken + std::string(200 - test::charCount(spoken), ' '));
    // The longest amount in words there is takes 199 characters: it stays whole.
    const std::string longest = amountInWords(Value(*Decimal::parse("888888888888888.88")));
    // That is 199 characters and one blank of padding, hence the blank after the last word in the
    // ending expected below.
    EXPECT_EQ(test::charCount(longest), 200u);
    EXPECT_TRUE(longest.ends_with("рублей 88 копеек ")) << longest;
    // An empty amount is spelled as nought; its 21 characters and 179 blanks make 200.
    EXPECT_EQ(amountInWords(Value()), "Ноль рублей 00 копеек" + std::string(179, ' '));
}

TEST(AmountFields, AmountsFromAQuadrillionAreSpelledNotNought) {
    // A summa field holds sixteen digits before the point.
    struct Case {
        const char* amount;
        const char* words;
    } cases[] = {
        {"1000000000000000", "Один квадриллион рублей 00 копеек"},
        {"999999999999999.995", "Один квадриллион рублей 00 копеек"},
        {"2000000000000000.5", "Два квадриллиона рублей 50 копеек"},
        {"-5000000000000001.01", "Пять квадриллионов один рубль 01 копейка"},
        {"3012000000000000", "Три квадриллиона двенадцать триллионов рублей 00 копеек"},
        {"1100000000000000000", "Одна тысяча сто квадриллионов рублей 00 копеек"},
    };
    // 999999999999999.995 rounds up to the kopeck and carries into the quadrillion, a minus sign
    // is not spelled, and beyond 999 the count stays in quadrillions. An expected text in this
    // table must not exceed 200 characters: the unsigned subtraction would wrap and std::string
    // would throw.
    for (const Case& c : cases) {
        const std::string words = amountInWords(Value(*Decimal::parse(c.amount)));
        EXPECT_EQ(words, c.words + std::string(200 - test::charCount(c.words), ' ')) << c.amount;
    }
    // The longest a field can hold takes more than 200 characters and stays whole.
    const std::string longest = amountInWords(Value(*Decimal::parse("8888888888888888.88")));
    // Two hundred characters are a least width and not a limit: a longer text gets no padding, so
    // it ends in the last word itself.
    EXPECT_GT(test::charCount(longest), 200u) << longest;
    EXPECT_TRUE(
        longest.starts_with("Восемь квадриллионов восемьсот восемьдесят восемь триллионов"));
    EXPECT_TRUE(longest.ends_with("восемьдесят восемь рублей 88 копеек")) << longest;
}

TEST(AmountFields, FiguresHaveADashForThePoint) {
    struct Case {
        Value amount;
        int decimals;
        const char* figures;
    } cases[] = {
        {*Decimal::parse("1234.50"), 2, "1234-50"},
        {*Decimal::parse("1234.5"), 2, "1234-50"},
        {*Decimal::parse("0"), 2, "0-00"},
        {*Decimal::parse("9999999999999999.99"), 2, "9999999999999999-99"},
        {*Decimal::parse("-5.1"), 2, "-5-10"},
        {*Decimal::parse("77"), 0, "77"},
        {Value(), 2, "0-00"},
        {Value("12"), 2, "0-00"},
    };
    // The fraction is filled up to the decimals asked for, so 1234.5 gives 1234-50; with none
    // asked for the dash goes too. A minus stays in front, as in -5-10. An empty value and a text,
    // even one of digits such as 12, count as nought.
    for (const Case& c : cases)
        EXPECT_EQ(amountInFigures(c.amount, c.decimals), c.figures) << c.amount.toDisplay();
}

TEST(AmountFields, PurposeLosesOnlyCarriageReturns) {
    EXPECT_EQ(withoutCarriageReturns("Оплата\r\nпо счету\r\r 17\n"), "Оплата\nпо счету 17\n");
    EXPECT_EQ(withoutCarriageReturns(""), "");
}

class OrderCursor : public test::OrdersFolder {};

TEST_F(OrderCursor, HoldsEveryFieldOfTheOrderThenTheMadeOnes) {
    add(test::typicalOrder());
    orders_->goTop();
    printing::RowSet rows = orderPrintRows(*orders_);
    std::vector<std::string> expected;
    for (const auto& field : test::ordersTable().fields)
        expected.push_back(values::toLower(field.name));
    expected.insert(expected.end(), {"sumpr", "strsum", "sode_plat"});
    EXPECT_EQ(rows.fields(), expected);

    auto row = rowOf(rows);
    for (const auto& [name, value] : test::typicalOrder()) {
        // at() throws for a field the cursor lacks, where [] would quietly add an empty value.
        const Value& got = row.at(name);
        if (value.isText()) {
            // A text may come back filled with blanks to the width of its field, so the sample
            // must be its beginning and nothing but blanks may follow. For sod_plat this also
            // shows that the field itself keeps its carriage return.
            EXPECT_EQ(got.text().substr(0, value.text().size()), value.text()) << name;
            EXPECT_EQ(got.text().find_first_not_of(' ', value.text().size()), std::string::npos);
        } else {
            EXPECT_EQ(got.toDisplay(), value.toDisplay()) << name;
        }
    }
    EXPECT_EQ(row["strsum"], Value("1234-50"));
    EXPECT_TRUE(
        row["sumpr"].text().starts_with("Одна тысяча двести тридцать четыре рубля 50 копеек  "));
    EXPECT_EQ(test::charCount(row["sumpr"].text()), 200u);
    EXPECT_TRUE(row["sode_plat"].text().starts_with(
        "Оплата по счету № 17 от 20.12.2026 за бумагу.\nВ т.ч. НДС 20% 205-75  "));
    EXPECT_EQ(row["sode_plat"].text().find('\r'), std::string::npos);
}

TEST_F(OrderCursor, EndOfFileIsRefused) {
    // An empty table has no first record to go to, so it stands at the end of file.
    orders_->goTop();
    EXPECT_THROW(orderPrintRows(*orders_), std::invalid_argument);
}

TEST_F(OrderCursor, FoundByKeyLeavesTheOpenTableWhereItStood) {
    add(test::typicalOrder());
    add(test::longestOrder());
    // Record 1 holds key 2 and record 2 holds key 1, so a lookup that took the key for a record
    // number would fetch the wrong order.
    orders_->setOrder("data");
    orders_->goTop();
    const uint32_t stood = orders_->recno();

    auto typical = orderPrintRows(session_, 2);
    ASSERT_TRUE(typical);
    EXPECT_EQ(rowOf(*typical)["strsum"], Value("1234-50"));
    auto longest = orderPrintRows(session_, 1);
    ASSERT_TRUE(longest);
    EXPECT_EQ(rowOf(*longest)["nomd"].toDisplay(), "9999999999");
    EXPECT_FALSE(orderPrintRows(session_, 3));

    EXPECT_EQ(orders_->recno(), stood);
    EXPECT_EQ(orders_->order(), "DATA");
}

TEST_F(OrderCursor, FoundByKeyInAClosedTableWhichStaysClosed) {
    add(test::typicalOrder());
    session_.close(*orders_);
    orders_ = nullptr;

    auto rows = orderPrintRows(session_, 2);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rowOf(*rows)["pol"].text().starts_with("АО Василек "));
    // A key that is not found must leave the table closed as well; the two checks below cover both
    // lookups.
    EXPECT_FALSE(orderPrintRows(session_, 7));
    EXPECT_EQ(session_.find("plat_por"), nullptr);
    EXPECT_TRUE(session_.tables().empty());
}

TEST_F(OrderCursor, FoundByKeyInTheTableOpenUnderAnotherAlias) {
    add(test::typicalOrder());
    session_.close(*orders_);
    // A search of the session for the alias plat_por would miss this table, so the lookup must
    // recognise it in another way.
    orders_ = &session_.open("plat_por", {.alias = "orders"});
    orders_->goTop();

    auto rows = orderPrintRows(session_, 2);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rowOf(*rows)["strsum"], Value("1234-50"));
    ASSERT_EQ(session_.tables().size(), 1u) << "no second opening";
    EXPECT_EQ(orders_->recno(), 1u);
}

}  // namespace
}  // namespace plat::documents
