#pragma once
// Fills an installation laid out by the set-up with invented data: the
// office's own firms with their staff, partners, the firms' tax offices, a
// year of payment orders between them, numbered per firm by the counters of
// kind 30 as the edit form numbers them at its save, a contract with every
// realizer and buyer, powers of attorney with their lines, numbered by
// the counters of kind 31, and nested groups of partners; beside them a
// second profile, a group of users and users with rights denied (users.h).
//
// The same options give the same data, row for row.  Only an installation
// whose profile holds no partner and no order yet is filled, so that no
// office's records are ever mixed with invented ones.  Rows are written
// through the table engine, a transaction per batch, each batch under the
// named lock of its table's new keys; numbers come from `nom_doc` under its
// row locks, so the counters agree with the orders and a running program
// may share the installation.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/services/lock_wait.h"
#include "platform/values/date.h"

namespace plat::app::sample {

struct SampleOptions {
    std::string home;  // the installation's folder (program/, program/main/)
    int64_t orders = 1200;
    uint64_t seed = 1;
    /// The year of orders ends on this day; empty: today.
    values::Date lastDay;
    int firms = 3;
    /// Partners besides the firms, their staff and tax offices; 0: one for
    /// every 20 orders, at least 40 and at most 4,000.
    int partners = 0;
    /// Powers of attorney over the year; below 0: one for every ten orders.
    int64_t powers = -1;
    /// Rows per transaction.
    int batch = 1000;
};

struct SampleReport {
    std::string profileFolder;
    int64_t firms = 0;
    int64_t partners = 0;  // every row of postav, the firms included
    int64_t orders = 0;
    int64_t contracts = 0;  // one for every realizer and buyer
    int64_t powers = 0;
    int64_t groups = 0;  // partner groups, nested
    values::Date firstDay, lastDay;
};

/// Why an installation was not filled; the text is the user's message.
class SampleError : public std::runtime_error {
public:
    enum class Kind { NoInstallation, NotEmpty, LockGivenUp, BadOptions };
    SampleError(Kind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

/// Fills the installation.  Throws SampleError, and what the table engine
/// throws (then the batch being written is rolled back whole).
SampleReport fillSample(const SampleOptions& options,
                        const core::LockWait& wait = core::lockWait());

}  // namespace plat::app::sample
