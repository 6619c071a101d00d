/*
 * Turns one band of a report template into texts and rules with fixed positions, ready to be put
 * on a page. The constructor compiles the text of each box once and hands the totals it finds to
 * the caller; layout() then renders those texts, wraps them and returns a BandImage with
 * coordinates relative to the band's top left corner. splitAt() divides an image that must
 * continue elsewhere, and placeOn() copies one to a page at an offset. A CompiledBand keeps a
 * pointer to its Band, which must therefore outlive it.
 */
#include "platform/printing/band_image.h"

#include <algorithm>
#include <cmath>

#include "platform/printing/frf_format.h"

namespace plat::printing::detail {

namespace {
// Tolerance for comparing positions, so that rounding in sums does not decide which side of an
// edge something lies on.
constexpr double kEps = 0.01;
// Compared with == in layout(), which works because the value is assigned as it is and never
// computed.
constexpr double kHidden = -1;  // the height of a box that is not printed
}  // namespace

CompiledBand::CompiledBand(const Band& band, const std::string& file, ReportScope& scope,
                           const expr::FunctionLibrary& functions, std::vector<Total>& totals)
    : band_(&band), file_(file), events_(scope.events) {
    const bool takesTotals = band.kind == BandKind::GroupFooter || band.kind == BandKind::Summary;
    for (const Box& box : band.boxes) {
        try {
            SplitText split = splitBoxText(box.text, scope.totalCount() + 1);
            // Thrown inside the try on purpose: the handler below adds the file and the box's line
            // to it, as for other text errors.
            if (!split.totals.empty() && !takesTotals)
                throw BoxTextError("sum() и count() допустимы только в подвале группы и в итоге");
            for (Total& t : split.totals) {
                // The slot is entered in the scope before the box's text is compiled against that
                // same scope.
                scope.totalSlot(t.name);
                t.line = box.line;
                totals.push_back(t);
            }
            // One entry per box in the same order, since layout() finds the text of boxes[i] at
            // texts_[i].
            texts_.emplace_back(split, scope, functions, scope.events);
        } catch (const BoxTextError& e) {
            throw TemplateError(file, box.line, e.what());
        }
    }
}

BandImage CompiledBand::layout(const TextMeasure& measure) {
    const auto& boxes = band_->boxes;
    std::vector<std::vector<std::string>> lines(boxes.size());
    std::vector<double> heights(boxes.size());
    BandImage image;
    image.height = band_->height;
    // The first pass settles box heights and with them the band's height; the second places
    // things, because stretched boxes need that final height.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        std::string text;
        bool visible = b.visible;
        if (!visible) {
            heights[i] = kHidden;
            // A box hidden in the template is not rendered, and beforeBox is not called for it.
            continue;
        }
        try {
            text = texts_[i].render();
        } catch (const BoxTextError& e) {
            throw TemplateError(file_, b.line, e.what());
        }
        if (events_) {
            events_->beforeBox(b, text, visible);
            if (!visible) {
                heights[i] = kHidden;
                // Leaves before image.height is updated, so a box hidden by the handler does not
                // make the band taller.
                continue;
            }
        }
        lines[i] = wrapText(text, b.font, b.width - 2 * b.padding, measure);
        heights[i] = b.height;
        if (b.grow) {
            // Three lines of height 4 with a padding of 1 need 3 * 4 + 2 = 14; a box designed 10
            // high grows to 14, one designed 20 high stays at 20.
            double need =
                static_cast<double>(lines[i].size()) * measure.lineHeight(b.font) + 2 * b.padding;
            heights[i] = std::max(b.height, need);
        }
        image.height = std::max(image.height, b.y + heights[i]);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (heights[i] == kHidden) continue;
        // A box that reached the band's bottom in the template still does so after growth, keeping
        // side borders in line: in a band of 10 grown to 16, a box at y 0 with height 10 becomes
        // 16 high.
        if (std::abs(b.y + b.height - band_->height) < kEps) heights[i] = image.height - b.y;
        const double lh = measure.lineHeight(b.font);
        const double inner = heights[i] - 2 * b.padding;
        size_t fit = lines[i].size();
        if (!b.grow) {
            // A box that may not grow shows whole lines only and drops the rest, but keeps at
            // least one if it has text. The tolerance stops an inner height of 11.999 from losing
            // the third line of height 4.
            fit = std::min(fit, std::max<size_t>(1, static_cast<size_t>((inner + kEps) / lh)));
        }
        double used = static_cast<double>(fit) * lh, top = b.y + b.padding;
        // With an inner height of 14 and 4 used, the text moves down by 5 here and by 10 for
        // Bottom; text too tall for the box stays at the top.
        if (b.valign == VAlign::Middle) top += std::max(0.0, (inner - used) / 2);
        if (b.valign == VAlign::Bottom) top += std::max(0.0, inner - used);
        for (size_t k = 0; k < fit; ++k) {
            // An empty line produces no text run but still takes its place, as positions come from
            // k.
            if (lines[i][k].empty()) continue;
            image.texts.push_back(
                {{b.x + b.padding, top + static_cast<double>(k) * lh, b.width - 2 * b.padding, lh},
                 std::move(lines[i][k]),
                 b.font,
                 b.align,
                 b.line});
        }
        const double x2 = b.x + b.width, y2 = b.y + heights[i], w = b.ruleWidth;
        if (b.borders.top) image.rules.push_back({b.x, b.y, x2, b.y, w});
        if (b.borders.bottom) image.rules.push_back({b.x, y2, x2, y2, w});
        if (b.borders.left) image.rules.push_back({b.x, b.y, b.x, y2, w});
        if (b.borders.right) image.rules.push_back({x2, b.y, x2, y2, w});
    }
    return image;
}

