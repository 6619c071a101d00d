/*
 * Shows one month as a grid of day buttons and lets the user page, move between days and pick one.
 * Whatever changes the month ends in showday, which sets dfirstdate and aday; paging, picking and
 * colouring the days all read these two. open chooses the starting date and init2 stores it in
 * ret_date, which pick may replace. unload then writes ret_date to the target field when the
 * conditions for it hold. Cells are numbered from 1, while the arrays behind them start at 0.
 */
#include "admin/desk/calendar_form.h"

#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "framework/controls/bound_control.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {

namespace {

using values::Date;

constexpr std::array<const char*, 7> kWeekdays = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

QIcon themed(const char* name, QStyle::StandardPixmap fallback, const QWidget& widget) {
    return QIcon::fromTheme(QString::fromLatin1(name), widget.style()->standardIcon(fallback));
}

// Without NoFocus a click on one of these buttons would take the focus from the day cell, and
// page() could no longer tell which day to keep.
void setUpButton(QPushButton& button, const char* tip) {
    button.setToolTip(QString::fromUtf8(tip));
    button.setStatusTip(QString::fromUtf8(tip));
    button.setFocusPolicy(Qt::NoFocus);
    button.setFixedSize(28, 24);
}

}  // namespace

calendar::calendar()
    : modalform({.name = "calendar", .caption = "Календарь", .sizable = false, .closeBox = true}) {
    previous_.setObjectName("previous");
    next_.setObjectName("next");
    today_.setObjectName("today");
    month_.setObjectName("_month");
    year_.setObjectName("_year");
    previous_.setIcon(themed("go-previous", QStyle::SP_ArrowLeft, *this));
    next_.setIcon(themed("go-next", QStyle::SP_ArrowRight, *this));
    today_.setIcon(themed("go-jump-today", QStyle::SP_DialogResetButton, *this));
    setUpButton(previous_, "Предыдущий месяц");
    setUpButton(next_, "Следующий месяц");
    setUpButton(today_, "Сегодня");
    year_.setRange(1, 9999);
    year_.setFocusPolicy(Qt::ClickFocus);
    month_.setFocusPolicy(Qt::ClickFocus);
    // The filter lets the calendar take the wheel before the month list and the year box use it to
    // step their own values.
    month_.installEventFilter(this);
    year_.installEventFilter(this);
    connect(&previous_, &QPushButton::clicked, this, [this] { page(-1); });
    connect(&next_, &QPushButton::clicked, this, [this] { page(1); });
    connect(&today_, &QPushButton::clicked, this, [this] { today(); });
    month_.onChoose = [this] {
        if (!following_) showday(*Date::fromYmd(year_.value(), month_.value(), 1), false);
    };
    // following_ blocks this handler while refresh_box sets the year. Going from December 2024 to
    // January 2025, it would otherwise draw December 2025 first, as dfirstdate still holds the old
    // month. The range of 1 to 9999 set above keeps the dereferenced date valid.
    connect(&year_, &QSpinBox::valueChanged, this, [this](int year) {
        if (!following_) showday(*Date::fromYmd(year, dfirstdate.month(), 1), false);
    });
    for (int row = 0; row < 7; ++row) {
        weekdays_[static_cast<size_t>(row)] = std::make_unique<framework::_label>(
            QString::fromUtf8(kWeekdays[static_cast<size_t>(row)]));
    }
    for (int n = 1; n <= kCalendarCells; ++n) {
        auto button = std::make_unique<QPushButton>();
        button->setObjectName(QStringLiteral("cell%1").arg(n));
        button->setFixedSize(30, 22);
        button->setFlat(true);
        button->installEventFilter(this);
        connect(button.get(), &QPushButton::clicked, this, [this, n] { pick(n); });
        cells_[static_cast<size_t>(n - 1)] = std::move(button);
    }
    // Cells are numbered down the week columns, so a weekday row takes every seventh one: row 1
    // holds 1, 8, 15, 22, 29 and 36, row 7 holds 7 to 42.
    auto weekRow = [this](int r) {
        return framework::Row{*weekdays_[static_cast<size_t>(r - 1)],
                              cell(r),
                              cell(r + 7),
                              cell(r + 14),
                              cell(r + 21),
                              cell(r + 28),
                              cell(r + 35)};
    };
    arrange(framework::Column{framework::Row{previous_, month_, year_, next_, today_},
                              framework::Column{weekRow(1), weekRow(2), weekRow(3), weekRow(4),
                                                weekRow(5), weekRow(6), weekRow(7)}});
}

calendar::~calendar() = default;

