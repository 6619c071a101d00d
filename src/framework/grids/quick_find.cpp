// The quick-find window and its text box.

#include "framework/grids/quick_find.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "core/shell/desktop_services.h"
#include "core/shell/form_registry.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

qftext::qftext(qwfind& owner) : QLineEdit(&owner), owner_(owner) {
    setObjectName(QStringLiteral("text1"));
    setStatusTip(QStringLiteral("Поиск"));
}

void qftext::keyPressEvent(QKeyEvent* event) {
    if (!owner_.tableOpen()) {
        owner_.reject();
        return;
    }
    const QString text = event->text();
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier |
                                            Qt::ControlModifier | Qt::MetaModifier);
    if (mods && text != QStringLiteral("\"")) return;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            owner_.accept();
            return;
        case Qt::Key_Escape:
            owner_.goBack();
            return;
        case Qt::Key_Up:
            owner_.up();
            return;
        case Qt::Key_Down:
            owner_.down();
            return;
        default:
            break;
    }
    if (text.size() == 1 && text[0].unicode() > 31 && text[0].unicode() != 127) {
        owner_.typed(text[0], cursorPosition());
        return;
    }
    QLineEdit::keyPressEvent(event);  // moving and editing, without a seek
}

void qftext::focusInEvent(QFocusEvent* event) {
    // The key is shown again with the cursor behind what has been typed:
    // neither the box's own selecting on entry nor the new text moves it.
    const int typed = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (!owner_.tableOpen()) {
        owner_.reject();
        return;
    }
    setText(owner_.shownKey());
    setCursorPosition(std::min(typed, static_cast<int>(text().size())));
}

namespace {

/// The form that holds `caller`: its own window, or the sub-window that a
/// list keeps inside the main window.
QWidget* formOf(QWidget* caller) {
    for (QWidget* w = caller; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) return w;
    return nullptr;
}

/// The open-windows toolbar, when the program has one open, is switched
/// off while a search runs.
void enableWindowsBar(bool on) {
    if (core::FormRegistry* forms = core::workplace().forms)
        if (QWidget* bar = forms->GetWindow("windowsbar")) bar->setEnabled(on);
}

}  // namespace

qwfind::qwfind(tables::Table& table, const QuickFindOptions& options, QWidget* caller)
    : QDialog(caller ? caller->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint |
                                                       Qt::WindowTitleHint |
                                                       Qt::WindowCloseButtonHint),
      table_(table),
      session_(table.session()),
      shown_(options.shown) {
    setObjectName(QStringLiteral("qwfind"));
    enableWindowsBar(false);
    setWindowTitle(QStringLiteral("Enter -выделить ; Esc - отмена"));
    setModal(true);
    text_ = new qftext(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(text_);
    if (QWidget* form = formOf(caller)) {
        move(form->isWindow() ? form->frameGeometry().topLeft() : form->mapToGlobal(QPoint()));
        resize(form->width() + 6, sizeHint().height());
    }

    // What is put back on closing.
    tables::SessionSettings& s = session_.settings();
    text_->calias = table.alias();
    text_->coldnear = s.nearSeek;
    text_->coldexact = s.exactCompare;
    text_->coldtag = table.order();
    text_->colddescending = table.isDescending();
    text_->noldrec = table.eof() ? 0 : table.recno();
    text_->coldkey = options.range;

    s.nearSeek = true;
    s.exactCompare = false;
    if (!options.tag.empty()) table.setOrder(options.tag);
    if (!table.order().empty())
        if (auto tag = table.tag(table.order())) {
            text_->cind_expr = tag->key;
            numeric_ = tag->keyType == values::Type::Number;
            key_.emplace(table.compile(tag->key));
        }
    text_->setText(shownKey());
    text_->setCursorPosition(0);
    if (!options.firstKey.isNull()) typed(options.firstKey, 0);
}

qwfind::~qwfind() {
    restore();
}

bool qwfind::tableOpen() const {
    return session_.find(text_->calias) == &table_;
}

QString qwfind::shownKey() {
    if (!key_ || table_.eof()) return {};
    try {
        const values::Value& v = key_->evaluate();
        // The key without the blanks around it.
        return QString::fromStdString(values::trimBlanks(v.isText() ? v.text() : v.toDisplay()));
    } catch (const std::exception&) {
        return {};
    }
}

void qwfind::typed(QChar c, int position) {
    const QString shown = text_->text();
    const QString before = shown.left(position);
    bool found = seekPrefix(before + c.toUpper());
    if (!found && c.toLower() != c.toUpper()) found = seekPrefix(before + c.toLower());
    if (found) {
        text_->setText(shownKey());
        text_->setCursorPosition(std::min(position + 1, static_cast<int>(text_->text().size())));
    } else {
        // Stand near what the box shows; the character is dropped.
        if (!shown.trimmed().isEmpty()) seekPrefix(shown.trimmed());
        text_->setCursorPosition(position);
    }
    emit pointerMoved();
}

void qwfind::up() {
    if (table_.bof()) {
        core::alert("Это первая запись", core::AlertIcon::Information);
        return;
    }
    const uint32_t from = table_.eof() ? 0 : table_.recno();
    table_.skip(-1);
    while (shown_ && !table_.bof() && !isShown()) table_.skip(-1);
    if (!table_.eof() && shown_ && !isShown()) {
        // Nothing shown above: the pointer stays.
        (void)table_.go(from);
        core::alert("Это первая запись", core::AlertIcon::Information);
        return;
    }
    text_->setText(shownKey());
    emit pointerMoved();
}

void qwfind::down() {
    if (table_.eof()) {
        core::alert("Это последняя запись", core::AlertIcon::Information);
        return;
    }
    table_.skip(1);
    standShown(1);
    text_->setText(shownKey());
    emit pointerMoved();
}

void qwfind::goBack() {
    try {
        text_->noldrec ? (void)table_.go(text_->noldrec) : (void)table_.go(0);
    } catch (const std::exception&) {
        // the record is gone: the pointer stays where it is
    }
    emit pointerMoved();
    reject();
}

void qwfind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window has no commands of its own.
    if (auto* menu = core::workplace().menu)
        if (QMenu* actions = menu->actionsMenu()) actions->clear();
    text_->setFocus(Qt::ActiveWindowFocusReason);
    // A box that cannot take the focus is told with a tone.
    if (focusWidget() != text_) core::beep();
}

void qwfind::done(int result) {
    restore();
    QDialog::done(result);
}

void qwfind::restore() {
    if (restored_) return;
    restored_ = true;
    enableWindowsBar(true);
    if (tableOpen()) {
        const std::string& tag = text_->coldtag;
        table_.setOrder(tag, text_->colddescending ? tables::Direction::Descending
                                                   : tables::Direction::Ascending);
        if (!tag.empty() && text_->coldkey) table_.setRange(*text_->coldkey);
    }
    session_.settings().nearSeek = text_->coldnear;
    session_.settings().exactCompare = text_->coldexact;
}

}  // namespace plat::framework
