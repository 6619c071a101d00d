// The program over a data folder that is damaged, or that fails under it in
// mid-work: a table or an index garbled, a table or the whole folder gone,
// the disk read-only or full while a list deletes, a template garbled.
// Each case tells the user, in Russian, which file it is about, and loses
// nothing: every payment order is still there afterwards and the damaged
// file is as the damage left it (the program repairs nothing behind the
// user's back).

#include <gtest/gtest.h>

#include <QPointer>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "app/form_list.h"
#include "app/sample/sample.h"
#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/app/working_environment.h"
#include "core/errors/error_handler.h"
#include "core/shell/workplace.h"
#include "framework/lists/datagrid.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::app {
namespace {

namespace fs = std::filesystem;

/// Records every message and error box; answers Yes to every question.
class TellingInteraction final : public core::Interaction {
public:
    explicit TellingInteraction(core::Interaction& previous) : previous_(previous) {
        core::setInteraction(this);
    }
    ~TellingInteraction() override { core::setInteraction(&previous_); }

    bool alert(const core::Alert& message) override {
        told.push_back(message.text);
        return true;
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}
    core::ErrorChoice errorBox(const core::ErrorBox& box) override {
        told.push_back(box.text);
        return core::ErrorChoice::Ignore;
    }
    bool waitForLock(const std::string&, int) override { return false; }
    void lockWaitEnded() override {}

    std::vector<std::string> told;

private:
    core::Interaction& previous_;
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Overwrites `length` bytes of the file from `offset` with a pattern.
void garble(const fs::path& file, std::streamoff offset, size_t length) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    for (size_t i = 0; i < length; ++i) out.put(char(0xA5 ^ (i * 37)));
}

class DamagedFolderTest;

struct Case {
    const char* what;
    const char* file;  // below the program folder; the damaged file stays as damaged
    const char* told;  // what the message names: the table, or the folder that failed
    /// Done to the installation once the sample is in and the list is
    /// open, or before it opens (`beforeOpening`).
    std::function<void(DamagedFolderTest&)> damage;
    bool beforeOpening = false;
    /// What the user does: opens the list of orders and presses a key.
    Qt::Key key = Qt::Key_unknown;
    /// Undone after the case, so that the orders can be counted.
    std::function<void(DamagedFolderTest&)> repair = {};
    /// The save path goes through a disk that fails with this errno.
    int failingDisk = 0;
};

class DamagedFolderTest : public fwtest::FrameworkTest, public ::testing::WithParamInterface<Case> {
public:
    DamagedFolderTest() {
        sample::fillSample({.home = installation().root(), .orders = 40, .partners = 40});
        listForms(forms());
    }
    ~DamagedFolderTest() override { installation().closeForms(); }

    fs::path program() { return installation().program(); }
    fs::path profile() { return installation().profile(); }

