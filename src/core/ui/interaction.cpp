#include "core/ui/interaction.h"

#include <chrono>
#include <thread>

namespace plat::core {

namespace {

class Silent final : public Interaction {
public:
    bool alert(const Alert&) override { return false; }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
};

Silent silent;
Interaction* current = &silent;

}  // namespace

ErrorChoice Interaction::errorBox(const ErrorBox&) {
    return ErrorChoice::Ignore;
}

bool Interaction::waitForLock(const std::string& what, int) {
    status(what);
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMillis));
    return true;
}

void Interaction::lockWaitEnded() {
    status("");
}

Interaction& interaction() {
    return *current;
}

void setInteraction(Interaction* ui) {
    current = ui ? ui : &silent;
}

bool alert(const std::string& text, AlertIcon icon) {
    Alert a;
    a.text = text;
    a.icon = icon;
    return current->alert(a);
}

bool alert(const Alert& message) {
    return current->alert(message);
}

}  // namespace plat::core
