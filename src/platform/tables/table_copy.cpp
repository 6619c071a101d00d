// Copying records to a new table and appending those of another table.

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"
#include "platform/tables/value_conversion.h"

namespace plat::tables {

namespace {

/// Walks the visible records of `t` (in its order) that pass `condition`,
/// and puts its pointer back afterwards.
template <class Each>
void eachVisible(Table& t, std::optional<expr::Program>& condition, Each each) {
    // Zero stands for "was at the end". The walk itself finishes at the end, so only a real record
    // number needs the final go().
    uint32_t at = t.eof() ? 0 : t.recno();
    auto hold = t.holdRead();
    for (t.goTop(); !t.eof(); t.skip(1))
        if (!condition || condition->test()) each();
    if (at) t.go(at);
}

}  // namespace

void Table::copyTo(std::string_view path, const CopyOptions& options) {
    impl_->commitPending();
    std::vector<size_t> fields;
    // An empty list means every field, in table order. Otherwise the copy's fields follow the
    // order of the names given, and an unknown name throws before the target is created.
    if (options.fields.empty()) {
        for (size_t i = 0; i < fieldCount(); ++i) fields.push_back(i);
    } else {
        for (const std::string& name : options.fields) {
            std::optional<size_t> i = fieldIndex(name);
            if (!i)
                throw FieldError(this->path(), name, "Нет поля " + name + " в таблице " + alias());
            fields.push_back(*i);
        }
    }
    CreateOptions create;
    for (size_t i : fields) create.fields.push_back(field(i).def);
    create.codePage = structure().codePage();
    create.overwrite = options.overwrite;
    create.open.alias = "copy_of_" + alias();
    // Temporary tags are left out. The rest are created with the empty target, and the last value,
    // false, makes them tags in its file.
    if (options.withTags)
        for (const TagInfo& t : tags())
            if (!t.temporary)
                create.tags.push_back({t.name, t.key, t.filter, t.descending, t.unique, false});
    // Compiled before create(), so that a filter with an error throws while there is no target
    // yet.
    std::optional<expr::Program> condition;
    if (!options.filter.empty()) condition.emplace(compile(options.filter));
    Table& target = session().create(path, create);
    try {
        if (!options.structureOnly) {
            // One transaction spans all the rows. If a row throws, tx is destroyed without
            // commit() before the handler closes the target.
            Transaction tx;
            // One row buffer serves every record, each slot being overwritten before append().
            std::vector<Assignment> row(fields.size());
            eachVisible(*this, condition, [&] {
                for (size_t k = 0; k < fields.size(); ++k)
                    row[k] = {field(fields[k]).name(), impl_->values->get(fields[k])};
                target.append(row);
            });
            tx.commit();
        }
    } catch (...) {
        session().close(target);
        throw;
    }
    session().close(target);
}

AppendFromResult Table::appendFrom(Table& source, const AppendFromOptions& options) {
    impl_->commitPending();
    // Fields are matched by name alone, so order and type may differ. Source fields without a
    // namesake here are skipped.
    std::vector<std::pair<size_t, size_t>> pairs;  // source field, own field
    for (size_t i = 0; i < source.fieldCount(); ++i)
        if (std::optional<size_t> own = fieldIndex(source.field(i).name()))
            pairs.push_back({i, *own});
    std::optional<expr::Program> condition;
    // The source compiles the filter, so its field names are those of the source and may include
    // fields this table lacks.
    if (!options.filter.empty()) condition.emplace(source.compile(options.filter));
    AppendFromResult result;
    Transaction tx;
    std::vector<Assignment> row(pairs.size());
    eachVisible(source, condition, [&] {
        for (size_t k = 0; k < pairs.size(); ++k) {
            const dbf::Field& to = field(pairs[k].second);
            const values::Value& v = source.impl_->values->get(pairs[k].first);
            // An empty result means the value does not fit the target type. The throw then leaves
            // before tx.commit(), so one bad value stops the whole append.
            std::optional<values::Value> converted = convertValue(v, to);
            if (!converted)
                throw FieldError(path(), to.name(),
                                 "Значение поля " + to.name() + " нельзя преобразовать к его типу");
            row[k] = {to.name(), std::move(*converted)};
        }
        append(row);
        ++result.appended;
    });
    tx.commit();
    return result;
}

}  // namespace plat::tables
