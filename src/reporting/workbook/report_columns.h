#pragma once
// The calls with which a report is described: its columns, fixed values,
// pictures, column sets and group levels.  The template parser makes the
// same calls for what a template marks.  No office is needed here.

#include <functional>
#include <optional>
#include <string>

#include "platform/values/value.h"
#include "reporting/workbook/report_model.h"

namespace plat::reporting::workbook {

/// The arguments of add_group; programmatic callers give the first few.
struct GroupArgs {
    std::string bandText;   // expression of the band row's text
    std::string breakExpr;  // a new instance starts when its value changes
    double height = 0;      // 0: 14
    int color = 0;          // 0: 15
    double fontSize = 0;    // 0: 10
    std::string fontName, fontStyle;
    int colorIndex = 0;
    int templateRow = 0;
    std::string params;  // brace groups of the GROUP row
    int titleRow = 0;
    std::string titleText, titleParams;
    int footerRow = 0;
    std::string footerText, footerParams;
};

class ReportBuilder {
public:
    /// Evaluates the value of a group parameter (a template expression).
    using Evaluate = std::function<values::Value(const std::string&)>;

    /// Works on `definition`, which must outlive the builder.  Without
    /// `evaluate`, parameter values are constants and the language's own
    /// functions only.
    explicit ReportBuilder(ReportDefinition& definition, Evaluate evaluate = {});

    /// Appends a column and returns its name.  An empty name becomes
    /// "_" + the column's number + "_field"; a name with "*" names the source
    /// field of that name (the "*" dropped); a formula beginning with "&" is
    /// an expression of the data query (every "&" dropped) and leaves no
    /// sheet formula; any other column takes the number 0 from the query.
    /// A templateColumn of 0 becomes the column's position.
    std::string add_column(ColumnDef column);

    /// The 1-based number of the first column that holds `text` in one of
    /// its texts (name, caption, formula, number format, font name, total
    /// function, total text; compared exactly); nullopt when none does.
    std::optional<int> nametocol(const std::string& text) const;
    /// The A1 address of a cell: row 0 is row 1, `prefix` goes between the
    /// letters and the row ("$" makes the row absolute).
    std::string k(int column, int row = 0, const std::string& prefix = "") const;
    /// The same by column name; "?" + the name when it is no column.
    std::string k(const std::string& column, int row = 0, const std::string& prefix = "") const;

    /// Marks the named column hidden; other names are ignored.
    void hide_column(const std::string& name);
    /// Removes the named column, from the query and the field list too;
    /// other names are ignored.  Later unnamed columns still get fresh names.
    void delete_column(const std::string& name);

    void add_value(ValueDef value);
    void add_picture(PictureDef picture);
    /// For `count` above 1: that many column sets side by side, separated by
    /// columns of `separatorWidth`; smaller counts change nothing.
    void multi_column(int count, double separatorWidth = 1);

    /// Appends a group level with its parameters (brace groups NAME=value).
    void add_group(const GroupArgs& args);
    /// Removes level `level` (1-based) when there is one, else every level.
    void clear_group(std::optional<int> level = std::nullopt);

    /// The result-column terms of the data query, each followed by a comma:
    /// a field by name, "expression AS name", or "0 AS name".
    std::string sql_string() const;
    /// The column names, each followed by a comma.
    std::string field_list() const;

private:
    values::Value parameter(const std::string& text) const;

    ReportDefinition& definition_;
    Evaluate evaluate_;
    int added_ = 0;  // columns ever added: unnamed columns count on from it
};

}  // namespace plat::reporting::workbook
