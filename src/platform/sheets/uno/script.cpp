// Cells, rows, columns and formats, each operation one call or one call per
// run; the sheet's views are locked and its calculation held meanwhile.

#include "platform/sheets/uno/script.h"

#include <algorithm>
#include <cctype>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/FillDirection.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellOrientation.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <variant>

#include "platform/sheets/column_letters.h"
#include "platform/sheets/palette.h"

namespace plat::sheets::uno {

namespace tbl = css::table;

sal_Int32 widthFromCharacters(double characters) {
    // Excel's width counts digits of the standard font (7 pixels) plus 5
    // pixels of margin, at 96 pixels to the inch.
    if (characters <= 0) return 0;
    return static_cast<sal_Int32>((characters * 7.0 + 5.0) * 2540.0 / 96.0 + 0.5);
}

double charactersFromWidth(sal_Int32 width) {
    double pixels = width * 96.0 / 2540.0;
    double chars = (pixels - 5.0) / 7.0;
    return chars < 0 ? 0 : static_cast<int>(chars * 100 + 0.5) / 100.0;
}

std::vector<Area> ScriptRun::rowRuns(const std::vector<int>& rows, int left, int right) {
    std::vector<int> sorted(rows);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<Area> runs;
    for (int r : sorted) {
        if (!runs.empty() && runs.back().bottom + 1 == r)
            runs.back().bottom = r;
        else
            runs.push_back({r, left, r, right});
    }
    return runs;
}

Reference<css::beans::XPropertySet> ScriptRun::ranges(int sheet, const std::vector<Area>& areas) {
    book_.sheet(sheet);  // names a missing sheet
    Reference<css::lang::XMultiServiceFactory> factory(book_.document, UNO_QUERY_THROW);
    Reference<css::sheet::XSheetCellRangeContainer> container(
        factory->createInstance(u("com.sun.star.sheet.SheetCellRanges")), UNO_QUERY_THROW);
    Sequence<tbl::CellRangeAddress> addresses(static_cast<sal_Int32>(areas.size()));
    auto* a = addresses.getArray();
    for (size_t i = 0; i < areas.size(); ++i) a[i] = address(sheet - 1, areas[i]);
    container->addRangeAddresses(addresses, false);
    return Reference<css::beans::XPropertySet>(container, UNO_QUERY_THROW);
}

namespace {

Reference<tbl::XCellRange> block(const Reference<css::sheet::XSpreadsheet>& sheet, const Area& a) {
    if (a.top < 1 || a.left < 1 || a.bottom < a.top || a.right < a.left)
        throw SheetError("неверная область " + std::to_string(a.top) + ":" +
                         std::to_string(a.left) + "-" + std::to_string(a.bottom) + ":" +
                         std::to_string(a.right));
    return sheet->getCellRangeByPosition(a.left - 1, a.top - 1, a.right - 1, a.bottom - 1);
}

template <class T>
Reference<tbl::XTableRows> rowsOf(const Reference<T>& range) {
    return Reference<tbl::XColumnRowRange>(range, UNO_QUERY_THROW)->getRows();
}
template <class T>
Reference<tbl::XTableColumns> columnsOf(const Reference<T>& range) {
    return Reference<tbl::XColumnRowRange>(range, UNO_QUERY_THROW)->getColumns();
}
template <class T>
Reference<css::beans::XPropertySet> props(const Reference<T>& x) {
    return Reference<css::beans::XPropertySet>(x, UNO_QUERY_THROW);
}

/// The cell formats a band row carries, sorted as the office wants them.
Sequence<OUString> formatNames() {
    static const char* names[] = {
        "CellBackColor",
        "CellProtection",
        "CellStyle",
        "CharColor",
        "CharFontName",
        "CharHeight",
        "CharPosture",
        "CharUnderline",
        "CharWeight",
        "DiagonalBLTR2",
        "DiagonalTLBR2",
        "HoriJustify",
        "IsCellBackgroundTransparent",
        "IsTextWrapped",
        "NumberFormat",
        "ParaIndent",
        "RotateAngle",
        "ShrinkToFit",
        "BottomBorder2",
        "LeftBorder2",
        "RightBorder2",
        "TopBorder2",
        "VertJustify",
    };
    std::vector<OUString> v;
    for (auto* n : names) v.push_back(OUString::createFromAscii(n));
    std::sort(v.begin(), v.end());
    return Sequence<OUString>(v.data(), static_cast<sal_Int32>(v.size()));
}

tbl::BorderLine2 borderLine(int style, int weight) {
    tbl::BorderLine2 line;
    if (style == 0 || style == -4142) {
        line.LineStyle = tbl::BorderLineStyle::NONE;
        return line;
    }
    sal_Int32 width = 26;  // thin
    switch (weight) {
        case 1:
            width = 9;
            break;  // hairline
        case -4138:
            width = 62;
            break;  // medium
        case 4:
            width = 88;
            break;  // thick
        default:
            break;
    }
    switch (style) {
        case -4115:
            line.LineStyle = tbl::BorderLineStyle::DASHED;
            break;
        case -4118:
            line.LineStyle = tbl::BorderLineStyle::DOTTED;
            break;
        case -4119:
            line.LineStyle = tbl::BorderLineStyle::DOUBLE;
            width = std::max<sal_Int32>(width, 62);
            break;
        case 4:
        case 13:
            line.LineStyle = tbl::BorderLineStyle::DASH_DOT;
            break;
        case 5:
            line.LineStyle = tbl::BorderLineStyle::DASH_DOT_DOT;
            break;
        default:
            line.LineStyle = tbl::BorderLineStyle::SOLID;
            break;
    }
    line.LineWidth = static_cast<sal_uInt32>(width);
    line.OuterLineWidth = static_cast<sal_Int16>(width);
    line.Color = 0;
    return line;
}

Any cellAny(const Cell& c) {
    if (auto* d = std::get_if<double>(&c)) return Any(*d);
    if (auto* t = std::get_if<std::string>(&c)) return Any(u(*t));
    return Any(OUString());
}

}  // namespace

void ScriptRun::operator()(const op::InsertRows& o) {
    if (o.count <= 0) return;
    rowsOf(sheet(o.sheet))->insertByIndex(o.at - 1, o.count);
}

void ScriptRun::operator()(const op::DeleteRows& o) {
    if (o.count <= 0) return;
    rowsOf(sheet(o.sheet))->removeByIndex(o.first - 1, o.count);
}

void ScriptRun::operator()(const op::DeleteColumns& o) {
    if (o.count <= 0) return;
    columnsOf(sheet(o.sheet))->removeByIndex(o.first - 1, o.count);
}

void ScriptRun::operator()(const op::InsertCellsRight& o) {
    Reference<css::sheet::XCellRangeMovement> m(sheet(o.sheet), UNO_QUERY_THROW);
    m->insertCells(address(o.sheet - 1, o.area), css::sheet::CellInsertMode_RIGHT);
}

void ScriptRun::operator()(const op::CopyArea& o) {
    sheet(o.fromSheet);
    Reference<css::sheet::XCellRangeMovement> m(sheet(o.sheet), UNO_QUERY_THROW);
    m->copyRange(tbl::CellAddress(static_cast<sal_Int16>(o.sheet - 1), o.toColumn - 1, o.toRow - 1),
                 address(o.fromSheet - 1, o.from));
}

void ScriptRun::operator()(const op::CopyRowFormats& o) {
    if (o.rows.empty()) return;
    // The source row's formats, cell by cell, then one call per run of
    // columns that look alike, over every target row at once.
    auto source = sheet(o.fromSheet);
    const auto names = formatNames();
    std::vector<Sequence<Any>> formats;
    for (int c = o.from.left; c <= o.from.right; ++c) {
        Reference<css::beans::XMultiPropertySet> cell(
            source->getCellByPosition(c - 1, o.from.top - 1), UNO_QUERY_THROW);
        formats.push_back(cell->getPropertyValues(names));
    }
    auto rowAreas = rowRuns(o.rows, 1, 1);
    size_t first = 0;
    while (first < formats.size()) {
        size_t last = first;
        while (last + 1 < formats.size() && formats[last + 1] == formats[first]) ++last;
        std::vector<Area> areas;
        for (auto r : rowAreas)
            areas.push_back({r.top, o.from.left + static_cast<int>(first), r.bottom,
                             o.from.left + static_cast<int>(last)});
        Reference<css::beans::XMultiPropertySet> target(ranges(o.sheet, areas), UNO_QUERY_THROW);
        target->setPropertyValues(names, formats[first]);
        first = last + 1;
    }
}

void ScriptRun::operator()(const op::CopySheetBefore& o) {
    Reference<css::container::XNamed> named(sheet(o.sheet), UNO_QUERY_THROW);
    OUString name = named->getName();
    Reference<css::sheet::XSpreadsheets> sheets = book_.document->getSheets();
    OUString copy;
    for (int n = 2;; ++n) {
        copy = name + " (" + OUString::number(n) + ")";
        if (!sheets->hasByName(copy)) break;
    }
    sheets->copyByName(name, copy, static_cast<sal_Int16>(o.sheet - 1));
}

void ScriptRun::operator()(const op::DeleteSheet& o) {
    Reference<css::container::XNamed> named(sheet(o.sheet), UNO_QUERY_THROW);
    book_.document->getSheets()->removeByName(named->getName());
}

void ScriptRun::operator()(const op::SetValues& o) {
    size_t width = 0;
    for (const auto& row : o.values) width = std::max(width, row.size());
    if (o.values.empty() || width == 0) return;
    Sequence<Sequence<Any>> data(static_cast<sal_Int32>(o.values.size()));
    auto* rows = data.getArray();
    for (size_t i = 0; i < o.values.size(); ++i) {
        Sequence<Any> row(static_cast<sal_Int32>(width));
        auto* cells = row.getArray();
        for (size_t j = 0; j < o.values[i].size(); ++j) cells[j] = cellAny(o.values[i][j]);
        for (size_t j = o.values[i].size(); j < width; ++j) cells[j] = Any(OUString());
        rows[i] = std::move(row);
    }
    Reference<css::sheet::XCellRangeData> range(
        block(sheet(o.sheet), {o.top, o.left, o.top + static_cast<int>(o.values.size()) - 1,
                               o.left + static_cast<int>(width) - 1}),
        UNO_QUERY_THROW);
    range->setDataArray(data);
}

namespace {

/// Formulas of distinct shapes, one call for the block.
void writeFormulas(const Reference<css::sheet::XSpreadsheet>& target, int top, int column,
                   const std::vector<std::string>& texts, size_t from, size_t to,
                   const FunctionNames& names) {
    Sequence<Sequence<OUString>> run(static_cast<sal_Int32>(to - from));
    auto* rows = run.getArray();
    for (size_t k = from; k < to; ++k) {
        Sequence<OUString> one(1);
        one.getArray()[0] = u(excelToOffice(texts[k], names));
        rows[k - from] = std::move(one);
    }
    int first = top + static_cast<int>(from);
    Reference<css::sheet::XCellRangeFormula> range(
        block(target, {first, column, first + static_cast<int>(to - from) - 1, column}),
        UNO_QUERY_THROW);
    range->setFormulaArray(run);
}

/// One formula copied down a run of rows: the office fills it down, which
/// costs little, where writing the cells one by one grows with the square
/// of the run.  The fill takes the first cell's formats along, so the
/// run's own formats are put back afterwards.
void fillFormula(const Reference<css::sheet::XSpreadsheet>& target, const Area& run,
                 const std::string& first, const FunctionNames& names) {
    auto range = block(target, run);
    Reference<css::sheet::XCellFormatRangesSupplier> supplier(range, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> parts(supplier->getCellFormatRanges(), UNO_QUERY_THROW);
    const auto formatNamesList = formatNames();
    std::vector<std::pair<Reference<css::beans::XMultiPropertySet>, Sequence<Any>>> formats;
    if (parts->getCount() > 1) {
        for (sal_Int32 i = 0; i < parts->getCount(); ++i) {
            Reference<css::beans::XMultiPropertySet> part(parts->getByIndex(i), UNO_QUERY_THROW);
            formats.emplace_back(part, part->getPropertyValues(formatNamesList));
        }
    }
    auto cell = target->getCellByPosition(run.left - 1, run.top - 1);
    cell->setFormula(u(excelToOffice(first, names)));
    Reference<css::sheet::XCellSeries>(range, UNO_QUERY_THROW)
        ->fillAuto(css::sheet::FillDirection_TO_BOTTOM, 1);
    for (auto& [part, values] : formats) part->setPropertyValues(formatNamesList, values);
}

/// Whether a row pattern refers to a row above in the column `letters`.
bool refersUp(const std::string& pattern, const std::string& letters) {
    const std::string mark = letters + "R[-";
    for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(pattern[at - 1]))) return true;
    return false;
}

}  // namespace

