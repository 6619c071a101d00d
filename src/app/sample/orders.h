#pragma once
// The invented payment orders of a year, one at a time and in date order,
// as the edit form would leave them before the save gives them a number:
// the payer is one of the own firms, the recipient a supplier, an
// entrepreneur, a buyer getting money back or the firm's tax office, with
// both sides' requisites copied from their cards.  Orders fall on working
// days, more on some days than on others; amounts are exact kopecks;
// purposes name an invoice or a contract and the VAT in it; tax payments
// carry the budget fields.

#include <cstdint>
#include <string>
#include <vector>

#include "app/sample/partners.h"
#include "app/sample/random.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::app::sample {

/// One order: the fields of plat_por but its key and number.
struct Order {
    values::Date data;
    const Partner* payer = nullptr;
    const Partner* recipient = nullptr;
    values::Decimal summa;
    std::string purpose;
    std::string vidPlat;  // "Электронно", or as sent otherwise
    std::string kbk, okato, op, nper, pnd, kodd, pkod;
    values::Date pdd;
};

class OrderMaker {
public:
    /// `count` orders over the year that ends on `lastDay`.  `partners` must
    /// outlive the maker; it must hold at least one own firm.
    OrderMaker(Random& random, const std::vector<Partner>& partners, int64_t count,
               values::Date lastDay);

    /// The next order; false after the last.
    bool next(Order& order);
    values::Date firstDay() const { return days_.empty() ? values::Date() : days_.front(); }

private:
    void spreadOverDays(int64_t count, values::Date lastDay);
    const Partner& payer();
    void taxPayment(Order& order);
    void purchase(Order& order);
    void refund(Order& order);

    Random& r_;
    const std::vector<Partner>& partners_;
    std::vector<const Partner*> firms_, payees_, customers_;
    std::vector<values::Date> days_;
    std::vector<int64_t> perDay_;
    size_t day_ = 0;
    int64_t leftToday_ = 0;
};

/// The longest purpose a bank takes, in letters.
inline constexpr size_t kPurposeLetters = 210;

}  // namespace plat::app::sample
