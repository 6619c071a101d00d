/*
 * Builds a throwaway installation for a test and shows its forms as plain windows. One master copy
 * is laid out under a name made from a hash of its sources; the constructor copies it to a
 * temporary folder and starts an application over the copy. The clock, error handler and workplace
 * are installed as plain pointers to members of the object, so the destructor takes them back
 * before those members go. Forms are closed first, while everything they may use still stands.
 */
#include "framework/support/test_installation.h"

#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "app/installation.h"
#include "core/app/start_gates.h"
#include "core/services/lock_wait.h"
#include "core/shell/workplace.h"
#include "framework/support/qt_app.h"

namespace plat::fwtest {

// Qt hides a widget when its parent is set, so a form placed here stays invisible until something
// shows it.
void TopLevelHost::place(std::unique_ptr<core::OpenableForm> form) {
    core::OpenableForm* placed = form.release();  // Qt owns it from here
    placed->setParent(nullptr, placed->windowFlags() | Qt::Window);
    std::erase_if(placed_, [](const auto& f) { return !f; });
    placed_.emplace_back(placed);
    active_ = placed;
}

// Asks from the strongest claim to the weakest. A modal widget or active window of another class
// gives null from qobject_cast, and the search goes on.
core::OpenableForm* TopLevelHost::activeForm() const {
    if (auto* modal = qobject_cast<core::OpenableForm*>(QApplication::activeModalWidget()))
        return modal;
    if (auto* window = qobject_cast<core::OpenableForm*>(QApplication::activeWindow()))
        return window;
    // The QPointer turns null when its form is deleted. With A and B placed and A then activated
    // and closed, this condition fails and the walk from the end finds B.
    if (active_ && active_->isVisible()) return active_;
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
        if (*it && (*it)->isVisible()) return *it;
    return nullptr;
}

void TopLevelHost::activate(core::OpenableForm& form) {
    active_ = &form;
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
}

namespace {

/// A fingerprint of what an installation is made from: the delivered data
/// and the libraries that lay it out (names, sizes and times of change).
std::string dataFingerprint(const std::filesystem::path& data) {
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const std::string& text) {
        // Bytes are taken as unsigned so that non-ASCII names do not sign-extend into the upper
        // bits; the product wraps at 64 bits, which unsigned arithmetic allows.
        for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    };
    const auto mixFile = [&](const std::filesystem::directory_entry& entry,
                             const std::string& name) {
        mix(name);
        mix(std::to_string(entry.file_size()));
        mix(std::to_string(entry.last_write_time().time_since_epoch().count()));
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file()) mixFile(entry, entry.path().lexically_relative(data).string());
    for (const char* library :
         {"/src/app/libplat_app_install.a", "/src/core/libplat_core_dictionary.a"})
        if (const std::filesystem::directory_entry entry(PLAT_BINARY_DIR + std::string(library));
            entry.exists())
            mixFile(entry, library);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

/// One installation per build and state of data/, laid out once and copied
/// for each test: the set-up is the slow part.  Test programs that start
/// together may lay it out at once; the first to finish puts its copy in
/// place and the others drop theirs.
const std::string& laidOutOnce() {
    static const std::string folder = [] {
        const std::filesystem::path data = PLAT_SOURCE_DIR "/data";
        const std::string kept =
            std::string(PLAT_BINARY_DIR) + "/test-installation-" + dataFingerprint(data);
        // The folder gets this name only by the rename below, so finding it means a complete
        // layout.
        if (std::filesystem::exists(kept + "/program")) return kept;
        std::string pattern = kept + ".XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern);
        app::install({.home = pattern, .dataFolder = data.string()});
        std::error_code taken;
        // Source and target share a parent folder, so the rename is one step. It fails when
        // another program has already put a filled folder there; this copy is then removed and the
        // other one used.
        std::filesystem::rename(pattern, kept, taken);
        if (taken) std::filesystem::remove_all(pattern);
        return kept;
    }();
    return folder;
}

values::DateTime startTime() {
    return *values::DateTime::fromParts(2026, 6, 15, 10, 0, 0);
}
}  // namespace

TestInstallation::TestInstallation(const InstallationOptions& options) : clock_(startTime()) {
    qtApp();
    std::string pattern = (std::filesystem::temp_directory_path() / "plat-fw-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    root_ = pattern;
    // The clock and the lock wait are set before the application is created, so its start already
    // runs under them.
    os::setClock(&clock_);
    core::setLockWait([](const std::string&, int) { return false; });
    std::filesystem::copy(laidOutOnce(), root_, std::filesystem::copy_options::recursive);
    settings_ = std::make_unique<os::IniFile>(os::realVfs(), root_ + "/plat_por.ini");

    core::ApplicationOptions made{.cappname = "plat_por",
                                  .cmainwindcaption = "Платежные поручения",
                                  .programFolder = program(),
                                  .workingFolder = work(),
                                  .machineName = "pc1",
                                  .networkUser = "ivan"};
    app_ = core::aplication::create(made);
    app_->createStartProperties();
    if (!core::OpenProfile(*app_)) throw std::runtime_error("the test profile did not open");
    app_->openSystemTables();
    app_->createScanProperties();
    // Whatever name is given, the id is 1; an empty name leaves the user fields as the application
    // made them.
    if (!options.user.empty()) {
        app_->user_name = options.user;
        app_->user_id = 1;
    }
    if (options.registerSession) app_->registerSession();
    app_->createSortProperties();

    errors_ = std::make_unique<core::ErrorHandler>(core::HandlerOptions{
        .places = {.programFolder = program(), .workingFolder = work(), .vfs = &app_->vfs()},
        .workstation = "pc1#ivan",
        .underDebugger = [] { return false; }});
    core::installErrorHandler(errors_.get());
    forms_ = std::make_unique<core::FormRegistry>(host_);
    core::setWorkplace({.app = app_.get(), .forms = forms_.get(), .settings = settings_.get()});
}

void TestInstallation::closeForms() {
    // The limit of five rounds ends the loop even when a form refuses to close.
    for (int round = 0; round < 5 && forms_ && !forms_->openForms().empty(); ++round) {
        for (core::OpenableForm* form : forms_->openForms()) form->close();
        settle();
    }
    settle();
}

TestInstallation::~TestInstallation() {
    closeForms();
    core::setWorkplace({});
    // The handler holds a pointer to the application's vfs, so it is taken out of use before app_
    // goes.
    core::installErrorHandler(nullptr);
    forms_.reset();
    app_.reset();
    core::setLockWait({});
    os::setClock(nullptr);
    std::filesystem::remove_all(root_);
}

FrameworkTest::FrameworkTest() = default;

}  // namespace plat::fwtest
