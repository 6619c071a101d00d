#pragma once
// The pages of a report one below the other at a zoom, inside the viewer's
// scroll area.  Only the pages that a paint event reaches are drawn; every
// page has the document's size, so the page at a height is found at once.
// Internal to the viewer.

#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/printing/page_model.h"

namespace plat::printing {

class PageCanvas final : public QWidget {
public:
    static constexpr int kGap = 12;  // pixels around and between pages
    static constexpr double kMinZoom = 0.25, kMaxZoom = 4;
    static inline const QColor kDesk{0x8a, 0x8f, 0x96};  // around the pages

    /// `doc` outlives the canvas.
    PageCanvas(const Document& doc, QWidget* parent);

    double zoom() const { return zoom_; }
    /// Clamped to kMinZoom..kMaxZoom.
    void setZoom(double zoom);
    /// The document's pages have changed: size and draw them again.
    void documentChanged();
    double pixelsPerMm() const;
    int pageWidth() const;
    int pageHeight() const;
    /// The canvas height where the 0-based page begins.
    int pageTop(int index) const;
    /// The 0-based page at a height of the canvas.
    int pageAt(int y) const;
    /// The text under a point of the canvas, and its page; nullptr for none.
    const TextRun* textAt(QPoint point, int& page) const;
    /// Called for a left click on a text.
    void setTextClicked(std::function<void(int page, const TextRun& text)> clicked) {
        clicked_ = std::move(clicked);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void resizeToZoom();

    int pageLeft() const;

    const Document& doc_;
    double zoom_ = 1;
    std::function<void(int page, const TextRun& text)> clicked_;
};

}  // namespace plat::printing
