#pragma once
// A data session over the test installation's profile, as a list form has
// one, with functions that put rows into its tables and count what is left.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app/working_environment.h"
#include "core/services/data_utilities.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"

namespace plat::fwtest {

class ListData : public FrameworkTest {
protected:
    ListData() : session_(std::make_unique<tables::DataSession>()) {
        core::setenvir(*session_);
        session_->setDefaultFolder(installation().work());
        session_->setSearchPath(app().session().searchPath());
        core::open_sysdata(*session_);
    }

    tables::DataSession& session() { return *session_; }
    tables::Table& open(const std::string& name) {
        if (tables::Table* t = session_->find(name)) return *t;
        return session_->open(name);
    }
    uint32_t add(const std::string& table, std::vector<tables::Assignment> row) {
        return open(table).append(row);
    }
    /// The visible rows of a table, read in a session of its own.
    int rows(const std::string& table, const std::string& condition = ".T.") {
        tables::DataSession other;
        core::setenvir(other);
        other.setSearchPath(app().session().searchPath());
        tables::Table& t = other.open(table, {.readOnly = true});
        int count = 0;
        for (bool found = t.locate(condition); found; found = t.continueLocate()) ++count;
        return count;
    }
    /// Changes a table's row of data_dict.
    void dictionary(const std::string& table, std::vector<tables::Assignment> values) {
        tables::Table& dict = app().session().table("data_dict");
        ASSERT_TRUE(dict.locate("ALLTRIM(f_name)==\"" + table + "\""));
        dict.replace(values);
    }

private:
    std::unique_ptr<tables::DataSession> session_;
};

}  // namespace plat::fwtest
