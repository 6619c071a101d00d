#pragma once
// Placing laid-out bands onto pages.  Internal to the layout engine.
//
// The page header opens every page and the page footer closes it at the
// bottom margin, its place kept free on every page.  A band that does not fit
// what is left of a page begins the next page when it fits there; a band
// taller than a page is split between two lines of its text and flows on over
// as many pages as it needs.  `page` is set before a band is laid out, so a
// band shows the page it starts on.

#include <optional>

#include "platform/printing/band_image.h"
#include "platform/printing/report_scope.h"

namespace plat::printing::detail {

class PageFlow {
public:
    void set(BandKind kind, CompiledBand band);

    /// Starts a document with its first page.
    void begin(const ReportTemplate& t, ReportScope& scope, const TextMeasure& measure);
    void title();
    void summary();
    void place(CompiledBand& band);
    /// Closes the last page and hands the document over.
    Document finish();

private:
    void startPage();
    void finishPage();
    double capacity() const { return bottom_ - bodyTop_; }

    std::optional<CompiledBand> title_, pageHeader_, pageFooter_, summary_;
    const ReportTemplate* t_ = nullptr;
    ReportScope* scope_ = nullptr;
    const TextMeasure* measure_ = nullptr;
    Document doc_;
    double y_ = 0, bodyTop_ = 0, bottom_ = 0;
    bool pageHasBody_ = false;
};

}  // namespace plat::printing::detail
