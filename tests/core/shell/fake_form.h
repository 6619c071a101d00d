/*
 * FakeForm copies what open and callMethod receive into a FormCalls that it only references, so a
 * test can read the log after the form is gone.
 */
#pragma once
// A form that records what the call protocol did to it.

#include <memory>
#include <string>
#include <vector>

#include "core/shell/openable_form.h"

namespace plat::test {

struct FormCalls {
    std::vector<core::OpenArguments> opened;
    std::vector<std::pair<std::string, std::vector<values::Value>>> methods;
};

class FakeForm final : public core::OpenableForm {
public:
    FakeForm(std::string name, FormCalls& calls, bool refuse = false)
        : name_(std::move(name)), calls_(calls), refuse_(refuse) {}

    std::string formName() const override { return name_; }
    bool open(const core::OpenArguments& arguments) override {
        calls_.opened.push_back(arguments);
        // The arguments are logged before the answer, so a refused opening is recorded too.
        return !refuse_;
    }
    values::Value callMethod(std::string_view method,
                             const std::vector<values::Value>& arguments) override {
        calls_.methods.emplace_back(std::string(method), arguments);
        return true;
    }
    values::Value result() const override { return handBack; }

    // What result gives back; a test sets it before closing the form.
    values::Value handBack = false;

private:
    std::string name_;
    FormCalls& calls_;
    bool refuse_;
};

}  // namespace plat::test
