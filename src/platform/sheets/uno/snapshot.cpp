// A sheet read in bulk: one call for the values, one for the formulas, one
// for where the formulas are, one for the runs of alike formats, and the
// rows, columns, shapes and pages.

#include "platform/sheets/uno/snapshot.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <map>

#include "platform/sheets/uno/script.h"

namespace plat::sheets::uno {

// Copies one sheet into a SheetSnapshot of plain values, so that nothing in the result still
// points into the office. The used area is measured first, and its size then fixes the dimensions
// of the value, formula and format grids. The bulk arrays are read for one range starting at A1,
// so the same 0-based row and column index the office's arrays, the office's addresses and the
// snapshot's grids alike. Formats, row and column sizes, shape texts and page settings follow. A
// call that throws ends the reading with no snapshot.
SheetSnapshot readSnapshot(Book& book, int index) {
    SheetSnapshot r;
    auto sheet = book.sheet(index);
    r.name = s(Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->getName());

    auto cursor = sheet->createCursor();
    // With false the cursor does not extend its range but moves to the last used cell, so its end
    // address is that cell.
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    auto end =
        Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    // Addresses are 0-based and counts are not: a last used cell D10 gives EndRow 9 and EndColumn
    // 3, hence 10 rows and 4 columns.
    r.usedRows = end.EndRow + 1;
    r.usedColumns = end.EndColumn + 1;
    // The range starts at A1 even when the first rows or columns are empty. Starting it at the
    // first used cell would shift data[row][col] against the sheet addresses used for isFormula
    // and numberFormats.
    auto used = sheet->getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow);

    auto data = Reference<css::sheet::XCellRangeData>(used, UNO_QUERY_THROW)->getDataArray();
    auto formulas =
        Reference<css::sheet::XCellRangeFormula>(used, UNO_QUERY_THROW)->getFormulaArray();
    // Which cells hold formulas: a text that begins with "=" is none.
    auto formulaCells = Reference<css::sheet::XCellRangesQuery>(used, UNO_QUERY_THROW)
                            ->queryContentCells(css::sheet::CellFlags::FORMULA);
    std::vector<std::vector<bool>> isFormula(static_cast<size_t>(r.usedRows),
                                             std::vector<bool>(static_cast<size_t>(r.usedColumns)));
    // The ranges come as whole-sheet addresses. The extra limits on row and col keep the writes
    // inside a grid that has only usedRows by usedColumns entries.
    for (const auto& a : formulaCells->getRangeAddresses())
        for (sal_Int32 row = a.StartRow; row <= a.EndRow && row < r.usedRows; ++row)
            for (sal_Int32 col = a.StartColumn; col <= a.EndColumn && col < r.usedColumns; ++col)
                isFormula[static_cast<size_t>(row)][static_cast<size_t>(col)] = true;

    // Taken once before the loop, because toExcel() locks and checks the name tables; the returned
    // function then only looks names up.
    auto names = book.toExcel();
    r.values.resize(static_cast<size_t>(r.usedRows));
    r.formulas.resize(static_cast<size_t>(r.usedRows));
    for (sal_Int32 row = 0; row < r.usedRows; ++row) {
        auto& values = r.values[static_cast<size_t>(row)];
        auto& texts = r.formulas[static_cast<size_t>(row)];
        values.resize(static_cast<size_t>(r.usedColumns));
        texts.resize(static_cast<size_t>(r.usedColumns));
        for (sal_Int32 col = 0; col < r.usedColumns; ++col) {
            // The data array holds results, so a formula cell passes through here too and gets
            // both a value and a formula text. A number is tried first; an empty string, or
            // content that is neither number nor text, leaves the cell at its default.
            const Any& v = data[row][col];
            double number = 0;
            OUString text;
            if (v >>= number)
                values[static_cast<size_t>(col)] = number;
            else if ((v >>= text) && !text.isEmpty())
                values[static_cast<size_t>(col)] = s(text);
            // The formula array also carries the contents of plain cells. Without this test they
            // would be reported as formulas; now their entry stays an empty string.
            if (isFormula[static_cast<size_t>(row)][static_cast<size_t>(col)])
                texts[static_cast<size_t>(col)] = officeToExcel(s(formulas[row][col]), names);
        }
    }

