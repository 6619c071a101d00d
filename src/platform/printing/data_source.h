#pragma once
// The rows a report prints: a source of named values, read forwards and
// started again from the top (a report with "page N of M" is laid out twice).
//
// Field names are lower case.  value() is the current row's; before the first
// row and after the last every field reads null.  A source lives as long as
// the report that reads it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::printing {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual const std::vector<std::string>& fields() const = 0;
    /// Back to before the first row.
    virtual void rewind() = 0;
    /// To the next row; false after the last.
    virtual bool next() = 0;
    virtual const values::Value& value(size_t field) const = 0;
};

/// Rows held in memory: what a caller builds for one print, or what a query
/// gave.
class RowSet final : public DataSource {
public:
    explicit RowSet(std::vector<std::string> fields);
    /// A row of exactly fields().size() values; std::invalid_argument otherwise.
    void add(std::vector<values::Value> row);
    size_t size() const { return rows_.size(); }

    const std::vector<std::string>& fields() const override { return fields_; }
    void rewind() override { at_ = kBefore; }
    bool next() override;
    const values::Value& value(size_t field) const override;

private:
    static constexpr size_t kBefore = static_cast<size_t>(-1);
    std::vector<std::string> fields_;
    std::vector<std::vector<values::Value>> rows_;
    size_t at_ = kBefore;
    values::Value null_;
};

}  // namespace plat::printing
