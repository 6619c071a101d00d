/*
 * Shows a document's pages in one column and reports left clicks on their text. Page sizes, page
 * tops and the widget's own size derive from the document's millimetres and zoom_ through
 * pixelsPerMm(), so painting and hit testing agree on where a page lies. After a change of zoom or
 * pages, resizeToZoom() has to run before update().
 */
#include "platform/printing/page_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/printing/painter.h"

namespace plat::printing {

PageCanvas::PageCanvas(const Document& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    resizeToZoom();
}

void PageCanvas::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    resizeToZoom();
    update();
}

void PageCanvas::documentChanged() {
    resizeToZoom();
    update();
}

double PageCanvas::pixelsPerMm() const {
    return zoom_ * logicalDpiX() / 25.4;
}

int PageCanvas::pageWidth() const {
    return static_cast<int>(std::lround(doc_.pageWidth * pixelsPerMm()));
}

int PageCanvas::pageHeight() const {
    return static_cast<int>(std::lround(doc_.pageHeight * pixelsPerMm()));
}

int PageCanvas::pageTop(int index) const {
    return kGap + index * (pageHeight() + kGap);
}

int PageCanvas::pageAt(int y) const {
    int n = static_cast<int>(doc_.pages.size());
    // Half of a gap goes to the page on either side of it. With pages 1123 pixels high, page 0
    // ends before 1135 and page 1 begins at 1147: height 1140 gives 0 and 1141 gives 1. Without
    // pages the result is still 0, so callers test for that before indexing.
    return std::clamp((y - kGap / 2) / (pageHeight() + kGap), 0, std::max(0, n - 1));
}

void PageCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), kDesk);
    if (doc_.pages.empty()) return;
    const int left = pageLeft();
    for (int i = pageAt(event->rect().top()); i <= pageAt(event->rect().bottom()); ++i) {
        QRect page(left, pageTop(i), pageWidth(), pageHeight());
        // The shadow reaches 3 pixels into the gap, within the half that pageAt() gives to this
        // page, so repainting that strip alone still draws it.
        painter.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(page, Qt::white);
        painter.save();
        painter.translate(page.topLeft());
        painter.setClipRect(QRect(0, 0, page.width(), page.height()));
        drawPage(painter, doc_.pages[static_cast<size_t>(i)], pixelsPerMm());
        painter.restore();
    }
}

int PageCanvas::pageLeft() const {
    return std::max(kGap, (width() - pageWidth()) / 2);
}

const TextRun* PageCanvas::textAt(QPoint point, int& page) const {
    if (doc_.pages.empty()) return nullptr;
    // Set even when no text is hit, so the result tells whether there was one.
    page = pageAt(point.y());
    const double x = (point.x() - pageLeft()) / pixelsPerMm();
    const double y = (point.y() - pageTop(page)) / pixelsPerMm();
    for (const TextRun& t : doc_.pages[static_cast<size_t>(page)].texts) {
        if (x >= t.rect.x && x <= t.rect.x + t.rect.width && y >= t.rect.y && y <= t.rect.bottom())
            return &t;
    }
    return nullptr;
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    int page = 0;
    const TextRun* text = event->button() == Qt::LeftButton && clicked_
                              ? textAt(event->position().toPoint(), page)
                              : nullptr;
    if (text) {
        clicked_(page, *text);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PageCanvas::resizeToZoom() {
    int n = static_cast<int>(doc_.pages.size());
    setFixedSize(pageWidth() + 2 * kGap, kGap + n * (pageHeight() + kGap));
}

}  // namespace plat::printing