    // Number formats by runs of cells that look alike, each format told once.
    r.numberFormats.assign(static_cast<size_t>(r.usedRows),
                           std::vector<std::string>(static_cast<size_t>(r.usedColumns), "General"));
    Reference<css::container::XIndexAccess> looks(
        Reference<css::sheet::XCellFormatRangesSupplier>(used, UNO_QUERY_THROW)
            ->getCellFormatRanges(),
        UNO_QUERY_THROW);
    // Runs can share a number format while differing in font or colour. For runs with keys 4, 10
    // and 4, numberFormatCode is asked twice and the third run finds its entry here.
    std::map<sal_Int32, std::string> codes;
    for (sal_Int32 i = 0; i < looks->getCount(); ++i) {
        Reference<css::beans::XPropertySet> part(looks->getByIndex(i), UNO_QUERY_THROW);
        const sal_Int32 key = get<sal_Int32>(part, "NumberFormat");
        auto code = codes.find(key);
        if (code == codes.end()) code = codes.emplace(key, numberFormatCode(book, key)).first;
        // The grid was filled with "General" beforehand, so such a run needs neither its address
        // nor any writing.
        if (code->second == "General") continue;
        auto a =
            Reference<css::sheet::XCellRangeAddressable>(part, UNO_QUERY_THROW)->getRangeAddress();
        for (sal_Int32 row = a.StartRow; row <= a.EndRow && row < r.usedRows; ++row)
            for (sal_Int32 col = a.StartColumn; col <= a.EndColumn && col < r.usedColumns; ++col)
                r.numberFormats[static_cast<size_t>(row)][static_cast<size_t>(col)] = code->second;
    }

    auto rows = Reference<css::table::XColumnRowRange>(used, UNO_QUERY_THROW)->getRows();
    for (sal_Int32 i = 0; i < r.usedRows; ++i) {
        Reference<css::beans::XPropertySet> p(rows->getByIndex(i), UNO_QUERY_THROW);
        // One entry is added per used row, so position i in rowHeights is sheet row i + 1. The two
        // column lists below keep the same order.
        r.rowHeights.push_back(toPoints(get<sal_Int32>(p, "Height")));
    }
    auto columns = Reference<css::table::XColumnRowRange>(used, UNO_QUERY_THROW)->getColumns();
    for (sal_Int32 i = 0; i < r.usedColumns; ++i) {
        Reference<css::beans::XPropertySet> p(columns->getByIndex(i), UNO_QUERY_THROW);
        r.columnWidths.push_back(charactersFromWidth(get<sal_Int32>(p, "Width")));
        r.hiddenColumns.push_back(!get<bool>(p, "IsVisible"));
    }

    Reference<css::container::XIndexAccess> shapes(drawPageOf(sheet), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < shapes->getCount(); ++i) {
        // The plain query yields an empty reference for a shape that carries no text, where
        // UNO_QUERY_THROW would end the whole reading.
        Reference<css::text::XTextRange> text(shapes->getByIndex(i), UNO_QUERY);
        if (!text.is()) continue;
        std::string t = s(text->getString());
        // The number counts the skipped shapes as well: with a textless shape first and two with
        // text after it, the list holds numbers 2 and 3.
        if (!t.empty()) r.shapes.push_back({static_cast<int>(i) + 1, t});
    }

    readPageTexts(book, index, r.header, r.footer);
    Reference<css::sheet::XPrintAreas> print(sheet, UNO_QUERY_THROW);
    if (print->getPrintTitleRows()) {
        auto t = print->getTitleRows();
        // Rows become 1-based, so title rows 0 to 1 are stored as 1 and 2, and both column fields
        // are 0. Without title rows the field keeps its default.
        r.printTitleRows = {t.StartRow + 1, 0, t.EndRow + 1, 0};
    }
    r.landscape = get<bool>(pageStyle(book, index), "IsLandscape");
    return r;
}

}  // namespace plat::sheets::uno
