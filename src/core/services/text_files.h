#pragma once
// Small services over plain text files: a line written or appended, a text
// replaced throughout a file, a file read whole.  Names without a folder
// are the working folder's (the program runs in it).  The texts are the
// program's own (UTF-8); the bytes are written as they are.

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::core {

/// Out_String: writes `cstring` and a line break (CR LF).  With `ladditive`
/// the existing file gets the line at its end; a missing file is then not
/// created and the result is false.  Without, the file is made anew.  True
/// when the file could be opened or created.
bool Out_String(std::string_view cstring, const std::string& cfile, bool ladditive,
                os::Vfs& vfs = os::realVfs());

/// Str_change: the input file read whole, every `cfindstr` replaced by
/// `creplstr`, written to the output file (also when the input is missing
/// or empty: the output is then empty).  Failures are ignored.  The full
/// path of the output file.
std::string Str_change(const std::string& cfilein, const std::string& cfileout,
                       std::string_view cfindstr, std::string_view creplstr,
                       os::Vfs& vfs = os::realVfs());

/// Str1_change: the same replacement, but the output file is written only
/// when the input file has content.  Failures are ignored.
void Str1_change(const std::string& cfile, const std::string& cfileout, std::string_view cfindstr,
                 std::string_view creplstr, os::Vfs& vfs = os::realVfs());

/// Get_Pict: the whole content of the file (its name trimmed) when it
/// exists; nullopt (null) otherwise.
std::optional<std::string> Get_Pict(std::string_view cfile, os::Vfs& vfs = os::realVfs());

/// The full path of a file name: one without a folder lies in the current
/// (working) folder.
std::string fullPathOf(const std::string& file);

}  // namespace plat::core
