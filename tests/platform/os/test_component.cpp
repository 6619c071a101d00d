// A component server for the tests.  It registers the class
// "plat.TestObject", and makes an object of any class that the registry
// sends it to; the objects of a class count as running while at least one
// made as new lives.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/os/component_server.h"

namespace {

constexpr const char* kClass = "plat.TestObject";

std::string folded(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::map<std::string, int>& running() {
    static std::map<std::string, int> counts;
    return counts;
}

class TestObject final : public plat::os::ComObject {
public:
    TestObject(std::string className, bool started)
        : className_(std::move(className)), started_(started) {
        if (started_) ++running()[folded(className_)];
    }
    ~TestObject() override {
        if (started_) --running()[folded(className_)];
    }
    std::string className() const override { return className_; }

private:
    std::string className_;
    bool started_;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int DllRegisterServer(const PlatComRegistrar* r) {
    return r->addClass(r, kClass);
}

__attribute__((visibility("default"))) int DllUnregisterServer(const PlatComRegistrar* r) {
    return r->removeClass(r, kClass);
}

__attribute__((visibility("default"))) plat::os::ComObject* DllGetObject(const char* className,
                                                                         int wantRunning) {
    if (!wantRunning) return new TestObject(className, true);
    return running()[folded(className)] > 0 ? new TestObject(className, false) : nullptr;
}
}
