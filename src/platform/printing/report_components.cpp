/*
 * Lets the program read and change the parts of a loaded template by name. componentsOf wraps the
 * template's declarations, bands and boxes in components that refer to them, so a property set
 * here is written into the template itself; only the "connected" flag stays in its component. Each
 * prop and setProp folds the asked name with propertyName, and a setter checks the value's type
 * before it changes anything. BoxView follows the same pattern but writes to a text and a flag
 * lent by its creator.
 */
#include "platform/printing/report_components.h"

#include "platform/printing/frf_words.h"

namespace plat::printing::detail {

// Turns " TableName " into "tablename". The callers compare with lower-case literals, so a new
// property must be spelled in lower case there or it will not match.
std::string propertyName(std::string_view name) {
    return frf::lower(values::trimBlanks(name));
}

values::Value DatabaseComponent::prop(std::string_view name) const {
    const std::string p = propertyName(name);
    if (p == "name") return decl_.name;
    if (p == "connected") return connected_;
    if (p == "databasename") return decl_.connection;
    return {};
}

bool DatabaseComponent::setProp(std::string_view name, const values::Value& value) {
    const std::string p = propertyName(name);
    if (p == "connected" && value.isLogical()) {
        // Changes this component only, not the declaration. A build that opens sources from this
        // database's folder sets the flag again through connect().
        connected_ = value.logical();
        return true;
    }
    if (p == "databasename" && value.isText()) {
        decl_.connection = value.text();
        return true;
    }
    return false;
}

values::Value TableComponent::prop(std::string_view name) const {
    const std::string p = propertyName(name);
    if (p == "name") return decl_.name;
    if (p == "tablename") return decl_.table;
    if (p == "sql") return decl_.sql;
    if (p == "database") return decl_.database;
    return {};
}

bool TableComponent::setProp(std::string_view name, const values::Value& value) {
    const std::string p = propertyName(name);
    if (!value.isText()) return false;
    if (p == "tablename") {
        decl_.table = values::trimBlanks(value.text());
        // Table and SQL replace each other: a table name drops the SQL, and the SQL branch below
        // drops the table. A text of blanks trims to empty, so it clears the table and leaves the
        // SQL alone.
        if (!decl_.table.empty()) decl_.sql.clear();
        return true;
    }
    if (p == "sql") {
        decl_.sql = value.text();
        if (!decl_.sql.empty()) decl_.table.clear();
        return true;
    }
    return false;
}

values::Value BandComponent::prop(std::string_view name) const {
    const std::string p = propertyName(name);
    if (p == "name") return band_.name;
    if (p == "visible") return band_.visible;
    return {};
}

bool BandComponent::setProp(std::string_view name, const values::Value& value) {
    if (propertyName(name) != "visible" || !value.isLogical()) return false;
    band_.visible = value.logical();
    return true;
}

values::Value BoxComponent::prop(std::string_view name) const {
    const std::string p = propertyName(name);
    if (p == "name") return box_.name;
    if (p == "text") return box_.text;
    if (p == "visible") return box_.visible;
    return {};
}

bool BoxComponent::setProp(std::string_view name, const values::Value& value) {
    const std::string p = propertyName(name);
    if (p == "text" && value.isText()) {
        box_.text = value.text();
        return true;
    }
    if (p == "visible" && value.isLogical()) {
        box_.visible = value.logical();
        return true;
    }
    return false;
}

values::Value BoxView::prop(std::string_view name) const {
    const std::string p = propertyName(name);
    if (p == "name") return box_.name;
    if (p == "text") return text_;
    if (p == "visible") return visible_;
    return {};
}

bool BoxView::setProp(std::string_view name, const values::Value& value) {
    const std::string p = propertyName(name);
    if (p == "text" && value.isText()) {
        // Goes into the creator's string; the box is held const, so its template text stays as
        // written for the next printing.
        text_ = value.text();
        return true;
    }
    if (p == "visible" && value.isLogical()) {
        visible_ = value.logical();
        return true;
    }
    return false;
}

std::vector<std::unique_ptr<ReportComponent>> componentsOf(ReportTemplate& t) {
    std::vector<std::unique_ptr<ReportComponent>> out;
    for (DatabaseDecl& d : t.databases) out.push_back(std::make_unique<DatabaseComponent>(d));
    for (SourceDecl& s : t.sources) out.push_back(std::make_unique<TableComponent>(s));
    for (Band& b : t.bands) {
        // A band without a name gets no component, yet its boxes are still visited. The loops take
        // references because the components keep them; a copy would be gone after its turn.
        if (!b.name.empty()) out.push_back(std::make_unique<BandComponent>(b));
        for (Box& box : b.boxes) {
            if (!box.name.empty()) out.push_back(std::make_unique<BoxComponent>(box));
        }
    }
    return out;
}

}  // namespace plat::printing::detail
