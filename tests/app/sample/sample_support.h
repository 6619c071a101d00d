#pragma once
// What the sample's tests share: a fresh installation laid out by the
// set-up in a temporary folder of this process, the options of a small
// sample over a year that ends on a fixed day, and the rows of a profile
// table read back through the table engine.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/sample/sample.h"
#include "platform/values/value.h"

namespace plat::app::sample::test {

extern const values::Date kLastDay;

/// <temp>/app_sample_<pid>/<name>, laid out anew.
std::string freshHome(const std::string& name);
/// The folder that holds every home of this process.
std::string homesFolder();
SampleOptions optionsFor(const std::string& home, uint64_t seed = 5);

/// A row by lower-case field name.
using Row = std::map<std::string, values::Value>;
std::vector<Row> readRows(const std::string& home, const std::string& table);
std::string text(const Row& row, const std::string& field);
int64_t number(const Row& row, const std::string& field);

}  // namespace plat::app::sample::test
