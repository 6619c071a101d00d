/*
 * Reads a list grid into the plain columns and values that the export works on. exportColumns
 * picks the columns worth exporting and records their expressions, fonts and places; exportRows
 * compiles those expressions again and evaluates them on each row the grid shows. Both work on the
 * grid's own table, so exportRows moves the live record pointer and puts it back afterwards. An
 * expression that fails costs its values, not the export.
 */
#include "reporting/grid_export/grid_reading.h"

#include <QHeaderView>
#include <optional>

#include "framework/grids/grid_base.h"
#include "platform/expr/expression.h"
#include "platform/tables/table.h"

namespace plat::reporting::grid_export {

namespace {

using values::Value;

/// A bound expression compiled over the grid's table; nullopt when it does
/// not compile (the grid shows such a column empty, and so does the export).
std::optional<expr::Program> compiled(tables::Table& table, const std::string& source) {
    try {
        return table.compile(source);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool isLogical(std::optional<expr::Program>& program) {
    if (!program) return false;
    // The compiled shape settles the type when it is known. A Null shape does not, so the
    // expression is tried on the record where the table stands now.
    if (program->shape().type != values::Type::Null)
        return program->shape().type == values::Type::Logical;
    try {
        return program->evaluate().isLogical();
    } catch (const std::exception&) {
        return false;
    }
}

/// Puts the record pointer back where it stood when made.
class PointerKept {
public:
    explicit PointerKept(framework::RowWalker& walker, tables::Table& table)
        : walker_(walker), atEnd_(table.eof()), recno_(table.recno()) {}
    ~PointerKept() {
        try {
            // Record 0 stands for the end of the table here. Exceptions stop inside the
            // destructor, because one escaping it would end the program.
            walker_.go(atEnd_ ? 0 : recno_);
        } catch (const std::exception&) {
            // A record that went meanwhile: the grid finds its neighbour.
        }
    }
    PointerKept(const PointerKept&) = delete;
    PointerKept& operator=(const PointerKept&) = delete;

private:
    framework::RowWalker& walker_;
    bool atEnd_;
    uint32_t recno_;
};

}  // namespace

std::vector<ExportColumn> exportColumns(framework::_grid& grid) {
    std::vector<ExportColumn> out;
    const auto& items = grid.rows().columns();
    const QFont font = grid.font();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const framework::ColumnInfo& item = items[static_cast<size_t>(i)];
        if (grid.isColumnHidden(i) || grid.columnWidth(i) <= 1) continue;
        if (values::trimBlanks(item.source).empty()) continue;
        std::optional<expr::Program> program = compiled(grid.table(), item.source);
        ExportColumn c;
        // Numbered by columns accepted so far, so skipped ones leave no gap: if the grid's second
        // column is hidden, its third becomes "field2".
        c.field = "field" + std::to_string(out.size() + 1);
        c.source = item.source;
        c.logical = isLogical(program);
        c.header = item.caption;
        c.bold = c.logical || font.bold();
        // Qt gives -1 for a font sized in pixels; that is stored as 0, meaning no size.
        c.fontSize = font.pointSizeF() > 0 ? font.pointSizeF() : 0;
        c.fontName = c.logical ? "Webdings" : font.family().toStdString();
        // The visual index follows columns the user has dragged. Hidden columns may leave gaps in
        // the positions, which does no harm as they serve for ordering.
        c.position = grid.horizontalHeader()->visualIndex(i) + 1;
        c.total = item.tag.find("s:") != std::string::npos;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::vector<Value>> exportRows(framework::_grid& grid,
                                           const std::vector<ExportColumn>& columns, size_t limit) {
    tables::Table& table = grid.table();
    std::vector<std::optional<expr::Program>> programs;
    for (const ExportColumn& c : columns) programs.push_back(compiled(table, c.source));

    std::vector<std::vector<Value>> rows;
    framework::GridRows& shown = grid.rows();
    framework::RowWalker& walker = shown.walker();
    // Declared before the read hold and so destroyed after it: the hold ends first, then the
    // pointer goes back, also when an exception leaves the loop.
    PointerKept kept(walker, table);
    auto hold = table.holdRead();
    // Stops once limit + 1 rows are gathered, so a result longer than the limit tells the caller
    // there were too many without reading the rest. Rows that do not pass are not counted.
    for (walker.goTop(); !walker.eof() && rows.size() <= limit; walker.skip(1)) {
        if (!shown.passes()) continue;
        std::vector<Value> row;
        row.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            Value v;
            if (programs[i]) try {
                    v = programs[i]->evaluate();
                } catch (const std::exception&) {
                    // A failure on one row empties that cell alone; the row is still exported.
                    v = Value();
                }
            row.push_back(exportedValue(columns[i], v));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace plat::reporting::grid_export
