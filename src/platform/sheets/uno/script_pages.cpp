// Pages: header and footer texts with their fields, print titles,
// orientation, margins and fitting, page breaks; the texts of shapes.

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "platform/sheets/palette.h"
#include "platform/sheets/uno/script.h"
#include "platform/sheets/uno/snapshot.h"

namespace plat::sheets::uno {

// A sheet holds the name of its page style, not the style, so the name is looked up among the
// document's styles. A style may serve several sheets: what is set on the result here shows on
// each sheet that uses the same name.
Reference<css::beans::XPropertySet> pageStyle(Book& book, int sheet) {
    Reference<css::beans::XPropertySet> sheetProps(book.sheet(sheet), UNO_QUERY_THROW);
    OUString name = get<OUString>(sheetProps, "PageStyle");
    Reference<css::style::XStyleFamiliesSupplier> families(book.document, UNO_QUERY_THROW);
    Reference<css::container::XNameAccess> pages(
        families->getStyleFamilies()->getByName(u("PageStyles")), UNO_QUERY_THROW);
    return Reference<css::beans::XPropertySet>(pages->getByName(name), UNO_QUERY_THROW);
}

// Gives the page that holds the sheet's shapes as a bare interface. Callers query what they need
// from it: InsertPicture takes XShapes to add a shape, SetShapeText takes XIndexAccess to find
// one.
Reference<css::uno::XInterface> drawPageOf(const Reference<css::sheet::XSpreadsheet>& sheet) {
    Reference<css::drawing::XDrawPageSupplier> supplier(sheet, UNO_QUERY_THROW);
    // The interface is marked old, yet it is still how a sheet gives its shapes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return Reference<css::uno::XInterface>(supplier->getDrawPage(), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
}

namespace {

// Names the field service for a piece of a page text, for writing as well as for recognising
// fields on the way back. Plain text has no service and gives null, so writeSection deals with
// Text pieces before it asks, and readSection leaves Text out of its list.
const char* fieldService(PagePiece::Kind kind) {
    switch (kind) {
        case PagePiece::Page:
            return "com.sun.star.text.TextField.PageNumber";
        case PagePiece::Pages:
            return "com.sun.star.text.TextField.PageCount";
        case PagePiece::Date:
            return "com.sun.star.text.TextField.Date";
        case PagePiece::Time:
            return "com.sun.star.text.TextField.Time";
        case PagePiece::File:
            return "com.sun.star.text.TextField.FileName";
        case PagePiece::Sheet:
            return "com.sun.star.text.TextField.SheetName";
        case PagePiece::Text:
            break;
    }
    return nullptr;
}

// Replaces one section with the pieces that parsePageText finds. The old text is cleared first,
// and the pieces then go in at one cursor in their order. The false arguments mean insert, not
// replace, so a piece doesn't overwrite the one before it.
void writeSection(Book& book, const Reference<css::text::XText>& text, const std::string& excel) {
    text->setString(OUString());
    auto cursor = text->createTextCursor();
    Reference<css::lang::XMultiServiceFactory> factory(book.document, UNO_QUERY_THROW);
    for (const auto& piece : parsePageText(excel)) {
        if (piece.kind == PagePiece::Text) {
            text->insertString(Reference<css::text::XTextRange>(cursor, UNO_QUERY_THROW),
                               u(piece.text), false);
            continue;
        }
        // Fields are made by the document's factory, as a text field belongs to the document it
        // stands in.
        Reference<css::text::XTextContent> field(
            factory->createInstance(OUString::createFromAscii(fieldService(piece.kind))),
            UNO_QUERY_THROW);
        text->insertTextContent(Reference<css::text::XTextRange>(cursor, UNO_QUERY_THROW), field,
                                false);
    }
}

// Writes the left, centre and right sections from texts 0, 1 and 2. An empty text clears its
// section.
void writeContent(Book& book, const Reference<css::beans::XPropertySet>& style,
                  const char* property, const std::string (&texts)[3]) {
    Reference<css::sheet::XHeaderFooterContent> content;
    style->getPropertyValue(OUString::createFromAscii(property)) >>= content;
    if (!content.is()) throw SheetError("у листа нет колонтитулов");
    writeSection(book, content->getLeftText(), texts[0]);
    writeSection(book, content->getCenterText(), texts[1]);
    writeSection(book, content->getRightText(), texts[2]);
    // The content object is a working copy. The edits reach the page style when it is set back as
    // the property; without this line they would be lost.
    style->setPropertyValue(OUString::createFromAscii(property), Any(content));
}

bool anyText(const std::string (&texts)[3]) {
    return !texts[0].empty() || !texts[1].empty() || !texts[2].empty();
}

}  // namespace

// The reverse of writeSection: walks the paragraphs and their portions, collects text and fields
// as pieces, and lets pageText put them together in the notation that parsePageText reads.
std::string readSection(const Reference<css::text::XText>& text) {
    std::vector<PagePiece> pieces;
    Reference<css::container::XEnumerationAccess> paragraphs(text, UNO_QUERY);
    // A text that can't be walked is given as its plain string, with fields as they are displayed.
    if (!paragraphs.is()) return s(text->getString());
    auto pe = paragraphs->createEnumeration();
    bool firstParagraph = true;
    while (pe->hasMoreElements()) {
        Reference<css::container::XEnumerationAccess> paragraph(pe->nextElement(), UNO_QUERY);
        // Paragraphs are joined by a line break placed before each one but the first. For
        // paragraphs A and B the pieces are "A" and then "\nB", because the text of B is appended
        // to the break's own piece.
        if (!firstParagraph) pieces.push_back({PagePiece::Text, "\n"});
        firstParagraph = false;
        if (!paragraph.is()) continue;
        auto portions = paragraph->createEnumeration();
        while (portions->hasMoreElements()) {
            Reference<css::beans::XPropertySet> portion(portions->nextElement(), UNO_QUERY);
            if (!portion.is()) continue;
            OUString type = get<OUString>(portion, "TextPortionType");
            if (type == "TextField") {
                Reference<css::lang::XServiceInfo> field;
                portion->getPropertyValue(u("TextField")) >>= field;
                PagePiece::Kind kinds[] = {PagePiece::Page, PagePiece::Pages, PagePiece::Date,
                                           PagePiece::Time, PagePiece::File,  PagePiece::Sheet};
                bool known = false;
                // Date and time fields may share one service, and IsDate tells them apart. This is
                // asked before the loop over kinds, which goes by the service name and could not
                // separate the two. If the flag can't be read, the field counts as a date.
                if (field.is() &&
                    field->supportsService(u("com.sun.star.text.TextField.DateTime"))) {
                    Reference<css::beans::XPropertySet> p(field, UNO_QUERY);
                    bool date = true;
                    if (p.is()) p->getPropertyValue(u("IsDate")) >>= date;
                    pieces.push_back({date ? PagePiece::Date : PagePiece::Time, {}});
                    continue;
                }
                for (auto kind : kinds) {
                    if (field.is() &&
                        field->supportsService(OUString::createFromAscii(fieldService(kind)))) {
                        pieces.push_back({kind, {}});
                        known = true;
                        break;
                    }
                }
                // A field of another kind is not dropped: it goes on to the code below and is kept
                // as the text it shows.
                if (known) continue;
            }
            Reference<css::text::XTextRange> range(portion, UNO_QUERY);
            if (range.is()) {
                std::string t = s(range->getString());
                // Neighbouring portions of text are joined into one piece. A change of font splits
                // a paragraph into several portions, and that split has no place in the result.
                if (!pieces.empty() && pieces.back().kind == PagePiece::Text)
                    pieces.back().text += t;
                else
                    pieces.push_back({PagePiece::Text, t});
            }
        }
    }
    return pageText(pieces);
}

// Fills the six texts from the sheet's page style. A header or footer that is switched off leaves
// its array as the caller passed it, so the caller should pass empty strings. The right page's
// content is read, the same one that SetPageTexts writes.
void readPageTexts(Book& book, int sheet, std::string (&header)[3], std::string (&footer)[3]) {
    auto style = pageStyle(book, sheet);
    auto read = [&](const char* on, const char* property, std::string(&texts)[3]) {
        if (!get<bool>(style, on)) return;
        Reference<css::sheet::XHeaderFooterContent> content;
        style->getPropertyValue(OUString::createFromAscii(property)) >>= content;
        if (!content.is()) return;
        texts[0] = readSection(content->getLeftText());
        texts[1] = readSection(content->getCenterText());
        texts[2] = readSection(content->getRightText());
    };
    read("HeaderIsOn", "RightPageHeaderContent", header);
    read("FooterIsOn", "RightPageFooterContent", footer);
}

// Replaces the whole text of one shape. Shapes are numbered from 1 in the order of the draw page,
// and a number outside 1 to the count is refused.
void ScriptRun::operator()(const op::SetShapeText& o) {
    Reference<css::container::XIndexAccess> shapes(drawPageOf(sheet(o.sheet)), UNO_QUERY_THROW);
    if (o.index < 1 || o.index > shapes->getCount())
        throw SheetError("нет фигуры " + std::to_string(o.index));
    // The query is the soft one, so a shape that can't hold text gets a message with its number
    // instead of the office's own exception.
    Reference<css::text::XTextRange> text(shapes->getByIndex(o.index - 1), UNO_QUERY);
    if (!text.is()) throw SheetError("фигура " + std::to_string(o.index) + " без текста");
    text->setString(u(o.text));
}

// A text that is not empty switches its header or footer on, and this must come first because the
// writing below depends on the switch. Empty texts do not switch anything off: if the header is
// already on, its sections are emptied and it stays on; if it is off, it stays off and nothing is
// written.
void ScriptRun::operator()(const op::SetPageTexts& o) {
    auto style = pageStyle(book_, o.sheet);
    if (anyText(o.header)) set(style, "HeaderIsOn", Any(true));
    if (anyText(o.footer)) set(style, "FooterIsOn", Any(true));
    if (get<bool>(style, "HeaderIsOn"))
        writeContent(book_, style, "RightPageHeaderContent", o.header);
    if (get<bool>(style, "FooterIsOn"))
        writeContent(book_, style, "RightPageFooterContent", o.footer);
}

void ScriptRun::operator()(const op::SetPrintTitleRows& o) {
    Reference<css::sheet::XPrintAreas> areas(sheet(o.sheet), UNO_QUERY_THROW);
    // A first row below 1, or a last row before the first, is how the op asks for no repeated
    // rows.
    if (o.first < 1 || o.last < o.first) {
        areas->setPrintTitleRows(false);
        return;
    }
    // Only the rows of this address count for the titles, so column 1 serves as a placeholder. The
    // rows are set before the repeating is switched on.
    areas->setTitleRows(address(o.sheet - 1, {o.first, 1, o.last, 1}));
    areas->setPrintTitleRows(true);
}

void ScriptRun::operator()(const op::SetOrientation& o) {
    auto style = pageStyle(book_, o.sheet);
    auto size = get<css::awt::Size>(style, "Size");
    // The sides are swapped only if the paper's shape differs from what is asked. A sheet of 21000
    // by 29700 asked for landscape becomes 29700 by 21000, and a second run finds it wide and
    // leaves it. The flag and the size are both written so that they agree.
    bool wide = size.Width > size.Height;
    if (wide != o.landscape) std::swap(size.Width, size.Height);
    set(style, "IsLandscape", Any(o.landscape));
    set(style, "Size", Any(size));
}

// Sets the margins, fitting and print options that the op gives. It looks at whether the header
// and footer are on at this moment, so page texts that switch them on should be set before the
// layout.
void ScriptRun::operator()(const op::SetPageLayout& o) {
    auto style = pageStyle(book_, o.sheet);
    // Margins come in centimetres and the office wants hundredths of a millimetre. The added half
    // rounds to the nearest whole, so 1.905 gives 1905 even if the product falls a hair below it.
    auto mm100 = [](double cm) { return Any(static_cast<sal_Int32>(cm * 1000.0 + 0.5)); };
    if (o.left) set(style, "LeftMargin", mm100(*o.left));
    if (o.right) set(style, "RightMargin", mm100(*o.right));
    // Excel counts the header's place from the page edge and the body's
    // below it; the office puts the header inside the top margin.
    if (o.top) set(style, "TopMargin", mm100(o.header ? *o.header : *o.top));
    if (o.bottom) set(style, "BottomMargin", mm100(o.footer ? *o.footer : *o.bottom));
    // The header fills the space between its own distance and the body's. With a top of 2.0 and a
    // header of 0.8, the top margin is 800 and the header height 1200, so the cells still begin 2
    // cm from the edge. Without a positive difference the height is left as it was.
    if (o.top && o.header && *o.top > *o.header && get<bool>(style, "HeaderIsOn"))
        set(style, "HeaderHeight", mm100(*o.top - *o.header));
    if (o.bottom && o.footer && *o.bottom > *o.footer && get<bool>(style, "FooterIsOn"))
        set(style, "FooterHeight", mm100(*o.bottom - *o.footer));
    if (o.pagesWide || o.pagesTall) {
        // A side that isn't given counts as 0, which puts no limit on the pages in that direction:
        // 1 wide with no height fits the width and lets the rows run over as many pages as they
        // need. Two zeros mean no fitting, so the scale goes back to 100 per cent.
        int wide = o.pagesWide.value_or(0), tall = o.pagesTall.value_or(0);
        if (wide == 0 && tall == 0) {
            set(style, "PageScale", Any(sal_Int16(100)));
        } else {
            set(style, "ScaleToPagesX", Any(static_cast<sal_Int16>(wide)));
            set(style, "ScaleToPagesY", Any(static_cast<sal_Int16>(tall)));
        }
    }
    if (o.printGridlines) set(style, "PrintGrid", Any(*o.printGridlines));
    if (o.centerHorizontally) set(style, "CenterHorizontally", Any(*o.centerHorizontally));
}

// Starts a new page above the given row. Row 1 has nothing above it to break from, so it and
// smaller numbers are ignored.
void ScriptRun::operator()(const op::PageBreak& o) {
    if (o.row <= 1) return;
    set(props(rowsOf(block(sheet(o.sheet), {o.row, 1, o.row, 1}))), "IsStartOfNewPage", Any(true));
}

}  // namespace plat::sheets::uno
