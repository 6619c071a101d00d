// Formats: row heights and column widths, hidden columns, merged cells,
// fill, borders, number formats, fonts and alignment, each set in one call
// over every area it names.

#include <algorithm>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellOrientation.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/sheets/palette.h"
#include "platform/sheets/uno/script.h"

namespace plat::sheets::uno {

namespace tbl = css::table;

namespace {

// Turns a style and weight code into an office line, with widths in hundredths of a millimetre. A
// style for no line returns early with LineStyle NONE and zero widths. That is still a value to
// set, so applying it takes an existing border away.
tbl::BorderLine2 borderLine(int style, int weight) {
    tbl::BorderLine2 line;
    if (style == 0 || style == -4142) {
        line.LineStyle = tbl::BorderLineStyle::NONE;
        return line;
    }
    // Stays in force for weights the switch doesn't name, so an unknown weight draws a thin line
    // and raises no error.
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
            // A double line needs room for two strokes and the gap between them, so it is at least
            // 62 wide: a thin 26 is raised to 62, while a thick 88 stays 88.
            width = std::max<sal_Int32>(width, 62);
            break;
        case 4:
        case 13:
            line.LineStyle = tbl::BorderLineStyle::DASH_DOT;
            break;
        case 5:
            line.LineStyle = tbl::BorderLineStyle::DASH_DOT_DOT;
            break;
        // A style not named above falls back to a solid line of the chosen width.
        default:
            line.LineStyle = tbl::BorderLineStyle::SOLID;
            break;
    }
    line.LineWidth = static_cast<sal_uInt32>(width);
    line.OuterLineWidth = static_cast<sal_Int16>(width);
    line.Color = 0;
    return line;
}

}  // namespace

// Height belongs to a whole row, so a narrow block is enough to reach it: rowRuns turns the list
// of rows into areas, and the rows of each area are set in one call.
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

// The area is written top, left, bottom, right, so {1, first, 1, last} is row 1 from the first
// column to the last. One row is enough because the width belongs to the whole column. A last
// column before the first means nothing to do.
void ScriptRun::operator()(const op::AutoFitColumns& o) {
    if (o.last < o.first) return;
    set(props(columnsOf(block(sheet(o.sheet), {1, o.first, 1, o.last}))), "OptimalWidth",
        Any(true));
}

// The width arrives in characters and the office wants a length, so widthFromCharacters converts
// it before it is set.
void ScriptRun::operator()(const op::SetColumnWidth& o) {
    set(props(columnsOf(block(sheet(o.sheet), {1, o.column, 1, o.column}))), "Width",
        Any(widthFromCharacters(o.width)));
}

// Columns are hidden one by one, so the list may have gaps and may come in any order. Columns that
// are not in it keep their state.
void ScriptRun::operator()(const op::HideColumns& o) {
    auto target = sheet(o.sheet);
    for (int c : o.columns)
        set(props(columnsOf(block(target, {1, c, 1, c}))), "IsVisible", Any(false));
}

// Each area becomes a merged cell of its own. A single cell has nothing to join and is skipped.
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
    // A negative colour stands for no fill. The transparent flag and the colour are set together
    // in both branches, so a cell that was filled before loses its colour and one that was
    // transparent shows the new one.
    if (color < 0) {
        set(p, "IsCellBackgroundTransparent", Any(true));
        set(p, "CellBackColor", Any(sal_Int32(-1)));
    } else {
        set(p, "CellBackColor", Any(sal_Int32(color)));
        set(p, "IsCellBackgroundTransparent", Any(false));
    }
}

// Draws one kind of line at several places, in two ways. Numbers 1 to 6 are properties of the
// single cell and are set at once over all the areas. Numbers 7 to 12 describe a block's outline
// and inner lines; they are gathered in one frame and applied to each area at the end.
void ScriptRun::operator()(const op::SetBorders& o) {
    if (o.areas.empty()) return;
    const auto line = borderLine(o.style, o.weight);
    auto all = ranges(o.sheet, o.areas);
    tbl::TableBorder2 frame;
    // Tells whether a frame line was asked for at all, so a call with cell borders alone skips the
    // work per area.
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
                // The valid flag marks a line as part of the change. Lines left unmarked are not
                // touched: with 7 and 10 asked, the left and right edges are drawn while the top,
                // bottom and inner lines stay as they were.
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
                // The numbers are taken in turn, so cell borders listed before an unknown number
                // are already set when this is thrown, while frame lines are not yet applied.
                throw SheetError("неизвестная граница " + std::to_string(which));
        }
    }
    if (!framed) return;
    // Edges and inner lines belong to each block on its own.
    auto target = sheet(o.sheet);
    // Each area is set separately because a frame's edges depend on where its block begins and
    // ends. Two blocks with a left edge get two left edges, one for each.
    for (const auto& a : o.areas) set(props(block(target, a)), "TableBorder2", Any(frame));
}

