#pragma once
// RecordEditor: what an edit form does with the one record it edits, with
// no window in sight.  The form (dataedit.h) owns one and hands it the
// form's data session and its record copies.
//
// begin() opens the edit: the mode, the rights (asked about the mode used:
// an edit without a record to edit adds one), the source record, its lock,
// the period boundary, and the copies the form's controls are bound to:
//  - the record copy, one value per field, memos included, under the main
//    alias (field names in lower case);
//  - the companion row's copy under the companion's alias;
//  - the detail rows in the writable cursor `tmpdata`, at least one row.
// In edit mode the record stays locked in the form's session from begin()
// to the end of a save or the form's close: a second editor, anywhere, is
// refused at once.  The record is read again once it is locked, and the
// period test is made on what was read.
//
// save() writes the copies back as one transaction: the main row, the
// companion row, the detail rows and the rows of the event log.  New keys
// (and every save's uniqueness checks) are made under the table's named
// lock.  When a save is refused or fails, nothing is written, the edit lock
// stays, the copies hold what was typed and the form stays open; an error of
// the table engine is passed on for the error handler after that.
//
// Messages go through core::alert; no call waits except for the named lock
// (through core::lockWait()).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/editing/edit_settings.h"
#include "platform/values/value.h"

namespace plat::core {
class aplication;
}
namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::framework {

/// nmode: how the form was opened.
enum class EditMode { New = 1, Copy = 2, Edit = 3 };

/// One record's values by lower-case field name.
using RecordCopy = std::map<std::string, values::Value>;
/// The form's record copies by alias (myform::recordCopies()).
using RecordCopies = std::map<std::string, RecordCopy, std::less<>>;

/// Right codes tested on opening (0: not tested).
struct EditRights {
    int access = 0;  // _r_acces
    int add = 0;     // _r_new: new and copy
    int edit = 0;    // _r_edit
};

struct BeginRequest {
    std::string alias;      // the main table, open in the session
    std::string dictAlias;  // its row of data_dict; empty: the alias
    EditRights rights;
    int mode = 0;       // 1, 2 or 3; anything else, or an empty key: 1
    values::Value key;  // the source record's key (its number without a key field)
};

/// The form's hooks into a save, each at its step; empty ones are skipped.
struct SaveSteps {
    std::function<void()> afterChecks;                    // save_after
    std::function<values::Value(tables::Table&)> newKey;  // getnewid; default new_keys.h
    std::function<void()> afterNewKey;                    // afte_new_id
    std::function<bool()> underKeyLock;                   // save_locked: false refuses
    std::function<void()> beforeCommit;                   // save_end: its writes join in
};

enum class SaveOutcome { Saved, Refused };

class RecordEditor {
public:
    RecordEditor(core::aplication& app, tables::DataSession& session, RecordCopies& copies);
    ~RecordEditor();
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    /// new(): false, after its message, refuses the opening.
    bool begin(const BeginRequest& request);
    /// save() from its period test on (the form ran save_befor).
    SaveOutcome save(const SaveSteps& steps = {});
    /// Gives back the edit lock (the form closes without saving).
    void release();

    EditMode mode() const { return mode_; }
    const std::string& alias() const { return alias_; }
    const std::string& dictAlias() const { return dictAlias_; }
    const EditSettings& settings() const { return settings_; }
    /// edit_rn: the record under edit (mode 3), else 0.
    uint32_t edit_rn() const { return editRecno_; }
    /// "Добавить " or "Изменить ", the start of the caption.
    std::string captionPrefix() const;
    /// After a save: the key handed back (the record number without a key
    /// field).
    const values::Value& savedKey() const { return savedKey_; }

    RecordCopy& record() { return copies_[alias_]; }
    /// nullptr for a table without a companion.
    RecordCopy* companionRecord();
    tables::Table& table();

private:
    /// Two keys are one key: texts without their padding, other values
    /// exactly.
    static bool sameKey(const values::Value& a, const values::Value& b);
    bool refuse(const std::string& message);
    bool locateSource(const values::Value& key, uint32_t& recno);
    bool openEdit(uint32_t recno, const values::Value& key);
    void copyCompanion(const values::Value& key);
    void copyDetails(const values::Value& key);
    bool beyondBoundary(const values::Value& date) const;
    std::string boundaryMessage() const;
    bool makeKey(const SaveSteps& steps, values::Value& key);
    /// The tables a save writes, which it joins to its transaction first.
    std::vector<tables::Table*> tablesWritten();
    void writeAll(const values::Value& key);
    void writeCompanion(const values::Value& key);
    void writeDetails(const values::Value& key);
    void log(int event, const std::string& mark);

    core::aplication& app_;
    tables::DataSession& session_;
    RecordCopies& copies_;
    std::string alias_;
    std::string dictAlias_;
    EditSettings settings_;
    EditMode mode_ = EditMode::New;
    uint32_t editRecno_ = 0;
    values::Value savedKey_;
};

/// The values of the current record of `table` (blank at its end), by
/// lower-case field name.
RecordCopy copyOf(tables::Table& table);
/// Every field of `table` blank, as its end of file reads.
RecordCopy blankCopy(tables::Table& table);

}  // namespace plat::framework
