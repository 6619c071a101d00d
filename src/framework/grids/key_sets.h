#pragma once
// Marked keys carried into a condition as values.
//
// A condition that restricts a field to marked keys names the set, never
// its keys: the term " .and. INSEL(postav.kod, 1)" holds for a record whose
// field is one of the keys of set 1.  So the text of a condition is as long
// for 5,000 marked partners as for two, and no key ever becomes text that
// is parsed.  Whoever compiles such a condition takes its functions from
// functions(), which adds INSEL over the sets to a library.
//
// A field's value matches a key as the selection keeps keys (texts trimmed,
// numbers by value).  A set number that the object does not hold is an
// evaluation error.  The sets are shared: a condition compiled against them
// may outlive the object that made it.

#include <memory>
#include <string>
#include <vector>

#include "framework/grids/selection.h"
#include "platform/expr/functions.h"

namespace plat::framework {

class KeySets {
public:
    /// Adds a set and gives its term over `field` (the program's own
    /// expression), beginning with " .and. ".
    std::string term(const std::string& field, Selection keys);
    bool empty() const { return sets_->empty(); }
    size_t size() const { return sets_->size(); }
    /// Set `number` (1-based).
    const Selection& set(size_t number) const { return sets_->at(number - 1); }

    /// `base` with INSEL(value, number) over these sets.
    expr::FunctionLibrary functions(
        const expr::FunctionLibrary& base = expr::FunctionLibrary::builtins()) const;

private:
    std::shared_ptr<std::vector<Selection>> sets_ = std::make_shared<std::vector<Selection>>();
};

/// The name of the membership function.
inline constexpr const char* kInSelection = "INSEL";

}  // namespace plat::framework
