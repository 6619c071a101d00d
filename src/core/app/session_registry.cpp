// This session's row of the session registry `reset`, and exclusive use of
// a table (of the registry above all: it can be had only while no other
// copy runs, since every running copy keeps its own row locked).

#include <vector>

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "core/services/data_utilities.h"
#include "core/ui/interaction.h"
#include "platform/os/clock.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Value;

constexpr const char* kOthersWork =
    "В программе работают другие пользователи\nвыполнение операции невозможно!!!";

}  // namespace

void aplication::registerSession() {
    tables::DataSession& s = *session_;
    std::string path = "reset";
    if (tables::Table* open = s.find("reset")) {
        path = open->path();
        s.close(*open);
    }
    tables::Table& reset = s.open(path, {.alias = "reset", .exclusive = false});
    std::vector<tables::Assignment> row{{"tstart", Value(os::clock().now())},
                                        {"fio", Value(user_name)},
                                        {"pathstr", Value(profilname_)},
                                        {"comp_info", Value(workstation())}};
    fitToFields(reset, row);
    res_rn = reset.append(row, {.lock = true});
    Data_Flush(s);
}

void aplication::openprof() {
    tables::Table* reset = session_->find("reset");
    if (!res_rn || !reset || !reset->go(res_rn)) return;
    reset->replace("pathstr", Value(fitText(profilname_,
                                            reset->field(*reset->fieldIndex("pathstr")).width())));
    Data_Flush(*session_);
}

void aplication::close_reset() {
    tables::DataSession& s = *session_;
    if (res_rn) {
        tables::Table* reset = s.find("reset");
        bool ours = reset != nullptr;
        if (!reset) {
            reset = &s.open("reset", {.alias = "reset", .exclusive = false});
            ours = reset->lockRecord(res_rn);
        }
        if (ours && reset->go(res_rn)) {
            reset->replace("texit", Value(os::clock().now()));
            reset->markDeleted();
            reset->unlockRecord(res_rn);
            res_rn = 0;
        }
    }
    if (s.find("reset")) s.close("reset");
}

bool aplication::do_exclusiv(const std::function<void()>& operation, std::string_view alias) {
    tables::DataSession& s = *session_;
    tables::Table& table = s.table(alias);
    const std::string path = table.path();
    const std::string name = table.alias();
    const uint32_t recno = table.recno();
    const bool wasLocked = table.isRecordLocked(recno) || (name == "reset" && recno == res_rn);
    s.close(table);
    auto reopenShared = [&] {
        if (s.find(name)) s.close(name);
        tables::Table& again = s.open(path, {.alias = name, .exclusive = false});
        if (again.go(recno) && wasLocked) again.lockRecord(recno);
    };
    bool had = false;
    try {
        s.open(path, {.alias = name, .exclusive = true});
        had = true;
    } catch (const tables::ConflictError&) {
    }
    if (had) {
        try {
            operation();
        } catch (...) {
            reopenShared();
            throw;
        }
    }
    reopenShared();
    if (!had) alert(kOthersWork);
    return had;
}

bool aplication::data_lock() {
    tables::DataSession& s = *session_;
    std::string path;
    if (tables::Table* reset = s.find("reset")) {
        path = reset->path();
        s.close(*reset);
    } else if (auto found = s.findFile("reset")) {
        path = *found;
    }
    try {
        if (!path.empty()) {
            s.open(path, {.alias = "reset", .exclusive = true});
            return true;
        }
    } catch (const tables::TableError&) {
    }
    alert(kOthersWork);
    return false;
}

void aplication::data_unlock() {
    tables::DataSession& s = *session_;
    if (s.find("reset")) s.close("reset");
    tables::Table& reset = s.open("reset", {.alias = "reset", .exclusive = false});
    if (res_rn && reset.go(res_rn)) reset.lockRecord(res_rn);
}

}  // namespace plat::core
