// The selection grid's exchange of marks through files, and its parked
// bindings.

#include "framework/grids/qfgrid.h"
#include "platform/os/file.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

// Carries the selection's marks to and from files: key text in Windows-1251, or small tables with
// the key in p_key and, where wanted, its mark in podbor. Exchange tables are opened in the grid's
// own session under a scratch alias and closed after use; the two importing methods then erase
// their file and refresh the list. savecs() and restorecs() work as a pair around a rebuild of the
// grid's table, holding the columns and widths in parkedBindings_ in between.
std::string readWhole(os::Vfs& vfs, const std::string& path) {
    auto file = vfs.open(path, os::OpenMode{.readOnly = true});
    std::string bytes(file->size(), '\0');
    file->read(0, std::as_writable_bytes(std::span(bytes.data(), bytes.size())));
    return bytes;
}

/// A scratch alias for a file opened for one exchange.
std::string scratchAlias(const std::string& base) {
    // Drops the leading character and keeps up to eight more: "_AB12CD34P" becomes "_xAB12CD34".
    // An empty base would make substr throw, so callers return early when there is no selection,
    // which is when p_dbf_ is empty.
    return "_x" + base.substr(1, 8);
}

}  // namespace

std::string qfgrid::workFile(const std::string& name) const {
    const std::string& folder = const_cast<qfgrid*>(this)->table().session().defaultFolder();
    return folder.empty() ? name : folder + "/" + name;
}

// False means only that there is no selection; failures in writing come out as exceptions. A given
// table name goes to the session as it stands, without workFile().
bool qfgrid::copytotxt(const std::string& file, bool withMarks) {
    if (!selection_) return false;
    tables::DataSession& session = table().session();
    if (file.empty()) {
        auto text = values::encode(selection_->keyText(), values::CodePage::Windows1251);
        auto out =
            session.vfs().open(workFile("tmp.txt"), os::OpenMode{.create = true, .truncate = true});
        out->write(0, std::as_bytes(std::span(text.bytes.data(), text.bytes.size())));
        return true;
    }
    tables::CreateOptions o;
    // Copying the key field's definition gives p_key the same type and size as in the list's
    // table, so keys are stored in their own form.
    tables::dbf::FieldDef key = table().field(*keyField_).def;
    key.name = "P_KEY";
    o.fields.push_back(key);
    if (withMarks) o.fields.push_back({"PODBOR", tables::dbf::FieldType::Logical, 1, 0});
    o.overwrite = true;
    o.open.alias = scratchAlias(p_dbf_);
    tables::Table& out = session.create(file, o);
    try {
        tables::Transaction tx;
        for (const values::Value& k : selection_->markedKeys()) {
            std::vector<tables::Assignment> row = {{"p_key", k}};
            if (withMarks) row.push_back({"podbor", values::Value(true)});
            out.append(row);
        }
        tx.commit();
    } catch (...) {
        // The transaction object is already destroyed when this handler runs, so the table is
        // closed after the transaction has ended.
        session.close(out);
        throw;
    }
    session.close(out);
    return true;
}

std::string qfgrid::get_mark_dbf() {
    if (!selection_) return {};
    tables::DataSession& session = table().session();
    tables::CreateOptions o;
    tables::dbf::FieldDef key = table().field(*keyField_).def;
    key.name = "P_KEY";
    o.fields = {key, {"PODBOR", tables::dbf::FieldType::Logical, 1, 0}};
    o.tags = {{.name = "PODBOR", .key = "podbor"}, {.name = "P_KEY", .key = "p_key"}};
    o.overwrite = true;
    o.open.alias = scratchAlias(p_dbf_);
    tables::Table& out = session.create(workFile(p_dbf_ + ".dbf"), o);
    // Noted before the rows are written, so that the destructor also removes a file whose filling
    // failed.
    markFile_ = out.path();
    markFileVfs_ = &session.vfs();
    try {
        tables::Transaction tx;
        for (const auto& [k, mark] : selection_->entries())
            out.append(
                std::vector<tables::Assignment>{{"p_key", k}, {"podbor", values::Value(mark)}});
        tx.commit();
    } catch (...) {
        session.close(out);
        throw;
    }
    session.close(out);
    return markFile_;
}

int qfgrid::filfromtxt(const std::string& file, bool isTable) {
    if (!selection_) return 0;
    tables::DataSession& session = table().session();
    int read = 0;
    if (!isTable) {
        read = selection_->readKeyText(
            values::decode(readWhole(session.vfs(), file), values::CodePage::Windows1251));
    } else {
        tables::OpenOptions o;
        o.alias = scratchAlias(p_dbf_);
        o.exclusive = true;
        tables::Table& in = session.open(file, o);
        for (in.goTop(); !in.eof(); in.skip()) {
            values::Value key = selection_->normalise(in.value("p_key"));
            // An empty key is passed over unless the selection already has an entry for it, which
            // keeps blank rows from adding one. Keys already marked are still counted in the
            // result.
            if (key.isEmpty() && !selection_->hasEntry(key)) continue;
            selection_->set(key, true);
            ++read;
        }
        session.close(in);
    }
    session.vfs().remove(file);
    refresh();
    return read;
}

// Takes marks into this selection from the table. A row whose podbor is false unmarks its key, and
// without that column every row marks. The result counts rows, not marks: podbor values true,
// false, true give 3.
int qfgrid::export_mark(const std::string& file) {
    if (!selection_) return 0;
    tables::DataSession& session = table().session();
    tables::OpenOptions o;
    o.alias = scratchAlias(p_dbf_);
    o.exclusive = true;
    tables::Table& in = session.open(file, o);
    const bool withMarks = in.fieldIndex("podbor").has_value();
    int read = 0;
    for (in.goTop(); !in.eof(); in.skip(), ++read) {
        bool mark = !withMarks || (in.value("podbor").isLogical() && in.value("podbor").logical());
        selection_->set(in.value("p_key"), mark);
    }
    // The path is taken while the table is open, since the file can be erased only after the
    // close.
    std::string path = in.path();
    session.close(in);
    session.vfs().remove(path);
    refresh();
    return read;
}

void qfgrid::set_dfilter(const std::string& condition) {
    // A blank condition leaves the present filter in force; it does not clear it.
    if (values::trimBlanks(condition).empty()) return;
    table().setFilter(condition);
    refresh();
}

void qfgrid::savecs() {
    // A second call while parked keeps the bindings saved first.
    if (parked()) return;
    parkedBindings_ = std::make_unique<Parked>();
    parkedBindings_->session = &table().session();
    parkedBindings_->alias = table().alias();
    parkedBindings_->columns = rows().columns();
    // The widths on screen replace those in the column descriptions, so the user's resizing
    // survives the rebuild.
    for (size_t i = 0; i < parkedBindings_->columns.size(); ++i)
        parkedBindings_->columns[i].width = columnWidth(static_cast<int>(i));
    parkedBindings_->width = width();
    park();
}

void qfgrid::restorecs(const std::string& alias) {
    if (!parkedBindings_) return;
    // Moving the bindings out first makes them good for one restore; a further call returns at
    // once.
    auto parked = std::move(parkedBindings_);
    tables::Table& t = parked->session->table(alias.empty() ? parked->alias : alias);
    rebind(t, parked->columns);
    resize(parked->width, height());
    // The key field may stand at another position in the new table. If it is gone, the selection
    // and its marks are dropped; otherwise the marks stay, as they are held by key and not by
    // record.
    if (selection_) keyField_ = t.fieldIndex(options_.podbor_key);
    if (!keyField_) selection_.reset();
    configureRows();
}

}  // namespace plat::framework
