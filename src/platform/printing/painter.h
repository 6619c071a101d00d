#pragma once
// Drawing laid-out pages with QPainter: onto any paint device, into a PDF
// file, onto a printer.  Needs a QGuiApplication.

#include <string>

#include "platform/printing/page_model.h"

class QPainter;
class QPrinter;

namespace plat::printing {

/// Draws one page with the painter's origin at the page's top left corner,
/// `dotsPerMm` device pixels to the millimetre.
void drawPage(QPainter& painter, const Page& page, double dotsPerMm);

/// Writes the document as a PDF file; false with `error` (Russian, naming the
/// file) when the file cannot be written.
bool savePdf(const Document& doc, const std::string& path, std::string& error);

/// Prints the document on a printer that the caller has set up (its page
/// range is honoured); false with `error` when the printer refuses.
bool printDocument(const Document& doc, QPrinter& printer, std::string& error);

}  // namespace plat::printing
