/*
 * Keeps a process-wide registry of variable providers, one active-object provider and data
 * sessions, and turns it into text on demand. Each registration gets a fresh id and returns a
 * Listing that removes the entry when destroyed, so the handle's lifetime bounds the entry's.
 * Providers are called when a listing is made, so the text shows the values of that moment.
 */
#include "core/errors/listings.h"

#include <map>

#include "platform/values/codepage.h"

namespace plat::core {

namespace {

// Ids start at 1 and are shared by all three kinds, so 0 in objectsId means no provider; the maps
// list their entries in order of registration. Session pointers are not owned: a session has to
// outlive its Listing.
struct Registry {
    int nextId = 0;
    std::map<int, std::pair<std::string, VariableProvider>> variables;
    ObjectProvider objects;
    int objectsId = 0;
    std::map<int, std::pair<std::string, tables::DataSession*>> sessions;
};

// Built on first use, so other static objects may register during start-up. Nothing here locks.
Registry& registry() {
    static Registry r;
    return r;
}

constexpr std::string_view kPasswordWords[] = {"pass", "pwd", "парол", "parol"};

// The quotes make empty texts and trailing spaces visible.
std::string displayed(const values::Value& v) {
    if (v.isText()) return "\"" + v.text() + "\"";
    return v.toDisplay();
}

}  // namespace

Listing& Listing::operator=(Listing&& other) noexcept {
    if (this != &other) {
        // The entry held so far is removed before the other's is taken over. The source is then
        // cleared explicitly, because a moved-from std::function has no specified state and its
        // destructor could remove the entry a second time.
        if (remove_) remove_();
        remove_ = std::move(other.remove_);
        other.remove_ = nullptr;
    }
    return *this;
}

Listing::~Listing() {
    if (remove_) remove_();
}

Listing listVariables(std::string group, VariableProvider provider) {
    const int id = ++registry().nextId;
    registry().variables[id] = {std::move(group), std::move(provider)};
    return Listing([id] { registry().variables.erase(id); });
}

Listing listActiveObjects(ObjectProvider provider) {
    const int id = ++registry().nextId;
    registry().objects = std::move(provider);
    registry().objectsId = id;
    return Listing([id] {
        // A newer provider may have taken the place: if 5 was replaced by 6, destroying the handle
        // of 5 must leave 6 alone. The replaced provider does not return when 6 goes.
        if (registry().objectsId != id) return;
        registry().objects = nullptr;
        registry().objectsId = 0;
    });
}

Listing listSession(std::string name, tables::DataSession& session) {
    const int id = ++registry().nextId;
    registry().sessions[id] = {std::move(name), &session};
    return Listing([id] { registry().sessions.erase(id); });
}

// Matches anywhere in the name and in any case: "UserPwd" is masked, and so is "Compass", which
// contains "pass".
bool namesPassword(std::string_view name) {
    const std::string lower = values::toLower(name);
    for (std::string_view word : kPasswordWords)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string listValues(const std::vector<ListedValue>& list, std::string_view indent, bool secret) {
    std::string out;
    for (const ListedValue& v : list) {
        std::string name = v.name;
        const size_t length = values::charCount(name);
        // Counts characters, not bytes: a six-letter Cyrillic name gets 18 spaces although it
        // takes 12 bytes. Longer names are kept whole and push their row to the right.
        if (length < 24) name.append(24 - length, ' ');
        // The mask has a fixed length, so it does not give away how long the value is.
        out += std::string(indent) + name + " " + values::typeLetter(v.value.type()) + "  " +
               (secret || namesPassword(v.name) ? std::string("********") : displayed(v.value)) +
               "\r\n";
    }
    return out;
}

std::string memoryListing() {
    std::string out;
    for (auto& [id, entry] : registry().variables) {
        out += entry.first + "\r\n";
        out += listValues(entry.second(), "  ");
    }
    return out;
}

std::string objectsListing() {
    // Calling an empty std::function would throw.
    if (!registry().objects) return {};
    std::string out;
    for (const ListedObject& o : registry().objects()) {
        out += "Объект : " + o.name + "\r\n";
        // A password box keeps its password in a property of a plain name.
        out += listValues(o.properties, "  ", namesPassword(o.name));
    }
    return out;
}

std::string statusListing() {
    std::string out;
    for (auto& [id, entry] : registry().sessions) out += sessionStatus(entry.first, *entry.second);
    return out;
}

}  // namespace plat::core
