#include "documents/order_print/order_print_data.h"

#include <stdexcept>
#include <vector>

#include "core/rules/amount_words.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::documents {
namespace {

/// Bytes of the first `count` characters of a UTF-8 text (all of it when it
/// is shorter), and how many characters that is.
std::pair<size_t, size_t> firstCharacters(std::string_view text, size_t count) {
    size_t pos = 0, chars = 0;
    while (pos < text.size() && chars < count) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
        ++chars;
    }
    return {pos, chars};
}

/// Closes a table that was opened only for one read.
struct CloseAfter {
    tables::DataSession& session;
    tables::Table& table;
    ~CloseAfter() { session.close(table); }
};

/// The session's opening of plat_por, under its own alias or another one.
tables::Table* openOrders(tables::DataSession& session) {
    if (tables::Table* byAlias = session.find("plat_por"); byAlias && !byAlias->isTemporary())
        return byAlias;
    for (tables::Table* table : session.tables()) {
        if (!table->isTemporary() && values::toLower(os::stemOf(table->path())) == "plat_por")
            return table;
    }
    return nullptr;
}

}  // namespace

std::string amountInWords(const values::Value& amount) {
    std::string words = core::Propis(amount);
    auto [bytes, chars] = firstCharacters(words, kAmountWordsWidth);
    words.resize(bytes);
    words.append(kAmountWordsWidth - chars, ' ');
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
        names.push_back(std::move(name));
    }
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
        std::unique_ptr<tables::Table> own = session.independentCursor(*open);
        return read(*own);
    }
    tables::Table& orders = session.open("plat_por", {.alias = "plat_por", .readOnly = true});
    CloseAfter closing{session, orders};
    return read(orders);
}

}  // namespace plat::documents