void ScriptRun::operator()(const op::SetFormulas& o) {
    // Runs of one formula copied down are filled; the rest written in
    // blocks.  A fill is several calls of the office (the run's formats are
    // read and put back), so short runs cost more filled than written, and
    // a column of formulas among groups of data rows is best one block;
    // but formulas that refer to the cells above them in their own column
    // (numbering) cost the office the square of their number written, and
    // are filled from a short run on.
    constexpr size_t kFillFrom = 1024, kChainFillFrom = 8;
    const std::string ownColumn = columnLetters(o.column);
    auto target = sheet(o.sheet);
    auto names = book_.toOffice();
    const size_t n = o.formulas.size();
    std::vector<std::string> patterns(n);
    for (size_t k = 0; k < n; ++k)
        if (!o.formulas[k].empty())
            patterns[k] = rowPattern(o.formulas[k], o.top + static_cast<int>(k));
    size_t i = 0, pending = n;  // `pending`: start of a block not yet written
    auto flush = [&](size_t to) {
        if (pending < to) writeFormulas(target, o.top, o.column, o.formulas, pending, to, names);
        pending = n;
    };
    while (i < n) {
        if (o.formulas[i].empty()) {
            flush(i);
            ++i;
            continue;
        }
        size_t end = i + 1;
        if (!patterns[i].empty())
            while (end < n && patterns[end] == patterns[i]) ++end;
        if (end - i >= (refersUp(patterns[i], ownColumn) ? kChainFillFrom : kFillFrom)) {
            flush(i);
            int top = o.top + static_cast<int>(i);
            fillFormula(target, {top, o.column, top + static_cast<int>(end - i) - 1, o.column},
                        o.formulas[i], names);
        } else if (pending == n) {
            pending = i;
        }
        i = end;
    }
    flush(n);
}

