/*
 * Stores sets of marked keys and builds both the condition terms and the library function that
 * test a field against them. term() appends a set and writes its position into the text;
 * functions() supplies the function that looks that position up.
 */
#include "framework/grids/key_sets.h"

namespace plat::framework {

std::string KeySets::term(const std::string& field, Selection keys) {
    sets_->push_back(std::move(keys));
    return std::string(" .and. ") + kInSelection + "(" + field + ", " +
           std::to_string(sets_->size()) + ")";
}

expr::FunctionLibrary KeySets::functions(const expr::FunctionLibrary& base) const {
    expr::FunctionLibrary library = base;
    // The lambda shares the vector instead of copying it, so a set that term() adds later is also
    // found through libraries made earlier.
    std::shared_ptr<const std::vector<Selection>> sets = sets_;
    library.add({.name = kInSelection,
                 .minArgs = 2,
                 .maxArgs = 2,
                 .body =
                     [sets](const expr::Args& args) {
                         const int number = args.integer(1);
                         if (number < 1 || static_cast<size_t>(number) > sets->size())
                             args.fail("Нет набора отмеченных ключей номер " +
                                       std::to_string(number));
                         return values::Value(sets->at(number - 1).isMarked(args[0]));
                     },
                 .shape = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Logical}; },
                 .takesNulls = true});
    return library;
}

}  // namespace plat::framework
