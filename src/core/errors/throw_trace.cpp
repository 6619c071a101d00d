// Records the stack of every throw: the C++ run time's throw entry is taken
// over, the stack is noted beside the exception object, and the run time's
// own entry goes on with the throw.

#include <cxxabi.h>
#include <dlfcn.h>

#include <array>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "core/errors/call_stack.h"

namespace plat::core {

namespace {

struct Thrown {
    void* object = nullptr;
    RawStack stack;
};

// The last throws of this thread; an exception is looked up by its object.
constexpr size_t kKept = 16;
thread_local std::array<Thrown, kKept> recent;
thread_local size_t next = 0;
thread_local bool capturing = false;

void note(void* object) {
    if (capturing) return;  // a throw while capturing is the capture's own
    capturing = true;
    try {
        Thrown& slot = recent[next++ % kKept];
        slot.object = object;
        slot.stack = captureStack();
    } catch (...) {
    }
    capturing = false;
}

// The thrown object of an exception_ptr: the run time keeps exactly that.
void* objectOf(const std::exception_ptr& error) {
    static_assert(sizeof(std::exception_ptr) == sizeof(void*));
    void* object = nullptr;
    std::memcpy(&object, static_cast<const void*>(&error), sizeof object);
    return object;
}

}  // namespace

RawStack stackAtThrow(const std::exception_ptr& error) {
    if (!error) return {};
    void* object = objectOf(error);
    for (size_t i = 1; i <= kKept; ++i) {
        const Thrown& t = recent[(next - i) % kKept];
        if (t.object == object) return t.stack;
    }
    return {};
}

}  // namespace plat::core

namespace __cxxabiv1 {

extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const Throw runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!runtimeThrow) std::terminate();  // linked without the shared run time
    plat::core::note(object);
    runtimeThrow(object, type, destroy);
    __builtin_unreachable();
}

}  // namespace __cxxabiv1