void ScriptRun::operator()(const op::ClearContents& o) {
    if (o.areas.empty()) return;
    using namespace css::sheet::CellFlags;
    Reference<css::sheet::XSheetOperation> operation(ranges(o.sheet, o.areas), UNO_QUERY_THROW);
    operation->clearContents(VALUE | DATETIME | STRING | FORMULA);
}

void ScriptRun::operator()(const op::SetRowHeights& o) {
    auto target = sheet(o.sheet);
    for (const auto& run : rowRuns(o.rows, 1, 1))
        set(props(rowsOf(block(target, run))), "Height", Any(fromPoints(o.height)));
}

void ScriptRun::operator()(const op::AutoFitRows& o) {
    auto target = sheet(o.sheet);
    for (const auto& run : rowRuns(o.rows, 1, 1))
        set(props(rowsOf(block(target, run))), "OptimalHeight", Any(true));
}

void ScriptRun::operator()(const op::AutoFitColumns& o) {
    if (o.last < o.first) return;
    set(props(columnsOf(block(sheet(o.sheet), {1, o.first, 1, o.last}))), "OptimalWidth",
        Any(true));
}

void ScriptRun::operator()(const op::SetColumnWidth& o) {
    set(props(columnsOf(block(sheet(o.sheet), {1, o.column, 1, o.column}))), "Width",
        Any(widthFromCharacters(o.width)));
}

