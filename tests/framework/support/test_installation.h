#pragma once
// A whole installation in a temporary folder, laid out from data/ as the
// set-up program lays one out, with what a running program has over it: the
// application object (profile open, system tables open, user logged in,
// session registered), the error handler writing its log there, a settings
// file of its own, a form registry whose forms stand as top-level windows,
// the workplace installed, message boxes answered by the test, record-lock
// waits that give up at once, and a clock that stands (15.06.2026 10:00)
// until the test moves it.
//
//     TEST_F(FrameworkTest, ...) {
//         forms().add("dog_new", [] { return std::make_unique<dog_new>(); });
//         auto* form = openForm<dog_new>("dog_new");
//         press(*form, "number_", Qt::Key_Return);
//     }
//
// The installation is laid out once per build (in the build folder, made
// anew when data/ or the set-up changes) and copied for every test.
// Everything is undone by the destructor: forms closed, workplace, error
// handler and interaction removed, the copy deleted.

#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "core/app/application.h"
#include "core/errors/error_handler.h"
#include "core/shell/form_registry.h"
#include "framework/support/answering_interaction.h"
#include "platform/os/clock.h"
#include "platform/os/ini_file.h"

namespace plat::fwtest {

/// Places forms as top-level windows; the active form is the active window,
/// or else the form placed last that is still visible.
class TopLevelHost final : public core::FormHost {
public:
    void place(std::unique_ptr<core::OpenableForm> form) override;
    core::OpenableForm* activeForm() const override;
    /// Makes `form` the active one (as a click on it would).
    void activate(core::OpenableForm& form);

private:
    std::vector<QPointer<core::OpenableForm>> placed_;
    QPointer<core::OpenableForm> active_;
};

struct InstallationOptions {
    std::string user = "admin";  // logged in as; empty: nobody logged in
    bool registerSession = true;
};

class TestInstallation {
public:
    explicit TestInstallation(const InstallationOptions& options = {});
    ~TestInstallation();
    TestInstallation(const TestInstallation&) = delete;
    TestInstallation& operator=(const TestInstallation&) = delete;

    std::string root() const { return root_; }
    std::string program() const { return root_ + "/program"; }
    std::string profile() const { return root_ + "/program/main"; }
    std::string work() const { return root_ + "/work"; }

    core::aplication& app() { return *app_; }
    core::FormRegistry& forms() { return *forms_; }
    TopLevelHost& host() { return host_; }
    os::IniFile& settings() { return *settings_; }
    AnsweringInteraction& ui() { return ui_; }
    os::ManualClock& clock() { return clock_; }

    /// Closes every open form and lets Qt delete them.
    void closeForms();

private:
    std::string root_;
    AnsweringInteraction ui_;
    os::ManualClock clock_;
    TopLevelHost host_;
    std::unique_ptr<os::IniFile> settings_;
    std::unique_ptr<core::aplication> app_;
    std::unique_ptr<core::FormRegistry> forms_;
    std::unique_ptr<core::ErrorHandler> errors_;
};

/// A test over a fresh installation.
class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest();

    core::aplication& app() { return installation_.app(); }
    core::FormRegistry& forms() { return installation_.forms(); }
    AnsweringInteraction& ui() { return installation_.ui(); }
    TestInstallation& installation() { return installation_; }

    /// Opens a listed form by name (ShowForm) and hands it back as `Form`;
    /// nullptr when it refused to open.
    template <class Form>
    Form* openForm(const std::string& name) {
        return dynamic_cast<Form*>(forms().ShowForm(name));
    }
    /// The open form of that class, or nullptr.
    template <class Form>
    Form* findForm() {
        for (core::OpenableForm* form : forms().openForms())
            if (auto* found = dynamic_cast<Form*>(form)) return found;
        return nullptr;
    }

private:
    TestInstallation installation_;
};

}  // namespace plat::fwtest
