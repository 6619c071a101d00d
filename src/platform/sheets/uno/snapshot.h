#pragma once
// Reading a sheet's pages back as Excel's codes.

#include <com/sun/star/text/XText.hpp>

#include "platform/sheets/uno/book.h"

namespace plat::sheets::uno {

std::string readSection(const Reference<css::text::XText>& text);
void readPageTexts(Book& book, int sheet, std::string (&header)[3], std::string (&footer)[3]);

}  // namespace plat::sheets::uno
