/*
 * Fills pages from top to bottom with laid-out bands, y_ being the next free height and bottom_
 * the limit above the footer. begin() must come first, since the other steps use the template,
 * scope and measure it stores; finish() closes the last page and moves the document out. A body
 * band is laid out by layout(), which collects the requests of its fields, then placed, and
 * serve() answers those requests by calling place() again for child bands.
 */
#include "platform/printing/page_flow.h"

#include <algorithm>

#include "platform/printing/frf_format.h"
#include "platform/printing/frf_words.h"

namespace plat::printing::detail {

namespace {
constexpr double kEps = 0.01;
constexpr int kMaxDepth = 16;  // child bands showing child bands
}  // namespace

void PageFlow::set(BandKind kind, CompiledBand band) {
    switch (kind) {
        case BandKind::Title:
            title_.emplace(std::move(band));
            break;
        case BandKind::PageHeader:
            pageHeader_.emplace(std::move(band));
            break;
        case BandKind::PageFooter:
            pageFooter_.emplace(std::move(band));
            break;
        case BandKind::Summary:
            summary_.emplace(std::move(band));
            break;
        case BandKind::Child: {
            std::string name = frf::lower(band.band().name);
            // An earlier child of the same name is kept, while a second title, header, footer or
            // summary replaces the first.
            children_.emplace(std::move(name), std::move(band));
            break;
        }
        default:
            break;
    }
}

void PageFlow::begin(const ReportTemplate& t, ReportScope& scope, const TextMeasure& measure) {
    t_ = &t;
    scope_ = &scope;
    measure_ = &measure;
    doc_ = Document{t.title, t.page.width, t.page.height, {}};
    depth_ = 0;
    column_ = 0;
    columnX_ = rowHeight_ = 0;
    breakPending_ = false;
    startPage();
}

void PageFlow::title() {
    if (title_) place(*title_);
}

void PageFlow::summary() {
    if (summary_) place(*summary_);
}

void PageFlow::startPage() {
    doc_.pages.emplace_back();
    const int number = static_cast<int>(doc_.pages.size());
    scope_->page = values::Value(number);
    const PageSetup& p = t_->page;
    y_ = p.top;
    // On a 297 mm page with a 10 mm bottom margin and an 8 mm footer, bottom_ is 279, which is
    // also where finishPage() puts the footer.
    bottom_ = p.height - p.bottom - (shows(pageFooter_) ? pageFooter_->band().height : 0);
    if (scope_->pageEvents) scope_->events->beginPage(number);
    if (shows(pageHeader_)) {
        BandImage header = pageHeader_->layout(*measure_);
        header.placeOn(doc_.pages.back(), p.left, y_);
        y_ += header.height;
    }
    bodyTop_ = y_;
    pageHasBody_ = false;
}

void PageFlow::finishPage() {
    if (shows(pageFooter_)) {
        BandImage footer = pageFooter_->layout(*measure_);
        footer.placeOn(doc_.pages.back(), t_->page.left, bottom_);
    }
    if (scope_->pageEvents) scope_->events->endPage(static_cast<int>(doc_.pages.size()));
}

void PageFlow::newPage() {
    endRow();
    finishPage();
    startPage();
}

BandImage PageFlow::layout(CompiledBand& band, ReportScope::Requests& asked) {
    // Header and footer are laid out without this method, so requests left by them are cleared
    // here and not taken for this band's.
    scope_->requests = {};
    BandImage image = band.layout(*measure_);
    asked = std::move(scope_->requests);
    scope_->requests = {};
    return image;
}

void PageFlow::place(CompiledBand& band) {
    if (!band.band().visible) return;
    if (band.band().columns > 1) return placeAcross(band);
    endRow();
    // Without pageHasBody_, a break asked for at the top of a fresh page would leave that page
    // blank.
    if ((band.band().newPage || breakPending_) && pageHasBody_) newPage();
    breakPending_ = false;
    const double left = t_->page.left;
    ReportScope::Requests asked;
    BandImage image = layout(band, asked);
    // With bodyTop_ 20, bottom_ 280 and y_ 250, a 40 mm band moves whole to the next page. A 300
    // mm band exceeds the capacity of 260, so it starts here and is split: at most 30 mm on this
    // page, then the rest.
    if (y_ + image.height > bottom_ + kEps && pageHasBody_ && image.height <= capacity() + kEps) {
        newPage();
        // The second layout overwrites `asked`, so child bands are not shown twice.
        image = layout(band, asked);  // the page number has moved on
    }
    while (y_ + image.height > bottom_ + kEps) {
        double cut = bottom_ - y_;
        BandImage rest = image.splitAt(cut);
        // Another page would offer no more room, so without this exit the loop would not end. On a
        // page that has a body, a cut of nothing is fine: the next page gives the full height.
        if (cut <= kEps && !pageHasBody_) {  // a line taller than a page: let it overflow
            image = std::move(rest);
            break;
        }
        image.placeOn(doc_.pages.back(), left, y_);
        newPage();
        image = std::move(rest);
    }
    image.placeOn(doc_.pages.back(), left, y_);
    y_ += image.height;
    pageHasBody_ = true;
    serve(band, asked);
}

void PageFlow::placeAcross(CompiledBand& band) {
    const int columns = band.band().columns;
    // A full row stays open until the next band, a new page or finish() closes it.
    if (column_ >= columns) endRow();
    if (column_ == 0 && (band.band().newPage || breakPending_) && pageHasBody_) newPage();
    breakPending_ = false;
    ReportScope::Requests asked;
    auto cell = [&](double& width) {
        // An equal share, 95 mm for two columns on 190, which the beginColumn event receives by
        // reference and may change; the next cell starts after the final width.
        width = t_->page.contentWidth() / columns;
        if (scope_->events) scope_->events->beginColumn(column_ + 1, width);
        return layout(band, asked);
    };
    double width = 0;
    BandImage image = cell(width);
    if (y_ + std::max(rowHeight_, image.height) > bottom_ + kEps && pageHasBody_) {
        // This resets column_ to 0, so the cell is laid out again as the first of a new row.
        newPage();
        image = cell(width);
    }
    image.placeOn(doc_.pages.back(), t_->page.left + columnX_, y_);
    rowHeight_ = std::max(rowHeight_, image.height);
    columnX_ += width;
    ++column_;
    pageHasBody_ = true;
    serve(band, asked);
}

void PageFlow::endRow() {
    if (column_ == 0) return;
    y_ += rowHeight_;
    column_ = 0;
    columnX_ = rowHeight_ = 0;
}

void PageFlow::serve(const CompiledBand& band, ReportScope::Requests& asked) {
    for (const std::string& name : asked.bands) {
        auto child = children_.find(frf::lower(name));
        if (child == children_.end())
            throw TemplateError(t_->fileName, band.band().line,
                                "showband: нет дочернего бэнда \"" + name + "\"");
        // Counts nesting, not siblings: sixteen levels pass and the next throws. The throw leaves
        // depth_ raised, which is why begin() resets it.
        if (depth_ >= kMaxDepth)
            throw TemplateError(t_->fileName, band.band().line,
                                "showband: дочерние бэнды показывают друг друга без конца");
        ++depth_;
        place(child->second);
        --depth_;
    }
    // Set after the children are placed, or the first child would take the break meant for the
    // band after them.
    if (asked.newPage) breakPending_ = true;
}

Document PageFlow::finish() {
    endRow();
    finishPage();
    return std::move(doc_);
}

}  // namespace plat::printing::detail
