#pragma once
// The user interface that the core talks to (core/ui/interaction.h), in Qt:
// the message boxes of message_box.h shown modally over the main window, its
// status bar, and one progress window at a time.  While a box shows, the
// flag hook is told so (the screen property is_alert).

#include <QPointer>
#include <QStatusBar>
#include <functional>
#include <memory>

#include "core/shell/thermom.h"
#include "core/ui/interaction.h"

namespace plat::core {

struct QtInteractionOptions {
    QWidget* parent = nullptr;           // the window the boxes stand over
    QStatusBar* statusBar = nullptr;     // where status texts go; none: nowhere
    std::function<void(bool)> alerting;  // told true while a box shows
};

class QtInteraction final : public Interaction {
public:
    explicit QtInteraction(QtInteractionOptions options);
    ~QtInteraction() override;

    bool alert(const Alert& message) override;
    ErrorChoice errorBox(const ErrorBox& box) override;
    void status(const std::string& text) override;
    void progressStart(int total, const std::string& caption) override;
    void progressStep(int step, const std::string& text) override;
    void progressEnd() override;

    /// The progress window now shown, or nullptr.
    thermom* progress() const { return progress_.get(); }

private:
    void alerting(bool on) const;

    QtInteractionOptions options_;
    std::unique_ptr<thermom> progress_;
};

}  // namespace plat::core
