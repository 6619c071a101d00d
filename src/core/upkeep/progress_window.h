#pragma once
// The progress window of one long run, closed however the run ends; the
// status bar's wait message is cleared with it.

#include <string>

#include "core/ui/interaction.h"

namespace plat::core {

class ProgressWindow {
public:
    ProgressWindow(int total, const std::string& caption) {
        interaction().progressStart(total, caption);
    }
    ~ProgressWindow() {
        interaction().progressEnd();
        interaction().status("");
    }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    /// Advances to the next step with a line of text.
    void step(const std::string& text) { interaction().progressStep(++reached_, text); }

private:
    int reached_ = 0;
};

}  // namespace plat::core
