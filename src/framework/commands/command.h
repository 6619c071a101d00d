#pragma once
// A command: what a menu bar, its hot key, its shortcut bar, a button and
// the Enter key of one record all run.  It is a closure over the form it was
// registered on, with a short text that names the call ("new(1)",
// "pages.go_page(2)") for the status of the error log and for tests.
//
// An empty command does nothing; running it is allowed.

#include <functional>
#include <string>
#include <utility>

namespace plat::framework {

class Command {
public:
    Command() = default;
    Command(std::string text, std::function<void()> run)
        : text_(std::move(text)), run_(std::move(run)) {}

    /// The call it stands for, as written from the form's point of view.
    const std::string& text() const { return text_; }
    bool empty() const { return !run_; }
    explicit operator bool() const { return static_cast<bool>(run_); }
    /// Runs it; exceptions pass to the caller (the error handler sits at
    /// whoever dispatches the command).
    void operator()() const {
        if (run_) run_();
    }

private:
    std::string text_;
    std::function<void()> run_;
};

}  // namespace plat::framework
