#pragma once
// What the documents' form tests have alike: a fresh installation with a
// stand-in for the partner list, a data session of the test's own over it,
// a key pressed in a list with its command run, and the chooser that a
// lookup opens.

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/buttons.h"
#include "framework/editing/lookup_field.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::testing {

/// The partner list as a chooser: keeps what get_id was given and its
/// caption; choose() hands a partner back as "Выбор" would.
class chooser_stand_in final : public framework::myform {
public:
    chooser_stand_in() : myform({.name = "postavn", .caption = "Партнеры"}) {
        methods({{"get_id", [this](const std::vector<values::Value>& a) {
                      received = a;
                      return values::Value(true);
                  }}});
    }
    void choose(int kod) {
        returntoform({values::Value(kod), received.size() > 1 ? received[1] : values::Value()});
    }
    std::vector<values::Value> received;
};

class DocumentFixture : public fwtest::FrameworkTest {
protected:
    DocumentFixture() {
        forms().add("postavn", [] { return std::make_unique<chooser_stand_in>(); });
    }

    /// A data session of the test's own over the installation.
    std::unique_ptr<tables::DataSession> own() {
        auto s = std::make_unique<tables::DataSession>();
        s->setSearchPath(installation().profile());
        return s;
    }
    /// Presses a key of `list` and lets its timer run the command; the
    /// form named `formName` that it opened for the list, or nullptr.
    framework::myform* pressInList(framework::datagrid& list, const std::string& formName,
                                   Qt::Key key, Qt::KeyboardModifiers modifiers) {
        installation().host().activate(list);
        fwtest::press(list.datalist(), key, modifiers);
        list.runTimerCommand();
        fwtest::settle();
        return dynamic_cast<framework::myform*>(
            forms().GetFormByName(formName + list.windowName()));
    }
    /// Clicks `lookup` of `form`; the chooser it opened, or nullptr.
    chooser_stand_in* openChooser(framework::myform& form, framework::get_bsprav& lookup) {
        installation().host().activate(form);
        lookup.button().click();
        fwtest::settle();
        return dynamic_cast<chooser_stand_in*>(
            forms().GetFormByName("postavn" + form.windowName()));
    }
};

}  // namespace plat::documents::testing