    /// Garbles the file, keeping its bytes to be put back after the case.
    void garbleKept(const fs::path& file, std::streamoff offset, size_t length) {
        kept_.emplace(file, bytesOf(file));
        garble(file, offset, length);
    }
    void putBack() {
        for (const auto& [file, bytes] : kept_)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    /// The payment orders' ids, read by an independent reader.
    std::vector<std::string> orders() {
        tables::DataSession reader;
        core::setenvir(reader);
        tables::Table& t = reader.open((profile() / "plat_por.dbf").string(), {.readOnly = true});
        std::vector<std::string> ids;
        for (t.goTop(); !t.eof(); t.skip())
            if (!t.isDeleted()) ids.push_back(t.value("id").toDisplay());
        return ids;
    }

private:
    std::map<fs::path, std::string> kept_;
};

TEST_P(DamagedFolderTest, TheMessageNamesTheFileAndNothingIsLost) {
    const Case& c = GetParam();
    const std::vector<std::string> before = orders();
    ASSERT_FALSE(before.empty());
    const fs::path file = program() / c.file;

    // A list that reaches its files through a disk that fails on demand.
    os::FaultVfs disk(os::realVfs());
    std::unique_ptr<core::aplication> failing;
    std::optional<core::WorkplaceGuard> place;
    if (c.failingDisk) {
        failing = core::aplication::create({.cappname = "plat_por",
                                            .cmainwindcaption = "Платежные поручения",
                                            .programFolder = installation().program(),
                                            .workingFolder = installation().work(),
                                            .vfs = &disk,
                                            .machineName = "pc1",
                                            .networkUser = "ivan"});
        failing->createStartProperties();
        ASSERT_TRUE(core::OpenProfile(*failing));
        failing->openSystemTables();
        place.emplace(core::Workplace{
            .app = failing.get(), .forms = &forms(), .settings = &installation().settings()});
    }

    TellingInteraction ui(installation().ui());
    if (c.beforeOpening) c.damage(*this);
    QPointer<framework::datagrid> list;
    core::runCommand("plat_por", [&] {
        list = dynamic_cast<framework::datagrid*>(forms().ShowForm("plat_por"));
    });
    fwtest::settle();
    if (!c.beforeOpening) {
        ASSERT_TRUE(list) << "the list did not open: "
                          << (ui.told.empty() ? std::string() : ui.told.back());
        c.damage(*this);
        if (c.failingDisk)
            disk.arm({.kind = os::FaultKind::Fail,
                      .atEvent = disk.events() + 1,
                      .errnum = c.failingDisk,
                      .sticky = true});
    }
    const std::string damaged = fs::exists(file) ? bytesOf(file) : std::string();
    if (list && c.key != Qt::Key_unknown) {
        fwtest::press(*list, "datalist", c.key);
        list->runTimerCommand();
        fwtest::settle();
    }

    std::string named;
    for (const std::string& text : ui.told)
        if (values::toLower(text).find(c.told) != std::string::npos) named = text;
    EXPECT_FALSE(named.empty()) << "no message names " << c.told << "; the last: "
                                << (ui.told.empty() ? std::string("(none)") : ui.told.back());
    EXPECT_NE(named.find_first_of("абвгдежзийклмнопрстуфхцчшщыьэюя"), std::string::npos)
        << "in Russian: " << named;
    if (fs::exists(file)) {
        EXPECT_EQ(bytesOf(file), damaged) << "the damaged file was written";
    }

    disk.arm({});
    installation().closeForms();
    place.reset();
    failing.reset();
    if (c.repair) c.repair(*this);
    putBack();
    EXPECT_EQ(orders(), before);
}

void moveAway(const fs::path& from) {
    fs::rename(from, from.string() + ".away");
}
void moveBack(const fs::path& to) {
    fs::rename(to.string() + ".away", to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFolderTest,
    ::testing::Values(
        Case{.what = "garbled table",
             .file = "main/plat_por.dbf",
             .told = "plat_por.dbf",
             .damage =
                 [](DamagedFolderTest& t) { t.garbleKept(t.profile() / "plat_por.dbf", 32, 64); },
             .beforeOpening = true},
        Case{.what = "garbled index",
             .file = "main/plat_por.cdx",
             .told = "plat_por.cdx",
             .damage =
                 [](DamagedFolderTest& t) { t.garbleKept(t.profile() / "plat_por.cdx", 0, 4096); },
             .beforeOpening = true},
        Case{.what = "table gone",
             .file = "main/plat_por.dbf",
             .told = "plat_por",
             .damage = [](DamagedFolderTest& t) { moveAway(t.profile() / "plat_por.dbf"); },
             .beforeOpening = true,
             .repair = [](DamagedFolderTest& t) { moveBack(t.profile() / "plat_por.dbf"); }},
        Case{.what = "folder gone in mid-work",
             .file = "main/plat_por.dbf",
             .told = "/main/",
             .damage = [](DamagedFolderTest& t) { moveAway(t.profile()); },
             .key = Qt::Key_Delete,
             .repair = [](DamagedFolderTest& t) { moveBack(t.profile()); }},
        Case{.what = "disk read-only in mid-work",
             .file = "main/plat_por.dbf",
             .told = "/program/main",
             .damage = [](DamagedFolderTest&) {},
             .key = Qt::Key_Delete,
             .failingDisk = EROFS},
        Case{.what = "disk full in mid-work",
             .file = "main/plat_por.dbf",
             .told = "недостаточно места на диске для записи файла",
             .damage = [](DamagedFolderTest&) {},
             .key = Qt::Key_Delete,
             .failingDisk = ENOSPC},
        Case{.what = "garbled template",
             .file = "report/pl_por.frf",
             .told = "pl_por.frf",
             .damage =
                 [](DamagedFolderTest& t) {
                     t.garbleKept(t.program() / "report" / "pl_por.frf", 0, 256);
                 },
             .key = Qt::Key_F7}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace plat::app
