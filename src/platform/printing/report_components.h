#pragma once
// The components of a loaded template that findobject() hands out, and the
// view of a box being printed that the events see.  Internal to the report
// objects (report_object.h tells the properties).
//
// A component points into the report object's own copy of the template and
// changes it: the next build reads what was set.  It lives as long as that
// copy, which nothing reshapes while it is loaded.

#include <memory>
#include <string>
#include <vector>

#include "platform/printing/report_object.h"

namespace plat::printing::detail {

/// A property name in lower case, to compare.
std::string propertyName(std::string_view name);

/// The database of a template: its connection text and whether it is on.
class DatabaseComponent final : public ReportComponent {
public:
    explicit DatabaseComponent(DatabaseDecl& decl) : decl_(decl) {}
    Kind kind() const override { return Kind::Database; }
    std::string name() const override { return decl_.name; }
    values::Value prop(std::string_view name) const override;
    bool setProp(std::string_view name, const values::Value& value) override;
    bool connected() const { return connected_; }
    void connect() { connected_ = true; }

private:
    DatabaseDecl& decl_;
    bool connected_ = true;  // a stored connection is on, as the file has it
};

class TableComponent final : public ReportComponent {
public:
    explicit TableComponent(SourceDecl& decl) : decl_(decl) {}
    Kind kind() const override { return Kind::Table; }
    std::string name() const override { return decl_.name; }
    values::Value prop(std::string_view name) const override;
    bool setProp(std::string_view name, const values::Value& value) override;

private:
    SourceDecl& decl_;
};

class BandComponent final : public ReportComponent {
public:
    explicit BandComponent(Band& band) : band_(band) {}
    Kind kind() const override { return Kind::Band; }
    std::string name() const override { return band_.name; }
    values::Value prop(std::string_view name) const override;
    bool setProp(std::string_view name, const values::Value& value) override;

private:
    Band& band_;
};

/// A box of the template: "text" is its text with fields, as written.
class BoxComponent final : public ReportComponent {
public:
    explicit BoxComponent(Box& box) : box_(box) {}
    Kind kind() const override { return Kind::Box; }
    std::string name() const override { return box_.name; }
    values::Value prop(std::string_view name) const override;
    bool setProp(std::string_view name, const values::Value& value) override;

private:
    Box& box_;
};

/// A box as it is printed this once: "text" is the text the fields gave.
class BoxView final : public ReportComponent {
public:
    BoxView(const Box& box, std::string& text, bool& visible)
        : box_(box), text_(text), visible_(visible) {}
    Kind kind() const override { return Kind::Box; }
    std::string name() const override { return box_.name; }
    values::Value prop(std::string_view name) const override;
    bool setProp(std::string_view name, const values::Value& value) override;

private:
    const Box& box_;
    std::string& text_;
    bool& visible_;
};

/// Every named component of `t`, in the file's order: databases, sources,
/// bands and boxes.
std::vector<std::unique_ptr<ReportComponent>> componentsOf(ReportTemplate& t);

}  // namespace plat::printing::detail
