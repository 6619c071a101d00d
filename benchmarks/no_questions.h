#pragma once
// The interaction of a benchmark: anything the program would tell or ask
// the user ends it, since a figure measured past a message box would
// measure the message.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ui/interaction.h"

namespace plat::bench {

class NoQuestions final : public core::Interaction {
public:
    bool alert(const core::Alert& message) override {
        std::fprintf(stderr, "unexpected message: %s\n", message.text.c_str());
        std::exit(1);
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
};

}  // namespace plat::bench
