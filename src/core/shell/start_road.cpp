#include "core/shell/start_road.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "core/app/start_gates.h"
#include "core/components/com_start.h"
#include "core/errors/crash_log.h"
#include "core/errors/error_handler.h"
#include "core/errors/process_facts.h"
#include "core/settings/font_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/window_placement.h"
#include "core/shell/main_window.h"
#include "core/shell/message_poll.h"
#include "core/shell/pictures.h"
#include "core/shell/program_listings.h"
#include "core/shell/qt_interaction.h"
#include "core/shell/service_menu.h"
#include "core/shell/shut_down.h"
#include "core/shell/start_hooks.h"
#include "core/shell/start_toolbars.h"
#include "core/shell/toolbars.h"
#include "core/shell/workplace.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"

namespace plat::core {

namespace {

constexpr int kRaisePollMs = 300;  // how often a second copy's request is looked for
const char* const kLoginMissing =
    "Форма входа в программу (getpas) не установлена.\nЗапуск программы прекращен.";

/// "machine#user" as the application object will record it; empty when the
/// options name neither (the handler then asks the system).
std::string workstationOf(const ApplicationOptions& options) {
    if (options.machineName.empty() && options.networkUser.empty()) return {};
    const std::string identity = workstationIdentity();
    const size_t hash = identity.find('#');
    const std::string machine =
        options.machineName.empty() ? identity.substr(0, hash) : options.machineName;
    const std::string user = options.networkUser.empty() && hash != std::string::npos
                                 ? identity.substr(hash + 1)
                                 : options.networkUser;
    return machine + "#" + user;
}

/// The network user of a workstation "machine#user".
std::string userOf(const std::string& workstation) {
    const size_t hash = workstation.find('#');
    return hash == std::string::npos ? std::string() : workstation.substr(hash + 1);
}

/// One run of the program: its windows, its application object and the road.
class Road {
public:
    explicit Road(StartOptions options)
        : options_(std::move(options)),
          settings_(settingsFile(options_.application.cappname + ".ini")),
          forms_(window_),
          ui_({.parent = &window_, .statusBar = window_.statusBar(), .alerting = [this](bool on) {
                   if (app_) app_->store_var("is_alert", on);
               }}) {
        setInteraction(options_.interaction ? options_.interaction : &ui_);
        if (options_.listForms) options_.listForms(forms_);
    }
    ~Road() {
        messages_.reset();
        listings_.reset();
        setWorkplace({});
        installErrorHandler(nullptr);
        setInteraction(nullptr);
        window_.setCloseRoute(CloseRoute::QuitAtOnce);
    }

    int run();

private:
    /// The handler of unexpected errors, before the application object.
    void installHandler();
    bool appdo();
    bool registerComponents(aplication& app);
    void buildToolbars();
    void buildMenu();
    void applyFonts();
    void raiseWhenAsked();
    bool errorFlag() const {
        return errorHandler().errorFlag() || (app_ && app_->screen().logical("is_error"));
    }

