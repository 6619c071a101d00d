#pragma once
// An Interaction that answers the first error box with Retry and every
// later one with Ignore; the other calls go to the interaction it replaces,
// which comes back when it goes.

#include "core/ui/interaction.h"

namespace plat::fwtest {

class RetryOnce final : public core::Interaction {
public:
    explicit RetryOnce(core::Interaction& after) : after_(after) { core::setInteraction(this); }
    ~RetryOnce() override { core::setInteraction(&after_); }
    RetryOnce(const RetryOnce&) = delete;
    RetryOnce& operator=(const RetryOnce&) = delete;

    bool alert(const core::Alert& message) override { return after_.alert(message); }
    void status(const std::string& text) override { after_.status(text); }
    void progressStart(int total, const std::string& caption) override {
        after_.progressStart(total, caption);
    }
    void progressStep(int step, const std::string& text) override {
        after_.progressStep(step, text);
    }
    void progressEnd() override { after_.progressEnd(); }
    core::ErrorChoice errorBox(const core::ErrorBox&) override {
        return boxes++ == 0 ? core::ErrorChoice::Retry : core::ErrorChoice::Ignore;
    }
    int boxes = 0;

private:
    core::Interaction& after_;
};

}  // namespace plat::fwtest
