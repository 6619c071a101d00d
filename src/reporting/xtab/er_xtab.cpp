// The cross-tab builder: checks the source, reads it once into a plan of
// columns and rows, then writes the column list and the result.
#include "reporting/xtab/er_xtab.h"

#include <optional>
#include <vector>

#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/xtab/cross_plan.h"
#include "reporting/xtab/output_names.h"

namespace plat::reporting::xtab {

namespace {

/// The builder's comparison settings for the length of one call.  Of the
/// four the build relies on, the machine collation and the padded
/// comparison of texts in queries are the engine's only behaviour; deleted
/// records hidden and exact comparison are switches, set here and put back.
class SettingsGuard {
public:
    explicit SettingsGuard(tables::DataSession& session)
        : settings_(session.settings()), saved_(settings_) {
        settings_.deletedHidden = true;
        settings_.exactCompare = true;
    }
    ~SettingsGuard() {
        settings_.deletedHidden = saved_.deletedHidden;
        settings_.exactCompare = saved_.exactCompare;
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    tables::SessionSettings& settings_;
    tables::SessionSettings saved_;
};

/// Clears the status text however the call ends.
struct StatusClear {
    const XtabMessages& messages;
    ~StatusClear() {
        if (messages.ext_Message) messages.ext_Message("");
    }
};

void closeOpen(tables::DataSession& session, const OutputName& name) {
    if (tables::Table* open = session.find(name.alias)) session.close(*open);
}

/// Closes and erases an output made by this call.
void discard(tables::DataSession& session, tables::Table* table) {
    if (!table) return;
    const bool temporary = table->isTemporary();
    const std::string path = table->path();
    session.close(*table);
    if (temporary) return;
    os::Vfs& vfs = session.vfs();
    for (const std::string& file : {path, os::withExtension(path, "cdx"),
                                    os::withExtension(path, "fpt"), tables::journalPath(path)})
        if (vfs.exists(file)) vfs.remove(file);
}

tables::Table& createOutput(tables::DataSession& session, const OutputName& name,
                            std::vector<tables::dbf::FieldDef> fields) {
    tables::CreateOptions options;
    options.fields = std::move(fields);
    options.open.alias = name.alias;
    if (name.file.empty()) return session.createCursor(name.alias, options);
    options.overwrite = true;
    options.open.exclusive = false;
    return session.create(name.file, options);
}

}  // namespace

XtabResult er_xtab(tables::Table* source, const XtabRequest& request,
                   const XtabMessages& messages) {
    auto warn = [&](const std::string& text) {
        if (messages.ext_Warning) messages.ext_Warning(text);
        return XtabResult{};
    };
    StatusClear clear{messages};
    if (messages.ext_Message) messages.ext_Message("Создание перекрестной таблицы ...");
    if (!source) return warn("Не обнаружено открытой таблицы в текущей рабочей области ");
    tables::DataSession& session = source->session();
    SettingsGuard settings(session);

    const OutputNames names = outputNames(request);
    for (const OutputName* name : {&names.result, &names.columns})
        if (values::toUpper(name->alias) == values::toUpper(source->alias()))
            return warn("Перекрестную таблицу нельзя записать поверх исходной таблицы " +
                        source->alias());
    if (values::toUpper(names.result.alias) == values::toUpper(names.columns.alias))
        return warn("Результат и список колонок не могут называться одинаково: " +
                    names.result.alias);
    closeOpen(session, names.result);
    closeOpen(session, names.columns);

    const std::optional<ColumnSort> sort = parseColumnSort(request.columnSort);
    if (!sort) return warn("Неверный порядок колонок: " + request.columnSort.toDisplay());

    CrossShape shape;
    if (std::optional<std::string> refusal = describeSource(*source, request, *sort, shape))
        return warn(*refusal);
    CrossPlan plan = planCrossTab(*source, shape, *sort, request.nullCells);
    const size_t cells = plan.columnValues.size() * shape.data.size();
    const bool totals = request.rowTotals != 0;
    const size_t resultFields = shape.rows.size() + cells + (totals ? shape.data.size() : 0);
    if (resultFields > static_cast<size_t>(tables::dbf::kMaxFields))
        return warn("Количество результирующих колонок превышает 255");
    if (totals) {
        if (messages.ext_Message) messages.ext_Message("Расчет итогов по строкам...");
        computeRowTotals(plan, shape.data.size(), request.rowTotals);
    }

    tables::Table* columns = nullptr;
    tables::Table* result = nullptr;
    try {
        columns = &createOutput(session, names.columns, {columnListField(shape)});
        result = &createOutput(session, names.result, resultStructure(shape, plan, totals));
        // One transaction each: a column list named after the result shares
        // its journal's name (itog.dbf and itog.fld).
        {
            tables::Transaction tx;
            for (const values::Value& value : plan.columnValues)
                columns->append(std::vector<tables::Assignment>{{"cf", value}});
            tx.commit();
        }
        tables::Transaction tx;
        writeRows(*result, shape, plan, totals);
        tx.commit();
    } catch (const tables::TableError& error) {
        discard(session, result);
        discard(session, columns);
        return warn(error.what());
    }
    columns->goTop();
    result->goTop();
    return {result, columns};
}

}  // namespace plat::reporting::xtab
