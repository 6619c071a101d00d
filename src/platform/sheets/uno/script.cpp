// The sheet's structure and content: rows, columns, cells and sheets
// inserted, deleted and copied, values and formulas written, contents
// cleared; and the run of a whole script, each operation one call or one call
// per run, the sheet's views locked and its calculation held meanwhile.
// Formats are in script_formats.cpp, pages in script_pages.cpp, the rest of
// what a report asks in script_extras.cpp.

#include "platform/sheets/uno/script.h"

#include <algorithm>
#include <cctype>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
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
#include <variant>

#include "platform/sheets/column_letters.h"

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

Reference<tbl::XCellRange> block(const Reference<css::sheet::XSpreadsheet>& sheet, const Area& a) {
    if (a.top < 1 || a.left < 1 || a.bottom < a.top || a.right < a.left)
        throw SheetError("неверная область " + std::to_string(a.top) + ":" +
                         std::to_string(a.left) + "-" + std::to_string(a.bottom) + ":" +
                         std::to_string(a.right));
    return sheet->getCellRangeByPosition(a.left - 1, a.top - 1, a.right - 1, a.bottom - 1);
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
