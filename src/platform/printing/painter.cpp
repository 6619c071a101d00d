/*
 * Draws laid-out pages through QPainter, turning millimetres into dots by a scale the caller
 * gives. For PDF and printer output the page layout is set before the painter begins, then
 * drawPages() steps through the pages and drawPage() draws the rules and texts of one. Failures
 * come back as false with `error` filled in; on success `error` is left as it was.
 */
#include "platform/printing/painter.h"

#include <algorithm>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/printing/qt_text_measure.h"

namespace plat::printing {

namespace {

Qt::Alignment toQt(HAlign a) {
    switch (a) {
        case HAlign::Center:
            return Qt::AlignHCenter;
        case HAlign::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// A page of 297 by 210 mm becomes a size of 210 by 297 turned to landscape. The margins are zero
// because positions already count from the paper's corner.
QPageLayout layoutOf(const Document& doc) {
    // A page size is given upright; the orientation turns it.
    const double shorter = std::min(doc.pageWidth, doc.pageHeight);
    const double longer = std::max(doc.pageWidth, doc.pageHeight);
    QPageSize size(QSizeF(shorter, longer), QPageSize::Millimeter);
    return QPageLayout(
        size, doc.pageWidth > doc.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

/// Pages from..to (1-based, inclusive) onto a painter already begun.
void drawPages(QPainter& painter, QPagedPaintDevice& device, const Document& doc, int from, int to,
               double dotsPerMm) {
    for (int i = from; i <= to; ++i) {
        // Beginning the painter has opened the first page, so a call before it would put out a
        // blank sheet.
        if (i > from) device.newPage();
        drawPage(painter, doc.pages[static_cast<size_t>(i - 1)], dotsPerMm);
    }
}

}  // namespace

void drawPage(QPainter& painter, const Page& page, double dotsPerMm) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Rule& r : page.rules) {
        QPen pen(Qt::black);
        pen.setWidthF(r.width * dotsPerMm);
        // Square caps run half the pen's width past each end, which fills the corner where two
        // rules meet.
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(r.x1 * dotsPerMm, r.y1 * dotsPerMm),
                         QPointF(r.x2 * dotsPerMm, r.y2 * dotsPerMm));
    }
    painter.setPen(Qt::black);
    // Fonts are sized in points of the device; at a zoom they scale with it.
    const double deviceDotsPerMm = painter.device()->logicalDpiY() / 25.4;
    // Qt already scales points by the device's resolution, so only the zoom is left to apply. At
    // 96 dpi and zoom 2, dotsPerMm is about 7.56 against 3.78, and a 10 point font is set at 20.
    const double fontScale = deviceDotsPerMm > 0 ? dotsPerMm / deviceDotsPerMm : 1;
    for (const TextRun& t : page.texts) {
        FontStyle item = t.font;
        item.points *= fontScale;
        painter.setFont(toQFont(item));
        QRectF rect(t.rect.x * dotsPerMm, t.rect.y * dotsPerMm, t.rect.width * dotsPerMm,
                    t.rect.height * dotsPerMm);
        painter.drawText(rect, toQt(t.align) | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(t.text));
    }
    painter.restore();
}

bool savePdf(const Document& doc, const std::string& path, std::string& error) {
    const QString name = QString::fromStdString(path);
    {
        // Opened to get the system's reason for a failure; the block closes it before the writer
        // opens the same path. WriteOnly also empties an existing file.
        QFile probe(name);
        if (!probe.open(QIODevice::WriteOnly)) {
            error = "Не удалось записать файл " + path + ": " + probe.errorString().toStdString();
            return false;
        }
    }
    QPdfWriter writer(name);
    // Must match the 1200 / 25.4 given to drawPages() below, or the drawing would not fit the
    // page.
    writer.setResolution(1200);
    writer.setTitle(QString::fromStdString(doc.title));
    writer.setCreator(QStringLiteral("Платежные поручения"));
    writer.setPageLayout(layoutOf(doc));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = "Не удалось записать файл " + path;
        return false;
    }
    if (!doc.pages.empty())
        drawPages(painter, writer, doc, 1, static_cast<int>(doc.pages.size()), 1200 / 25.4);
    // Ending the painter completes the file, so a write can still fail here.
    if (!painter.end()) {
        error = "Не удалось записать файл " + path;
        return false;
    }
    return true;
}

bool printDocument(const Document& doc, QPrinter& printer, std::string& error) {
    if (doc.pages.empty()) return true;
    // Puts the origin at the paper's corner, not at that of the printable area, as the page
    // positions expect.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(doc));
    printer.setDocName(QString::fromStdString(doc.title));
    int count = static_cast<int>(doc.pages.size());
    // Zero means that no range was chosen. For five pages, 0 and 0 print 1 to 5, and 2 and 9 print
    // 2 to 5; the limit keeps the page index within the document.
    int from = printer.fromPage() > 0 ? std::min(printer.fromPage(), count) : 1;
    int to = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "Принтер " + printer.printerName().toStdString() + " не принимает задание";
        return false;
    }
    drawPages(painter, printer, doc, from, to, printer.resolution() / 25.4);
    painter.end();
    return true;
}

}  // namespace plat::printing
