#pragma once
// Where the report objects show what they built: the presenter, the
// designer and the progress window that report_object.h lets the program or
// a test replace, and Qt's own by default.  Internal to the report objects.

#include <memory>

#include "platform/printing/report_object.h"

namespace plat::printing::detail {

/// Shows a document, modally; returns when it is closed.
void present(const Presentation& presentation);
/// Opens the designer, modally; returns when it is closed.
void design(const DesignRequest& request);
void showProgress(const std::string& title, int rows);

}  // namespace plat::printing::detail
