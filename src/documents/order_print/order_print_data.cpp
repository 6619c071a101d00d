/*
 * Turns one payment order into the single row its print template reads: the record's own fields in
 * table order, then three texts made from the amount and the purpose. The lookup by id picks a
 * cursor, seeks the order and hands the positioned table to the other overload, which builds the
 * row. The amount and purpose are picked up while the fields are copied, so the made texts come
 * from the same record as the row.
 */
#include "documents/order_print/order_print_data.h"

#include <stdexcept>
#include <vector>

#include "core/rules/amount_words.h"
#include "documents/common/print_text.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::documents {
namespace {

/// The session's opening of plat_por, under its own alias or another one.
tables::Table* openOrders(tables::DataSession& session) {
    // A temporary cursor may bear this alias without being the table, so it is passed over and the
    // search goes on by file name.
    if (tables::Table* byAlias = session.find("plat_por"); byAlias && !byAlias->isTemporary())
        return byAlias;
    for (tables::Table* table : session.tables()) {
        if (!table->isTemporary() && values::toLower(os::stemOf(table->path())) == "plat_por")
            return table;
    }
    return nullptr;
}

/// The word for `count` quadrillions, after the count in words.
std::string_view quadrillions(const values::Decimal& count) {
    // The last two digits choose the ending, teens first: 112 gives 12 and the form for many,
    // while 22 falls through to its last digit 2.
    const int64_t lastTwo = count.modulo(values::Decimal(100)).toInt64();
    if (lastTwo >= 11 && lastTwo <= 19) return "квадриллионов";
    switch (lastTwo % 10) {
        case 1:
            return "квадриллион";
        case 2:
        case 3:
        case 4:
            return "квадриллиона";
        default:
            return "квадриллионов";
    }
}

/// Propis, which writes five groups of three digits (less than 10^15), and
/// the quadrillions before them: a summa field holds sixteen digits, and an
/// order must never print a large amount as nought.
std::string spelledAmount(const values::Value& amount) {
    using values::Decimal;
    static const Decimal kQuadrillion = Decimal::fromParts(1'000'000'000'000'000, 0);
    if (!amount.isNumber()) return core::Propis(amount);
    // Rounding comes before the comparison, so 999999999999999.996 becomes 10^15 and takes the
    // branch that spells quadrillions.
    const Decimal value = amount.number().abs().rounded(2);
    if (value < kQuadrillion) return core::Propis(amount);
    const Decimal rest = value.modulo(kQuadrillion);
    // Taking the remainder off first makes the division exact: 2700000000000000.50 leaves a rest
    // of 700000000000000.50 and a count of 2, with no fraction that could round it to 3.
    const Decimal count = (value - rest).divided(kQuadrillion, 0);
    std::string words =
        core::Num_to_propis(values::Value(count)) + " " + std::string(quadrillions(count));
    std::string tail = core::Money2Str(values::Value(rest), {.allLower = true});
    // No roubles below the quadrillions: "... квадриллиона рублей 50 копеек".
    if (constexpr std::string_view nought = "ноль "; tail.starts_with(nought))
        tail.erase(0, nought.size());
    return words + " " + tail;
}

}  // namespace

std::string amountInWords(const values::Value& amount) {
    std::string words = spelledAmount(amount);
    // The words are never cut: below 10^15 they take at most 199 characters,
    // and the few amounts above that which take more are kept whole.
    const size_t chars = characters(words);
    // The width counts characters, not bytes, as a Cyrillic letter takes two bytes in UTF-8. The
    // test also keeps the unsigned subtraction from wrapping on a longer text.
    if (chars < kAmountWordsWidth) words.append(kAmountWordsWidth - chars, ' ');
    return words;
}

std::string amountInFigures(const values::Value& amount, int decimals) {
    const values::Decimal number = amount.isNumber() ? amount.number() : values::Decimal(0);
    std::string text = number.toFixed(decimals);
    if (const size_t point = text.find('.'); point != std::string::npos) text[point] = '-';
    return text;
}

std::string withoutCarriageReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r') out.push_back(c);
    }
    return out;
}

printing::RowSet orderPrintRows(tables::Table& orders) {
    if (orders.eof()) throw std::invalid_argument("Нет платежного поручения для печати");
    std::vector<std::string> names;
    std::vector<values::Value> row;
    const size_t count = orders.fieldCount();
    names.reserve(count + 3);
    row.reserve(count + 3);
    int decimals = 2;
    values::Value summa, purpose;
    for (size_t i = 0; i < count; ++i) {
        const tables::dbf::Field& field = orders.field(i);
        std::string name = values::toLower(field.name());
        row.push_back(orders.value(i));
        if (name == "summa") {
            summa = row.back();
            decimals = field.decimals();
        } else if (name == "sod_plat") {
            purpose = row.back();
        }
        // The name is moved away only after the comparisons above have used it.
        names.push_back(std::move(name));
    }
    // Names and values are matched by position, so these three must stay in the order of the three
    // values appended below.
    names.insert(names.end(), {"sumpr", "strsum", "sode_plat"});
    row.emplace_back(amountInWords(summa));
    row.emplace_back(amountInFigures(summa, decimals));
    row.emplace_back(withoutCarriageReturns(purpose.isText() ? purpose.text() : std::string()));
    printing::RowSet rows(std::move(names));
    rows.add(std::move(row));
    return rows;
}

std::optional<printing::RowSet> orderPrintRows(tables::DataSession& session, int64_t id) {
    auto read = [id](tables::Table& orders) -> std::optional<printing::RowSet> {
        if (!orders.seek(values::Value(id), "id")) return std::nullopt;
        return orderPrintRows(orders);
    };
    if (tables::Table* open = openOrders(session)) {
        // Seeking moves the record pointer, so it is done on a separate cursor and the open
        // table's user keeps their place.
        std::unique_ptr<tables::Table> own = session.independentCursor(*open);
        return read(*own);
    }
    tables::Table& orders = session.open("plat_por", {.alias = "plat_por", .readOnly = true});
    CloseAfter closing{session, orders};
    return read(orders);
}

}  // namespace plat::documents