void ScriptRun::operator()(const op::HideColumns& o) {
    auto target = sheet(o.sheet);
    for (int c : o.columns)
        set(props(columnsOf(block(target, {1, c, 1, c}))), "IsVisible", Any(false));
}

void ScriptRun::operator()(const op::Merge& o) {
    auto target = sheet(o.sheet);
    for (const auto& a : o.areas) {
        if (a.rows() == 1 && a.columns() == 1) continue;
        Reference<css::util::XMergeable>(block(target, a), UNO_QUERY_THROW)->merge(true);
    }
}

void ScriptRun::operator()(const op::SetFill& o) {
    if (o.areas.empty()) return;
    auto p = ranges(o.sheet, o.areas);
    int color = excelColor(o.colorIndex);
    if (color < 0) {
        set(p, "IsCellBackgroundTransparent", Any(true));
        set(p, "CellBackColor", Any(sal_Int32(-1)));
    } else {
        set(p, "CellBackColor", Any(sal_Int32(color)));
        set(p, "IsCellBackgroundTransparent", Any(false));
    }
}

void ScriptRun::operator()(const op::SetBorders& o) {
    if (o.areas.empty()) return;
    const auto line = borderLine(o.style, o.weight);
    auto all = ranges(o.sheet, o.areas);
    tbl::TableBorder2 frame;
    bool framed = false;
    for (int which : o.which) {
        switch (which) {
            case 1:
                set(all, "LeftBorder2", Any(line));
                break;
            case 2:
                set(all, "RightBorder2", Any(line));
                break;
            case 3:
                set(all, "TopBorder2", Any(line));
                break;
            case 4:
                set(all, "BottomBorder2", Any(line));
                break;
            case 5:
                set(all, "DiagonalTLBR2", Any(line));
                break;
            case 6:
                set(all, "DiagonalBLTR2", Any(line));
                break;
            case 7:
                frame.LeftLine = line, frame.IsLeftLineValid = framed = true;
                break;
            case 8:
                frame.TopLine = line, frame.IsTopLineValid = framed = true;
                break;
            case 9:
                frame.BottomLine = line, frame.IsBottomLineValid = framed = true;
                break;
            case 10:
                frame.RightLine = line, frame.IsRightLineValid = framed = true;
                break;
            case 11:
                frame.VerticalLine = line, frame.IsVerticalLineValid = framed = true;
                break;
            case 12:
                frame.HorizontalLine = line, frame.IsHorizontalLineValid = framed = true;
                break;
            default:
                throw SheetError("неизвестная граница " + std::to_string(which));
        }
    }
    if (!framed) return;
    // Edges and inner lines belong to each block on its own.
    auto target = sheet(o.sheet);
    for (const auto& a : o.areas) set(props(block(target, a)), "TableBorder2", Any(frame));
}

