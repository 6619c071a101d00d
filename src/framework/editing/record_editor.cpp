// Opening an edit: rights, mode, the source record and its lock, the copies.

#include "framework/editing/record_editor.h"

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using values::Value;

std::string lower(std::string_view text) {
    return values::toLower(values::trimBlanks(text));
}

}  // namespace

RecordEditor::RecordEditor(core::aplication& app, tables::DataSession& session,
                           RecordCopies& copies)
    : app_(app), session_(session), copies_(copies) {}

// The lock must not outlive the editor. The session is held by reference and used here, so it has
// to be destroyed after the editor.
RecordEditor::~RecordEditor() {
    release();
}

void RecordEditor::release() {
    // Zero means that no lock is held, which makes repeated calls harmless.
    if (editRecno_ == 0) return;
    // The table is looked up with find() because the session may have closed it already; the
    // number is cleared in either case.
    if (tables::Table* main = session_.find(alias_)) main->unlockRecord(editRecno_);
    editRecno_ = 0;
}

tables::Table& RecordEditor::table() {
    return session_.table(alias_);
}

// The pointer leads into the form's copies, so changes made through it are what a save writes. An
// entry not there yet is created empty.
RecordCopy* RecordEditor::companionRecord() {
    if (settings_.companion.empty()) return nullptr;
    return &copies_[settings_.companion];
}

// Copy mode also says "Добавить", since it ends in a new record.
std::string RecordEditor::captionPrefix() const {
    return mode_ == EditMode::Edit ? "Изменить " : "Добавить ";
}

// The constant false lets a caller show the message and leave in one return statement.
bool RecordEditor::refuse(const std::string& message) {
    core::alert(message, core::AlertIcon::Exclamation);
    return false;
}

bool RecordEditor::begin(const BeginRequest& request) {
    // This has to come before alias_ changes, because release() finds the locked table through the
    // old alias.
    release();  // an earlier edit of this editor
    alias_ = lower(request.alias);
    dictAlias_ = request.dictAlias.empty() ? alias_ : lower(request.dictAlias);
    // The mode first: "Изменить" on an empty list, or a call without a mode,
    // adds a record, and adding is what the rights are asked about.
    const bool sourceGiven = request.mode >= 2 && request.mode <= 3 && !request.key.isEmpty();
    mode_ = sourceGiven ? static_cast<EditMode>(request.mode) : EditMode::New;
    const EditRights& r = request.rights;
    // A code of 0 is not tested; for other codes a true answer from isright() refuses the
    // operation.
    auto denied = [this](int code) { return code != 0 && app_.isright(code); };
    if (denied(r.access)) return refuse("У вас нет прав на эту операцию !!!");
    // With an add code of 0, a new or copied record is tested against the edit right instead: add
    // 0 and edit 12 means that code 12 decides.
    if (mode_ != EditMode::Edit && r.add != 0) {
        if (denied(r.add)) return refuse("У вас нет прав на добавление данных !!!");
    } else if (denied(r.edit)) {
        return refuse("У вас нет прав на изменение данных !!!");
    }

    settings_ = readEditSettings(app_, dictAlias_);
    if (!settings_.found)
        return refuse("Таблица " + dictAlias_ + " не описана в словаре форм\n" +
                      "обратитесь к программисту !!!");
    tables::Table& main = table();

    if (mode_ == EditMode::New) {
        record() = blankCopy(main);
    } else {
        uint32_t recno = 0;
        if (!locateSource(request.key, recno)) return refuse("Не найдена запись");
        // The lock is taken before the copy is made below, so the copy holds what the record
        // contains under the lock.
        if (mode_ == EditMode::Edit && !openEdit(recno, request.key)) return false;
        main.go(recno);
        record() = copyOf(main);
    }
    if (!settings_.companion.empty()) {
        // The blank copy goes in first: if the source has no companion row, the form shows blanks
        // and not the values of an earlier edit.
        copies_[settings_.companion] = blankCopy(session_.table(settings_.companion));
        if (mode_ != EditMode::New) copyCompanion(request.key);
    }
    // A new record passes a null key, for which copyDetails() copies no rows and leaves a single
    // blank one.
    if (!settings_.detail.empty()) copyDetails(mode_ == EditMode::New ? Value() : request.key);
    return true;
}

