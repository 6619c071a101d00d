#pragma once
// The group step of a fill: walks the records in the order the sheet shows
// them and decides, level by level, where title, band and footer rows go,
// which rows receive totals and which cells of an instance are cleared or
// merged.  Rows are only ever added below the ones already placed, so every
// row number is final when it is given.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sheets/sheets.h"
#include "platform/values/value.h"
#include "reporting/workbook/report_model.h"

namespace plat::reporting::workbook {

class TemplateScope;

enum class RowKind { Data, Band, Title, Footer, Total };

struct PlannedRow {
    RowKind kind = RowKind::Data;
    int level = 0;    // 1-based level of a band, title or footer row
    int record = -1;  // a data row: the index of its record in the source rows
};

/// What the group step does to the cells, in the order it does it.
namespace group_action {
struct Text {
    int row;
    int column;
    values::Value value;
};
struct Totals {
    int first;
    int last;
    int row;
    bool grandTotal;
};
struct Region {
    int level;  // 1-based
    int first;
    int last;
    bool merge;
    values::Value text;
};
}  // namespace group_action
using GroupAction = std::variant<group_action::Text, group_action::Totals, group_action::Region>;

/// The rows of one level by kind.
struct LevelRows {
    std::vector<int> bands;
    std::vector<int> bandsWithText;  // programmatic bands whose text is not empty
    std::vector<int> titles;
    std::vector<int> footers;
};

class GroupStep {
public:
    struct Settings {
        int firstDataRow = 1;
        int bandTextColumn = 1;
        bool templateMode = true;
    };

    /// `order` lists the records in the order of the data rows; `moveTo` puts
    /// the source on a record (an index into the source rows) before
    /// expressions read it.
    GroupStep(const std::vector<GroupDef>& groups, Settings settings, std::vector<int> order,
              TemplateScope& scope, std::function<void(int)> moveTo);

    /// Every record, then the closing call.
    void run(const std::function<void(int done, int total)>& progress = {});

    /// The row the next record or inserted row goes to.
    int currentRow() const { return current_; }
    const std::vector<PlannedRow>& rows() const { return rows_; }
    const std::vector<GroupAction>& actions() const { return actions_; }
    const std::vector<LevelRows>& levels() const { return levels_; }
    /// Every inserted row, ascending.
    const std::vector<int>& insertedRows() const { return inserted_; }
    const std::vector<int>& pageBreaks() const { return pageBreaks_; }

    /// group_cnt(lstruct, cdelim, ngroup) for template expressions.
    values::Value groupCount(const std::vector<values::Value>& args) const;

private:
    struct Level {
        bool open = false;
        values::Value breakValue;
        values::Value groupText;
        int start = 0;
        bool topBand = false;  // the instance's top band row was inserted
        int counter = 0;
    };

    void step(bool closing);
    void close(size_t i, bool closing);
    void open(size_t i, size_t outer, bool hadOpen);
    void insertBandRow(size_t i, const values::Value& text);
    void titleOrFooter(size_t i, bool footer, bool closing);
    int insertRow(RowKind kind, size_t level);
    values::Value evaluate(const std::string& text);
    void moveTo(int position);

    const std::vector<GroupDef>& groups_;
    Settings settings_;
    std::vector<int> order_;
    TemplateScope& scope_;
    std::function<void(int)> moveTo_;
    std::vector<Level> state_;
    std::vector<LevelRows> levels_;
    std::vector<PlannedRow> rows_;
    std::vector<GroupAction> actions_;
    std::vector<int> inserted_;
    std::vector<int> pageBreaks_;
    int current_ = 1;
    int position_ = 0;  // index into order_ of the record being placed
    int sourceAt_ = -1;
    size_t writing_ = 0;  // the level rows are written for
};

/// "=SUBTOTAL(9,B5:B7)" and the like for every summed column over rows
/// first..last, into `row`; see the sum markers of the template language.
/// Returns column and formula pairs.
std::vector<std::pair<int, std::string>> totalFormulas(const std::vector<ColumnDef>& columns,
                                                       int first, int last, int row,
                                                       bool grandTotal, bool templateMode);

/// The column ranges of a CLEARFIELDS text ("summa:kol;price"): pairs of
/// first and last column, by column name or letters; unknown ends are left out.
std::vector<std::pair<int, int>> clearColumns(const std::string& clearFields,
                                              const std::vector<ColumnDef>& columns);

/// A sheets::Cell for a value: numbers as numbers, dates as day numbers of
/// the sheet and date-times as day numbers with the fraction of the day,
/// texts as texts, logicals as their text; null and the empty date or
/// date-time as an empty cell.
sheets::Cell toCell(const values::Value& value);

}  // namespace plat::reporting::workbook
