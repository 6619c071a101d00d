// The printed tree's pages, without a window.

#include <algorithm>

#include "framework/trees/tree_print.h"

namespace plat::framework {

using printing::Document;
using printing::FontStyle;
using printing::HAlign;
using printing::Page;
using printing::RectMm;
using printing::Rule;
using printing::TextRun;

namespace {

constexpr double kLeft = 20, kRight = 15, kTop = 15, kBottom = 15;
constexpr double kIndent = 7;     // per level
constexpr double kGuide = 2;      // the guide line stands this far right of its parent's text
constexpr double kTextGap = 1.5;  // between a guide's tick and the text
constexpr double kFooter = 8;     // the page number's band

const FontStyle kTitleFont{.points = 14, .bold = true};
const FontStyle kSubtitleFont{.points = 12, .bold = true};
const FontStyle kNodeFont{.points = 10};
const FontStyle kParentFont{.points = 10, .bold = true};
const FontStyle kFooterFont{.points = 8};

/// Whether line `i` has a later sibling: a line of its depth follows before
/// any shallower one.
std::vector<bool> laterSiblings(const std::vector<TreeLine>& lines) {
    std::vector<bool> later(lines.size(), false);
    std::vector<int> lastAt;  // by depth: the last line seen at that depth, from the end
    for (size_t i = lines.size(); i-- > 0;) {
        const auto depth = static_cast<size_t>(std::max(lines[i].depth, 0));
        if (lastAt.size() <= depth) lastAt.resize(depth + 1, -1);
        later[i] = lastAt[depth] >= 0;
        lastAt[depth] = static_cast<int>(i);
        lastAt.resize(depth + 1);  // deeper ones belong to this line's branch
    }
    return later;
}

}  // namespace

Document layoutTree(const TreePrint& print, const printing::TextMeasure& measure) {
    Document doc;
    doc.title = print.subtitle.empty() ? print.title : print.subtitle;
    const double width = doc.pageWidth - kLeft - kRight;
    const double bottom = doc.pageHeight - kBottom - kFooter;
    doc.pages.emplace_back();
    double y = kTop;
    auto heading = [&](const std::string& text, const FontStyle& font) {
        if (text.empty()) return;
        for (const std::string& line : printing::wrapText(text, font, width, measure)) {
            const double h = measure.lineHeight(font);
            doc.pages.back().texts.push_back({.rect = {kLeft, y, width, h},
                                              .text = line,
                                              .font = font,
                                              .align = HAlign::Center});
            y += h;
        }
        y += 2;
    };
    heading(print.title, kTitleFont);
    heading(print.subtitle, kSubtitleFont);
    y += 2;

    const std::vector<bool> later = laterSiblings(print.lines);
    // open[j]: the ancestor at depth j of the present line has siblings to come.
    std::vector<bool> open;
    for (size_t i = 0; i < print.lines.size(); ++i) {
        const TreeLine& node = print.lines[i];
        const int depth = std::max(node.depth, 0);
        const bool parent = i + 1 < print.lines.size() && print.lines[i + 1].depth > depth;
        const FontStyle& font = parent ? kParentFont : kNodeFont;
        std::string text = node.text;
        if (print.checks) text = (node.checked ? "■ " : "□ ") + text;
        if (!node.subtext.empty()) text += "  " + node.subtext;
        const double x = kLeft + depth * kIndent;
        const std::vector<std::string> wrapped =
            printing::wrapText(text, font, std::max(width - (x - kLeft), 20.0), measure);
        const double lh = measure.lineHeight(font);
        const double h = lh * static_cast<double>(std::max<size_t>(wrapped.size(), 1));
        if (y + h > bottom && !doc.pages.back().texts.empty() && y > kTop) {
            doc.pages.emplace_back();
            y = kTop;
        }
        Page& page = doc.pages.back();
        open.resize(static_cast<size_t>(depth) + 1);
        // Guides of the ancestors whose branches go on past this line.
        for (int j = 0; j + 1 < depth; ++j)
            if (open[static_cast<size_t>(j) + 1]) {
                const double gx = kLeft + j * kIndent + kGuide;
                page.rules.push_back(Rule{gx, y, gx, y + h, 0.15});
            }
        if (depth > 0) {  // the own parent's guide and the tick
            const double gx = kLeft + (depth - 1) * kIndent + kGuide;
            const double mid = y + lh / 2;
            page.rules.push_back(Rule{gx, y, gx, later[i] ? y + h : mid, 0.15});
            page.rules.push_back(Rule{gx, mid, x - kTextGap, mid, 0.15});
        }
        open[static_cast<size_t>(depth)] = later[i];
        double line = y;
        for (const std::string& part : wrapped) {
            page.texts.push_back({.rect = RectMm{x, line, doc.pageWidth - kRight - x, lh},
                                  .text = part,
                                  .font = font});
            line += lh;
        }
        y += h;
    }

    const int pages = static_cast<int>(doc.pages.size());
    for (int n = 0; n < pages; ++n) {
        const std::string text =
            "Страница " + std::to_string(n + 1) + " из " + std::to_string(pages);
        doc.pages[static_cast<size_t>(n)].texts.push_back(
            {.rect = {kLeft, doc.pageHeight - kBottom - measure.lineHeight(kFooterFont), width,
                      measure.lineHeight(kFooterFont)},
             .text = text,
             .font = kFooterFont,
             .align = HAlign::Right});
    }
    return doc;
}

}  // namespace plat::framework
