#pragma once
// Errors of the table engine.  Every one names the file or the field.

#include <stdexcept>
#include <string>

namespace plat::tables {

/// Base of the engine's errors; what() is a Russian message for the user.
class TableError : public std::runtime_error {
public:
    TableError(std::string file, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

/// A file that is truncated, garbled or not of the expected format.
class FormatError : public TableError {
public:
    using TableError::TableError;
};

/// A value that does not fit its field (too wide, outside the code page, wrong
/// type).  Names the field.
class FieldError : public TableError {
public:
    FieldError(std::string file, std::string field, const std::string& message)
        : TableError(std::move(file), message), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

/// A lock, exclusive use or a unique key that cannot be had.  `reason`
/// tells what another holds (a record, a table or the file: the error
/// handler lets the command run again) from what no waiting can give.
class ConflictError : public TableError {
public:
    enum class Reason { Held, UniqueKey, SoleUseNeeded };
    ConflictError(std::string file, const std::string& message, Reason reason = Reason::Held)
        : TableError(std::move(file), message), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace plat::tables
