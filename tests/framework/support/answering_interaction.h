#pragma once
// An Interaction that records every message box and status text and answers
// the questions from a queue the test fills (No once the queue is empty).

#include <deque>
#include <string>
#include <vector>

#include "core/ui/interaction.h"

namespace plat::fwtest {

class AnsweringInteraction final : public core::Interaction {
public:
    AnsweringInteraction() { core::setInteraction(this); }
    ~AnsweringInteraction() override { core::setInteraction(nullptr); }
    AnsweringInteraction(const AnsweringInteraction&) = delete;
    AnsweringInteraction& operator=(const AnsweringInteraction&) = delete;

    bool alert(const core::Alert& message) override {
        alerts.push_back(message.text);
        titles.push_back(message.title);
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void status(const std::string& text) override { statusText = text; }
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}

    /// The next answers, in order: true is Yes.
    std::deque<bool> answers;
    std::vector<std::string> alerts;
    std::vector<std::string> titles;
    std::string statusText;
};

}  // namespace plat::fwtest
