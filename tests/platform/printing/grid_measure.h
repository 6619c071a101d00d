#pragma once
// A measure where every letter is 2 mm wide and every line 5 mm high, so
// that a test can tell positions in advance.

#include "platform/printing/page_model.h"

namespace plat::printing::test {

class GridMeasure final : public TextMeasure {
public:
    double lineHeight(const FontStyle&) const override { return 5; }
    double width(std::string_view text, const FontStyle&) const override {
        double letters = 0;
        for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
        return 2 * letters;
    }
};

}  // namespace plat::printing::test
