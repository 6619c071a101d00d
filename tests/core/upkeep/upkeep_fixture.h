#pragma once
// A data set in a temporary folder for the upkeep tests: a program folder, a
// working folder and one profile folder "main" on the search path, with
// functions that write the dictionary tables, and an Interaction that records
// what the user is shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/interaction.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/data_session.h"

namespace plat::core::testing {

class Recorder final : public Interaction {
public:
    std::vector<std::string> alerts;
    std::vector<std::string> statuses;
    std::vector<std::string> progress;  // "start N caption", "step N text", "end"

    bool alert(const Alert& message) override {
        alerts.push_back(message.text);
        return false;
    }
    void status(const std::string& text) override { statuses.push_back(text); }
    void progressStart(int total, const std::string& caption) override {
        progress.push_back("start " + std::to_string(total) + " " + caption);
    }
    void progressStep(int step, const std::string& text) override {
        progress.push_back("step " + std::to_string(step) + " " + text);
    }
    void progressEnd() override { progress.push_back("end"); }
};

/// One db_list row.
struct ListEntry {
    std::string f_name;
    int type = 1;
    bool db_pack = false;
    bool db_index = false;
    bool db_clear = false;
    bool nomod = false;
    std::string path;
    bool autorepair = false;
};

/// One cdxdict row.
struct TagEntry {
    std::string f_name, tag_name, ind_exp, filt_exp;
    bool ind_desc = false, ind_uniq = false;
};

using tables::dbf::FieldDef;
using tables::dbf::FieldType;

class UpkeepTest : public ::testing::Test {
protected:
    UpkeepTest();
    ~UpkeepTest() override;

    std::string dataFolder() const { return (root_ / "program" / "main").string(); }
    std::string programFolder() const { return (root_ / "program").string(); }
    std::string workingFolder() const { return (root_ / "work").string(); }
    std::string inData(const std::string& name) const { return dataFolder() + "/" + name; }
    /// A name with a folder is taken as it is, a bare one is in the data folder.
    std::string tablePath(const std::string& name) const {
        return (name.find('/') == std::string::npos ? inData(name) : name) + ".dbf";
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(inData(name)); }

    void writeFileList(const std::vector<ListEntry>& rows);
    /// dbfdict rows for every table given, in order.
    void writeFieldDictionary(
        const std::vector<std::pair<std::string, std::vector<FieldDef>>>& list);
    void writeTagDictionary(const std::vector<TagEntry>& rows);

    /// Creates a table in the data folder with these rows (values by field
    /// order) and closes it.
    void makeTable(const std::string& name, const std::vector<FieldDef>& fields,
                   const std::vector<std::vector<values::Value>>& rows,
                   const std::vector<tables::TagRequest>& tags = {});
    /// The rows of a table as display texts, by field name in the given order.
    std::vector<std::vector<std::string>> rowsOf(const std::string& name,
                                                 const std::vector<std::string>& fields);
    std::vector<FieldDef> fieldsOfTable(const std::string& name);

    Recorder ui_;
    std::filesystem::path root_;
    std::unique_ptr<tables::DataSession> session_;
    UpkeepContext context_;
    int ended_ = 0;  // calls of the context's endProgram
};

}  // namespace plat::core::testing
