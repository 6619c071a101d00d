#pragma once
// Where the program lives and which folders are searched: the program
// folder, file names placed in it, and the search path of the current
// profile kept in the screen properties `set_path` and `tmp_set_path`.
// Folders are written with "/" and, where a folder is returned, with a
// trailing "/".

#include <string>
#include <string_view>

namespace plat::core {

class aplication;

/// GetExeDir: the program folder with a trailing slash, then `addPath`.
std::string GetExeDir(const aplication& app, std::string_view addPath = {});
/// ForceExePath: the file's name placed in the program folder.
std::string ForceExePath(const aplication& app, std::string_view fileName);
/// GetNewFileName: the folder of `fileName` with a trailing slash, then
/// `newName` with the extension of `fileName`.
std::string GetNewFileName(std::string_view fileName, std::string_view newName);

/// RestorePath: the search path back to `set_path` when it differs;
/// `tmp_set_path` emptied in any case.
void RestorePath(aplication& app);
/// SetNewPath: a non-empty folder list, its markers replaced, becomes the
/// search path; with `ismakepath` the fixed network path is added.
void SetNewPath(aplication& app, std::string_view folders);
/// SetDefDir: the working folder `Default_Dir` is again the folder in which
/// bare names are looked for first.
void SetDefDir(aplication& app);

}  // namespace plat::core
