#pragma once
// prog_set: a form class for the shared settings kept in the constants
// table `konst`, without code per setting.  A control placed directly on a
// page of `page_set` and given a numeric Tag is bound to the constant of
// that number:
//
//     class plat_set final : public prog_set {
//     public:
//         plat_set() {
//             setTag(boss_, "141");
//             arrangePage(1, Column{Row{"Руководитель", boss_}});
//         }
//     private:
//         TextBox boss_{Place(page_set().page(1)), {}, {.width = 60}};
//     };
//
// More pages come from page_set().addPage(caption).
//
// Opening reads every such constant into its control (a constant that does
// not exist yet is created with the control's design value, which also
// fixes its type); "Сохранить" (Ctrl+Enter) writes every control back
// (texts trimmed), reloads the constants that the program mirrors on the
// screen properties, and closes the form; "Закрыть" (Esc) closes it
// without writing.  A value of another type than the stored constant's is
// not written.  Controls inside containers on a page are not bound; a Tag
// that does not begin with a digit is a fault of the form, named by a
// message box at opening and skipped.  The form is a window of its own,
// over the main window.

#include <functional>
#include <string>

#include "framework/forms/myform.h"

namespace plat::framework {

class BoundControl;
class _pagefr;

struct SettingsFormOptions {
    std::string name = "prog_set";
    std::string caption = "Настройка программы";
};

/// prog_set: the settings form class.
class prog_set : public myform {
    Q_OBJECT
public:
    explicit prog_set(SettingsFormOptions options = {});
    ~prog_set() override;

    /// The page frame; one page "Реквизиты" at first.
    _pagefr& page_set() { return *pages_; }
    /// Loads the constants into the controls.
    void read_data();
    /// The command "Сохранить".
    void save();
    /// Lays out page `number` (its controls stay on the page) and the page
    /// frame on the form.
    void arrangePage(int number, const Item& root);

    /// The Tag of a control: the number of its constant.
    static void setTag(BoundControl& control, const std::string& tag);
    static std::string tagOf(const QWidget& control);

protected:
    bool opendata() override;
    bool init2() override;
    void commands(dogr& registry) override;
    /// First step of save.
    virtual void befor_save() {}
    /// After the writes.
    virtual void afte_save() {}

private:
    /// Every control with a value placed directly on a page, in page order
    /// and the page's control order, with its trimmed Tag.
    void eachControl(const std::function<void(BoundControl&, const std::string&)>& visit);

    _pagefr* pages_;  // a child of the form
};

}  // namespace plat::framework
