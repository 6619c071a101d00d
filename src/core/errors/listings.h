#pragma once
// What the error log lists of the running program besides the stack: its
// variables (`d_memory`), the active form and control (`d_objects`) and the
// environment status (`d_status`).
//
// The parts of the program that hold such state register a provider while
// they live: the application object its public state, the main window its
// screen properties, the framework the active form, every data session
// itself.  A registration is a handle; dropping it removes the provider.
// Providers are called only while an error is logged, on the thread that
// logs it.
//
// No password reaches the log: a value whose name speaks of a password, and
// every property of an object whose name does, is listed as stars, whoever
// provides it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
}

namespace plat::core {

struct ListedValue {
    std::string name;
    values::Value value;
};

/// An object with its properties: the active form, its active control.
struct ListedObject {
    std::string name;
    std::vector<ListedValue> properties;
};

using VariableProvider = std::function<std::vector<ListedValue>()>;
/// Empty result: no form is active.
using ObjectProvider = std::function<std::vector<ListedObject>()>;

/// Keeps a provider registered while it lives.
class Listing {
public:
    Listing() = default;
    explicit Listing(std::function<void()> remove) : remove_(std::move(remove)) {}
    Listing(Listing&&) noexcept = default;
    Listing& operator=(Listing&& other) noexcept;
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing();

private:
    std::function<void()> remove_;
};

/// A group of variables under a heading ("Свойства экрана", "oMyApp").
[[nodiscard]] Listing listVariables(std::string group, VariableProvider provider);
/// The active form and its control; the framework installs one provider.
[[nodiscard]] Listing listActiveObjects(ObjectProvider provider);
/// A data session: its open tables and settings go into the status.  The
/// session must outlive the handle.
[[nodiscard]] Listing listSession(std::string name, tables::DataSession& session);

/// The three listings as the error log keeps them.
std::string memoryListing();
std::string objectsListing();
std::string statusListing();
/// The part of the status that one session gives.
std::string sessionStatus(const std::string& name, tables::DataSession& session);

/// True when `name` speaks of a password ("password", "cpassw", "пароль").
bool namesPassword(std::string_view name);
/// "name  type  value" lines of a listing; passwords as stars, and every
/// value when `secret`.
std::string listValues(const std::vector<ListedValue>& values, std::string_view indent = "",
                       bool secret = false);

}  // namespace plat::core
