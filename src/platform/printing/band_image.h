#pragma once
// One band laid out: its boxes' texts evaluated, wrapped and placed, and
// their borders drawn, in millimetres from the band's top left corner.
// Internal to the layout engine.
//
// A box with `grow` grows until its text shows whole; the band grows with
// its tallest box, and the boxes that reach the band's bottom in the template
// stretch to the new bottom, so that the rules of a row stay level.  A box
// that does not grow shows the lines that fit it (at least one).  A box that
// is not visible, or that the events hide, is left out whole.

#include <vector>

#include "platform/printing/box_text.h"
#include "platform/printing/page_model.h"
#include "platform/printing/report_scope.h"

namespace plat::printing::detail {

struct BandImage {
    double height = 0;
    std::vector<TextRun> texts;
    std::vector<Rule> rules;

    /// Everything moved by (dx, dy) into `page`.
    void placeOn(Page& page, double dx, double dy) const;
    /// Splits at `cut` or above it, between two lines of text: returns what
    /// lies below the split, moved up to start at 0, and keeps the rest.
    /// `cut` stays when no line is cut by it.
    BandImage splitAt(double& cut);
};

class CompiledBand {
public:
    /// Compiles the boxes' texts, giving each total its slot in `scope`
    /// and its description in `totals`; TemplateError names a bad box's line.
    CompiledBand(const Band& band, const std::string& file, ReportScope& scope,
                 const expr::FunctionLibrary& functions, std::vector<Total>& totals);

    const Band& band() const { return *band_; }
    /// Evaluates and lays out; TemplateError names a box that fails.
    BandImage layout(const TextMeasure& measure);

private:
    const Band* band_;
    std::string file_;
    LayoutEvents* events_ = nullptr;
    std::vector<BoxText> texts_;
};

}  // namespace plat::printing::detail
