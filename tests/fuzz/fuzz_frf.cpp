// Feeds arbitrary text to the .frf template parser, and splits every box text
// of a template that parses, and every field of it as a call; the only way
// out of a bad input is an error.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/printing/box_text.h"
#include "platform/printing/field_call.h"
#include "platform/printing/frf_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plat::printing;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ReportTemplate t = parseTemplate(text, "fuzz.frf");
        for (const Band& band : t.bands) {
            for (const Box& box : band.boxes) {
                try {
                    for (const TextPiece& piece : splitBoxText(box.text).pieces) {
                        if (!piece.field.empty()) detail::splitCall(piece.field);
                    }
                } catch (const BoxTextError&) {
                }
            }
        }
    } catch (const TemplateError&) {
    }
    return 0;
}