// Finds the source record without moving the main table. With no key field the key itself is the
// record number, and a deleted record counts as missing. With a key field the value found is
// compared again, so a seek that settles for less than the full key is not accepted.
bool RecordEditor::locateSource(const Value& key, uint32_t& recno) {
    tables::Table& main = table();
    std::unique_ptr<tables::Table> cursor = session_.independentCursor(main);
    if (settings_.idField.empty()) {
        if (!key.isNumber()) return false;
        const auto wanted = static_cast<uint32_t>(key.number().toInt64());
        if (!cursor->go(wanted) || cursor->isDeleted()) return false;
    } else if (!cursor->seek(key, settings_.idField) ||
               !sameKey(cursor->value(settings_.idField), key)) {
        return false;
    }
    recno = cursor->recno();
    return true;
}

bool RecordEditor::openEdit(uint32_t recno, const Value& key) {
    tables::Table& main = table();
    if (!main.lockRecord(recno)) return refuse("Данные заблокированы ...");
    // Noted at once, so that release() can undo the lock on each refusal below.
    editRecno_ = recno;
    // Read again under the lock: another editor may have deleted or changed
    // the record between the look-up and the lock.
    std::unique_ptr<tables::Table> cursor = session_.independentCursor(main);
    const bool gone =
        !cursor->go(recno) || cursor->isDeleted() ||
        (!settings_.idField.empty() && !sameKey(cursor->value(settings_.idField), key));
    if (gone) {
        release();
        return refuse("Не найдена запись");
    }
    // Only Edit mode comes through here, so a record inside the closed period can still serve as
    // the source of a copy.
    if (settings_.periodBound && beyondBoundary(cursor->value(settings_.dateField))) {
        release();
        return refuse(boundaryMessage());
    }
    return true;
}

// When no row matches, the blank copy that begin() put in place stays.
void RecordEditor::copyCompanion(const Value& key) {
    tables::Table& companion = session_.table(settings_.companion);
    std::unique_ptr<tables::Table> cursor = session_.independentCursor(companion);
    if (cursor->seek(key, settings_.companionKey) &&
        sameKey(cursor->value(settings_.companionKey), key))
        copies_[settings_.companion] = copyOf(*cursor);
}

void RecordEditor::copyDetails(const Value& key) {
    tables::Table& detail = session_.table(settings_.detail);
    // The cursor name is shared by the whole session. An earlier one is closed so that its rows
    // and structure do not carry over into this edit.
    if (session_.find("tmpdata")) session_.close("tmpdata");
    tables::CreateOptions shape;
    for (const tables::dbf::Field& field : detail.structure().fields())
        shape.fields.push_back(field.def);
    tables::Table& rows = session_.createCursor("tmpdata", shape);
    if (!key.isNull()) {
        std::unique_ptr<tables::Table> cursor = session_.independentCursor(detail);
        cursor->setFilter("");
        // The order brings rows of one key together, which lets the loop stop at the first row
        // with another key.
        cursor->setOrder(settings_.detailKey, tables::Direction::Ascending);
        const std::optional<size_t> keyField = cursor->fieldIndex(settings_.detailKey);
        for (cursor->seek(key);
             !cursor->eof() && keyField && sameKey(cursor->value(*keyField), key); cursor->skip()) {
            std::vector<tables::Assignment> row;
            for (size_t i = 0; i < cursor->fieldCount(); ++i)
                row.push_back({cursor->field(i).name(), cursor->value(i)});
            rows.append(row);
        }
    }
    // A key with three detail rows gives three rows here; a key with none, or a new record, gives
    // one blank row to type into.
    if (rows.recordCount() == 0) rows.append();
    rows.goTop();
}

// The boundary day itself is closed: with a boundary of 31 March, 31 March is refused and 1 April
// passes. Once a boundary is set, a value that is no date at all is refused too.
bool RecordEditor::beyondBoundary(const Value& date) const {
    const values::Date stop = app_.screen().date("stop_data");
    if (stop.isEmpty()) return false;  // no boundary set
    // A date-time field counts by its day; anything else is not a date at all.
    if (date.isDateTime()) return date.dateTime().date() <= stop;
    return !date.isDate() || date.date() <= stop;
}

std::string RecordEditor::boundaryMessage() const {
    return "Дата документа вне рабочего диапазона (" +
           Value(app_.screen().date("stop_data")).toDisplay() + ")  ...";
}

}  // namespace plat::framework
