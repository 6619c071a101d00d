#pragma once
// ExcelEvents: the sink that carries a shown report workbook's events to the
// program's handler (the report's `onevent`), as XlEvHandler of the report.
//
// Four events reach the handler: 1 a double click, 2 a right click, 3 before
// printing, 4 the workbook is closing; each with the sheet place and, for the
// clicks, the source record the row shows (e_report::rowtorecord).  The
// office asks on a thread of its own whether a double click is the
// program's; that question is answered there, at once, from data fixed when
// the workbook was shown (the row map, the record numbers, the record count)
// and the handler's own thread-safe test.  The handler itself always runs
// on the program's thread, and only while the report object lives.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sheets/sheets.h"
#include "reporting/workbook/fill_plan.h"

namespace plat::reporting::workbook {

class e_report;

enum class ExcelEventId { DoubleClick = 1, RightClick = 2, BeforePrint = 3, BeforeClose = 4 };

struct ExcelEvent {
    ExcelEventId id = ExcelEventId::DoubleClick;
    e_report* report = nullptr;
    int sheet = 0, row = 0, column = 0;  // the clicked cell (events 1 and 2)
    int record = 0;                      // rowtorecord(row) (events 1 and 2)
};

/// The program's handler (onexeven and the like).
struct ExcelEventHandler {
    /// True cancels the office's own action.  Runs on the program's thread.
    std::function<bool(const ExcelEvent&)> handle;
    /// Whether a double click on a row that shows `record` (of a source of
    /// `recordCount` records) is the handler's: the office then does not edit
    /// the cell and `handle` follows.  Called on the office's thread: it may
    /// read only data that do not change, or atomics.  Unset: none is.
    std::function<bool(int record, int recordCount)> claims;
    explicit operator bool() const { return static_cast<bool>(handle); }
};

/// Which record each sheet row shows, fixed when the workbook is shown.
struct ShownRows {
    RowMap map;
    std::vector<uint32_t> recnos;  // data position (from 1) -> record number
    int recordCount = 0;           // of the source, deleted records included
    /// False when the office sorted the rows itself: the rows then tell no
    /// record, and no row counts as a data row.
    bool known = true;

    /// A record number for a data row, -1 for an inserted row, 0 or less
    /// above the data, more than recordCount below it.
    int recordOf(int row) const { return recordOfRow(map, recnos, recordCount, known, row); }
    static int recordOfRow(const RowMap& map, const std::vector<uint32_t>& recnos, int recordCount,
                           bool known, int row);
};

class ExcelEvents {
public:
    /// Binds `book`'s events; the handler is called with `report` while it
    /// lives.
    ExcelEvents(std::weak_ptr<e_report> report, std::shared_ptr<sheets::Workbook> book,
                ExcelEventHandler handler, ShownRows rows);
    /// Unbinds.
    ~ExcelEvents();
    ExcelEvents(const ExcelEvents&) = delete;
    ExcelEvents& operator=(const ExcelEvents&) = delete;

private:
    std::shared_ptr<sheets::Workbook> book_;
};

}  // namespace plat::reporting::workbook