sal_Int32 numberFormat(Book& book, const std::string& code) {
    auto known = book.numberFormats.find(code);
    if (known != book.numberFormats.end()) return known->second;
    Reference<css::util::XNumberFormatsSupplier> supplier(book.document, UNO_QUERY_THROW);
    auto formats = supplier->getNumberFormats();
    // Excel's codes read as written in English: "," groups, "." divides.
    // Excel's notation read as English, kept in the office's own language
    // (so a saved file carries no locale tag of its own).
    css::lang::Locale english(u("en"), u("US"), OUString());
    // "General" is no code but the standard format, which the office names
    // in its own language.
    const bool general = code.empty() || u(code).equalsIgnoreAsciiCase(u("General"));
    sal_Int32 key = -1;
    try {
        if (general)
            key = Reference<css::util::XNumberFormatTypes>(formats, UNO_QUERY_THROW)
                      ->getStandardIndex(css::lang::Locale());
        else
            key = formats->addNewConverted(u(code), english, css::lang::Locale());
    } catch (const css::uno::Exception&) {
        throw SheetError("неверный формат числа \"" + code + "\"");
    }
    book.numberFormats.emplace(code, key);
    return key;
}

std::string numberFormatCode(Book& book, sal_Int32 key) {
    Reference<css::util::XNumberFormatsSupplier> supplier(book.document, UNO_QUERY_THROW);
    auto formats = supplier->getNumberFormats();
    auto format = formats->getByKey(key);
    css::lang::Locale locale;
    OUString code;
    format->getPropertyValue(u("Locale")) >>= locale;
    format->getPropertyValue(u("FormatString")) >>= code;
    if (Reference<css::util::XNumberFormatTypes>(formats, UNO_QUERY_THROW)
            ->getStandardIndex(locale) == key)
        return "General";
    if (locale.Language.isEmpty() || locale.Language == "en") return s(code);
    // A code of another language is told in English, as the scripts write it.
    try {
        const css::lang::Locale english(u("en"), u("US"), OUString());
        const sal_Int32 converted = formats->addNewConverted(code, locale, english);
        OUString englishCode;
        formats->getByKey(converted)->getPropertyValue(u("FormatString")) >>= englishCode;
        return s(englishCode);
    } catch (const css::uno::Exception&) {
        return s(code);
    }
}

void ScriptRun::operator()(const op::SetNumberFormat& o) {
    if (o.areas.empty()) return;
    set(ranges(o.sheet, o.areas), "NumberFormat", Any(numberFormat(book_, o.format)));
}

void ScriptRun::operator()(const op::SetFont& o) {
    if (o.areas.empty()) return;
    auto p = ranges(o.sheet, o.areas);
    if (o.bold) set(p, "CharWeight", Any(static_cast<float>(*o.bold ? 150.0 : 100.0)));
    if (o.size) set(p, "CharHeight", Any(static_cast<float>(*o.size)));
    if (o.name) set(p, "CharFontName", Any(u(*o.name)));
}