    StartOptions options_;
    os::IniFile settings_;
    MainWindow window_;
    FormRegistry forms_;
    QtInteraction ui_;
    std::unique_ptr<aplication> app_;
    std::unique_ptr<ErrorHandler> errors_;
    std::unique_ptr<ProgramListings> listings_;
    std::unique_ptr<MessagePoll> messages_;
    std::unique_ptr<ServiceMenu> menu_;
    std::unique_ptr<Toolbars> toolbars_;
    std::unique_ptr<ShutDown> shutDown_;
    QTimer raisePoll_;
    bool closed_ = false;  // the main window was closed before the session began
};

void Road::installHandler() {
    const ApplicationOptions& given = options_.application;
    const std::string programFolder = os::normalizeSlashes(given.programFolder);
    installCrashHandlers(programFolder);
    errors_ = std::make_unique<ErrorHandler>(HandlerOptions{
        .places = {.programFolder = programFolder,
                   .workingFolder = os::normalizeSlashes(given.workingFolder),
                   .vfs = given.vfs ? given.vfs : &os::realVfs()},
        .application = [this]() -> std::optional<ApplicationState> {
            if (!app_) return std::nullopt;
            return ApplicationState{app_->profilname(), app_->user_id, app_->user_name};
        },
        .workstation = workstationOf(given),
        .abortProgram =
            [this] {
                if (app_) app_->store_var("is_error", true);
                QCoreApplication::exit(1);
            }});
    installErrorHandler(errors_.get());
}

int Road::run() {
    window_.hide();
    // The handler covers the application object's construction too.
    installHandler();
    const CommandOutcome made = runCommand("Init", [this] {
        app_ = options_.makeApplication ? options_.makeApplication(options_.application)
                                        : aplication::create(options_.application);
    });
    if (!app_) return made == CommandOutcome::Aborted ? 1 : 0;
    listings_ = std::make_unique<ProgramListings>(*app_, window_);
    // Forms find the session through the workplace; they keep ndscount
    // themselves as they load and unload.
    setWorkplace({.app = app_.get(), .forms = &forms_, .window = &window_, .settings = &settings_});
    // Before the first window: the main window's pads and keys answer under
    // any layout also while no form is open; the forms' router comes first.
    if (options_.installKeys) options_.installKeys();
    installKeyRouter();
    if (app_->isinstance() != InstanceResult::Holding) return 0;
    shutDown_ = std::make_unique<ShutDown>(
        window_, ShutDownSteps{.savePlacement =
                                   [this] {
                                       SaveWin(settings_, kMainWindowSection, window_.placed(),
                                               WindowRole::MainWindow);
                                   },
                               .sessionExit = [this] { app_->exit(); },
                               .closeTables = [this] { app_->session().closeAll(); }});
    bool entered = false;
    const CommandOutcome outcome = runCommand("appdo", [&] { entered = appdo(); });
    if (outcome == CommandOutcome::Aborted || errorFlag()) {
        shutDown_->exit_app(true);
        return 1;
    }
    if (entered) QApplication::exec();
    if (errorFlag() && !shutDown_->exiting()) shutDown_->exit_app(true);
    window_.hide();
    return errorFlag() ? 1 : 0;
}

bool Road::appdo() {
    aplication& app = *app_;
    app.createStartProperties();
    if (!app.icon.empty()) window_.setWindowIcon(QIcon(QString::fromStdString(app.icon)));
    ui_.status("");
    if (!registerComponents(app)) return false;
    app.clearScratchFiles();

    const MainWindowLook look = readMainWindowLook(settings_);
    window_.setWallpaper(look.picture);
    window_.setBackColor(look.backColor);
    window_.showClock();
    window_.setWindowState(Qt::WindowNoState);
    window_.setWindowTitle(QString::fromStdString(app.cmainwindcaption));
    window_.resize(1024, 700);
    window_.apply(
        RestoreWin(settings_, kMainWindowSection, window_.placed(), WindowRole::MainWindow));
    window_.menuBar()->hide();
    // Until the session is registered a close request ends the start: the
    // login, when it is open, is released with it.
    window_.setCloseRoute(CloseRoute::QuitAtOnce);
    window_.onQuit([this] {
        closed_ = true;
        ShutDown::releaseModalWindows();
    });
    window_.show();
    raiseWhenAsked();
    if (const std::optional<std::string> damage = settingsFileDamage(settings_))
        alert(*damage, AlertIcon::Exclamation);

    if (!start_prog(app) || closed_) return false;
    if (!app.afte_reset() || closed_) return false;
    app.aftepath();
    app.openSystemTables();
    app.setProfilname(app.profilname());
    if (!app.screen().has("ScanEnabled"))
        app.store_var("ScanEnabled", false);
    else if (!app.screen().has("Scan_start"))
        app.store_var("Scan_start", -100);

    app.nouser = false;
    ui_.status("");
    if (!forms_.knows("getpas")) {
        alert(kLoginMissing, AlertIcon::Stop);
        return false;
    }
    const values::Value login = forms_.DoForm("getpas");
    if (closed_ || !login.isLogical() || !login.logical()) return false;
    if (!app.open_gurnal()) return false;
    buildToolbars();
    buildMenu();
    app.add_log(1);
    app.registerSession();
    app.createSortProperties();
    // Messages from other workstations, now that this one is registered.
    messages_ = std::make_unique<MessagePoll>(
        MessagePollOptions{.session = &app.session(),
                           .user = userOf(app.workstation()),
                           .busy =
                               [this] {
                                   // A locked workstation shows nobody's
                                   // messages: they wait for its user.
                                   return app_->screen().logical("is_alert") ||
                                          app_->screen().logical("app_locked") ||
                                          ui_.lockWaitWindow() != nullptr;
                               }},
        &window_);

    window_.setCloseRoute(CloseRoute::Deferred);
    window_.onExitRequest([this] { shutDown_->Exit_2app(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                     [this](QSessionManager&) { shutDown_->Exit_2app(); });
    applyFonts();
    return true;
}

bool Road::registerComponents(aplication& app) {
    // A server that cannot be registered does not stop the start; a file
    // that cannot be written goes to the error handler, and only its abort
    // ends the start.
    ComStartResult result;
    const CommandOutcome outcome = runCommand("RegServer", [&] {
        result = core::registerComponents({.programFolder = app.programFolder(),
                                           .workingFolder = app.workingFolder(),
                                           .vfs = &app.vfs()});
    });
    if (outcome == CommandOutcome::Aborted || errorFlag()) return false;
    if (!result.refused.empty()) {
        std::string text = "Не установлены компоненты программы:";
        for (const std::string& line : result.refused) text += "\n" + line;
        alert(text, AlertIcon::Exclamation);
    }
    return true;
}

void Road::buildToolbars() {
    if (!options_.toolbars) return;
    toolbars_ = std::make_unique<Toolbars>(window_, forms_, settings_);
    options_.toolbars(*toolbars_);
    Workplace place = workplace();
    place.toolbars = toolbars_.get();
    setWorkplace(place);
    // A row of a class the program lacks goes to the error handler; the
    // rows before it stand.
    runCommand("TBShow", [this] { toolbars_->TBShow(readToolbarList(app_->session())); });
}

void Road::buildMenu() {
    ServiceMenuHooks hooks = sessionMenuHooks(*app_, forms_, *shutDown_);
    hooks.selection = options_.selection;
    hooks.selectionDisabled = options_.selectionDisabled;
    menu_ = std::make_unique<ServiceMenu>(window_, forms_, settings_, std::move(hooks));
    menu_->build(options_.mainMenu);
    menu_->actionsMenu()->clear();
    Workplace place = workplace();
    place.menu = menu_.get();
    setWorkplace(place);
}

void Road::applyFonts() {
    const FontSizeChoice size = SaveFontSize(settings_, readFontSize(settings_), true);
    app_->store_var("DefFontSize", size.size);
    menu_->checkFontSize(size.checkedBar);
    const FontBoldChoice bold = SaveFontBold(settings_, readFontBold(settings_), true);
    app_->store_var("DefFontBold", bold.bold);
    menu_->checkFontBold(bold.checked);
}

void Road::raiseWhenAsked() {
    // On the main window, so that a test can find it and need not wait.
    raisePoll_.setParent(&window_);
    raisePoll_.setObjectName("raisePoll");
    raisePoll_.setInterval(kRaisePollMs);
    QObject::connect(&raisePoll_, &QTimer::timeout, &window_, [this] {
        if (!app_->raiseRequested()) return;
        // While the program is locked only the lock comes forward: the main
        // window and what is open in it stay hidden behind the password.
        if (app_->screen().logical("app_locked")) {
            if (QWidget* lock = forms_.GetWindow("blk_app")) {
                lock->raise();
                lock->activateWindow();
            }
            return;
        }
        window_.showMaximized();
        window_.raise();
        window_.activateWindow();
    });
    raisePoll_.start();
}

}  // namespace

int startProgram(StartOptions options) {
    usePictureTheme();
    // Incremental search in lists and combo boxes takes keys typed within
    // two seconds of each other (the working environment).
    QApplication::setKeyboardInputInterval(2000);
    Road road(std::move(options));
    return road.run();
}

}  // namespace plat::core