bool calendar::open(const core::OpenArguments& arguments) {
    const std::vector<values::Value>& given = arguments.values;
    Date workDate;
    if (!given.empty() && given.front().isDate()) workDate = given.front().date();
    if (!given.empty() && given.front().isDateTime()) workDate = given.front().dateTime().date();
    lreturn = given.size() > 1 && given[1].isLogical() && given[1].logical();
    // In the edit mode no target is looked up, so cvalue, ocontrol and anchor_ stay as they are.
    if (!is_edit) {
        ocontrol = focusedField(this);
        // cvalue is filled only from a field that holds dates. Its being non-empty later tells
        // init2 to place the window and unload that it may write.
        if (framework::BoundControl* target = ocontrol.get(); target && target->holdsDate()) {
            const values::Value held = target->value();
            cvalue = held.isDate() && !held.date().isEmpty() ? held.date() : os::clock().today();
        }
        if (framework::BoundControl* target = ocontrol.get()) anchor_ = &target->widget();
    }
    // The target's date comes first, then the date passed in, then today. As an empty date box has
    // already given today to cvalue, a passed date does not count there.
    opening_ = !cvalue.isEmpty() ? cvalue : !workDate.isEmpty() ? workDate : os::clock().today();
    titleAndCloseBox(*this);
    return modalform::open(arguments);
}

void calendar::commands(framework::dogr& registry) {
    using framework::Command;
    registry.setkey({.pad = "Следующий месяц", .key = "PgDn", .command = Command("page(1)", [this] {
                                                                  page(1);
                                                              })});
    registry.setkey({.pad = "Предыдущий месяц",
                     .key = "PgUp",
                     .command = Command("page(-1)", [this] { page(-1); })});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Следующий год",
                     .key = "Ctrl+PgDn",
                     .command = Command("page(12)", [this] { page(12); })});
    registry.setkey({.pad = "Предыдущий год",
                     .key = "Ctrl+PgUp",
                     .command = Command("page(-12)", [this] { page(-12); })});
    registry.setkey({.pad = "-"});
    registry.setkey(
        {.pad = "Сегодня", .key = "Home", .command = Command("today()", [this] { today(); })});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .message = "Отказ от выбора",
                     .command = Command("release()", [this] { release(); })});
}

bool calendar::init2() {
    if ((lreturn || !cvalue.isEmpty()) && anchor_)
        move(besideControl(*anchor_, frameGeometry().size()));
    // Set before any pick, so that closing without one still has a date to hand back.
    ret_date = opening_;
    showdate(opening_);
    return true;
}

// Redraws all the cells for the month of the date and returns the number of the cell holding it.
// Any day of the month will do, since dfirstdate is always cut back to day 1. Callers that have
// already set the month list and the year themselves pass refresh as false.
int calendar::showday(Date date, bool refresh) {
    if (refresh) refresh_box(date);
    // Painting is held back so that the cells change together instead of one by one.
    setUpdatesEnabled(false);
    dfirstdate = *Date::fromYmd(date.year(), date.month(), 1);
    setWindowTitle(QString::fromStdString(monthCaption(dfirstdate)));
    aday = monthCells(dfirstdate);
    for (int n = 1; n <= kCalendarCells; ++n) {
        const Date day = aday[static_cast<size_t>(n - 1)];
        cell(n).setText(day.isEmpty() ? QString() : QString::number(day.day()));
        if (is_edit) {
            QPalette text = cell(n).palette();
            text.setColor(QPalette::ButtonText,
                          !day.isEmpty() && nonWorking(day) ? Qt::red : Qt::black);
            cell(n).setPalette(text);
        }
        // Cells outside the month are hidden, not just blank, because the arrow keys test
        // visibility to decide where the focus may go.
        cell(n).setVisible(!day.isEmpty());
    }
    setUpdatesEnabled(true);
    return cellOf(aday, date);
}

// An empty date stands for today, and the date really shown is returned. ret_date is not touched,
// so showing a date does not pick it.
Date calendar::showdate(Date date, bool noFocus) {
    if (date.isEmpty()) date = os::clock().today();
    const int n = showday(date, true);
    if (n > 0) {
        if (!noFocus) cell(n).setFocus();
        markCell(n);
    }
    return date;
}

void calendar::refresh_box(Date date) {
    // The flag must cover both setters, as either one may call back into showday.
    following_ = true;
    month_.setValue(date.month());
    year_.setValue(date.year());
    following_ = false;
}

void calendar::markCell(int n) {
    QFont font = cell(n).font();
    font.setBold(true);
    font.setUnderline(true);
    font.setPointSize(9);
    cell(n).setFont(font);
}

