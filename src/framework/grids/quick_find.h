#pragma once
// Quick find: qwfind, the small modal window over a list's title area in
// which the user types the beginning of a key and the list's record
// pointer jumps to the first record whose key begins so.
//
// While open, the table is ordered by the tag asked for (or keeps its
// order), seeks match as prefixes and a failed seek stands near; the box,
// qftext, always shows the key of the current record.  Each printable
// character typed at cursor position p seeks the first p - 1 characters of
// the box followed by the character in upper case, then in lower case;
// found, the box shows the record's key and the cursor moves on; not
// found, the pointer goes near what the box shows and the character is
// dropped.  Over a numeric key the digits typed are the beginning of the
// number as it is written: "14" finds 14, else the first of 140-149, and
// so on.  A list that hides some rows (its filter, its order's
// condition and key range, "Показать выбранное") hands over its row test:
// seeks and steps then pass over the rows it hides, so the window never
// stops on one.  Keys typed with Shift, Alt or Ctrl are ignored (except the
// double quote).  Up and Down move one record ("Это первая запись" and
// "Это последняя запись" at the ends), Enter keeps the record found, Esc
// goes back to the record where the search began.  Closing puts back the
// table's order, key range and seek settings.
//
// The window works on the caller's table (held by reference; a table that
// its session has closed meanwhile closes the window at the next key).

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

#include "platform/expr/expression.h"
#include "platform/tables/table.h"

namespace plat::framework {

class qwfind;

/// The text box of quick find.
class qftext final : public QLineEdit {
    Q_OBJECT
public:
    explicit qftext(qwfind& owner);

    // The settings in force when the window opened.
    std::string calias;      // the alias searched
    std::string cind_expr;   // the key expression of the order searched
    bool coldnear = true;    // the session's near seek
    bool coldexact = false;  // the session's exact comparison
    std::string coldtag;     // the order; empty: record order
    bool colddescending = false;
    uint32_t noldrec = 0;                     // the record; 0: past the end
    std::optional<tables::KeyRange> coldkey;  // the key range

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    qwfind& owner_;
};

struct QuickFindOptions {
    std::string tag;                        // cTagName; empty: the order in force
    QChar firstKey;                         // nChar; null: none typed (F2)
    std::optional<tables::KeyRange> range;  // the caller's key range, put back on closing
    /// Whether the caller's list shows the current record; empty: all.
    std::function<bool()> shown;
};

class qwfind final : public QDialog {
    Q_OBJECT
public:
    /// Opens over the caller's window; std::out_of_range for a tag the
    /// table does not have.
    qwfind(tables::Table& table, const QuickFindOptions& options, QWidget* caller = nullptr);
    ~qwfind() override;

    qftext& text1() { return *text_; }
    /// The key of the current record as the box shows it.
    QString shownKey();
    /// Whether the table is still open in its session.
    bool tableOpen() const;

    // What the box's keys do.
    void typed(QChar c, int position);
    void up();
    void down();
    void goBack();

signals:
    /// The record pointer moved: the caller's list follows it.
    void pointerMoved();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    bool seekPrefix(const QString& prefix);
    bool seekNumber(const QString& prefix);
    bool isShown();
    /// From the current record in `direction`, the first record shown.
    void standShown(int direction);
    bool keyBegins(const QString& prefix);
    void restore();

    tables::Table& table_;
    tables::DataSession& session_;
    qftext* text_ = nullptr;
    std::optional<expr::Program> key_;
    std::function<bool()> shown_;
    bool numeric_ = false;
    bool restored_ = false;
};

}  // namespace plat::framework