void ScriptRun::operator()(const op::SetAlignment& o) {
    if (o.areas.empty()) return;
    auto p = ranges(o.sheet, o.areas);
    if (o.horizontal) {
        tbl::CellHoriJustify h = tbl::CellHoriJustify_STANDARD;
        switch (*o.horizontal) {
            case HAlign::General:
                h = tbl::CellHoriJustify_STANDARD;
                break;
            case HAlign::Left:
                h = tbl::CellHoriJustify_LEFT;
                break;
            case HAlign::Center:
                h = tbl::CellHoriJustify_CENTER;
                break;
            case HAlign::Right:
                h = tbl::CellHoriJustify_RIGHT;
                break;
            case HAlign::Justify:
                h = tbl::CellHoriJustify_BLOCK;
                break;
        }
        set(p, "HoriJustify", Any(h));
    }
    if (o.vertical) {
        sal_Int32 v = *o.vertical == VAlign::Top      ? tbl::CellVertJustify2::TOP
                      : *o.vertical == VAlign::Center ? tbl::CellVertJustify2::CENTER
                                                      : tbl::CellVertJustify2::BOTTOM;
        set(p, "VertJustify", Any(v));
    }
    if (o.orientation) {
        if (*o.orientation == 255) {
            set(p, "Orientation", Any(tbl::CellOrientation_STACKED));
        } else {
            set(p, "Orientation", Any(tbl::CellOrientation_STANDARD));
            int degrees = ((*o.orientation % 360) + 360) % 360;
            set(p, "RotateAngle", Any(sal_Int32(degrees * 100)));
        }
    }
    // An indent level is three widths of a digit, as Excel shows it.
    if (o.indent) set(p, "ParaIndent", Any(static_cast<sal_Int16>(*o.indent * 353)));
    if (o.wrap) set(p, "IsTextWrapped", Any(*o.wrap));
    if (o.shrinkToFit) set(p, "ShrinkToFit", Any(*o.shrinkToFit));
}

void ScriptRun::operator()(const op::PageBreak& o) {
    if (o.row <= 1) return;
    set(props(rowsOf(block(sheet(o.sheet), {o.row, 1, o.row, 1}))), "IsStartOfNewPage", Any(true));
}

namespace {

const char* operationName(size_t index) {
    static const char* names[] = {
        "вставка строк",
        "удаление строк",
        "удаление колонок",
        "вставка ячеек",
        "копирование области",
        "копирование форматов строки",
        "копирование листа",
        "удаление листа",
        "значения",
        "формулы",
        "очистка",
        "высота строк",
        "подбор высоты строк",
        "подбор ширины колонок",
        "ширина колонки",
        "скрытие колонок",
        "объединение ячеек",
        "заливка",
        "границы",
        "формат чисел",
        "шрифт",
        "выравнивание",
        "разрыв страницы",
        "текст фигуры",
        "колонтитулы",
        "сквозные строки",
        "ориентация страницы",
        "параметры страницы",
        "автофильтр",
        "сортировка",
        "закрепление областей",
        "сетка",
        "защита листа",
        "рисунок",
        "диаграмма",
        "структура",
    };
    static_assert(std::size(names) == std::variant_size_v<Operation>);
    return index < std::size(names) ? names[index] : "операция";
}

}  // namespace

void applyScript(Book& book, const Script& script, std::atomic<int>& done) {
    Reference<css::frame::XModel> model = book.model;
    Reference<css::sheet::XCalculatable> calc(book.document, UNO_QUERY_THROW);
    bool automatic = calc->isAutomaticCalculationEnabled();
    // Views and calculation wait until the whole script is written.
    model->lockControllers();
    calc->enableAutomaticCalculation(false);
    struct Restore {
        Reference<css::frame::XModel> model;
        Reference<css::sheet::XCalculatable> calc;
        bool automatic;
        ~Restore() {
            try {
                calc->enableAutomaticCalculation(automatic);
                model->unlockControllers();
            } catch (...) {
            }
        }
    } restore{model, calc, automatic};
    ScriptRun run(book);
    for (size_t i = 0; i < script.size(); ++i) {
        try {
            std::visit(run, script[i]);
        } catch (const css::lang::DisposedException&) {
            throw;
        } catch (const css::uno::Exception& e) {
            throw SheetError("операция " + std::to_string(i + 1) + " (" +
                             operationName(script[i].index()) + "): " + s(e.Message));
        } catch (const SheetError& e) {
            throw SheetError("операция " + std::to_string(i + 1) + " (" +
                             operationName(script[i].index()) + "): " + e.what());
        }
        ++done;
    }
}

}  // namespace plat::sheets::uno
