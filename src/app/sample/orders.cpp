#include "app/sample/orders.h"

#include <algorithm>
#include <stdexcept>

#include "app/sample/words.h"

namespace plat::app::sample {

namespace {

using values::Decimal;

/// Cuts a text to `letters` letters of UTF-8.
std::string cutLetters(const std::string& text, size_t letters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == letters) return text.substr(0, i);
    }
    return text;
}

/// "1234.50" as a purpose writes it.
std::string rubles(const Decimal& amount) {
    return amount.toFixed(2);
}

struct TaxKind {
    const char* kbk;
    const char* what;
    bool quarterly;
};
constexpr TaxKind kTaxes[] = {
    {"18210102010011000110", "Налог на доходы физических лиц", false},
    {"18210202010061010160", "Страховые взносы на обязательное пенсионное страхование", false},
    {"18210101011011000110", "Налог на прибыль организаций", true},
    {"18210301000011000110", "Налог на добавленную стоимость", true},
};

}  // namespace

OrderMaker::OrderMaker(Random& random, const std::vector<Partner>& partners, int64_t count,
                       values::Date lastDay)
    : r_(random), partners_(partners) {
    for (const Partner& p : partners_) {
        if (p.role == Role::OwnFirm) firms_.push_back(&p);
        if (p.role == Role::Supplier || p.role == Role::Entrepreneur) payees_.push_back(&p);
        if (p.role == Role::Buyer || p.role == Role::Realizer) customers_.push_back(&p);
    }
    if (firms_.empty()) throw std::invalid_argument("no own firm to pay from");
    spreadOverDays(count, lastDay);
}

void OrderMaker::spreadOverDays(int64_t count, values::Date lastDay) {
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (values::Date d = lastDay.addDays(-364); d <= lastDay; d = d.addDays(1)) {
        const int weekday = d.dayOfWeek();
        if (weekday == 1 || weekday == 7) continue;
        days_.push_back(d);
        weights.push_back(r_.between(1, 10));
        total += weights.back();
    }
    // Largest remainders: the day counts add up to `count` exactly.
    perDay_.assign(days_.size(), 0);
    int64_t given = 0;
    std::vector<std::pair<int64_t, size_t>> remainders;
    for (size_t i = 0; i < days_.size(); ++i) {
        perDay_[i] = count * weights[i] / total;
        given += perDay_[i];
        remainders.push_back({count * weights[i] % total, i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; given < count; ++k, ++given)
        ++perDay_[remainders[k % remainders.size()].second];
    leftToday_ = perDay_.empty() ? 0 : perDay_[0];
}

const Partner& OrderMaker::payer() {
    // The first firm pays most: weights n, n - 1, ..., 1.
    const size_t n = firms_.size();
    uint64_t ticket = r_.below(n * (n + 1) / 2);
    for (size_t i = 0; i < n; ++i) {
        if (ticket < n - i) return *firms_[i];
        ticket -= n - i;
    }
    return *firms_.front();
}

bool OrderMaker::next(Order& order) {
    while (day_ < days_.size() && leftToday_ == 0) {
        if (++day_ < days_.size()) leftToday_ = perDay_[day_];
    }
    if (day_ >= days_.size()) return false;
    --leftToday_;
    order = Order{};
    order.data = days_[day_];
    order.payer = &payer();
    order.vidPlat = r_.chance(92)   ? "Электронно"
                    : r_.chance(60) ? ""
                    : r_.chance(70) ? "Почтой"
                                    : "Телеграфом";
    const uint64_t kind = r_.below(100);
    if (kind < 10)
        taxPayment(order);
    else if (kind < 15 && !customers_.empty())
        refund(order);
    else
        purchase(order);
    order.purpose = cutLetters(order.purpose, kPurposeLetters);
    return true;
}

void OrderMaker::taxPayment(Order& order) {
    const TaxKind& tax = kTaxes[r_.below(std::size(kTaxes))];
    for (const Partner& p : partners_)
        if (p.kod == order.payer->taxOffice) order.recipient = &p;
    order.summa = Decimal(r_.between(1500, 900000));
    order.kbk = tax.kbk;
    order.okato = order.payer->oktmo;
    order.op = "ТП";
    order.pnd = "0";
    order.kodd = "0";
    order.pkod = "01";
    order.pdd = order.data;
    // The period just past: last month, or last quarter.
    const values::Date before = order.data.addMonths(tax.quarterly ? -3 : -1);
    const std::string year = std::to_string(before.year());
    if (tax.quarterly) {
        const int quarter = (before.month() - 1) / 3 + 1;
        order.nper = "КВ.0" + std::to_string(quarter) + "." + year;
        order.purpose =
            std::string(tax.what) + " за " + std::to_string(quarter) + " квартал " + year + " г.";
    } else {
        const std::string month = (before.month() < 10 ? "0" : "") + std::to_string(before.month());
        order.nper = "МС." + month + "." + year;
        order.purpose = std::string(tax.what) + " за " +
                        std::string(months()[static_cast<size_t>(before.month() - 1)]) + " " +
                        year + " г.";
    }
    if (!order.recipient) order.recipient = order.payer;
}

void OrderMaker::purchase(Order& order) {
    const Partner& to = *payees_[r_.skewed(payees_.size())];
    order.recipient = &to;
    // 3 to 7 digits of rubles, half of them with kopecks.
    const int64_t digits = r_.between(0, 99) < 10 ? 3 : r_.between(4, 6) + (r_.chance(5) ? 1 : 0);
    int64_t low = 1;
    for (int64_t i = 1; i < digits; ++i) low *= 10;
    const int64_t kopecks = r_.chance(50) ? 0 : r_.between(1, 99);
    order.summa = Decimal::fromParts(r_.between(low, low * 10 - 1) * 100 + kopecks, 2);

    std::string text;
    const uint64_t form = r_.below(10);
    if (form < 6) {
        const values::Date invoiced = order.data.addDays(-r_.between(0, 14));
        text = std::string(form == 0 ? "Предоплата" : "Оплата") + " по счету № " +
               std::to_string(r_.between(1, 2999)) + " от " + invoiced.toLongString() + " за " +
               std::string(r_.pick(purchases()));
    } else {
        const values::Date month = order.data.addMonths(r_.chance(70) ? 0 : -1);
        text = "Оплата по договору № " + to.contract + " за " +
               std::string(r_.pick(monthlyPayments())) + " за " +
               std::string(months()[static_cast<size_t>(month.month() - 1)]) + " " +
               std::to_string(month.year()) + " г.";
    }
    const std::string vat =
        to.role == Role::Entrepreneur || r_.chance(20)
            ? "НДС не облагается"
            : "В том числе НДС 20% - " + rubles(order.summa.divided(Decimal(6), 2)) + " руб.";
    order.purpose = text + (r_.chance(25) ? "\n" : " ") + vat;
}

void OrderMaker::refund(Order& order) {
    const Partner& to = *customers_[r_.skewed(customers_.size())];
    order.recipient = &to;
    order.summa = Decimal::fromParts(r_.between(10000, 9000000), 2);
    order.purpose = "Возврат излишне перечисленных денежных средств по платежному поручению № " +
                    std::to_string(r_.between(1, 900)) + " от " +
                    order.data.addDays(-r_.between(5, 60)).toLongString() + ". Без налога (НДС)";
}

}  // namespace plat::app::sample
