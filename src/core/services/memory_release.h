#pragma once
// ClearMemory: gives the memory that the program holds free but unused back
// to the system, before a run that needs much of it (the journals' queries).
// The tables' caches stay: they are checked against the files and are
// cheap to keep.

namespace plat::core {

/// ClearMemory.
void ClearMemory();

}  // namespace plat::core
