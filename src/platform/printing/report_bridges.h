#pragma once
// What stands between a report object and the layout while a report is
// built: the program's sink told the layout's events, a source that tells
// the rows read to the progress window, and the names calc() sees outside a
// build.  Internal to the report objects.

#include <map>
#include <string>

#include "platform/os/clock.h"
#include "platform/printing/layout.h"
#include "platform/printing/report_components.h"
#include "platform/printing/report_object.h"
#include "platform/printing/report_presenter.h"

namespace plat::printing::detail {

/// The variables and `today`, for calc() outside a build.
class VariableNames final : public expr::Names {
public:
    explicit VariableNames(const std::map<std::string, values::Value, std::less<>>& variables)
        : variables_(variables), today_(os::clock().today()) {}
    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        if (!alias.empty()) return std::nullopt;
        if (name == "today") return expr::Binding::slot(today_, {values::Type::Date, 8});
        auto v = variables_.find(name);
        if (v == variables_.end()) return std::nullopt;
        return expr::Binding::slot(v->second);
    }

private:
    const std::map<std::string, values::Value, std::less<>>& variables_;
    values::Value today_;
};

/// The layout's events, told to the program's sink.
class SinkBridge final : public LayoutEvents {
public:
    SinkBridge(ReportEvents& sink, const expr::Names*& names, const expr::FunctionLibrary*& fns)
        : sink_(sink), names_(names), functions_(fns) {}

    void beginDoc(const expr::Names& names, const expr::FunctionLibrary& functions) override {
        names_ = &names;
        functions_ = &functions;
        sink_.onBeginDoc();
    }
    void endDoc() override { sink_.onEndDoc(); }
    void beginPage(int page) override { sink_.onBeginPage(page); }
    void endPage(int page) override { sink_.onEndPage(page); }
    void beforeBox(const Box& box, std::string& text, bool& visible) override {
        BoxView view(box, text, visible);
        sink_.onBeforePrint(view);
    }
    void beginColumn(int column, double& width) override { sink_.onPrintColumn(column, width); }
    void rowsRead(int rows) override { sink_.onProgress(rows); }
    std::optional<values::Value> getValue(std::string_view name) override {
        return sink_.onGetValue(name);
    }
    std::optional<values::Value> userFunction(std::string_view name,
                                              std::span<const std::string> args) override {
        return sink_.onUserFunction(name, args);
    }

private:
    ReportEvents& sink_;
    const expr::Names*& names_;
    const expr::FunctionLibrary*& functions_;
};

/// A source that tells how many rows have been read, each new row once.
class CountingSource final : public DataSource {
public:
    CountingSource(DataSource& rows, std::string title) : rows_(rows), title_(std::move(title)) {}
    const std::vector<std::string>& fields() const override { return rows_.fields(); }
    void rewind() override {
        read_ = 0;
        rows_.rewind();
    }
    bool next() override {
        const bool more = rows_.next();
        if (more && ++read_ > most_) showProgress(title_, most_ = read_);
        return more;
    }
    const values::Value& value(size_t field) const override { return rows_.value(field); }

private:
    DataSource& rows_;
    std::string title_;
    int read_ = 0, most_ = 0;
};

}  // namespace plat::printing::detail
