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
    const uint32_t recno = table.eof() ? 0 : table.recno();
    const std::vector<uint32_t> locked = table.lockedRecords();
    // Back to shared use, on the remembered record, with the locks that were
    // held (for the registry also this session's own row) taken again.
    auto back = [&] {
        tables::Table* t = s.find(name);
        if (t)
            t->reopen(false);
        else
            t = &s.open(path, {.alias = name, .exclusive = false});
        if (recno) t->go(recno);
        for (uint32_t r : locked)
            if (!t->isRecordLocked(r)) t->lockRecord(r);
        if (name == "reset" && res_rn && !t->isRecordLocked(res_rn)) t->lockRecord(res_rn);
    };
    // Sole use is taken in place: the opening keeps its locks, so this
    // session's own row of the registry is never free for another copy's
    // recovery to take for a dead session's.
    try {
        table.reopen(true);
    } catch (const tables::ConflictError&) {
        back();
        alert(kOthersWork);
        return false;
    }
    try {
        operation();
    } catch (...) {
        try {
            back();
        } catch (...) {
            // The operation's error is the one to report.
        }
        throw;
    }
    back();
    return true;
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
