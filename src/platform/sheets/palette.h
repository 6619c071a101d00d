#pragma once
// Excel's 56 colours, by the colour index that templates and callers give,
// and the codes of page headers and footers ("&P", "&N", ...).

#include <string>
#include <string_view>
#include <vector>

namespace plat::sheets {

/// The colour of index 1..56 as 0xRRGGBB; -1 for "no colour" (0, xlNone and
/// xlAutomatic, and any index outside the palette).
int excelColor(int index);

/// One piece of a header or footer section: plain text, or a field that the
/// office fills in as it prints.
struct PagePiece {
    enum Kind { Text, Page, Pages, Date, Time, File, Sheet } kind = Text;
    std::string text;
    bool operator==(const PagePiece&) const = default;
};

/// Excel's codes read from a section text: "&P" page, "&N" pages, "&D" date,
/// "&T" time, "&F" file, "&A" sheet, "&&" an ampersand; the font codes (&B,
/// &I, &U, &S, &"name,style", &nn) are dropped.
std::vector<PagePiece> parsePageText(std::string_view text);
/// The pieces as Excel's codes again.
std::string pageText(const std::vector<PagePiece>& pieces);

}  // namespace plat::sheets
