// A Table's identity, field reads, expressions and read holds.

#include <stdexcept>

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

// A buffered edit wins over the stored record, so expressions see the row as the user has changed
// it. Without a view the answer is a shared null value.
const values::Value& CursorValues::get(size_t field) const {
    static const values::Value null;
    if (!view) return null;
    if (pending && !pending->empty()) {
        auto it = pending->find(field);
        if (it != pending->end()) return it->second;
    }
    return view->get(field);
}

// Answers nothing for a field with a buffered edit, because the record's stored text would be out
// of date; the value then has to come from get().
std::optional<std::string_view> CursorValues::storedText(size_t field) const {
    if (!view || (pending && pending->count(field))) return std::nullopt;
    return view->storedText(field);
}

// An empty alias or the table's own resolves here; another alias goes through the session to
// foreign(). An unknown alias or field gives nullopt rather than an exception.
std::optional<expr::Binding> TableNames::lookup(std::string_view alias,
                                                std::string_view name) const {
    if (!alias.empty() && alias != owner_.alias) {
        Table* other = owner_.session->find(alias);
        return other ? foreign(*other, name) : std::nullopt;
    }
    std::optional<size_t> i = owner_.files->structure().indexOf(name);
    if (!i) return std::nullopt;
    expr::Shape shape = shapeOf(owner_.files->structure().field(*i));
    // These bindings keep a plain pointer to the cursor's values, so they may be called only while
    // the cursor lives.
    const CursorValues* v = owner_.values.get();
    size_t field = *i;
    expr::Binding b{[v, field]() -> const values::Value& { return v->get(field); }, shape};
    const dbf::Field& f = owner_.files->structure().field(field);
    // Only a Character field that cannot be null also offers its stored bytes with their code
    // page; other fields are read through get() alone.
    if (f.type() == dbf::FieldType::Character && !f.def.nullable) {
        b.bytes = [v, field] { return v->storedText(field); };
        b.codePage = owner_.files->structure().codePage();
    }
    return b;
}

std::optional<expr::Binding> TableNames::foreign(Table& table, std::string_view name) {
    CursorState* source = table.impl_.get();
    std::optional<size_t> i = source->files->structure().indexOf(name);
    if (!i) return std::nullopt;
    expr::Shape shape = shapeOf(source->files->structure().field(*i));
    // The other table may be closed before the expression is. A weak pointer lets the binding
    // notice that and yield null instead of reading a destroyed cursor.
    std::weak_ptr<CursorValues> weak = source->values;
    size_t field = *i;
    return expr::Binding{[weak, field]() -> const values::Value& {
                             static const values::Value null;
                             auto v = weak.lock();
                             return v ? v->get(field) : null;
                         },
                         shape};
}

CursorState::CursorState(DataSession& s, std::shared_ptr<TableFiles> f, std::string a)
    : session(&s), files(std::move(f)), alias(std::move(a)) {
    view = std::make_unique<RecordView>(files->codec(), files->memo());
    // The values point into this object, at its view and its pending edits, so a CursorState must
    // stay at one address; Table keeps it behind a unique_ptr.
    values = std::make_shared<CursorValues>(CursorValues{view.get(), &pending});
}

CursorState::~CursorState() {
    // Whoever still shares the values now gets null from get(), which checks the view before it
    // touches the pending edits.
    values->view = nullptr;
}

SessionSettings& CursorState::settings() const {
    return session->settings();
}

Table::Table(std::unique_ptr<CursorState> state) : impl_(std::move(state)) {}

// Defined here because table.h only declares CursorState, and unique_ptr needs the complete type
// to delete it.
Table::~Table() = default;

const std::string& Table::alias() const {
    return impl_->alias;
}
const std::string& Table::path() const {
    return impl_->files->path();
}
DataSession& Table::session() const {
    return *impl_->session;
}
const dbf::TableStructure& Table::structure() const {
    return impl_->files->structure();
}
size_t Table::fieldCount() const {
    return structure().fieldCount();
}
const dbf::Field& Table::field(size_t index) const {
    return structure().field(index);
}
std::optional<size_t> Table::fieldIndex(std::string_view name) const {
    return structure().indexOf(name);
}
bool Table::isReadOnly() const {
    return impl_->files->readOnly();
}
bool Table::isExclusive() const {
    return impl_->files->config().exclusive;
}
void Table::reopen(bool exclusive) {
    // Buffered edits are handled before the transaction check, so this step has already run when
    // the call is refused with a TableError.
    impl_->commitPending();
    if (Transaction::active())
        throw TableError(path(), "Нельзя сменить режим таблицы " + alias() + " внутри транзакции");
    impl_->files->setExclusive(exclusive);
}
bool Table::isTemporary() const {
    return impl_->files->config().temporary;
}

uint32_t Table::recordCount() {
    CallGuard g(*impl_);
    return impl_->files->recordCount();
}

uint32_t Table::recno() const {
    return impl_->recno;
}
bool Table::bof() const {
    return impl_->bof;
}
bool Table::eof() const {
    return impl_->eof;
}
bool Table::found() const {
    return impl_->found;
}

const values::Value& Table::value(size_t field) {
    // Indexes start at 0, so with 9 fields 8 is the last one accepted and 9 throws before any
    // guard is taken.
    if (field >= fieldCount()) throw std::out_of_range("Нет поля номер " + std::to_string(field));
    CallGuard g(*impl_);
    // The view is brought up to date first, since get() reads unbuffered fields through it.
    impl_->refreshView();
    return impl_->values->get(field);
}

const values::Value& Table::value(std::string_view name) {
    std::optional<size_t> i = fieldIndex(name);
    if (!i) throw std::out_of_range("Нет поля " + std::string(name) + " в таблице " + alias());
    return value(*i);
}

bool Table::isDeleted() {
    CallGuard g(*impl_);
    impl_->refreshView();
    // There is no record at the end of the file, so the answer there is false and the view is not
    // asked.
    return !impl_->eof && impl_->view->isDeleted();
}

expr::Program Table::compile(std::string_view text) {
    return expr::compile(text, impl_->names);
}

expr::Program Table::compile(std::string_view text, const expr::FunctionLibrary& functions) {
    return expr::compile(text, impl_->names, functions);
}

Table::ReadHold::ReadHold(Table& table) : table_(&table) {
    CursorState& s = *table.impl_;
    // The count rises only after the guard exists, so a lock that cannot be had throws with the
    // count still 0.
    if (s.holds == 0) s.holdGuard = std::make_unique<ReadGuard>(*s.files);
    ++s.holds;
}

// The source is left without a table, so its destructor releases nothing and the count stays as it
// was.
Table::ReadHold::ReadHold(ReadHold&& other) noexcept : table_(other.table_) {
    other.table_ = nullptr;
}

Table::ReadHold& Table::ReadHold::operator=(ReadHold&& other) noexcept {
    // Without this check, moving a hold onto itself would release it and lose the table.
    if (this != &other) {
        release();
        table_ = other.table_;
        other.table_ = nullptr;
    }
    return *this;
}

Table::ReadHold::~ReadHold() {
    release();
}

void Table::ReadHold::release() noexcept {
    if (!table_) return;
    CursorState& s = *table_->impl_;
    // With two holds the first release only lowers the count to 1; the second drops the guard and
    // with it the read lock. The table is dereferenced here, so a hold must not outlive it.
    if (--s.holds == 0) s.holdGuard.reset();
    table_ = nullptr;
}

Table::ReadHold Table::holdRead() {
    return ReadHold(*this);
}

}  // namespace plat::tables
