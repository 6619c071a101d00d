// What a report asks beyond cells and pages: filters, sorting, panes,
// protection, pictures, charts and outline.  The calls on a whole book
// (macros, code modules, a sheet copied into another file) are in
// book_calls.cpp.

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/chart/ChartDataRowSource.hpp>
#include <com/sun/star/chart/XAxisXSupplier.hpp>
#include <com/sun/star/chart/XAxisYSupplier.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDiagram.hpp>
#include <com/sun/star/chart2/data/LabeledDataSequence.hpp>
#include <com/sun/star/chart2/data/XDataProvider.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XSheetOutline.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUnnamedDatabaseRanges.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/table/TableOrientation.hpp>
#include <com/sun/star/table/TableSortField.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/util/XSortable.hpp>
#include <filesystem>

#include "platform/sheets/column_letters.h"
#include "platform/sheets/uno/script.h"

namespace plat::sheets::uno {

namespace {

// Gives the controller's view settings for one sheet. The controller shows one sheet at a time, so
// the sheet is made active first and its settings are then reached through the controller itself.
// The sheet stays active afterwards, because nothing here switches back.
Reference<css::beans::XPropertySet> viewOf(Book& book, int sheet) {
    auto controller = book.controller();
    Reference<css::sheet::XSpreadsheetView>(controller, UNO_QUERY_THROW)
        ->setActiveSheet(book.sheet(sheet));
    return Reference<css::beans::XPropertySet>(controller, UNO_QUERY_THROW);
}

}  // namespace

// Makes the area the unnamed data range of its sheet, then switches the filter flag on that range.
// The range has to be set before it is fetched, since getByTable hands back what setByTable has
// just stored. Sheet numbers count from 1 in the ops and from 0 in the office, hence the o.sheet -
// 1.
void ScriptRun::operator()(const op::AutoFilter& o) {
    sheet(o.sheet);  // a sheet that is there
    // The sheet's own data range, not a named one: it is the one that the
    // .xls and .xlsx writers keep as the sheet's AutoFilter.
    Reference<css::beans::XPropertySet> docProps(book_.document, UNO_QUERY_THROW);
    // Stays empty when the property holds something of another type, because >>= then leaves its
    // target alone. The test below turns that into a message of our own.
    Reference<css::sheet::XUnnamedDatabaseRanges> ranges;
    docProps->getPropertyValue(u("UnnamedDatabaseRanges")) >>= ranges;
    if (!ranges.is()) throw SheetError("книга не знает диапазонов данных");
    ranges->setByTable(address(o.sheet - 1, o.area));
    Reference<css::beans::XPropertySet> range(ranges->getByTable(o.sheet - 1), UNO_QUERY_THROW);
    set(range, "AutoFilter", Any(true));
}

// Sorts the rows of an area by one key column, in place. The sort settings come from the range
// itself as a list of named values; three of them are replaced and the rest keep what the office
// proposes.
void ScriptRun::operator()(const op::Sort& o) {
    // The key is a sheet column and has to lie inside the area, or the relative index worked out
    // below would point outside the range being sorted.
    if (o.keyColumn < o.area.left || o.keyColumn > o.area.right)
        throw SheetError("колонка сортировки " + std::to_string(o.keyColumn) + " вне области");
    // The op counts rows and columns from 1 and getCellRangeByPosition from 0, so each edge is
    // lowered by one.
    auto range = sheet(o.sheet)->getCellRangeByPosition(o.area.left - 1, o.area.top - 1,
                                                        o.area.right - 1, o.area.bottom - 1);
    Reference<css::util::XSortable> sortable(range, UNO_QUERY_THROW);
    auto descriptor = sortable->createSortDescriptor();
    css::table::TableSortField field;
    // The office counts the key from the left edge of the sorted range. With an area over columns
    // 3 to 6 and key column 5, the field is 5 - 3 = 2, the third column of the range.
    field.Field = o.keyColumn - o.area.left;
    field.IsAscending = !o.descending;
    field.IsCaseSensitive = false;
    auto fields = seq<css::table::TableSortField>({field});
    auto* d = descriptor.getArray();
    // Entries are found by name because their order in the list is the office's own.
    // ContainsHeader false lets the first row of the area move with the others, so an area must
    // leave its heading out. IsSortColumns false means that rows change places, not columns.
    for (sal_Int32 i = 0; i < descriptor.getLength(); ++i) {
        if (d[i].Name == "SortFields") d[i].Value <<= fields;
        if (d[i].Name == "ContainsHeader") d[i].Value <<= false;
        if (d[i].Name == "IsSortColumns") d[i].Value <<= false;
    }
    sortable->sort(descriptor);
}

// The result of viewOf is dropped on purpose: the call is made to bring the sheet to the front,
// since the controller freezes the sheet it is showing. The two numbers count what stays fixed, so
// column 1 and row 2 keep column A and rows 1 and 2 in place.
void ScriptRun::operator()(const op::FreezePanes& o) {
    viewOf(book_, o.sheet);
    Reference<css::sheet::XViewFreezable> f(book_.controller(), UNO_QUERY_THROW);
    f->freezeAtPosition(o.column, o.row);
}

void ScriptRun::operator()(const op::ShowGridlines& o) {
    set(viewOf(book_, o.sheet), "ShowGrid", Any(o.show));
}

// The protection is asked of the sheet and not of the document, so the other sheets stay as they
// were.
void ScriptRun::operator()(const op::Protect& o) {
    Reference<css::util::XProtectable>(sheet(o.sheet), UNO_QUERY_THROW)->protect(u(o.password));
}

// Puts a picture file on the sheet with its top left corner at a cell. The work runs in three
// steps: load the graphic, settle its size in hundredths of a millimetre, then create the shape,
// add it to the sheet's draw page and place it.
void ScriptRun::operator()(const op::InsertPicture& o) {
    std::error_code ec;
    // The form with an error code does not throw, so a path that can't be examined ends in the
    // same message as a missing file.
    if (!std::filesystem::is_regular_file(o.file, ec))
        throw SheetError("не найден рисунок " + o.file);
    auto provider = css::graphic::GraphicProvider::create(book_.connection->context);
    auto graphic = provider->queryGraphic(
        seq<css::beans::PropertyValue>({prop("URL", Any(u(fileUrl(o.file))))}));
    if (!graphic.is()) throw SheetError("не читается рисунок " + o.file);
    Reference<css::beans::XPropertySet> graphicProps(graphic, UNO_QUERY_THROW);
    // The graphic's own size comes first. A picture that tells no physical size gives zero here
    // and is measured in pixels instead.
    auto natural = get<css::awt::Size>(graphicProps, "Size100thMM");
    if (natural.Width <= 0 || natural.Height <= 0) {
        auto pixels = get<css::awt::Size>(graphicProps, "SizePixel");
        // Pixels are taken at 96 to the inch, and an inch is 2540 hundredths of a millimetre: 480
        // pixels give 480 * 2540 / 96 = 12700, or 127 mm. Multiplying before dividing keeps the
        // integer arithmetic from losing the fraction early.
        natural = {pixels.Width * 2540 / 96, pixels.Height * 2540 / 96};
    }
    css::awt::Size size = natural;
    // A width or height of zero or less means that side was not asked for, and 0 marks it so in
    // the tests below. With neither side asked for, the picture keeps its natural size.
    double w = o.width > 0 ? fromPoints(o.width) : 0, h = o.height > 0 ? fromPoints(o.height) : 0;
    // Both sides given without keepAspect is the one case that may stretch the picture. The other
    // cases use a single scale for both sides, and the smaller one when both were asked: a natural
    // 4000 by 2000 put into 3000 by 3000 has scales 0.75 and 1.5, takes 0.75 and becomes 3000 by
    // 1500.
    if (w > 0 && h > 0 && !o.keepAspect) {
        size = {static_cast<sal_Int32>(w), static_cast<sal_Int32>(h)};
    } else if ((w > 0 || h > 0) && natural.Width > 0 && natural.Height > 0) {
        // The picture keeps its shape within what was asked.
        double scale = w > 0 && h > 0 ? std::min(w / natural.Width, h / natural.Height)
                       : w > 0        ? w / natural.Width
                                      : h / natural.Height;
        // The natural size was tested above zero before this branch, so the divisions are sound.
        // The casts drop the fraction, so a side may come out up to one hundredth of a millimetre
        // short.
        size = {static_cast<sal_Int32>(natural.Width * scale),
                static_cast<sal_Int32>(natural.Height * scale)};
    }
    auto target = sheet(o.sheet);
    auto cell = target->getCellByPosition(o.column - 1, o.row - 1);
    // The cell's own Position property gives its corner on the sheet, which already reflects the
    // column widths and row heights set so far. Ops that change those sizes are better run
    // earlier.
    auto position = get<css::awt::Point>(Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW),
                                         "Position");
    Reference<css::lang::XMultiServiceFactory> factory(book_.document, UNO_QUERY_THROW);
    // Shapes are made by the document's own factory, not by the general service manager, because a
    // shape belongs to one document.
    Reference<css::drawing::XShape> shape(
        factory->createInstance(u("com.sun.star.drawing.GraphicObjectShape")), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> shapeProps(shape, UNO_QUERY_THROW);
    set(shapeProps, "Graphic", Any(graphic));
    // The shape joins the draw page before it gets its size and place, and is tied to the cell
    // last, when it already stands at that cell's corner.
    Reference<css::drawing::XShapes>(drawPageOf(target), UNO_QUERY_THROW)->add(shape);
    shape->setSize(size);
    shape->setPosition(position);
    set(shapeProps, "Anchor", Any(cell));
}

namespace {

// What a chart type code comes to: the diagram service to create, and the flags to switch on in it
// afterwards. The flags default to false, so the short lists in chartKind fill them from the left:
// code 53 names horizontal false, stacked true, percent true and leaves threeD off.
struct ChartKind {
    const char* service;
    bool horizontal = false, stacked = false, percent = false, threeD = false;
};

/// Excel's chart type codes as the office's kinds of diagram.
ChartKind chartKind(int type) {
    switch (type) {
        case 52:
            return {"com.sun.star.chart.BarDiagram", false, true};
        case 53:
            return {"com.sun.star.chart.BarDiagram", false, true, true};
        case 54:
        case -4100:
            return {"com.sun.star.chart.BarDiagram", false, false, false, true};
        case 57:
            return {"com.sun.star.chart.BarDiagram", true};
        case 58:
            return {"com.sun.star.chart.BarDiagram", true, true};
        case 59:
            return {"com.sun.star.chart.BarDiagram", true, true, true};
        case 4:
        case 65:
            return {"com.sun.star.chart.LineDiagram"};
        case 63:
            return {"com.sun.star.chart.LineDiagram", false, true};
        case 5:
        case 69:
            return {"com.sun.star.chart.PieDiagram"};
        case -4102:
            return {"com.sun.star.chart.PieDiagram", false, false, false, true};
        case 1:
            return {"com.sun.star.chart.AreaDiagram"};
        case 76:
            return {"com.sun.star.chart.AreaDiagram", false, true};
        case -4169:
        case 72:
        case 73:
        case 74:
        case 75:
            return {"com.sun.star.chart.XYDiagram"};
        case -4120:
            return {"com.sun.star.chart.DonutDiagram"};
        case -4151:
            return {"com.sun.star.chart.NetDiagram"};
        // A code not in the table is drawn as plain bars instead of stopping the report.
        default:
            return {"com.sun.star.chart.BarDiagram"};
    }
}

}  // namespace

namespace {

/// A block as the chart's data provider names it: $'Sheet'.$A$1:$B$2.
OUString rangeText(const std::string& sheet, const Area& a) {
    // A quote inside the sheet name is doubled, because the name itself stands in quotes: a sheet
    // It's with the area A1:B2 becomes $'It''s'.$A$1:$B$2.
    std::string quoted;
    for (char c : sheet) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return u("$'" + quoted + "'.$" + columnLetters(a.left) + "$" + std::to_string(a.top) + ":$" +
             columnLetters(a.right) + "$" + std::to_string(a.bottom));
}

// Sets the letter size if the object takes properties. The plain query gives an empty reference
// for a missing object too, so a chart part that isn't there is passed over without an error.
void setCharHeight(const Reference<css::uno::XInterface>& x, float height) {
    Reference<css::beans::XPropertySet> p(x, UNO_QUERY);
    if (p.is()) set(p, "CharHeight", Any(height));
}

}  // namespace

// Builds a chart from a block of the source sheet, in an order that matters: find or make the
// chart's sheet, drop an old chart of the same name, add the new one, replace its diagram with the
// asked kind, and only then set flags, categories, titles and axes. Anything set on the first
// diagram would go when the new one takes its place.
void ScriptRun::operator()(const op::Chart& o) {
    auto source = sheet(o.sheet);
    std::string sourceName =
        s(Reference<css::container::XNamed>(source, UNO_QUERY_THROW)->getName());
    // A chart sheet of its own: the office puts the chart on a sheet made
    // for it behind the source, and uses it again when it is there.
    std::string name = o.name.empty() ? std::string("Диаграмма") : o.name;
    auto sheets = book_.document->getSheets();
    // The source number counts from 1 and the insert position from 0, so the same number lands
    // just behind the source: source 2 has position 1, and the new sheet gets position 2. The
    // source therefore keeps its own number, which the code below still uses.
    if (!sheets->hasByName(u(name)))
        sheets->insertNewByName(u(name), static_cast<sal_Int16>(o.sheet));
    Reference<css::sheet::XSpreadsheet> place(sheets->getByName(u(name)), UNO_QUERY_THROW);
    Reference<css::table::XTableChartsSupplier> supplier(place, UNO_QUERY_THROW);
    auto charts = supplier->getCharts();
    OUString chartName = u(name);
    // The chart is found under the same name as its sheet. Removing it first lets a repeated run
    // leave one chart in place of two.
    if (charts->hasByName(chartName)) charts->removeByName(chartName);

    // The first row (or column) names the series when it holds texts, as
    // Excel takes it.
    Area names = o.byRows ? Area{o.source.top, o.source.left, o.source.bottom, o.source.left}
                          : Area{o.source.top, o.source.left, o.source.top, o.source.right};
    Reference<css::sheet::XCellRangeData> heads(
        source->getCellRangeByPosition(names.left - 1, names.top - 1, names.right - 1,
                                       names.bottom - 1),
        UNO_QUERY_THROW);
    // One non-empty text anywhere in the first row or column is enough, the corner cell included.
    // If it holds nothing but numbers or blanks, it is drawn as data.
    bool named = false;
    for (const auto& row : heads->getDataArray())
        for (const auto& v : row)
            named = named || (v.getValueTypeClass() == css::uno::TypeClass_STRING &&
                              !v.get<OUString>().isEmpty());
    auto ranges = seq<css::table::CellRangeAddress>({address(o.sheet - 1, o.source)});
    css::awt::Rectangle rect(0, 0, 16000, 11000);  // one page
    // The last two flags say whether the first row and the first column hold labels. At most one
    // is true: by columns the first row may name the series, by rows the first column. The other
    // direction is not read as point labels, since those come from o.categories.
    charts->addNewByName(chartName, rect, ranges, !o.byRows && named, o.byRows && named);
    Reference<css::document::XEmbeddedObjectSupplier> embedded(charts->getByName(chartName),
                                                               UNO_QUERY_THROW);
    Reference<css::chart::XChartDocument> chart(embedded->getEmbeddedObject(), UNO_QUERY_THROW);
    auto kind = chartKind(o.type);
    Reference<css::lang::XMultiServiceFactory> factory(chart, UNO_QUERY_THROW);
    Reference<css::chart::XDiagram> diagram(
        factory->createInstance(OUString::createFromAscii(kind.service)), UNO_QUERY_THROW);
    chart->setDiagram(diagram);
    Reference<css::beans::XPropertySet> d(diagram, UNO_QUERY_THROW);
    set(d, "DataRowSource",
        Any(o.byRows ? css::chart::ChartDataRowSource_ROWS
                     : css::chart::ChartDataRowSource_COLUMNS));
    // The office's Vertical flag turns the whole diagram on its side, so bars that lie flat are
    // asked for with Vertical set to true.
    if (kind.horizontal) set(d, "Vertical", Any(true));
    if (kind.stacked) set(d, "Stacked", Any(true));
    if (kind.percent) set(d, "Percent", Any(true));
    if (kind.threeD) set(d, "Dim3D", Any(true));

    if (o.categories) {
        // The labels of the points come from a block of their own.
        Reference<css::chart2::XChartDocument> modern(chart, UNO_QUERY_THROW);
        auto provider = modern->getDataProvider();
        Reference<css::chart2::XCoordinateSystemContainer> systems(modern->getFirstDiagram(),
                                                                   UNO_QUERY_THROW);
        auto system = systems->getCoordinateSystems();
        if (system.getLength() > 0) {
            // Dimension 0 with index 0 is the main X axis, which carries the categories. Its scale
            // data comes as a copy, so the changed copy has to be handed back with setScaleData or
            // the labels would be lost.
            auto axis = system[0]->getAxisByDimension(0, 0);
            auto scale = axis->getScaleData();
            auto labels = css::chart2::data::LabeledDataSequence::create(book_.connection->context);
            labels->setValues(provider->createDataSequenceByRangeRepresentation(
                rangeText(sourceName, *o.categories)));
            scale.Categories.set(labels, UNO_QUERY_THROW);
            axis->setScaleData(scale);
        }
    }

    Reference<css::beans::XPropertySet> c(chart, UNO_QUERY_THROW);
    set(c, "HasMainTitle", Any(!o.title.empty()));
    if (!o.title.empty()) {
        set(Reference<css::beans::XPropertySet>(chart->getTitle(), UNO_QUERY_THROW), "String",
            Any(u(o.title)));
        setCharHeight(chart->getTitle(), 8.0f);
    }
    set(c, "HasLegend", Any(true));
    setCharHeight(chart->getLegend(), 8.0f);
    // The category labels read upwards; both axes in small print.
    if (std::string(kind.service) != "com.sun.star.chart.PieDiagram" &&
        std::string(kind.service) != "com.sun.star.chart.DonutDiagram") {
        // Pie and donut diagrams are left out above because they have no axes. The other kinds are
        // asked softly, and a diagram without an X axis is passed over. The rotation is in
        // hundredths of a degree, so 9000 is a quarter turn.
        Reference<css::chart::XAxisXSupplier> x(diagram, UNO_QUERY);
        if (x.is() && x->getXAxis().is()) {
            Reference<css::beans::XPropertySet> p(x->getXAxis(), UNO_QUERY);
            if (p.is()) {
                set(p, "TextRotation", Any(sal_Int32(9000)));
                set(p, "CharHeight", Any(8.0f));
            }
        }
        Reference<css::chart::XAxisYSupplier> y(diagram, UNO_QUERY);
        if (y.is()) setCharHeight(y->getYAxis(), 8.0f);
    }
}

// Lets the office work out the groups from the formulas in the area, then trims or folds them.
// Columns are handled first, and noColumns wins over columnLevels when both are given.
void ScriptRun::operator()(const op::Outline& o) {
    Reference<css::sheet::XSheetOutline> outline(sheet(o.sheet), UNO_QUERY_THROW);
    auto area = address(o.sheet - 1, o.area);
    outline->autoOutline(area);
    if (o.noColumns) {
        // Each round takes away one level of column groups. The loop stops at the first refusal,
        // which means nothing is left to ungroup, or after eight rounds.
        for (int level = 0; level < 8; ++level) {
            try {
                outline->ungroup(area, css::table::TableOrientation_COLUMNS);
            } catch (const css::uno::Exception&) {
                break;
            }
        }
    } else if (o.columnLevels > 0) {
        // A level of 2 in the op becomes 1 here. Zero or less skips the call and leaves the groups
        // as autoOutline made them.
        outline->showLevel(static_cast<sal_Int16>(o.columnLevels - 1),
                           css::table::TableOrientation_COLUMNS);
    }
    // Excel counts the levels shown from 1, the office from 0.
    if (o.rowLevels > 0)
        outline->showLevel(static_cast<sal_Int16>(o.rowLevels - 1),
                           css::table::TableOrientation_ROWS);
}

}  // namespace plat::sheets::uno
