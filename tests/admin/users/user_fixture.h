#pragma once
// The user list and editor over a temporary installation: a group, a user
// in it, a user of its own with rights denied (one of them a code the
// catalogue does not list) and a per-profile row, and the keys an
// administrator presses on them.

#include <QComboBox>
#include <QLineEdit>

#include "admin/users/user_editor.h"
#include "admin/users/user_list.h"
#include "core/dictionary/password_checksum.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_data.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/trees/cttree.h"

namespace plat::admin::users {

class UsersTest : public fwtest::ListData {
protected:
    UsersTest() {
        forms().add("user", [] { return std::make_unique<user>(); });
        forms().add("user_new1", [] { return std::make_unique<user_new1>(); });
        add("usern", {{"id", 5},
                      {"name", "Бухгалтерия"},
                      {"isgroup", true},
                      {"user_right", ",0,320,"},
                      {"profil", "main"}});
        add("usern", {{"id", 6}, {"name", "buh"}, {"group_id", "    5"}, {"password", "1"}});
        add("usern", {{"id", 7},
                      {"name", "kassir"},
                      {"full_name", "Кузнецов"},
                      {"password", core::passwordChecksum("своё")},
                      {"user_right", ",0,618,9999,"},
                      {"profil", "main"}});
        add("usern", {{"id", 7}, {"profil", "main"}, {"user_right", ",0,616,"}});
    }

    user& list() {
        auto* form = openForm<user>("user");
        EXPECT_NE(form, nullptr);
        return *form;
    }
    user_new* editor() { return findForm<user_new>(); }
    /// A key of the list, run by its timer.
    void listKey(user& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        installation().host().activate(form);
        fwtest::press(form, "datalist", key, mods);
        form.runTimerCommand();
        fwtest::settle();
    }
    /// Stands the list on record `recno` and opens the editor with `key`.
    user_new* editRow(user& form, uint32_t recno, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        form.show_rn(recno);
        listKey(form, key, mods);
        return editor();
    }
    /// A key of the editor, pressed in its name box and run by its timer.
    void editorKey(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        user_new* form = editor();
        ASSERT_NE(form, nullptr);
        installation().host().activate(*form);
        fwtest::press(*form, "name", key, mods);
        form->runTimerCommand();
        fwtest::settle();
    }
    void retype(const char* box, const QString& text) {
        user_new* form = editor();
        ASSERT_NE(form, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(fwtest::named(*form, box));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        fwtest::type(*edit, text);
    }
    void save() { editorKey(Qt::Key_Return, Qt::ControlModifier); }
    /// Ticks or clears the box of right `code` in the tree, as a click does.
    void tick(int code, bool denied) {
        framework::cttree* tree = editor()->rightsTree();
        const int node = tree->finddata(values::Value(code));
        ASSERT_GE(node, 0) << code;
        tree->item(node)->setCheckState(0, denied ? Qt::Checked : Qt::Unchecked);
    }
    /// The field of the row with this id and name, read by another session.
    std::string field(int id, const std::string& name, const char* fieldName) {
        tables::DataSession other;
        other.setSearchPath(app().session().searchPath());
        tables::Table& t = other.open("usern", {.readOnly = true});
        for (t.goTop(); !t.eof(); t.skip())
            if (t.value("id").number().toInt64() == id &&
                values::trimmedText(t.value("name")) == name)
                return values::trimmedText(t.value(fieldName));
        return "<none>";
    }
    /// The catalogue's codes in the order of their names.
    std::string everyCodeByName() {
        tables::DataSession other;
        other.setSearchPath(app().session().searchPath());
        tables::Table& t = other.open("right", {.readOnly = true});
        std::vector<std::pair<std::string, int64_t>> rights;
        for (t.goTop(); !t.eof(); t.skip())
            rights.push_back(
                {values::trimmedText(t.value("name")), t.value("id").number().toInt64()});
        std::sort(rights.begin(), rights.end());
        std::string text = ",0,";
        for (const auto& [name, id] : rights) text += std::to_string(id) + ",";
        return text;
    }
};

}  // namespace plat::admin::users
