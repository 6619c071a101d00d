/*
 * Supplies what function bodies and their shape rules rest on: checked access to arguments, the
 * registry of functions by name, and small helpers for describing results. The built-in groups
 * fill one shared library, mostly through define(), and the compiler later looks functions up
 * there. At evaluation a body reads its arguments through Args, where a wrong type or range ends
 * in an EvalError at the call's position.
 */
#include <limits>

#include "platform/expr/builtins.h"
#include "platform/expr/expression.h"
#include "platform/expr/messages.h"
#include "platform/values/codepage.h"

namespace plat::expr {

using values::Value;

// Keeps the address and not the value, so a program sees each new value without being compiled
// again. The slot must stay at the same address for as long as the binding is used.
Binding Binding::slot(const Value& slot, Shape shape) {
    const Value* p = &slot;
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // reference handed on would dangle.
    return Binding{[p]() -> const Value& { return *p; }, shape};
}

void Args::fail(const std::string& message) const {
    throw EvalError(message, position_);
}

const std::string& Args::text(size_t i) const {
    if (!(*this)[i].isText()) fail(msg::kArgType);
    return (*this)[i].text();
}

const values::Decimal& Args::number(size_t i) const {
    if (!(*this)[i].isNumber()) fail(msg::kArgType);
    return (*this)[i].number();
}

int Args::integer(size_t i) const {
    const values::Decimal& n = number(i);
    // The 64-bit test must come before the conversion, and the int range is checked after it:
    // 3000000000 passes the first and fails the second.
    if (!n.fitsInt64()) fail(msg::kArgValue);
    int64_t v = n.toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fail(msg::kArgValue);
    return static_cast<int>(v);
}

bool Args::logical(size_t i) const {
    if (!(*this)[i].isLogical()) fail(msg::kArgType);
    return (*this)[i].logical();
}

values::Date Args::date(size_t i) const {
    const Value& v = (*this)[i];
    // A date with time is accepted too and gives its date part.
    if (v.isDateTime()) return v.dateTime().date();
    if (!v.isDate()) fail(msg::kArgType);
    return v.date();
}

void FunctionLibrary::add(Function f) {
    f.name = values::toUpper(f.name);
    // The key is a string of its own because f, its name included, is moved into the map in the
    // same call.
    std::string key = f.name;
    byName_.insert_or_assign(std::move(key), std::move(f));
}

const Function* FunctionLibrary::find(std::string_view name) const {
    auto it = byName_.find(values::toUpper(name));
    return it == byName_.end() ? nullptr : &it->second;
}

const FunctionLibrary& FunctionLibrary::builtins() {
    // Built once, on the first call, and constant afterwards; a use that adds functions works on a
    // copy.
    static const FunctionLibrary library = [] {
        FunctionLibrary lib;
        builtins::addTexts(lib);
        builtins::addNumbers(lib);
        builtins::addDates(lib);
        builtins::addLogic(lib);
        builtins::addTransform(lib);
        return lib;
    }();
    return library;
}

namespace builtins {

void define(FunctionLibrary& lib, const char* name, int minArgs, int maxArgs,
            std::function<Value(const Args&)> body, std::function<Shape(const ShapeArgs&)> shape) {
    // The last value is takesNulls, so a function defined this way gives null for a null argument
    // without its body being called.
    lib.add(Function{name, minArgs, maxArgs, std::move(body), std::move(shape), false});
}

Shape fixed(values::Type type, int width) {
    return Shape{type, width, 0};
}

std::function<Shape(const ShapeArgs&)> always(values::Type type, int width) {
    return [type, width](const ShapeArgs&) { return fixed(type, width); };
}

std::function<Shape(const ShapeArgs&)> likeArg(size_t i) {
    // An optional argument that was left out gives the default shape instead of a read past the
    // end.
    return [i](const ShapeArgs& a) { return i < a.shapes.size() ? a.shapes[i] : Shape{}; };
}

int constantInt(const ShapeArgs& a, size_t i, int otherwise) {
    if (i >= a.constants.size() || !a.constants[i] || !a.constants[i]->isNumber()) return otherwise;
    const values::Decimal& n = a.constants[i]->number();
    // Widths outside 0 to 100000 are not believed: 40 gives 40, while -1 and 100001 give the
    // fallback.
    if (!n.fitsInt64() || n.toInt64() < 0 || n.toInt64() > 100000) return otherwise;
    return static_cast<int>(n.toInt64());
}

std::string display(const Value& v) {
    if (v.isText()) return v.text();
    return v.toDisplay();
}

}  // namespace builtins
}  // namespace plat::expr
