// Capture and resolution of call stacks, through backward-cpp over libdw.

#define BACKWARD_HAS_DW 1
#include <elfutils/libdwfl.h>
#include <unistd.h>
#include <backward.hpp>

#include <fstream>
#include <map>
#include <mutex>

#include "core/errors/call_stack.h"

namespace plat::core {

namespace {

constexpr size_t kDepth = 64;

std::mutex resolving;

// Frames that belong to capturing the stack or to the throw itself.
bool isMachinery(const backward::ResolvedTrace& t) {
    const std::string& f = t.object_function;
    return f.empty() || f == "__cxa_throw" || f.find("backward::") != std::string::npos ||
           f.find("plat::core::captureStack") != std::string::npos ||
           f.find("plat::core::(anonymous namespace)::note") != std::string::npos;
}

// The line on which the function that holds `address` begins.
int functionLineOf(void* address) {
    static Dwfl* dwfl = [] {
        static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf,
                                                 dwfl_standard_find_debuginfo, nullptr, nullptr};
        Dwfl* d = dwfl_begin(&callbacks);
        if (d) {
            dwfl_report_begin(d);
            dwfl_linux_proc_report(d, getpid());
            dwfl_report_end(d, nullptr, nullptr);
        }
        return d;
    }();
    if (!dwfl) return 0;
    const auto pc = reinterpret_cast<Dwarf_Addr>(address);
    Dwfl_Module* module = dwfl_addrmodule(dwfl, pc);
    Dwarf_Addr bias = 0;
    Dwarf_Die* unit = module ? dwfl_module_addrdie(module, pc, &bias) : nullptr;
    if (!unit) return 0;
    Dwarf_Die* scopes = nullptr;
    const int count = dwarf_getscopes(unit, pc - bias, &scopes);
    int line = 0;
    for (int i = 0; i < count; ++i) {
        const int tag = dwarf_tag(&scopes[i]);
        if (tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine) {
            if (dwarf_decl_line(&scopes[i], &line) != 0) line = 0;
            break;
        }
    }
    free(scopes);
    return line;
}

class SourceLines {
public:
    std::string line(const std::string& file, int number) {
        if (file.empty() || number <= 0) return {};
        auto [it, fresh] = files_.try_emplace(file);
        if (fresh) {
            std::ifstream in(file);
            for (std::string l; std::getline(in, l);) it->second.push_back(l);
        }
        const auto& lines = it->second;
        if (static_cast<size_t>(number) > lines.size()) return {};
        std::string text = lines[number - 1];
        const size_t from = text.find_first_not_of(" \t");
        const size_t to = text.find_last_not_of(" \t\r");
        return from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
    }

private:
    std::map<std::string, std::vector<std::string>> files_;
};

StackLevel levelOf(const backward::ResolvedTrace& t, const backward::ResolvedTrace::SourceLoc& at,
                   const std::string& function, SourceLines& sources) {
    StackLevel level;
    level.program = t.object_filename;
    level.function = function;
    level.sourceFile = at.filename;
    level.line = static_cast<int>(at.line);
    level.text = sources.line(at.filename, level.line);
    return level;
}

// "ns::f(int) const" -> "ns::f"; "(anonymous namespace)" and "operator()" stay.
std::string withoutParameters(std::string name) {
    if (name.size() > 6 && name.compare(name.size() - 6, 6, " const") == 0)
        name.resize(name.size() - 6);
    if (name.empty() || name.back() != ')') return name;
    int depth = 0;
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == ')') ++depth;
        if (name[i] == '(' && --depth == 0) return name.substr(0, i);
    }
    return name;
}

}  // namespace

__attribute__((noinline)) RawStack captureStack() {
    backward::StackTrace trace;
    trace.load_here(kDepth);
    RawStack stack;
    stack.reserve(trace.size());
    for (size_t i = 0; i < trace.size(); ++i) stack.push_back(trace[i].addr);
    return stack;
}

std::vector<StackLevel> resolveStack(const RawStack& stack) {
    std::lock_guard<std::mutex> hold(resolving);
    static backward::TraceResolver resolver;
    SourceLines sources;
    std::vector<StackLevel> inner;  // innermost first
    bool started = false;
    for (size_t i = 0; i < stack.size(); ++i) {
        const backward::ResolvedTrace t =
            resolver.resolve(backward::ResolvedTrace(backward::Trace(stack[i], i)));
        if (!started && isMachinery(t)) continue;
        started = true;
        // An inlined call chain gives one level per function, innermost first;
        // the frame's own function is the outermost of them.
        const bool inlined = !t.inliners.empty();
        StackLevel first =
            levelOf(t, t.source, inlined ? t.source.function : t.object_function, sources);
        first.functionLine = functionLineOf(stack[i]);
        inner.push_back(std::move(first));
        for (size_t k = 0; k < t.inliners.size(); ++k) {
            const bool last = k + 1 == t.inliners.size();
            inner.push_back(levelOf(t, t.inliners[k],
                                    last ? t.object_function : t.inliners[k].function, sources));
        }
        if (t.object_function == "main") break;
    }
    return {inner.rbegin(), inner.rend()};
}

FailingStatement failingStatement(const std::vector<StackLevel>& levels) {
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        if (it->line <= 0) continue;
        FailingStatement s{it->text, withoutParameters(it->function), it->line, 0};
        if (it->functionLine > 0 && it->functionLine <= it->line)
            s.lineInFunction = it->line - it->functionLine + 1;
        return s;
    }
    return {};
}

std::string stackText(const std::vector<StackLevel>& levels) {
    std::string out;
    int number = 0;
    for (const StackLevel& l : levels) {
        out += "*-------Уровень (" + std::to_string(++number) + ")\r\n";
        out += "Программа : " + l.program + "\r\n";
        out += "Модуль       : " + l.function + "\r\n";
        out += "Модуль       : " + l.sourceFile + "\r\n";
        out += "Строка        : " + std::to_string(l.line) + "\r\n";
        out += "Текст          : " + l.text + "\r\n";
        out += "\r\n";
    }
    return out;
}

}  // namespace plat::core
