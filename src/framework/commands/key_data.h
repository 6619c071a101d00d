#pragma once
// The command records of a form: KeyData, one command with everything the
// menus, the shortcut menu and the button bar show of it, and KeyCollection,
// the records under their four-digit ordering keys, always walked in
// ascending order of the key.  No widget here: dogr (dogr.h) builds the
// surfaces from these records.
//
// Ordering keys: a record registered without a key gets (count + 1) * 10 as
// four digits ("0010", "0020", ...); a key already present is reused (the
// record keeps its place and every field is overwritten).

#include <map>
#include <string>
#include <vector>

#include "framework/commands/command.h"

namespace plat::framework {

/// KeyData: one registered command.
struct KeyData {
    std::string ipadname;    // caption of its bars; "-" a separator, "Popup" a submenu entry
    std::string ikeyname;    // hot key in menu notation ("Ins", "Ctrl+F7", "Alt+1"); empty: none
    std::string ikeyinfo;    // key label; a separator's gap in pixels; a submenu's prompt
    std::string imessage;    // status-bar message
    std::string itoolttext;  // tooltip of the button
    Command ikommand;        // what it runs
    bool ibutton = false;    // it also gets a button
    int ibcount = 0;         // its button's number (1 = first), given by showkey
    std::string ibname;      // the button's caption
    std::string iiconname;   // picture name ("new.bmp"); empty: none
    std::string ipopupname;  // submenu entry: its submenu's name; otherwise the submenu it
                             // belongs to (empty: top level)

    bool isSeparator() const { return ipadname == "-"; }
    bool isSubmenu() const { return ipadname == "Popup"; }
};

/// KeyCollection: the records of one form by ordering key.
class KeyCollection {
public:
    /// The key a record registered without one gets now.
    std::string defaultKey() const;
    /// The record under `key`, created empty when there is none.
    KeyData& at(const std::string& key);
    KeyData* find(const std::string& key);
    /// Removes the record under `key`; false when there was none.
    bool erase(const std::string& key);
    void clear() { records_.clear(); }

    int size() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }
    /// The records in key order.
    std::vector<const KeyData*> ordered() const;
    std::vector<KeyData*> ordered();
    /// The key of the record at 1-based position `position`; empty when out
    /// of range.
    std::string keyAt(int position) const;

private:
    std::map<std::string, KeyData> records_;
};

}  // namespace plat::framework
