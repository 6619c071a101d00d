#include "documents/orders/order_print_workbook.h"

#include <algorithm>

#include "core/reports/template_functions.h"
#include "documents/order_print/order_print_data.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/e_report.h"

namespace plat::documents::orders {

namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;
using values::Value;

/// The session's opening of plat_por, under any alias; nullptr when none.
tables::Table* ordersTable(tables::DataSession& session) {
    for (tables::Table* table : session.tables())
        if (!table->isTemporary() && values::toLower(os::stemOf(table->path())) == "plat_por")
            return table;
    return nullptr;
}

/// The field of a column that plat_por does not declare here (sumpr,
/// strsum, sode_plat, or every field when the session has no plat_por of
/// its own open), typed by its value: a text as wide as it is, a memo
/// beyond what a text field holds.
FieldDef madeField(const std::string& name, const Value& value) {
    switch (value.type()) {
        case values::Type::Number: {
            const values::Decimal& n = value.number();
            const int scale = std::min(n.scale(), 9);
            const int width =
                std::max<int>(static_cast<int>(n.toFixed(scale).size()), scale > 0 ? scale + 2 : 1);
            if (width > tables::dbf::kMaxNumericWidth)
                return {.name = name, .type = FieldType::Double, .decimals = scale};
            return {.name = name, .type = FieldType::Numeric, .width = width, .decimals = scale};
        }
        case values::Type::Date:
            return {.name = name, .type = FieldType::Date};
        case values::Type::DateTime:
            return {.name = name, .type = FieldType::DateTime};
        case values::Type::Logical:
            return {.name = name, .type = FieldType::Logical};
        default:
            break;
    }
    const size_t chars = value.isText() ? values::charCount(value.text()) : 1;
    if (chars > static_cast<size_t>(tables::dbf::kMaxCharWidth))
        return {.name = name, .type = FieldType::Memo, .nullable = true};
    return {.name = name,
            .type = FieldType::Character,
            .width = static_cast<int>(std::max<size_t>(chars, 1)),
            .nullable = value.isNull()};
}

/// Closes the print cursor however the print ends.
struct CursorClosed {
    tables::DataSession& session;
    ~CursorClosed() {
        if (session.find(kOrderCursor)) session.close(std::string(kOrderCursor));
    }
};

}  // namespace

tables::Table& makeOrderCursor(tables::DataSession& session, printing::RowSet& rows) {
    // The cursor keeps the order's own fields as plat_por declares them.
    tables::Table* orders = ordersTable(session);
    std::vector<FieldDef> fields;
    std::vector<tables::Assignment> row;
    rows.rewind();
    rows.next();
    for (size_t i = 0; i < rows.fields().size(); ++i) {
        const std::string& name = rows.fields()[i];
        const Value& value = rows.value(i);
        std::optional<size_t> own = orders ? orders->fieldIndex(name) : std::nullopt;
        fields.push_back(own ? orders->field(*own).def : madeField(name, value));
        row.push_back({name, value});
    }
    if (session.find(kOrderCursor)) session.close(std::string(kOrderCursor));
    tables::Table& plat =
        session.createCursor(std::string(kOrderCursor), {.fields = std::move(fields)});
    plat.append(row);
    plat.goTop();
    return plat;
}

OrderPrintOutcome showOnWorkbook(tables::DataSession& session, core::aplication& app,
                                 const std::string& path, printing::RowSet& rows) {
    CursorClosed closing{session};
    tables::Table& plat = makeOrderCursor(session, rows);

    reporting::workbook::ReportRequest request;
    request.cfile = kOrderWorkbook;
    request.templateFile = path;
    request.source = &plat;
    request.functions = core::templateFunctions(app);
    std::shared_ptr<reporting::workbook::e_report> report =
        reporting::workbook::e_report::Init(std::move(request));
    return report ? OrderPrintOutcome::Shown : OrderPrintOutcome::Failed;
}

}  // namespace plat::documents::orders
