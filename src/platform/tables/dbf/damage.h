#pragma once
// The error of a damaged file.  Internal to the .dbf format code.

#include <string>

#include "platform/tables/errors.h"

namespace plat::tables::dbf {

/// Throws FormatError for `file`: "Файл <file> поврежден: <what>".
[[noreturn]] inline void damaged(const std::string& file, const std::string& what) {
    throw FormatError(file, "Файл " + file + " поврежден: " + what);
}

}  // namespace plat::tables::dbf
