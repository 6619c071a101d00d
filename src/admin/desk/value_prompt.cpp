/*
 * Builds a modal prompt around a single edit box whose class depends on the value passed in.
 * open() must come first: it chooses the starting value and creates the box, which init2() then
 * uses without a test. Each finished edit goes through store() into retvalue, and save() stores
 * once more before it releases the form.
 */
#include "admin/desk/value_prompt.h"

#include "admin/desk/beside_field.h"
#include "framework/layout/tags.h"

namespace plat::admin {

namespace {

constexpr int kTextWidth = 200;  // what a filter row keeps of a value

}  // namespace

get_valu::get_valu()
    : modalform({.name = "get_valu", .caption = "Выберите значение ", .sizable = true}) {}

get_valu::~get_valu() = default;

bool get_valu::open(const core::OpenArguments& arguments) {
    const std::vector<values::Value>& given = arguments.values;
    // With no arguments the value is empty text, so the text box below is chosen.
    retvalue = given.empty() ? values::Value(std::string()) : given.front();
    const bool character =
        given.size() > 1 && given[1].isNumber() && given[1].number() == values::Decimal(1);
    framework::ControlOptions options{.status = "Значение", .label = "Значение"};
    if (character || retvalue.isText()) {
        options.name = "retval2";
        options.width = kTextWidth;
        box_ = std::make_unique<framework::TextBox>(framework::Place(*this), "", options);
        box_->setMinimumWidth(300);
        framework::setComment(*box_, "H:");
        // A typed value asked for as character is turned into its display text first, so retvalue
        // and the box agree on the kind.
        if (!retvalue.isText()) retvalue = values::Value(retvalue.toDisplay());
    } else if (retvalue.isDate() || retvalue.isDateTime()) {
        options.name = "retval1";
        box_ = std::make_unique<framework::DateBox>(framework::Place(*this), "", options);
    } else {
        options.name = "retval1";
        options.width = 18;
        options.decimals = 3;
        // Whatever is neither text, date nor number starts as 0, because this branch edits
        // numbers.
        if (!retvalue.isNumber()) retvalue = values::Value(0);
        box_ = std::make_unique<framework::NumberBox>(framework::Place(*this), "", options);
    }
    box_->setValue(retvalue);
    connect(box_.get(), &QLineEdit::editingFinished, this, [this] { store(); });
    arrange(framework::Column{framework::Row{"Значение", *box_}});
    titleAndCloseBox(*this);
    return modalform::open(arguments);
}

void get_valu::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Выбор",
                     .key = "Enter",
                     .message = "Сохранить значение",
                     .command = framework::Command("get_valu.save()", [this] { save(); }),
                     .button = true});
}

bool get_valu::init2() {
    box_->setFocus();
    return true;
}

void get_valu::store() {
    if (!box_ || box_->commit()) return;  // a refusal keeps the value last stored
    retvalue = box_->value();
}

void get_valu::save() {
    // Called by the Enter command, which may come while the edit is still in progress; if the box
    // refuses the text, the form still closes with the earlier value.
    store();
    release();
}

}  // namespace plat::admin
