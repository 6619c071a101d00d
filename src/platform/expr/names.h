#pragma once
// What an expression may see: the names a use hands it.
//
// Each use of the language (an index key, a filter, a template cell, a colour
// rule) decides which names exist.  It answers `lookup` once per name when an
// expression is compiled; the returned getter is then called on every
// evaluation.  A table hands out a slot per field that it refills per record,
// so reading a field neither allocates nor copies: the getter returns a
// reference that must stay valid until the getter is called again.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::expr {

/// What is known of a value before it is computed: its type and, for texts and
/// numbers, its width in characters and its decimals.  `type` Null means "not
/// known before evaluation"; width 0 means "varies".
struct Shape {
    values::Type type = values::Type::Null;
    int width = 0;
    int decimals = 0;

    friend bool operator==(const Shape&, const Shape&) = default;
};

/// A name's source of values.  `get` must be set; the reference it returns
/// stays valid until this binding's `get` is called again, so two bindings
/// must not share one slot.
struct Binding {
    std::function<const values::Value&()> get;
    /// The declared type and width (a field's C(40) gives {Text, 40}).
    Shape shape;
    /// Optional, for a text field kept in a single-byte code page: the
    /// bytes that `get` would decode, blank-padded as stored, or nullopt
    /// when the value is not those bytes just now (a null, a value not yet
    /// written).  A function that reads such bytes (Function::bytesBody)
    /// then decodes nothing.  Valid as long as a reference from `get`.
    std::function<std::optional<std::string_view>()> bytes;
    values::CodePage codePage = values::CodePage::Windows1251;

    /// A binding to a value that the caller keeps and may change between
    /// evaluations; `slot` must outlive every program compiled against it.
    static Binding slot(const values::Value& slot, Shape shape = {});
};

/// The names one use lets an expression see.
class Names {
public:
    virtual ~Names() = default;
    /// `alias` is empty for a plain name ("name"), else the part before "." or
    /// "->" ("postav.name").  Both come in lower case.  nullopt when the name
    /// is not known; the compiler then reports it with its position.
    virtual std::optional<Binding> lookup(std::string_view alias, std::string_view name) const = 0;
};

/// No names at all: constants and functions only.
class NoNames final : public Names {
public:
    std::optional<Binding> lookup(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace plat::expr
