#pragma once
// A report's connection to a folder of tables: the sources that a template
// names by table or by SQL, read from that folder only and never written.
//
// Contract:
// - A `table` source is a bare table name in the folder; a name with a folder
//   of its own is refused.  The table opens read-only and shared, and its rows
//   are read in record order, deleted ones hidden.
// - An `sql` source is one read-only statement over the folder's tables, run
//   once when the sources open; its rows are held in memory.
// - Failures are TemplateErrors naming the template's file and the source's
//   line, with the table engine's message.
// - The connection owns the sources it opened; they live as long as it does.
//
// `connectionFolder` reads the folder out of a connection text in either of
// its forms: "Provider=...;Data Source=FOLDER;..." or the driver form whose
// "Extended Properties" hold "SourceDB=FOLDER".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/data_source.h"
#include "platform/printing/report_template.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::printing {

/// Rows of a table of a data session, in its current order and filter.
class TableSource final : public DataSource {
public:
    explicit TableSource(tables::Table& table);
    const std::vector<std::string>& fields() const override { return fields_; }
    void rewind() override;
    bool next() override;
    const values::Value& value(size_t field) const override;

private:
    tables::Table& table_;
    std::vector<std::string> fields_;
    bool before_ = true, after_ = false;
    values::Value null_;
};

/// The folder that a connection text names; empty when it names none.
std::string connectionFolder(std::string_view connection);

class FolderConnection {
public:
    explicit FolderConnection(const std::string& folder);
    ~FolderConnection();
    FolderConnection(const FolderConnection&) = delete;
    FolderConnection& operator=(const FolderConnection&) = delete;

    const std::string& folder() const { return folder_; }
    /// Adds to `sources` every source of `report` that has a table or SQL and
    /// is not there yet.
    void open(const ReportTemplate& report,
              std::map<std::string, DataSource*, std::less<>>& sources);

private:
    std::string folder_;
    std::unique_ptr<tables::DataSession> session_;
    std::vector<std::unique_ptr<DataSource>> owned_;
};

}  // namespace plat::printing
