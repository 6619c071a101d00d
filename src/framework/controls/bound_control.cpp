#include "framework/controls/bound_control.h"

#include <stdexcept>

#include "core/ui/interaction.h"
#include "framework/forms/myform.h"

namespace plat::framework {

Place::Place(myform& form) : parent(&form), binding(&form) {}

BoundControl::BoundControl(const Place& place, std::string source, ControlOptions options)
    : binding_(source.empty() ? nullptr : place.binding),
      source_(std::move(source)),
      options_(std::move(options)) {
    if (options_.tooltip.empty()) options_.tooltip = options_.status;
    if (options_.name.empty()) {
        options_.name = source_;
        for (char& c : options_.name)
            if (c == '.') c = '_';
    }
}

void BoundControl::setUp(QWidget& widget) {
    widget.setObjectName(QString::fromStdString(options_.name));
    if (!options_.tooltip.empty()) widget.setToolTip(QString::fromStdString(options_.tooltip));
    if (!options_.status.empty()) widget.setStatusTip(QString::fromStdString(options_.status));
}

FieldShape BoundControl::shape() const {
    if (shape_) return *shape_;
    if (binding_) {
        if (auto field = binding_->boundField(source_))
            return *(shape_ = shapeOf(*field, options_.label));
    }
    FieldShape own;
    own.label = options_.label.empty() ? source_ : options_.label;
    own.width = options_.width;
    own.decimals = options_.decimals;
    if (!binding_) shape_ = own;  // a source may tell once its form has opened its tables
    return own;
}

values::Value BoundControl::read() const {
    if (!binding_) return own_;
    try {
        return binding_->boundValue(source_);
    } catch (const std::out_of_range&) {
        return {};  // the form has not opened its tables yet
    }
}

std::optional<std::string> BoundControl::write(const values::Value& value) {
    if (!binding_) {
        own_ = value;
        return std::nullopt;
    }
    try {
        binding_->setBoundValue(source_, value);
    } catch (const std::exception& refusal) {
        // Nothing of it may escape into Qt's event handling.
        say(refusal.what());
        return std::string(refusal.what());
    }
    return std::nullopt;
}

void BoundControl::showStatus() const {
    say(options_.status);
}

void BoundControl::say(const std::string& text) {
    core::interaction().status(text);
}

void refreshControls(QWidget& root) {
    for (QWidget* child : root.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<BoundControl*>(child)) control->refresh();
}

std::optional<std::string> commitControls(QWidget& root) {
    for (QWidget* child : root.findChildren<QWidget*>()) {
        auto* control = dynamic_cast<BoundControl*>(child);
        if (!control || !child->isEnabled()) continue;
        if (auto refusal = control->commit()) {
            child->setFocus(Qt::OtherFocusReason);
            return refusal;
        }
    }
    return std::nullopt;
}

}  // namespace plat::framework
