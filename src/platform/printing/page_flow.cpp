#include "platform/printing/page_flow.h"

namespace plat::printing::detail {

namespace {
constexpr double kEps = 0.01;
}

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
        default:
            break;
    }
}

void PageFlow::begin(const ReportTemplate& t, ReportScope& scope, const TextMeasure& measure) {
    t_ = &t;
    scope_ = &scope;
    measure_ = &measure;
    doc_ = Document{t.title, t.page.width, t.page.height, {}};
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
    scope_->page = values::Value(static_cast<int>(doc_.pages.size()));
    const PageSetup& p = t_->page;
    y_ = p.top;
    bottom_ = p.height - p.bottom - (pageFooter_ ? pageFooter_->band().height : 0);
    if (pageHeader_) {
        BandImage header = pageHeader_->layout(*measure_);
        header.placeOn(doc_.pages.back(), p.left, y_);
        y_ += header.height;
    }
    bodyTop_ = y_;
    pageHasBody_ = false;
}

void PageFlow::finishPage() {
    if (!pageFooter_) return;
    BandImage footer = pageFooter_->layout(*measure_);
    footer.placeOn(doc_.pages.back(), t_->page.left, bottom_);
}

void PageFlow::place(CompiledBand& band) {
    const double left = t_->page.left;
    if (band.band().newPage && pageHasBody_) {
        finishPage();
        startPage();
    }
    BandImage image = band.layout(*measure_);
    if (y_ + image.height > bottom_ + kEps && pageHasBody_ && image.height <= capacity() + kEps) {
        finishPage();
        startPage();
        image = band.layout(*measure_);  // the page number has moved on
    }
    while (y_ + image.height > bottom_ + kEps) {
        double cut = bottom_ - y_;
        BandImage rest = image.splitAt(cut);
        if (cut <= kEps && !pageHasBody_) {  // a line taller than a page: let it overflow
            image = std::move(rest);
            break;
        }
        image.placeOn(doc_.pages.back(), left, y_);
        finishPage();
        startPage();
        image = std::move(rest);
    }
    image.placeOn(doc_.pages.back(), left, y_);
    y_ += image.height;
    pageHasBody_ = true;
}

Document PageFlow::finish() {
    finishPage();
    return std::move(doc_);
}

}  // namespace plat::printing::detail
