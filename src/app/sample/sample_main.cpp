// plat_por_sample: fills an installation with invented data.
//
//   plat_por_sample --home DIR [--orders N] [--powers P] [--seed S] [--until ДД.ММ.ГГГГ]
//
// N orders (1200 unless given), a contract with every realizer and buyer,
// P powers of attorney (N / 10 unless given) over the year that ends on the given day
// (today unless given); the same options give the same data.  Exit status
// 0 when filled, 3 when the profile holds partners or orders already (it is
// left as it stands), 2 for a wrong call, 1 with the reason otherwise.
#include <charconv>
#include <exception>
#include <iostream>
#include <string>

#include "app/sample/sample.h"

namespace {

template <class Number>
bool parseNumber(const std::string& text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int usage(const std::string& problem) {
    std::cerr
        << problem << "\n"
        << "Вызов: plat_por_sample --home КАТАЛОГ [--orders ЧИСЛО] [--powers ЧИСЛО] [--seed ЧИСЛО] "
           "[--until ДД.ММ.ГГГГ]\n";
    return 2;
}

/// Gives up a lock after about ten seconds, saying once what it waits for.
bool waitALittle(const std::string& what, int attempt) {
    if (attempt == 1) std::cerr << what << "\n";
    return attempt <= 100 && plat::core::defaultLockWait()(what, attempt);
}

}  // namespace

int main(int argc, char** argv) {
    plat::app::sample::SampleOptions options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) return usage("Нет значения параметра " + name);
        const std::string value = argv[i + 1];
        if (name == "--home") {
            options.home = value;
        } else if (name == "--orders") {
            if (!parseNumber(value, options.orders) || options.orders < 0)
                return usage("Число поручений задано неверно: " + value);
        } else if (name == "--powers") {
            if (!parseNumber(value, options.powers) || options.powers < 0)
                return usage("Число доверенностей задано неверно: " + value);
        } else if (name == "--seed") {
            if (!parseNumber(value, options.seed))
                return usage("Число --seed задано неверно: " + value);
        } else if (name == "--until") {
            const auto day = plat::values::Date::parse(value);
            if (!day || day->isEmpty()) return usage("Дата --until задана неверно: " + value);
            options.lastDay = *day;
        } else {
            return usage("Неизвестный параметр " + name);
        }
    }
    if (options.home.empty()) return usage("Не задан каталог установки");
    try {
        const auto report = plat::app::sample::fillSample(options, waitALittle);
        std::cout << "Пример заполнен: " << report.profileFolder << "\n"
                  << "  фирм " << report.firms << ", партнеров всего " << report.partners
                  << ", поручений " << report.orders << " с " << report.firstDay.toLongString()
                  << " по " << report.lastDay.toLongString() << "\n"
                  << "  договоров " << report.contracts << ", доверенностей " << report.powers
                  << ", групп партнеров " << report.groups << "\n";
    } catch (const plat::app::sample::SampleError& error) {
        std::cerr << error.what() << "\n";
        return error.kind() == plat::app::sample::SampleError::Kind::NotEmpty ? 3 : 1;
    } catch (const std::exception& error) {
        std::cerr << "Пример не заполнен: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
