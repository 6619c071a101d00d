// Compiled programs: evaluated many times over changing names, given the
// functions of their use, and telling their result's shape in advance.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixture_names.h"
#include "platform/values/codepage.h"

namespace plat::expr {
namespace {

using testing::FixtureNames;
using values::Type;
using values::Value;

// The program is compiled once and tested four times while the variables behind its names change,
// so each result shows that evaluation reads through the bound slots.
TEST(Program, ReadsTheCurrentValueOfItsNamesOnEveryEvaluation) {
    Value kod = 1;
    Value name = "Петров";
    // Holds pointers rather than values, so that the bindings it hands out refer to the test's own
    // variables; an assignment to one of them reaches the program without compiling again.
    struct Slots final : Names {
        Value *kod, *name;
        std::optional<Binding> lookup(std::string_view alias, std::string_view n) const override {
            if (alias == "postav" && n == "kod") return Binding::slot(*kod);
            if (alias == "postav" && n == "name") return Binding::slot(*name);
            return std::nullopt;
        }
    } names;
    names.kod = &kod;
    names.name = &name;
    // A shorter right-hand text matches as a prefix under "=": "Петров" becomes "ПЕТРОВ", which
    // begins with "ПЕТР". The first test below fails only because kod is 1, and raising it to 6 is
    // enough to pass.
    Program p = compile("postav.kod > 5 .and. UPPER(postav.name) = 'ПЕТР'", names);
    EXPECT_FALSE(p.test());
    kod = 6;
    EXPECT_TRUE(p.test());
    name = "Сидоров";
    EXPECT_FALSE(p.test());
    kod = Value();  // a null field fails the filter instead of raising an error
    EXPECT_FALSE(p.test());
}

// Parsing needs no names; they are bound when the expression is compiled. The two programs
// therefore share one parsed text and still read different slots: 42 + 1 gives 43 and 9 + 1 gives
// 10.
TEST(Program, OneParsedTextServesSeveralUses) {
    Expression e = Expression::parse("postav.kod + 1");
    FixtureNames first, second;
    second.set("postav", "kod", Value(9));
    Program a = e.compile(first), b = e.compile(second);
    EXPECT_EQ(a.evaluate(), Value(43));
    EXPECT_EQ(b.evaluate(), Value(10));
    EXPECT_EQ(a.text(), "postav.kod + 1");
}

TEST(Program, CallsTheFunctionsItsUseAdds) {
    // A copy of the built-in library is extended, so the addition stays local to this test and the
    // default library used in the last check does not know the function.
    FunctionLibrary lib = FunctionLibrary::builtins();
    lib.add(Function{"propis", 1, 1,
                     [](const Args& a) { return Value(a.number(0).isZero() ? "ноль" : "много"); }});
    FixtureNames names;
    // Function names match whatever their letter case. The plain name summa falls back to
    // plat_por.summa, which is 1500.50 and not zero, so the inner call gives "много".
    EXPECT_EQ(compile("UPPER(Propis(summa))", names, lib).evaluate(), Value("МНОГО"));
    EXPECT_THROW(compile("propis(1)", names), CompileError);  // not in the plain library
}

TEST(Program, AFunctionReadsAFieldsStoredBytesWhileTheyStand) {
    // A field whose stored bytes come and go (a value not yet written hides
    // them), and a function that tells which way it was called.
    Value decoded = "ёлка";
    std::optional<std::string> stored = std::string("\xB8\xEB\xEA\xE0  ");  // "ёлка" in 1251
    struct Stored final : Names {
        Value* decoded;
        std::optional<std::string>* stored;
        // The alias is ignored, since the expressions below use the bare name alone.
        std::optional<Binding> lookup(std::string_view, std::string_view n) const override {
            if (n != "name") return std::nullopt;
            Binding b = Binding::slot(*decoded, {Type::Text, 6});
            auto* bytes = stored;
            // The lambda captures a pointer to the optional, so it looks at the bytes afresh on
            // each call and can answer differently between evaluations. The view it returns points
            // into the stored string and lasts until that string is reset or assigned.
            b.bytes = [bytes]() -> std::optional<std::string_view> {
                if (!*bytes) return std::nullopt;
                return std::string_view(**bytes);
            };
            // The page is merely handed on to bytesBody, which checks that it arrived and counts
            // the bytes without decoding them.
            b.codePage = values::CodePage::Cp866;
            return b;
        }
    } names;
    names.decoded = &decoded;
    names.stored = &stored;
    FunctionLibrary lib;
    // With both bodies given, the program chooses between them at each evaluation: bytesBody when
    // the last argument is a bare field whose bytes are present, body otherwise. The words "bytes"
    // and "value" in the result tell which one ran.
    lib.add({.name = "HOW",
             .minArgs = 2,
             .maxArgs = 2,
             .body = [](const Args& a) { return Value(a.text(0) + " value " + a.text(1)); },
             .bytesBody =
                 [](const Args& leading, std::string_view bytes, values::CodePage page) {
                     // Only the arguments before the field are in the list; the field itself
                     // arrives as the separate bytes argument.
                     EXPECT_EQ(leading.size(), 1u);
                     EXPECT_EQ(page, values::CodePage::Cp866);
                     return Value(leading.text(0) + " bytes " + std::to_string(bytes.size()));
                 }});
    // The library started empty, so UPPER has to be brought in for the nested call further down.
    lib.add(*FunctionLibrary::builtins().find("UPPER"));
    Program p = compile("HOW('a', name)", names, lib);
    // Four letters of one byte each and two trailing spaces make 6.
    EXPECT_EQ(p.evaluate(), Value("a bytes 6"));
    // From here the binding reports no bytes, and the same compiled program falls back to the
    // decoded value.
    stored.reset();
    EXPECT_EQ(p.evaluate(), Value("a value ёлка"));
    // The count follows the bytes as they now stand, not the declared width of 6.
    stored = "ab";
    EXPECT_EQ(p.evaluate(), Value("a bytes 2"));
    // Anything else than a bare field in last place is a value.
    EXPECT_EQ(compile("HOW(name, 'b')", names, lib).evaluate(), Value("ёлка value b"));
    // The stored bytes are present here, but UPPER(name) is a computed value and not a field, so
    // the result comes from the decoded text.
    EXPECT_EQ(compile("HOW('c', UPPER(name))", names, lib).evaluate(), Value("c value ЁЛКА"));
    // A null among the other arguments decides as it does for a value.
    decoded = Value();
    // The bytes are still "ab", so the last argument alone would qualify for bytesBody. The null
    // first argument makes the whole result null instead.
    EXPECT_TRUE(compile("HOW(name, name)", names, lib).evaluate().isNull());
}

TEST(Program, SeesOnlyTheFunctionsOfARestrictedLibrary) {
    // A colour rule may choose and mix colours, and do nothing else.
    FunctionLibrary colours;
    // Copying single entries out of the built-in library is how a use gets a narrower language: a
    // name that was not added fails at compile time, before anything is evaluated.
    colours.add(*FunctionLibrary::builtins().find("IIF"));
    colours.add(*FunctionLibrary::builtins().find("rgb"));
    FixtureNames names;
    // 42 is greater than 40, so the first colour is chosen. RGB keeps red in the lowest byte,
    // which makes RGB(255, 0, 0) equal to 255.
    EXPECT_EQ(compile("IIF(postav.kod > 40, RGB(255, 0, 0), RGB(255, 255, 255))", names, colours)
                  .evaluate(),
              Value(255));
    EXPECT_THROW(compile("UPPER(postav.name)", names, colours), CompileError);
}

TEST(Program, FunctionErrorsCarryTheCallPosition) {
    FunctionLibrary lib;
    // The lambda needs its explicit return type because it has no return statement; fail() leaves
    // by throwing.
    lib.add(Function{"CHECK", 1, 1, [](const Args& a) -> Value { a.fail("Плохо"); }});
    try {
        compile("1 + check(2)", NoNames(), lib).evaluate();
        FAIL();
    } catch (const EvalError& e) {
        // Positions count from 1 and point at the function's name: in "1 + check(2)" the c is the
        // fifth character.
        EXPECT_EQ(e.position(), 5);
        EXPECT_STREQ(e.what(), "Плохо");
    }
}

// An expected shape of {} means that nothing can be told in advance, as when the two branches of
// IIF differ in type.
struct ShapeCase {
    const char* text;
    Shape expected;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, AreKnownBeforeEvaluation) {
    FixtureNames names;
    Program p = compile(GetParam().text, names);
    EXPECT_EQ(p.shape(), GetParam().expected) << GetParam().text;
    // Where the width is known, a value computed over the fixture has it.
    const Value& v = p.evaluate();
    // A width of 0 stands for unknown and is not compared. The length is counted in characters,
    // because the Cyrillic letters of the fixture take more than one byte each.
    if (v.isText() && GetParam().expected.width > 0) {
        EXPECT_EQ(static_cast<int>(values::charCount(v.text())), GetParam().expected.width)
            << GetParam().text;
    }
}

// Widths follow from the operands: 20 + 16 gives 36 for the joined names, 8 + 6 gives 14 for the
// date and number key, and SUBSTR from position 5 of 20 leaves 16. IIF takes the wider of two text
// branches, and TRANSFORM takes the length of its picture, 9.
INSTANTIATE_TEST_SUITE_P(
    IndexKeys, Shapes,
    ::testing::Values(
        ShapeCase{"UPPER(name)", {Type::Text, 16}},
        ShapeCase{"UPPER(postav.name)", {Type::Text, 20}},
        ShapeCase{"LEFT(postav.name, 10)", {Type::Text, 10}},
        ShapeCase{"postav.name + name", {Type::Text, 36}},
        ShapeCase{"DTOS(data) + STR(postav.kod, 6)", {Type::Text, 14}},
        ShapeCase{"PADL(ALLTRIM(postav.name), 30)", {Type::Text, 30}},
        ShapeCase{"SUBSTR(postav.name, 5)", {Type::Text, 16}},
        ShapeCase{"SUBSTR(postav.name, 5, 3)", {Type::Text, 3}},
        ShapeCase{"IIF(ok, postav.name, name)", {Type::Text, 20}}, ShapeCase{"IIF(ok, 'a', 1)", {}},
        ShapeCase{"'abc'", {Type::Text, 3}}, ShapeCase{"summa", {Type::Number, 12, 2}},
        ShapeCase{"-summa", {Type::Number, 12, 2}}, ShapeCase{"data", {Type::Date, 8}},
        ShapeCase{"data + 1", {Type::Date, 8}}, ShapeCase{"ok", {Type::Logical, 1}},
        ShapeCase{"postav.kod = 1", {Type::Logical, 1}}, ShapeCase{"STR(summa)", {Type::Text, 10}},
        ShapeCase{"TRANSFORM(summa, '999999.99')", {Type::Text, 9}}));

}  // namespace
}  // namespace plat::expr
