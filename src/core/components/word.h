#pragma once
// Whether a running word processor answers: the object of the class
// "Word.application" that is running already, as the component registry
// finds it.  Where no server of that class is registered, or none runs,
// the answer is false.

namespace plat::core {

inline constexpr const char* kWordClass = "Word.application";

/// Is_Word_Active: true when a running "Word.application" can be reached.
bool Is_Word_Active();

}  // namespace plat::core
