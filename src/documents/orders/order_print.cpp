/*
 * Decides whether an order can be printed and by which engine, and turns each refusal into a
 * message and an outcome. printOrder checks in a fixed sequence: the order's id, the type of the
 * report file, the order's row, the template's path. Only when all of these hold does it pass path
 * and row to showOnWorkbook or showOnGenerator, whose outcome it returns unchanged.
 */
#include "documents/orders/order_print.h"

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "documents/order_print/order_print_data.h"
#include "documents/orders/order_print_generator.h"
#include "documents/orders/order_print_workbook.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "reporting/registry/report_files.h"
#include "reporting/workbook/e_report.h"

namespace plat::documents::orders {

using reporting::ReportFileType;

namespace {

/// The scratch table an earlier print may have left in the working folder.
void eraseLeftOver(tables::DataSession& session) {
    const std::string left = os::joinPath(session.defaultFolder(), "plat.dbf");
    os::Vfs& vfs = session.vfs();
    // An absent file is simply skipped, so a print with nothing left over goes on.
    if (vfs.exists(left)) vfs.remove(left);
}

// Hands the outcome back so that a caller can tell the user and leave in one statement.
OrderPrintOutcome refuse(OrderPrintOutcome outcome, const std::string& message) {
    core::alert(message);
    return outcome;
}

}  // namespace

OrderPrintOutcome printOrder(const OrderPrintRequest& request) {
    if (!request.orderId)
        return refuse(OrderPrintOutcome::NoOrder, "Нет платежного поручения для печати");
    // This runs after the id check but before the file is judged: a print without a current order
    // leaves the old table alone, while one refused for its report file has already erased it.
    eraseLeftOver(request.session);
    const std::string& file = request.reportFile;
    // The type is settled before the order is read, so an unsuitable file is refused without a
    // query.
    switch (reporting::reportFileType(file)) {
        case ReportFileType::None:
            return refuse(OrderPrintOutcome::NoFile,
                          "Для печати платежного поручения не выбран файл отчета");
        case ReportFileType::Excel:
        case ReportFileType::Generator:
            break;
        case ReportFileType::Word:
        case ReportFileType::Other:
            return refuse(OrderPrintOutcome::Unprintable,
                          "Файл отчета «" + file +
                              "» не подходит для печати платежного поручения: нужен шаблон .frf "
                              "или .xls");
    }
    // Having an id does not prove that the order can still be read. No rows gives NoOrder, the
    // same outcome as a missing id but with another text.
    std::optional<printing::RowSet> rows = orderPrintRows(request.session, *request.orderId);
    if (!rows)
        return refuse(OrderPrintOutcome::NoOrder, "Платежное поручение для печати не найдено");
    const std::string path =
        reporting::registeredFilePath(request.session, request.app.programFolder(), file);
    const bool workbook = reporting::reportFileType(file) == ReportFileType::Excel;
    if (path.empty()) {
        // A workbook template that is nowhere says so as the workbook engine
        // does, the name given straight after the text.
        return refuse(OrderPrintOutcome::Missing,
                      workbook
                          ? std::string(reporting::workbook::report_messages::kNoTemplate) + file
                          : "Не найден файл отчета «" + file + "»");
    }
    // Only Excel and Generator files get past the switch, so whatever is not a workbook goes to
    // the generator. A further type let through above would land there too.
    if (workbook) return showOnWorkbook(request.session, request.app, path, *rows);
    return showOnGenerator(request.app, path, *rows);
}

}  // namespace plat::documents::orders
