#include "core/reports/fr_event.h"

#include <algorithm>
#include <vector>

#include "platform/printing/frf_format.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

const values::Value& unanswered() {
    static const values::Value question("?");
    return question;
}

}  // namespace

std::optional<values::Value> fr_event::onGetValue(std::string_view name) {
    if (name.find('&') == std::string_view::npos) return std::nullopt;
    std::string text;
    std::copy_if(name.begin(), name.end(), std::back_inserter(text),
                 [](char c) { return c != '&'; });
    text = values::trimBlanks(text);
    try {
        auto found = programs_.find(text);
        if (found == programs_.end())
            found = programs_
                        .emplace(text, expr::compile(text, parent_.valueNames(),
                                                     parent_.valueFunctions()))
                        .first;
        return found->second.evaluate();
    } catch (const expr::ExprError& e) {
        throw printing::TemplateError(parent_.templateFile(), 0,
                                      "значение \"" + std::string(name) + "\": " + e.what());
    }
}

std::optional<values::Value> fr_event::onUserFunction(std::string_view name,
                                                      std::span<const std::string> args) {
    const std::string lower = values::toLower(values::trimBlanks(name));
    if (lower == "showband" || lower == "newpage") return std::nullopt;

    // Each given argument as the report computes it, in order.  An empty
    // first one leaves the first place empty (null); any later empty one is
    // skipped, the next given argument taking its place.
    std::vector<values::Value> computed;
    size_t count = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string text = values::trimBlanks(args[i]);
        if (text.empty()) {
            if (i == 0) computed.emplace_back();
            continue;
        }
        computed.push_back(parent_.calc(text));
        count = computed.size();
    }
    computed.resize(count);

    const expr::Function* f = parent_.valueFunctions().find(lower);
    const int given = static_cast<int>(count);
    if (!f || given < f->minArgs || (f->maxArgs >= 0 && given > f->maxArgs)) return unanswered();
    if (!f->takesNulls && std::any_of(computed.begin(), computed.end(),
                                      [](const values::Value& v) { return v.isNull(); }))
        return unanswered();
    std::vector<const values::Value*> pointers;
    for (const values::Value& v : computed) pointers.push_back(&v);
    try {
        values::Value result = f->body(expr::Args(pointers, 0));
        if (result.isNull()) return unanswered();
        return result;
    } catch (const expr::ExprError& e) {
        throw printing::TemplateError(parent_.templateFile(), 0,
                                      "функция " + std::string(name) + ": " + e.what());
    }
}

}  // namespace plat::core