void BandImage::placeOn(Page& page, double dx, double dy) const {
    // Works on copies, so the image stays unchanged and can be placed again.
    for (TextRun t : texts) {
        t.rect.x += dx;
        t.rect.y += dy;
        page.texts.push_back(std::move(t));
    }
    for (Rule r : rules) {
        r.x1 += dx, r.x2 += dx, r.y1 += dy, r.y2 += dy;
        page.rules.push_back(r);
    }
}

BandImage BandImage::splitAt(double& cut) {
    for (const TextRun& t : texts) {
        // A line of text is not sliced: with the cut at 10 and a line from 8 to 12, the cut moves
        // up to 8. The caller sees the new value through the reference.
        if (t.rect.y < cut - kEps && t.rect.bottom() > cut + kEps) cut = std::min(cut, t.rect.y);
    }
    BandImage rest;
    rest.height = std::max(0.0, height - cut);
    std::vector<TextRun> keep;
    for (TextRun& t : texts) {
        if (t.rect.bottom() <= cut + kEps) {
            keep.push_back(std::move(t));
        } else {
            // The rest counts from its own top, so what stood at the cut comes to y = 0.
            t.rect.y -= cut;
            rest.texts.push_back(std::move(t));
        }
    }
    texts = std::move(keep);
    std::vector<Rule> kept;
    for (const Rule& r : rules) {
        double top = std::min(r.y1, r.y2), bottom = std::max(r.y1, r.y2);
        // A horizontal rule lying on the cut stays with the upper part, as this test comes first.
        if (bottom <= cut + kEps) {
            kept.push_back(r);
        } else if (top >= cut - kEps) {
            rest.rules.push_back({r.x1, r.y1 - cut, r.x2, r.y2 - cut, r.width});
        } else {  // a vertical rule across the cut goes on in the rest
            // A rule from 2 to 15 cut at 8 leaves 2 to 8 here and 0 to 7 in the rest.
            kept.push_back({r.x1, top, r.x2, cut, r.width});
            rest.rules.push_back({r.x1, 0, r.x2, bottom - cut, r.width});
        }
    }
    rules = std::move(kept);
    height = cut;
    return rest;
}

}  // namespace plat::printing::detail
