#pragma once
// Placing laid-out bands onto pages.  Internal to the layout engine.
//
// The page header opens every page and the page footer closes it at the
// bottom margin, its place kept free on every page.  A band that does not fit
// what is left of a page begins the next page when it fits there; a band
// taller than a page is split between two lines of its text and flows on over
// as many pages as it needs.  `page` is set before a band is laid out, so a
// band shows the page it starts on.  A band that is not visible is skipped.
//
// After a band is placed, the child bands its fields asked for with
// showband() follow it, and after newpage() the next band begins a page.  A data band of
// several columns is placed across the page, row after row; a row of them
// that does not fit begins the next page.
//
// The scope's events hear every page begin and end when `pageEvents` is set,
// and every column that begins.

#include <map>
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
    void newPage();
    double capacity() const { return bottom_ - bodyTop_; }
    BandImage layout(CompiledBand& band, ReportScope::Requests& asked);
    void placeAcross(CompiledBand& band);
    void endRow();
    void serve(const CompiledBand& band, ReportScope::Requests& asked);
    static bool shows(const std::optional<CompiledBand>& band) {
        return band && band->band().visible;
    }

    std::optional<CompiledBand> title_, pageHeader_, pageFooter_, summary_;
    std::map<std::string, CompiledBand, std::less<>> children_;  // by lower-case name
    const ReportTemplate* t_ = nullptr;
    ReportScope* scope_ = nullptr;
    const TextMeasure* measure_ = nullptr;
    Document doc_;
    double y_ = 0, bodyTop_ = 0, bottom_ = 0;
    bool pageHasBody_ = false;
    bool breakPending_ = false;  // newpage() was called: the next band begins a page
    int depth_ = 0;              // child bands within child bands
    // A row of a band of columns: the next column, its left edge, the row's
    // height so far.
    int column_ = 0;
    double columnX_ = 0, rowHeight_ = 0;
};

}  // namespace plat::printing::detail
