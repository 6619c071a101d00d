#pragma once
// A desk accessory's window: a small window of its own beside the forms,
// shown centred over the main window (over the screen when there is none,
// and wholly on it).  It is no form of the framework: it counts for none of
// the menus' "a form is open" tests, and no method is called in it by name.
// It sees every key typed in it first (previewKey).

#include "core/shell/openable_form.h"
#include "core/shell/workplace.h"

namespace plat::admin {

class DeskWindow : public core::OpenableForm, public core::KeyPreview {
    Q_OBJECT
public:
    /// `name` is the name it is opened by, `caption` its title, `icon` a
    /// picture name (pictures.h).
    DeskWindow(const char* name, const QString& caption, const char* icon);

    std::string formName() const override { return objectName().toStdString(); }
    bool open(const core::OpenArguments& arguments) override;
    values::Value callMethod(std::string_view method,
                             const std::vector<values::Value>& arguments) override;
    bool isFrameworkForm() const override { return false; }
    bool onDesktop() const override { return true; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace plat::admin
