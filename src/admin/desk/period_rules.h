#pragma once
// The rules of the period picker, without a window: which kind of period
// two dates make, which inputs and sub-choices each kind offers, and the
// period that a kind, a sub-choice and the inputs give.
//
// Kinds: 1 a quarter, 2 a month, 3 a day, 4 a free period.  Sub-choices:
// 1 the unit itself, 2 from the start of its year, 3 of its quarter, 4 of
// its month; a kind offers the sub-choices 1 to kind + 1 (a free period
// none).  The quarter and month inputs hold a month count (core/rules/
// periods.h); the quarter's steps by 3 keep the month within its quarter.

#include <string>

#include "platform/values/date.h"

namespace plat::admin {

enum class PeriodKindChoice { Quarter = 1, Month = 2, Day = 3, Free = 4 };

struct PeriodChoice {
    PeriodKindChoice kind = PeriodKindChoice::Day;
    int sub = 1;
    friend bool operator==(const PeriodChoice&, const PeriodChoice&) = default;
};

/// The kind and sub-choice proposed for a period; empty dates stand for
/// `today`.
PeriodChoice proposeChoice(values::Date start, values::Date end, values::Date today);

/// The number of sub-choices a kind enables (0 for a free period).
int subChoices(PeriodKindChoice kind);
/// The caption of sub-choice 1 for a kind; empty for a free period (it
/// keeps the caption it had).
std::string unitCaption(PeriodKindChoice kind);
/// The sub-choice kept when the kind changes: 1 when it is above kind + 1.
int keptSub(PeriodKindChoice kind, int sub);

/// What the inputs of the dialog hold.
struct PeriodInputs {
    int quarterCount = 0;  // month count of the quarter spinner
    int monthCount = 0;    // month count of the month spinner
    values::Date day;      // the day control
    values::Date freeStart, freeEnd;
};

struct Period {
    values::Date start, end;
    friend bool operator==(const Period&, const Period&) = default;
};

/// make_period: the period of a choice.  A day with sub-choice 2 to 4 but
/// no date gives two empty dates, as with sub-choice 1.
Period makePeriod(const PeriodChoice& choice, const PeriodInputs& inputs);

/// "Выбран период с 01.04.24 по 30.06.24".
std::string statusText(const Period& period);

}  // namespace plat::admin
