#pragma once
// A record of a few typed fields behind bound controls, with the widget
// they stand on; what a form's record copy is to its boxes.

#include <QContextMenuEvent>
#include <QWidget>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "framework/forms/binding_source.h"

namespace plat::fwtest {

class FakeRecord final : public QWidget, public framework::BindingSource {
public:
    /// A field of the record: its definition and its value.
    void add(const std::string& name, tables::dbf::FieldType type, int width, int decimals,
             values::Value value) {
        tables::dbf::FieldDef def;
        def.name = name;
        def.type = type;
        def.width = width;
        def.decimals = decimals;
        fields_[name] = {def, std::move(value)};
    }

    values::Value boundValue(std::string_view source) const override {
        const auto found = fields_.find(std::string(source));
        if (found == fields_.end()) throw std::out_of_range(std::string(source));
        return found->second.second;
    }
    void setBoundValue(std::string_view source, const values::Value& value) override {
        if (refusing.contains(std::string(source)))
            throw std::runtime_error("Запись заблокирована: поле " + std::string(source));
        fields_.at(std::string(source)).second = value;
        ++writes;
    }
    std::optional<tables::dbf::FieldDef> boundField(std::string_view source) const override {
        const auto found = fields_.find(std::string(source));
        if (found == fields_.end()) return std::nullopt;
        return found->second.first;
    }

    std::set<std::string> refusing;  // fields whose writes the source refuses
    int writes = 0;
    int rightClicks = 0;  // right clicks that reached the record's widget

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++rightClicks;
        event->accept();
    }

private:
    std::map<std::string, std::pair<tables::dbf::FieldDef, values::Value>> fields_;
};

}  // namespace plat::fwtest
