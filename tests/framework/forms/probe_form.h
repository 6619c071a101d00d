#pragma once
// A small form for the form base's tests: a text box, a check box, a plain
// button and a framework button, with methods that record their calls.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "framework/forms/myform.h"

namespace plat::fwtest {

struct ProbeLog {
    std::vector<std::pair<std::string, std::vector<values::Value>>> calls;
    int init2 = 0;
    int commandsRun = 0;
    values::Value inResult = true;
    bool init2Result = true;
    std::vector<std::string> scanned;
};

/// A button of the framework's own kind (not the toolkit's plain one).
class FrameworkButton final : public QPushButton {
public:
    using QPushButton::QPushButton;
};

class ProbeForm : public framework::myform {
public:
    explicit ProbeForm(ProbeLog& log,
                       framework::FormOptions options = {.name = "probe", .caption = "Проба"})
        : myform(std::move(options)), log_(log) {
        name_ = new QLineEdit(this);
        name_->setObjectName("name");
        flag_ = new QCheckBox("Флаг", this);
        flag_->setObjectName("flag");
        plain_ = new QPushButton("Обычная", this);
        plain_->setObjectName("plain");
        own_ = new FrameworkButton("Своя", this);
        own_->setObjectName("own");
        arrange(
            framework::Column{framework::Row{"&Имя", name_}, flag_, framework::Row{plain_, own_}});
        methods({{"take", [this](const auto& values) { return record("take", values); }},
                 {"got", [this](const auto& values) { return record("got", values); }}});
    }

    QLineEdit* name_;
    QCheckBox* flag_;
    QPushButton* plain_;
    FrameworkButton* own_;

protected:
    bool init2() override {
        ++log_.init2;
        return log_.init2Result;
    }
    bool scan_method(const std::string& code) override {
        log_.scanned.push_back(code);
        return true;
    }

private:
    values::Value record(const char* name, const std::vector<values::Value>& values) {
        log_.calls.emplace_back(name, values);
        return std::string(name) == "take" ? log_.inResult : values::Value(true);
    }
    ProbeLog& log_;
};

}  // namespace plat::fwtest
