#include "reporting/workbook/report_columns.h"

#include <algorithm>

#include "platform/expr/expression.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

namespace {

using values::Value;

std::string without(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

std::string replaced(const std::string& text, const std::string& what, const std::string& by) {
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = text.find(what, pos)) != std::string::npos; pos = at + what.size())
        out.append(text, pos, at - pos).append(by);
    return out.append(text, pos, std::string::npos);
}

/// A parameter as a whole number, when it is one.
std::optional<int> wholeNumber(const Value& v) {
    if (!v.isNumber() || !v.number().fitsInt64()) return std::nullopt;
    const int64_t n = v.number().toInt64();
    if (values::Decimal(n) != v.number() || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

/// The parameters of a title or footer row.
void readRowParams(const std::string& params, BandRowParams& row,
                   const std::function<Value(const std::string&)>& value) {
    if (params.empty()) return;
    key_to_str(params, [&](const std::string& name, const std::string& text) {
        if (text.empty()) return;
        if (name == "PRINTWHEN") {
            const Value v = value(text);
            if (v.isText()) row.printWhen = v.text();
        } else if (name == "MERGECELLS" || name == "AUTO_FIT") {
            const Value v = value(text);
            if (v.isLogical()) (name == "MERGECELLS" ? row.mergeCells : row.autoFit) = v.logical();
        }
    });
}

}  // namespace

ReportBuilder::ReportBuilder(ReportDefinition& definition, Evaluate evaluate)
    : definition_(definition),
      evaluate_(std::move(evaluate)),
      added_(static_cast<int>(definition.columns.size())) {}

std::string ReportBuilder::add_column(ColumnDef column) {
    ++added_;
    const bool field = column.name.find('*') != std::string::npos;
    column.name = without(column.name, '*');
    if (field && !column.name.empty()) {
        column.source = ColumnSource::Field;
        column.sourceExpression.clear();
        // The field's values are the column's; a query text has no place here.
        if (!column.formula.empty() && column.formula.front() == '&') column.formula.clear();
    } else if (!column.formula.empty() && column.formula.front() == '&') {
        column.source = ColumnSource::Expression;
        column.sourceExpression = without(column.formula, '&');
        column.formula.clear();
    } else {
        column.source = ColumnSource::Zero;
        column.sourceExpression.clear();
    }
    if (column.name.empty()) column.name = "_" + std::to_string(added_) + "_field";
    if (column.templateColumn == 0)
        column.templateColumn = static_cast<int>(definition_.columns.size()) + 1;
    definition_.columns.push_back(std::move(column));
    return definition_.columns.back().name;
}

std::optional<int> ReportBuilder::nametocol(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    for (size_t i = 0; i < definition_.columns.size(); ++i) {
        const ColumnDef& c = definition_.columns[i];
        for (const std::string* s : {&c.name, &c.caption, &c.formula, &c.numberFormat, &c.fontName,
                                     &c.totalFunction, &c.totalText})
            if (*s == text) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::string ReportBuilder::k(int column, int row, const std::string& prefix) const {
    return numtoexel(column) + prefix + std::to_string(row == 0 ? 1 : row);
}

std::string ReportBuilder::k(const std::string& column, int row, const std::string& prefix) const {
    const std::optional<int> n = nametocol(column);
    return n ? k(*n, row, prefix) : "?" + column;
}

void ReportBuilder::hide_column(const std::string& name) {
    if (const std::optional<int> n = nametocol(name)) definition_.columns[*n - 1].hidden = true;
}

void ReportBuilder::delete_column(const std::string& name) {
    if (const std::optional<int> n = nametocol(name))
        definition_.columns.erase(definition_.columns.begin() + (*n - 1));
}

void ReportBuilder::add_value(ValueDef value) {
    definition_.fixedValues.push_back(std::move(value));
}

void ReportBuilder::add_picture(PictureDef picture) {
    definition_.pictures.push_back(std::move(picture));
}

void ReportBuilder::multi_column(int count, double separatorWidth) {
    if (count > 1) definition_.multiColumn = MultiColumn{count, separatorWidth};
}

Value ReportBuilder::parameter(const std::string& text) const {
    if (evaluate_) return evaluate_(text);
    try {
        return expr::compile(text, expr::NoNames()).evaluate();
    } catch (const expr::ExprError& e) {
        throw TemplateError("Ошибка в выражении шаблона \"" + text + "\": " + e.what());
    }
}

void ReportBuilder::add_group(const GroupArgs& args) {
    GroupDef g;
    g.bandText = args.bandText;
    g.breakExpr = args.breakExpr;
    g.bandHeight = args.height != 0 ? args.height : 14;
    g.bandColor = args.color != 0 ? args.color : 15;
    g.bandFontSize = args.fontSize != 0 ? args.fontSize : 10;
    g.fontName = args.fontName;
    g.fontStyle = args.fontStyle;
    g.colorIndex = args.colorIndex;
    g.templateRow = args.templateRow;

    const auto value = [this](const std::string& text) { return parameter(text); };
    if (!args.params.empty()) {
        key_to_str(args.params, [&](const std::string& name, const std::string& text) {
            if (text.empty()) return;
            const auto number = [&](int& slot) {
                if (std::optional<int> n = wholeNumber(value(text))) slot = *n;
            };
            const auto logical = [&](bool& slot) {
                const Value v = value(text);
                if (v.isLogical()) slot = v.logical();
            };
            const auto words = [&](std::string& slot) {
                const Value v = value(text);
                if (v.isText()) slot = v.text();
            };
            if (name == "POSITION")
                number(g.position);
            else if (name == "SUBTOTAL")
                number(g.subtotal);
            else if (name == "TOPTEXT")
                words(g.topText);
            else if (name == "BOTTOMTEXT")
                words(g.bottomText);
            else if (name == "CLEARFIELDS")
                words(g.clearFields);
            else if (name == "CLEARTYPE")
                number(g.clearType);
            else if (name == "MORE_THEN_ONE")
                logical(g.moreThanOne);
            else if (name == "NEW_PAGE")
                logical(g.newPage);
            else if (name == "AUTO_FIT")
                logical(g.autoFit);
            else if (name == "REMOVEBLANK")
                logical(g.removeBlank);
        });
    }
    if (g.position < 1 || g.position > 4) g.position = 1;
    if (g.position == 1 || g.position == 2) {
        if (g.subtotal != 3) g.subtotal = g.position;
    } else if (g.position == 3) {
        if (g.subtotal != 2 && g.subtotal != 3) g.subtotal = 1;
    } else {
        g.subtotal = 3;
    }
    if (!g.topText.empty())
        g.topText = replaced(g.topText, "@", g.bandText.empty() ? "''" : "(" + g.bandText + ")");
    if (!g.bottomText.empty()) g.bottomText = replaced(g.bottomText, "@", kGroupTextName);

    const int level = static_cast<int>(definition_.groups.size()) + 1;
    g.bandFirstColumn = g.clearType == 3 ? level : 1;

    g.footer.templateRow = args.footerRow;
    g.footer.text = args.footerText;
    readRowParams(args.footerParams, g.footer, value);
    g.title.templateRow = args.titleRow;
    g.title.text = args.titleText;
    readRowParams(args.titleParams, g.title, value);
    definition_.groups.push_back(std::move(g));
}

void ReportBuilder::clear_group(std::optional<int> level) {
    std::vector<GroupDef>& groups = definition_.groups;
    if (level && *level >= 1 && *level <= static_cast<int>(groups.size())) {
        groups.erase(groups.begin() + (*level - 1));
        // A merging level's band starts in the column of its own level.
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].clearType == 3) groups[i].bandFirstColumn = static_cast<int>(i) + 1;
    } else {
        groups.clear();
    }
}

std::string ReportBuilder::sql_string() const {
    std::string s;
    for (const ColumnDef& c : definition_.columns) {
        switch (c.source) {
            case ColumnSource::Field:
                s += c.name;
                break;
            case ColumnSource::Expression:
                s += c.sourceExpression + " AS " + c.name;
                break;
            case ColumnSource::Zero:
                s += "0 AS " + c.name;
                break;
        }
        s += ',';
    }
    return s;
}

std::string ReportBuilder::field_list() const {
    std::string s;
    for (const ColumnDef& c : definition_.columns) s += c.name + ',';
    return s;
}

}  // namespace plat::reporting::workbook
