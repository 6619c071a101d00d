#pragma once
// Stand-ins for the desk forms that the "..." buttons open by name (the
// calendar, the calculator, the period picker): each records the values it
// was opened with and, once shown, closes with the answer the test chose.
// A form registry over a plain host, installed as the workplace's.

#include <QMetaObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"

namespace plat::fwtest {

class FakePicker final : public core::OpenableForm {
public:
    FakePicker(std::string name, std::vector<values::Value>& opened, values::Value answer,
               std::function<void()> whenOpened)
        : name_(std::move(name)),
          opened_(opened),
          answer_(std::move(answer)),
          whenOpened_(std::move(whenOpened)) {}

    std::string formName() const override { return name_; }
    bool open(const core::OpenArguments& arguments) override {
        opened_ = arguments.values;
        if (whenOpened_) whenOpened_();
        return true;
    }
    values::Value callMethod(std::string_view, const std::vector<values::Value>&) override {
        return false;
    }
    values::Value result() const override { return answer_; }

protected:
    void showEvent(QShowEvent* event) override {
        core::OpenableForm::showEvent(event);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }

private:
    std::string name_;
    std::vector<values::Value>& opened_;
    values::Value answer_;
    std::function<void()> whenOpened_;
};

/// Places forms as windows of their own.
class PlainHost final : public core::FormHost {
public:
    void place(std::unique_ptr<core::OpenableForm> form) override { form.release(); }
    core::OpenableForm* activeForm() const override { return nullptr; }
};

/// A registry with pickers that answer as told, installed for the test.
class Pickers {
public:
    Pickers() : guard_(core::Workplace{.forms = &registry_}) {}

    /// The form `name` answers `answer` from now on.
    void answer(const std::string& name, values::Value answer) {
        registry_.add(name, [this, name, answer] {
            return std::make_unique<FakePicker>(name, opened, answer, whenOpened);
        });
    }

    core::FormRegistry& registry() { return registry_; }

    std::vector<values::Value> opened;  // the values the last picker got
    std::function<void()> whenOpened;   // run while a picker opens

private:
    PlainHost host_;
    core::FormRegistry registry_{host_};
    core::WorkplaceGuard guard_;
};

}  // namespace plat::fwtest
