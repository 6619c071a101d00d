/*
 * Maps colour indexes to RGB values and converts page header and footer texts to pieces and back.
 * parsePageText scans a section once, gathering plain characters into text pieces and turning
 * field codes into pieces of their own. pageText walks such a list and writes the codes again.
 * Font codes leave no piece behind, so a round trip keeps text and fields but loses the
 * formatting.
 */
#include "platform/sheets/palette.h"

#include <cctype>
#include <cstring>

namespace plat::sheets {
namespace {

// Position matters: the entry at offset i is the colour of index i + 1, so index 3 gives 0xFF0000.
// Repeated colours must stay, or later indexes would shift.
constexpr int kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

}  // namespace

int excelColor(int index) {
    return index >= 1 && index <= 56 ? kPalette[index - 1] : -1;
}

std::vector<PagePiece> parsePageText(std::string_view s) {
    std::vector<PagePiece> pieces;
    // Appends to the last piece when that is text, so "A&&B" becomes the single piece "A&B", and a
    // dropped code does not split the text around it.
    auto text = [&](std::string_view t) {
        if (t.empty()) return;
        if (pieces.empty() || pieces.back().kind != PagePiece::Text) pieces.push_back({});
        pieces.back().text += t;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        // An ampersand that ends the section has no code after it and stays as text.
        if (s[i] != '&' || i + 1 >= s.size()) {
            text(s.substr(i, 1));
            continue;
        }
        char c = s[++i];
        switch (std::toupper(static_cast<unsigned char>(c))) {
            case '&':
                text("&");
                break;
            case 'P':
                pieces.push_back({PagePiece::Page, {}});
                break;
            case 'N':
                pieces.push_back({PagePiece::Pages, {}});
                break;
            case 'D':
                pieces.push_back({PagePiece::Date, {}});
                break;
            case 'T':
                pieces.push_back({PagePiece::Time, {}});
                break;
            case 'F':
                pieces.push_back({PagePiece::File, {}});
                break;
            case 'A':
                pieces.push_back({PagePiece::Sheet, {}});
                break;
            case '"': {
                // Leaves i on the closing quote, which the loop then steps over; without a closing
                // quote the rest of the section is dropped.
                auto end = s.find('"', i + 1);
                i = end == std::string_view::npos ? s.size() : end;
                break;
            }
            default:
                if (std::isdigit(static_cast<unsigned char>(c))) {
                    // Takes the whole number: "&12Total" leaves only "Total".
                    while (i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))
                        ++i;
                } else if (!std::strchr("BIUSXYEKLCRZG",
                                        std::toupper(static_cast<unsigned char>(c)))) {
                    // An unknown code stays as text with its ampersand, which pageText later
                    // doubles.
                    text(s.substr(i - 1, 2));
                }
        }
    }
    return pieces;
}

std::string pageText(const std::vector<PagePiece>& pieces) {
    std::string r;
    for (const auto& p : pieces) {
        switch (p.kind) {
            case PagePiece::Text:
                // A literal ampersand is doubled so that parsePageText does not read it as the
                // start of a code.
                for (char c : p.text) r += c == '&' ? std::string("&&") : std::string(1, c);
                break;
            case PagePiece::Page:
                r += "&P";
                break;
            case PagePiece::Pages:
                r += "&N";
                break;
            case PagePiece::Date:
                r += "&D";
                break;
            case PagePiece::Time:
                r += "&T";
                break;
            case PagePiece::File:
                r += "&F";
                break;
            case PagePiece::Sheet:
                r += "&A";
                break;
        }
    }
    return r;
}

}  // namespace plat::sheets
