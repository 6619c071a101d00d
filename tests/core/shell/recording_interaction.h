/*
 * While it lives, this object is the installed Interaction, so alerts raised by the tested code
 * land in alerts instead of opening a box.
 */
#pragma once
// An Interaction that records what the code asked of the user.

#include <string>
#include <vector>

#include "core/ui/interaction.h"

namespace plat::test {

class RecordingInteraction final : public core::Interaction {
public:
    RecordingInteraction() { core::setInteraction(this); }
    // Clears the global pointer whoever is installed, so two recorders must not overlap.
    ~RecordingInteraction() override { core::setInteraction(nullptr); }

    bool alert(const core::Alert& message) override {
        alerts.push_back(message.text);
        // Answers every question as if the user had not said Yes.
        return false;
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}

    std::vector<std::string> alerts;
};

}  // namespace plat::test
