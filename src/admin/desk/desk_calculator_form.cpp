/*
 * Puts a window with keys and a display around DeskCalculator, which holds all the state of the
 * sum. Mouse and keyboard take one path: previewKey turns a keystroke into a caption, pressKey
 * clicks the button of that caption, and the button's handler feeds the calculator and calls
 * showState. The labels are only copies of the calculator's state, so whatever changes it must end
 * in showState.
 */
#include "admin/desk/desk_calculator_form.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>

namespace plat::admin {

namespace {

// The caption is more than the text on the key: the click handler picks the action by it, and
// keys_ finds the button by it. Changing one means changing the handler's map, the tool tips and
// previewKey too.
struct KeyPlace {
    const char* caption;
    int row, column;
};

// the keys as they stand; "=" takes the whole last row
constexpr KeyPlace kKeys[] = {
    {"%", 0, 0}, {"CE", 0, 1}, {"C", 0, 2}, {"←", 0, 3},  //
    {"7", 1, 0}, {"8", 1, 1},  {"9", 1, 2}, {"/", 1, 3},  //
    {"4", 2, 0}, {"5", 2, 1},  {"6", 2, 2}, {"*", 2, 3},  //
    {"1", 3, 0}, {"2", 3, 1},  {"3", 3, 2}, {"-", 3, 3},  //
    {"±", 4, 0}, {"0", 4, 1},  {".", 4, 2}, {"+", 4, 3},  //
    {"=", 5, 0},
};

}  // namespace

deskcalc::deskcalc()
    : DeskWindow("deskcalc", "Калькулятор", "calculat.bmp"), display_(this), waiting_(this) {
    auto* grid = new QGridLayout(this);
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(4);

    display_.setObjectName("display");
    display_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_.setFrameShape(QFrame::StyledPanel);
    display_.setFrameShadow(QFrame::Sunken);
    // A label does not paint its own background by default. With this set it fills with the Window
    // colour, which is therefore replaced by the Base colour of input fields.
    display_.setAutoFillBackground(true);
    QPalette paper = display_.palette();
    paper.setColor(QPalette::Window, palette().color(QPalette::Base));
    display_.setPalette(paper);
    QFont large = display_.font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    display_.setFont(large);
    // room for sixteen digits, a sign and a point
    display_.setMinimumWidth(QFontMetrics(large).horizontalAdvance("-0000000000000000.") + 16);
    display_.setMinimumHeight(QFontMetrics(large).height() + 12);
    waiting_.setObjectName("waiting");
    waiting_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(&display_, 0, 0, 1, 4);
    // Shares the grid cell of the display, so the sign of the waiting operation lies over its top
    // left corner.
    grid->addWidget(&waiting_, 0, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    waiting_.setContentsMargins(6, 2, 0, 0);

    // Keys scale with the font: a text height of 16 pixels gives keys at least 36 high and 54
    // wide.
    const int keyHeight = fontMetrics().height() * 2 + 4;
    for (const KeyPlace& place : kKeys) {
        const QString caption = QString::fromUtf8(place.caption);
        auto* key = new QPushButton(caption, this);
        key->setFocusPolicy(Qt::NoFocus);  // the keyboard belongs to the window
        key->setMinimumSize(keyHeight * 3 / 2, keyHeight);
        const bool wide = caption == "=";
        // Row 0 of the grid belongs to the display, so the key rows move down by one.
        grid->addWidget(key, place.row + 1, place.column, 1, wide ? 4 : 1);
        // The caption is captured by value because the loop variable is gone by the time of a
        // click.
        connect(key, &QPushButton::clicked, this, [this, caption] {
            if (caption.size() == 1 && caption[0].isDigit())
                calculator_.digit(caption[0].digitValue());
            else {
                // Built once, at the first key that is not a digit. at() throws for a caption
                // missing here, so a new key in kKeys needs an entry unless it is a digit.
                static const std::map<QString, DeskKey> meaning = {
                    {".", DeskKey::Point},       {"+", DeskKey::Add},    {"-", DeskKey::Subtract},
                    {"*", DeskKey::Multiply},    {"/", DeskKey::Divide}, {"=", DeskKey::Equals},
                    {"%", DeskKey::Percent},     {"±", DeskKey::Sign},   {"←", DeskKey::Back},
                    {"CE", DeskKey::ClearEntry}, {"C", DeskKey::Clear}};
                calculator_.press(meaning.at(caption));
            }
            showState();
        });
        keys_[caption] = key;
    }
    keys_.at("←")->setToolTip("Стереть последнюю цифру (Backspace)");
    keys_.at("C")->setToolTip("Сбросить всё (Delete)");
    keys_.at("CE")->setToolTip("Сбросить набранное число");
    keys_.at("±")->setToolTip("Сменить знак (F9)");
    // Shows the starting "0" before any key is pressed.
    showState();
}

void deskcalc::showState() {
    display_.setText(QString::fromStdString(calculator_.display()));
    waiting_.setText(QString::fromStdString(calculator_.waiting()));
}

// A caption without a button is ignored.
void deskcalc::pressKey(const QString& caption) {
    const auto found = keys_.find(caption);
    if (found != keys_.end()) found->second->click();
}

bool deskcalc::previewKey(QKeyEvent& event) {
    // Shift is dropped because characters such as "+", "*" and "%" need it on many layouts, and
    // the keypad flag so that both sets of digits work alike.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Has to come before the modifier test below, which turns away other Ctrl combinations. It
    // copies the text as displayed, even the error word.
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_C) {
        QApplication::clipboard()->setText(display_.text());
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressKey("=");
            return true;
        case Qt::Key_Backspace:
            pressKey("←");
            return true;
        case Qt::Key_Delete:
            pressKey("C");
            return true;
        case Qt::Key_F9:
            pressKey("±");
            return true;
        default:
            break;
    }
    const QString text = event.text();
    // Keys that type nothing, such as the arrows, have an empty text and are left to others.
    if (text.size() != 1) return false;
    const QChar typed = text[0];
    if (typed.isDigit() || QString("+-*/=%").contains(typed)) {
        pressKey(QString(typed));
        return true;
    }
    // A comma counts as the point, since many layouts type it as the decimal sign while the
    // calculator knows only ".".
    if (typed == '.' || typed == ',') {
        pressKey(".");
        return true;
    }
    return false;
}

}  // namespace plat::admin
