#pragma once
// Laid-out pages: what the layout engine makes and the painters draw.
// Positions are millimetres from the page's top left corner.
//
// A Document is plain data, owned by whoever holds it, copied freely and
// needing no window or font: a viewer, a PDF or a printer can be given the
// same one.  Text is measured only through TextMeasure, so the layout runs
// without Qt where a test measures in advance.

#include <string>
#include <vector>

#include "platform/printing/report_template.h"

namespace plat::printing {

struct RectMm {
    double x = 0, y = 0, width = 0, height = 0;
    double bottom() const { return y + height; }
};

/// One line of text, aligned within its rectangle.
struct TextRun {
    RectMm rect;
    std::string text;
    FontStyle font;
    HAlign align = HAlign::Left;
    /// The template line of the box it was printed from; 0 for none.
    int object = 0;
};

/// A straight rule from (x1, y1) to (x2, y2).
struct Rule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.2;
};

struct Page {
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
};

struct Document {
    std::string title;
    double pageWidth = 210, pageHeight = 297;
    std::vector<Page> pages;
};

/// What the layout engine needs to know of fonts: heights and widths in
/// millimetres.  The Qt implementation is qt_text_measure.h.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double lineHeight(const FontStyle& font) const = 0;
    virtual double width(std::string_view text, const FontStyle& font) const = 0;
};

/// Breaks a text into the lines of a column `width` mm wide: at line breaks,
/// then between words; a word wider than the column is cut between letters.
std::vector<std::string> wrapText(std::string_view text, const FontStyle& font, double width,
                                  const TextMeasure& measure);

}  // namespace plat::printing
