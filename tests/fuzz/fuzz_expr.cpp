// Feeds arbitrary text to the expression language.  Whatever parses is
// compiled against a few fixed names and evaluated; the only way out of a bad
// expression is an ExprError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/expr/expression.h"
#include "platform/os/clock.h"

namespace {

using namespace plat;

// Compiles the fuzz input against six fixed one-letter names and runs the program, with the clock
// held at one moment so that an input behaves alike on each run. The names and the clock are
// static and shared by all runs in the process. An ExprError from any step ends the run normally.
class FixedNames final : public expr::Names {
public:
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        // A name resolves bare or under the alias "t"; another alias makes it unknown, whatever
        // the name.
        if (!alias.empty() && alias != "t") return std::nullopt;
        using values::Type;
        if (name == "c") return expr::Binding::slot(text_, {Type::Text, 12});
        if (name == "n") return expr::Binding::slot(number_, {Type::Number, 10, 2});
        if (name == "d") return expr::Binding::slot(date_, {Type::Date, 8});
        if (name == "l") return expr::Binding::slot(logical_, {Type::Logical, 1});
        // The slot is declared as text although its value is null, so null meets the text
        // operations too.
        if (name == "x") return expr::Binding::slot(null_, {Type::Text, 5});
        if (name == "e") return expr::Binding::slot(empty_, {Type::Date, 8});
        return std::nullopt;
    }

private:
    values::Value text_{"Ёлка   "};
    values::Value number_{*values::Decimal::parse("-1234.56")};
    values::Value date_{*values::Date::fromYmd(2005, 3, 15)};
    values::Value logical_{true};
    values::Value null_;
    values::Value empty_{values::Date()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static os::ManualClock clock(*values::DateTime::fromParts(2026, 12, 29, 10, 20, 30));
    // The static initializer calls setClock() once, on the first input. The clock is static as
    // well, so the pointer stays good for later inputs.
    static const bool clockSet = (os::setClock(&clock), true);
    (void)clockSet;
    static const FixedNames names;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        expr::Program program = expr::compile(text, names);
        (void)program.shape();
        (void)program.evaluate();
        (void)program.evaluate();  // a second run reuses the buffers
        try {
            (void)program.test();
        } catch (const expr::EvalError&) {
        }
    } catch (const expr::ExprError&) {
    }
    return 0;
}
