/*
 * Measures and fits UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx, so that
 * widths count code points and a cut falls between them.
 */
#include "documents/common/print_text.h"

namespace plat::documents {

size_t characters(std::string_view text) {
    size_t chars = 0;
    for (char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return chars;
}

std::string cut(std::string text, size_t width) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // cut("Дог", 2) stops at the first byte of "г", offset 4, and keeps "До".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == width) {
            text.resize(i);
            break;
        }
    }
    return text;
}

std::string padded(std::string text, size_t width) {
    text = cut(std::move(text), width);
    if (const size_t chars = characters(text); chars < width) text.append(width - chars, ' ');
    return text;
}

std::string trimmed(tables::Table& table, const char* field) {
    return values::trimmedText(table.value(field));
}

}  // namespace plat::documents
