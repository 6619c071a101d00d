#pragma once
// The operations of a script, each carried out in bulk against one book.

#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include "platform/sheets/uno/book.h"

namespace plat::sheets::uno {

class ScriptRun {
public:
    explicit ScriptRun(Book& book) : book_(book) {}

    void operator()(const op::InsertRows&);
    void operator()(const op::DeleteRows&);
    void operator()(const op::DeleteColumns&);
    void operator()(const op::InsertCellsRight&);
    void operator()(const op::CopyArea&);
    void operator()(const op::CopyRowFormats&);
    void operator()(const op::CopySheetBefore&);
    void operator()(const op::DeleteSheet&);
    void operator()(const op::SetValues&);
    void operator()(const op::SetFormulas&);
    void operator()(const op::ClearContents&);
    void operator()(const op::SetRowHeights&);
    void operator()(const op::AutoFitRows&);
    void operator()(const op::AutoFitColumns&);
    void operator()(const op::SetColumnWidth&);
    void operator()(const op::HideColumns&);
    void operator()(const op::Merge&);
    void operator()(const op::SetFill&);
    void operator()(const op::SetBorders&);
    void operator()(const op::SetNumberFormat&);
    void operator()(const op::SetFont&);
    void operator()(const op::SetAlignment&);
    void operator()(const op::PageBreak&);
    void operator()(const op::SetShapeText&);
    void operator()(const op::SetPageTexts&);
    void operator()(const op::SetPrintTitleRows&);
    void operator()(const op::SetOrientation&);
    void operator()(const op::SetPageLayout&);
    void operator()(const op::AutoFilter&);
    void operator()(const op::Sort&);
    void operator()(const op::FreezePanes&);
    void operator()(const op::ShowGridlines&);
    void operator()(const op::Protect&);
    void operator()(const op::InsertPicture&);
    void operator()(const op::Chart&);
    void operator()(const op::Outline&);

    /// Every area of `areas` on `sheet` as one set of ranges, so that one
    /// property call formats them all.
    Reference<css::beans::XPropertySet> ranges(int sheet, const std::vector<Area>& areas);
    /// Rows given one by one, joined into runs of neighbours.
    static std::vector<Area> rowRuns(const std::vector<int>& rows, int left, int right);
    Reference<css::sheet::XSpreadsheet> sheet(int index) { return book_.sheet(index); }

private:
    Book& book_;
};

/// The cells of `a` on `sheet`; an area that holds no cell is refused.
Reference<css::table::XCellRange> block(const Reference<css::sheet::XSpreadsheet>& sheet,
                                        const Area& a);
template <class T>
Reference<css::table::XTableRows> rowsOf(const Reference<T>& range) {
    return Reference<css::table::XColumnRowRange>(range, UNO_QUERY_THROW)->getRows();
}
template <class T>
Reference<css::table::XTableColumns> columnsOf(const Reference<T>& range) {
    return Reference<css::table::XColumnRowRange>(range, UNO_QUERY_THROW)->getColumns();
}
template <class T>
Reference<css::beans::XPropertySet> props(const Reference<T>& x) {
    return Reference<css::beans::XPropertySet>(x, UNO_QUERY_THROW);
}

/// Excel's column width in characters, in the office's 1/100 mm, and back.
sal_Int32 widthFromCharacters(double characters);
double charactersFromWidth(sal_Int32 width);
inline sal_Int32 fromPoints(double points) {
    return static_cast<sal_Int32>(points * 2540.0 / 72.0 + 0.5);
}
inline double toPoints(sal_Int32 hundredthMm) {
    return hundredthMm * 72.0 / 2540.0;
}

}  // namespace plat::sheets::uno