// Moves by whole months; a year is 12. dfirstdate is the first of its month, so the sum never
// lands on a day the new month lacks.
void calendar::page(int months) {
    int focusedDay = 0;
    // The focused day is read before showday, which overwrites aday and may hide the focused cell,
    // making Qt move the focus elsewhere. It stays 0 when no day has the focus, and then the focus
    // is left alone.
    for (int n = 1; n <= kCalendarCells; ++n)
        if (&cell(n) == focusWidget()) focusedDay = aday[static_cast<size_t>(n - 1)].day();
    const Date first = dfirstdate.addMonths(months);
    showday(first, true);
    // the focus goes to the same day of the new month, or its last day
    if (focusedDay > 0) {
        // With 31 January 2023 focused, one month on gives min(31, 28), so 28 February gets the
        // focus. The cell lookup below needs the aday that showday has just filled.
        const int day = std::min(focusedDay, Date::daysInMonth(first.year(), first.month()));
        cell(cellOf(aday, *Date::fromYmd(first.year(), first.month(), day))).setFocus();
    }
}

void calendar::today() {
    showdate(os::clock().today());
}

bool calendar::mayPick() const {
    return lreturn || ocontrol.get() != nullptr;
}

void calendar::pick(int n) {
    const Date day = aday[static_cast<size_t>(n - 1)];
    // When picking is not allowed the click does nothing and the window stays open.
    if (day.isEmpty() || !mayPick()) return;
    // ret_date has to be set before release(), since both result() and unload() read it.
    ret_date = day;
    release();
}

// The table is opened at the first day asked about and kept until unload, so that a redraw does
// not open it again for each cell. holidays_ is set only once open has returned, so a throw leaves
// it null and the next day tries again.
bool calendar::nonWorking(Date day) {
    try {
        if (!holidays_) {
            if (!session().findFile("calendar")) return false;
            holidays_ = &session().open(
                "calendar", {.alias = "desk_calendar", .readOnly = true, .exclusive = false});
        }
        return holidays_->seek(values::Value(day), "noworkdate");
    } catch (const std::exception&) {
        return false;  // no such table or tag: every day is a working day
    }
}

void calendar::unload() {
    if (holidays_) {
        session().close(*holidays_);
        // Cleared along with the close, so that a later nonWorking opens the table again instead
        // of using a closed one.
        holidays_ = nullptr;
    }
    framework::BoundControl* target = ocontrol.get();
    // Each condition rules out a case: the caller takes the date itself, the edit mode has no
    // target, the field's widget is gone, or it held no dates at opening.
    if (!lreturn && !is_edit && !ret_date.isEmpty() && target && target->holdsDate() &&
        !cvalue.isEmpty())
        target->setValue(values::Value(ret_date));
    ocontrol = {};
    modalform::unload();
}

bool calendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && (watched == &month_ || watched == &year_)) {
        const int away = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Turning the wheel away from the user gives a positive delta and goes back in time: by 1
        // month over the list, by 12 over the year.
        if (away != 0) page((watched == &year_ ? 12 : 1) * (away > 0 ? -1 : 1));
        // Taken even when the delta is 0; passed on, the event could also step the control or
        // reach wheelEvent and page twice.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored because arrows may carry it. Arrows with Ctrl, Shift or Alt
        // go to the base form.
        if (key->modifiers() & ~Qt::KeypadModifier) return modalform::eventFilter(watched, event);
        CellMove move;
        switch (key->key()) {
            case Qt::Key_Up:
                move = CellMove::Up;
                break;
            case Qt::Key_Down:
                move = CellMove::Down;
                break;
            case Qt::Key_Left:
                move = CellMove::Left;
                break;
            case Qt::Key_Right:
                move = CellMove::Right;
                break;
            default:
                return modalform::eventFilter(watched, event);
        }
        // Only day cells match here. Arrows pressed in the year box or the month list fall through
        // to the base form and keep their usual effect there.
        for (int n = 1; n <= kCalendarCells; ++n)
            if (watched == &cell(n)) {
                // a hidden cell is no target: the focus stays put
                const int to = movedCell(n, move);
                if (cell(to).isVisible()) cell(to).setFocus();
                // Reported as handled even if the focus did not move, otherwise the button's own
                // arrow handling would move it to a neighbour.
                return true;
            }
    }
    return modalform::eventFilter(watched, event);
}

// Gets the wheel over the rest of the window, including the day cells, since push buttons pass it
// up to their parent. A purely sideways scroll has a delta of 0 and does not page.
void calendar::wheelEvent(QWheelEvent* event) {
    const int away = event->angleDelta().y();
    if (away != 0) page(away > 0 ? -1 : 1);
    event->accept();
}

}  // namespace plat::admin
