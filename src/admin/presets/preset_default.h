#pragma once
// The default preset of a form (F5 in the presets list).  A form has at
// most one default preset, which its report dialog applies when it opens
// (else its first preset).  The switch:
//  1. finds the preset by its key; none (or one of another form than
//     `objectname`, when that is given): nothing happens;
//  2. takes the lock record that data_dict names for `defaults`, tried
//     once: held elsewhere, nothing changes;
//  3. clears the mark of every other preset of the preset's form and sets
//     it on the preset, in one transaction, under the record locks of the
//     rows it changes: a row held by an edit form changes nothing; the
//     default stays the default;
//  4. writes, gives the lock back and leaves the table on the preset.
//
// No window: the caller says what happened to the user.

#include <string>

#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::admin {

enum class PresetDefault {
    NoPreset,  // no row of that key (of that form)
    Locked,    // another workstation holds the lock record
    Held,      // a preset that would change is being edited
    Made,      // the preset is its form's default now
};

struct PresetDefaultRequest {
    /// `defaults`, open in the caller's data session (whose `lock` table is
    /// the one locked); it keeps its order and range and ends on the preset.
    tables::Table* defaults = nullptr;
    /// The lock records to take ("9"); empty: none is taken.
    std::string lockNumbers;
    values::Value id;  // the preset's key
    /// The form the list is kept to (padded as `objectname`); empty: any.
    std::string objectname;
};

/// set_def.
PresetDefault makeDefaultPreset(const PresetDefaultRequest& request);

}  // namespace plat::admin
