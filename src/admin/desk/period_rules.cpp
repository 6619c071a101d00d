/*
 * Holds the two directions of the period rules: proposeChoice works back from two dates to a kind
 * and sub-choice, and makePeriod works forward from a choice and the inputs to two dates. Between
 * them, subChoices and keptSub keep the sub-choice within what a kind offers. The functions share
 * no state, and the numeric values of PeriodKindChoice take part in the arithmetic.
 */
#include "admin/desk/period_rules.h"

#include "core/rules/periods.h"

namespace plat::admin {

namespace {

using core::get_FirstDate;
using core::PeriodKind;
using values::Date;

// Numbers the quarters 0 to 3: April to June give 1. It says nothing of the year, so oneQuarter
// compares that too.
int quarterOf(Date date) {
    return (date.month() - 1) / 3;
}

bool oneQuarter(Date a, Date b) {
    return a.year() == b.year() && quarterOf(a) == quarterOf(b);
}
bool oneMonth(Date a, Date b) {
    return a.year() == b.year() && a.month() == b.month();
}

}  // namespace

PeriodChoice proposeChoice(Date s, Date e, Date today) {
    if (s.isEmpty()) s = today;
    if (e.isEmpty()) e = today;
    using K = PeriodKindChoice;
    // Every sub-choice starts no earlier than the year of its end, so dates in two years can only
    // be a free period.
    if (s.year() != e.year()) return {K::Free, 1};
    // Tested before the month's end, so that 31 March to 31 March is a day and not a free period.
    if (s == e) return {K::Day, 1};
    if (core::Is_LastDate(e)) {
        // The widest unit goes first: 1 April to 30 June is a quarter, and 1 January to 30 June a
        // quarter from the start of its year. 1 April to 30 September fits neither and ends as a
        // free period.
        if (core::Is_BeginQuarter(s) && core::Is_EndQuarter(e) &&
            (core::Is_BeginYear(s) || oneQuarter(s, e)))
            return {K::Quarter, oneQuarter(s, e) ? 1 : 2};
        if (core::Is_FirstDate(s)) {
            // 1 to 31 May gives sub-choice 1, 1 January to 31 May gives 2, and 1 April to 31 May
            // gives 3.
            if (oneMonth(s, e)) return {K::Month, 1};
            if (core::Is_BeginYear(s)) return {K::Month, 2};
            if (core::Is_BeginQuarter(s) && oneQuarter(s, e)) return {K::Month, 3};
        }
        return {K::Free, 1};
    }
    // The end is inside a month from here on, and the earliest matching start wins: 1 April to 15
    // April is a day from the start of its quarter (3), although it also starts its month (4).
    if (core::Is_BeginYear(s)) return {K::Day, 2};
    if (core::Is_BeginQuarter(s) && oneQuarter(s, e)) return {K::Day, 3};
    if (core::Is_FirstDate(s) && oneMonth(s, e)) return {K::Day, 4};
    return {K::Free, 1};
}

int subChoices(PeriodKindChoice kind) {
    // Rests on the enum's numbers: Quarter 1 gives 2, Day 3 gives 4.
    return kind == PeriodKindChoice::Free ? 0 : static_cast<int>(kind) + 1;
}

std::string unitCaption(PeriodKindChoice kind) {
    switch (kind) {
        case PeriodKindChoice::Quarter:
            return "Квартал";
        case PeriodKindChoice::Month:
            return "Месяц";
        case PeriodKindChoice::Day:
            return "День";
        case PeriodKindChoice::Free:
            return {};
    }
    return {};
}

int keptSub(PeriodKindChoice kind, int sub) {
    // For a free period the limit is 5, so the sub-choice survives and is still there when the
    // user returns to a day.
    return sub > static_cast<int>(kind) + 1 ? 1 : sub;
}

Period makePeriod(const PeriodChoice& choice, const PeriodInputs& inputs) {
    switch (choice.kind) {
        case PeriodKindChoice::Quarter: {
            // Any month of the quarter will do: with May and sub-choice 2 the result is 1 January
            // to 30 June.
            const Date month = core::count_to_date(inputs.quarterCount);
            const Date end = get_FirstDate(month, PeriodKind::Quarter, true);
            const PeriodKind from = choice.sub == 2 ? PeriodKind::Year : PeriodKind::Quarter;
            return {get_FirstDate(month, from), end};
        }
        case PeriodKindChoice::Month: {
            const Date month = core::count_to_date(inputs.monthCount);
            const Date end = core::count_to_date(inputs.monthCount, true);
            const PeriodKind from = choice.sub == 2   ? PeriodKind::Year
                                    : choice.sub == 3 ? PeriodKind::Quarter
                                                      : PeriodKind::Month;
            return {get_FirstDate(month, from), end};
        }
        case PeriodKindChoice::Day: {
            const Date day = inputs.day;
            switch (choice.sub) {
                case 2:
                    return {get_FirstDate(day, PeriodKind::Year), day};
                case 3:
                    return {get_FirstDate(day, PeriodKind::Quarter), day};
                case 4:
                    return {get_FirstDate(day, PeriodKind::Month), day};
                default:
                    return {day, day};
            }
        }
        case PeriodKindChoice::Free:
            return {inputs.freeStart, inputs.freeEnd};
    }
    return {};
}

std::string statusText(const Period& period) {
    return "Выбран период с " + period.start.toString() + " по " + period.end.toString();
}

}  // namespace plat::admin