// Finds the key under which this document keeps a number format, adding the format when it is new.
// Keys belong to a document, which is why the cache sits in the book. An empty code counts as the
// general format.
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
        // The office refuses a malformed code with an exception of its own, which is turned into
        // one that quotes the code. Nothing is cached in that case.
        throw SheetError("неверный формат числа \"" + code + "\"");
    }
    book.numberFormats.emplace(code, key);
    return key;
}

// The way back from numberFormat: gives the code in English for a key found in a cell, so that it
// can be compared with what a script writes or be written again.
std::string numberFormatCode(Book& book, sal_Int32 key) {
    Reference<css::util::XNumberFormatsSupplier> supplier(book.document, UNO_QUERY_THROW);
    auto formats = supplier->getNumberFormats();
    auto format = formats->getByKey(key);
    css::lang::Locale locale;
    OUString code;
    format->getPropertyValue(u("Locale")) >>= locale;
    format->getPropertyValue(u("FormatString")) >>= code;
    // The standard format is recognised by its key and not by its text, since the text depends on
    // the language. The format's own locale is used for the question because each language has a
    // standard format with its own key.
    if (Reference<css::util::XNumberFormatTypes>(formats, UNO_QUERY_THROW)
            ->getStandardIndex(locale) == key)
        return "General";
    if (locale.Language.isEmpty() || locale.Language == "en") return s(code);
    // A code of another language is told in English, as the scripts write it.
    try {
        const css::lang::Locale english(u("en"), u("US"), OUString());
        // The conversion enters an English twin of the format in the document's list. Its key is
        // used here just to read the text, and the cell keeps its own format.
        const sal_Int32 converted = formats->addNewConverted(code, locale, english);
        OUString englishCode;
        formats->getByKey(converted)->getPropertyValue(u("FormatString")) >>= englishCode;
        return s(englishCode);
    } catch (const css::uno::Exception&) {
        // A code that can't be converted is given as it stands, in its own language, so reading a
        // cell doesn't fail over its format.
        return s(code);
    }
}

void ScriptRun::operator()(const op::SetNumberFormat& o) {
    if (o.areas.empty()) return;
    set(ranges(o.sheet, o.areas), "NumberFormat", Any(numberFormat(book_, o.format)));
}

// Each part is optional, and one that is absent leaves the cells' present setting alone. Weight is
// a float with 100 for normal and 150 for bold, so bold given as false puts the normal weight
// back. The casts matter, as an Any carries the exact type of its value and these properties are
// floats.
void ScriptRun::operator()(const op::SetFont& o) {
    if (o.areas.empty()) return;
    auto p = ranges(o.sheet, o.areas);
    if (o.bold) set(p, "CharWeight", Any(static_cast<float>(*o.bold ? 150.0 : 100.0)));
    if (o.size) set(p, "CharHeight", Any(static_cast<float>(*o.size)));
    if (o.name) set(p, "CharFontName", Any(u(*o.name)));
}

// Sets those parts of the alignment that the op gives and leaves the others as they are. The
// properties are independent of each other, except that the orientation and the angle are handled
// as a pair.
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
        // What is neither Top nor Center ends as BOTTOM. The value is a plain number, not an enum
        // like the horizontal one, because CellVertJustify2 is a group of constants.
        sal_Int32 v = *o.vertical == VAlign::Top      ? tbl::CellVertJustify2::TOP
                      : *o.vertical == VAlign::Center ? tbl::CellVertJustify2::CENTER
                                                      : tbl::CellVertJustify2::BOTTOM;
        set(p, "VertJustify", Any(v));
    }
    if (o.orientation) {
        // 255 asks for letters stacked one below another and leaves the angle alone. Other values
        // are degrees, and they first put the orientation back to standard so that an earlier
        // stacking doesn't remain.
        if (*o.orientation == 255) {
            set(p, "Orientation", Any(tbl::CellOrientation_STACKED));
        } else {
            set(p, "Orientation", Any(tbl::CellOrientation_STANDARD));
            // The remainder of a negative number is negative in C++, so 360 is added before the
            // second remainder. -90 becomes 270 and is set as 27000, since the angle is in
            // hundredths of a degree; 45 stays 45 and is set as 4500.
            int degrees = ((*o.orientation % 360) + 360) % 360;
            set(p, "RotateAngle", Any(sal_Int32(degrees * 100)));
        }
    }
    // An indent level is three widths of a digit, as Excel shows it.
    if (o.indent) set(p, "ParaIndent", Any(static_cast<sal_Int16>(*o.indent * 353)));
    // The test asks whether a value was given, not whether it is true, so false switches the
    // wrapping off. The same goes for shrinkToFit.
    if (o.wrap) set(p, "IsTextWrapped", Any(*o.wrap));
    if (o.shrinkToFit) set(p, "ShrinkToFit", Any(*o.shrinkToFit));
}

}  // namespace plat::sheets::uno
