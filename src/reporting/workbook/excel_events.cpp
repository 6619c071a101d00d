#include "reporting/workbook/excel_events.h"

#include "reporting/workbook/e_report.h"

namespace plat::reporting::workbook {

int ShownRows::recordOfRow(const RowMap& map, const std::vector<uint32_t>& recnos, int recordCount,
                           bool known, int row) {
    const int position = map.rowtorecord(row);
    if (position == -1) return -1;
    if (position <= 0) return position;
    const int rows = static_cast<int>(recnos.size());
    if (!known) return -1;
    if (position > rows) return recordCount + (position - rows);
    return static_cast<int>(recnos[static_cast<size_t>(position - 1)]);
}

namespace {

/// What the office's thread and the program's thread share: fixed at bind.
struct Shared {
    std::weak_ptr<e_report> report;
    ExcelEventHandler handler;
    ShownRows rows;

    bool deliver(ExcelEvent event) const {
        std::shared_ptr<e_report> alive = report.lock();
        if (!alive || !handler.handle) return false;
        event.report = alive.get();
        return handler.handle(event);
    }
    void click(ExcelEventId id, int sheet, int row, int column) const {
        deliver({id, nullptr, sheet, row, column, rows.recordOf(row)});
    }
};

}  // namespace

ExcelEvents::ExcelEvents(std::weak_ptr<e_report> report, std::shared_ptr<sheets::Workbook> book,
                         ExcelEventHandler handler, ShownRows rows)
    : book_(std::move(book)) {
    auto shared = std::make_shared<const Shared>(
        Shared{std::move(report), std::move(handler), std::move(rows)});
    sheets::WorkbookEvents events;
    events.claimsDoubleClick = [shared](int, int row, int) {
        if (!shared->handler.claims) return false;
        const int record = shared->rows.recordOf(row);
        return shared->handler.claims(record, shared->rows.recordCount);
    };
    // Each handler holds the shared data for the length of its call: the
    // handler may unbind these very events (the workbook is closing).
    events.doubleClick = [shared](int sheet, int row, int column) {
        auto keep = shared;
        keep->click(ExcelEventId::DoubleClick, sheet, row, column);
    };
    events.rightClick = [shared](int sheet, int row, int column) {
        auto keep = shared;
        keep->click(ExcelEventId::RightClick, sheet, row, column);
    };
    events.beforePrint = [shared] {
        auto keep = shared;
        keep->deliver({ExcelEventId::BeforePrint});
    };
    events.closing = [shared] {
        auto keep = shared;
        keep->deliver({ExcelEventId::BeforeClose});
    };
    book_->bindEvents(std::move(events));
}

ExcelEvents::~ExcelEvents() {
    try {
        if (book_->isOpen()) book_->unbindEvents();
    } catch (const sheets::SheetError&) {
        // An office that has gone has no events left to unbind.
    }
}

}  // namespace plat::reporting::workbook
