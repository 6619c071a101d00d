#pragma once
// What a component server library exports, and what the program hands it.
// A server is a shared library with these C entry points:
//
//   int DllRegisterServer(const PlatComRegistrar* registrar);
//   int DllUnregisterServer(const PlatComRegistrar* registrar);
//   plat::os::ComObject* DllGetObject(const char* className, int running);
//
// The two registration entry points record (or remove) every class that the
// library serves through the registrar, and return 0 when all went well.
// DllGetObject gives a new object of the class (running == 0) or a handle on
// the object of that class that is running already (running != 0), or
// nullptr; the caller owns what it gets and deletes it while the library is
// still loaded.  A server is built with the program's compiler and library,
// so objects pass as C++ objects; nothing else crosses the boundary.

#include <string>

namespace plat::os {

/// An object that a component server made.
class ComObject {
public:
    virtual ~ComObject() = default;
    /// The class the object belongs to, as its server names it.
    virtual std::string className() const = 0;
};

}  // namespace plat::os

extern "C" {

/// Handed to a server's registration entry points.
struct PlatComRegistrar {
    /// The library's full path, as the program loaded it.
    const char* serverPath;
    /// Records the class as served by this library; 0 when done.
    int (*addClass)(const PlatComRegistrar* self, const char* className);
    /// Forgets the class when this library serves it; 0 when done.
    int (*removeClass)(const PlatComRegistrar* self, const char* className);
    /// The program's side of the registrar; servers leave it alone.
    void* host;
};

using PlatComRegisterEntry = int (*)(const PlatComRegistrar*);
using PlatComObjectEntry = plat::os::ComObject* (*)(const char* className, int running);
}
