#pragma once
// What an edit form reads of its table's row of the form dictionary
// (data_dict, through aplication::get_dict): the key field, the companion
// and detail tables, the period boundary, the lock record of new keys, the
// events logged and how new keys are made.  A row that is missing, or a
// column that holds nothing, gives the empty setting.

#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace plat::core {
class aplication;
}

namespace plat::framework {

struct EditSettings {
    std::string idField;       // key field and its tag; empty: records by number
    std::string companion;     // f2_name: at most one row per main record
    std::string companionKey;  // id2_field: its field (and tag) holding the main key
    std::string detail;        // f3_name: any number of rows per main record
    std::string detailKey;     // id3_field: its field (and tag) holding the main key
    bool periodBound = false;  // is_sdata: subject to the period boundary
    std::string dateField;     // sdataname: the date tested against it
    int lockNumber = 0;        // lock_num: record of `lock` that serialises new keys
    int eventNew = 0;          // Event_New; 0 logs nothing
    int eventEdit = 0;         // Event_Edit, logged before and after; 0 logs nothing
    std::string eventF2;       // Event_F2, handed to the log's expressions
    bool noAutoId = false;     // NoAuto_Id: a key already in the copy is kept
    bool newId = false;        // Is_NewId: keys are 32 hexadecimal digits
    bool found = false;        // the dictionary has a row for the table
};

/// The row of `dictAlias`, its texts trimmed and lower-cased where they name
/// tables or fields.
EditSettings readEditSettings(core::aplication& app, std::string_view dictAlias);

}  // namespace plat::framework
