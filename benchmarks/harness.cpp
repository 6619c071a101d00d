/*
 * Times two functions against each other in alternating rounds, reduces each side to a median and
 * judges the result against a limit. compare fills a Figure, and report asks each Figure for its
 * verdict and turns the verdicts into a table and an exit code. Memory is measured apart:
 * memoryOfChild starts the running executable anew and reads a number from its output, so what
 * this process already holds does not count. The word generators draw from the caller's engine, so
 * an equally seeded one gives the same text again.
 */
#include "harness.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace plat::bench {

// The vector is taken by value, so sorting leaves the caller's samples in their order.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    // An even count averages the two middle values: {1, 2, 4, 9} gives 3, while {1, 2, 9} gives 2.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool Figure::passed() const {
    if (absolute) return ours <= limit;
    // Without a positive reference there is no ratio, and the figure fails. The limit itself still
    // passes: 3 against 2 with a limit of 1.5 holds.
    return reference > 0 && ours / reference <= limit;
}

Figure compare(std::string name, int rounds, int perCall, const std::function<void()>& ours,
               const std::function<void()>& reference, double limit) {
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        // Alternate which side runs first, so that neither always finds the
        // caches warmed by the other.
        if (i % 2 == 0) {
            // Both sides are divided by the same perCall, so their batches must be equally large:
            // a batch of 1000 that takes 0.002 s counts as 2 µs.
            a.push_back(timeOnce(ours) / perCall);
            b.push_back(timeOnce(reference) / perCall);
        } else {
            b.push_back(timeOnce(reference) / perCall);
            a.push_back(timeOnce(ours) / perCall);
        }
    }
    // absolute and unit keep their defaults, so the limit is a ratio and the values are seconds.
    // With no rounds both medians are 0 and passed() is false.
    Figure f;
    f.name = std::move(name);
    f.ours = median(a);
    f.reference = median(b);
    f.limit = limit;
    return f;
}

static std::string human(double v, const std::string& unit) {
    char buf[64];
    if (unit == "s") {
        if (v < 1e-3)
            std::snprintf(buf, sizeof buf, "%.1f µs", v * 1e6);
        else if (v < 1)
            std::snprintf(buf, sizeof buf, "%.1f ms", v * 1e3);
        else
            std::snprintf(buf, sizeof buf, "%.2f s", v);
    } else if (unit == "B") {
        // Megabytes are decimal here: 5000000 bytes print as "5.0 MB".
        std::snprintf(buf, sizeof buf, "%.1f MB", v / 1e6);
    } else {
        std::snprintf(buf, sizeof buf, "%g %s", v, unit.c_str());
    }
    return buf;
}

int report(const std::vector<Figure>& figures) {
    int rc = 0;
    std::printf("%-34s %12s %12s %7s %7s\n", "figure", "ours", "reference", "ratio", "limit");
    for (const auto& f : figures) {
        bool ok = f.passed();
        // One miss settles the exit code, but the loop goes on so that the remaining figures are
        // still printed.
        if (!ok) rc = 1;
        if (f.absolute) {
            std::printf("%-34s %12s %12s %7s %7s %s\n", f.name.c_str(),
                        human(f.ours, f.unit).c_str(), "-", "-", human(f.limit, f.unit).c_str(),
                        ok ? "ok" : "MISSED");
        } else {
            std::printf("%-34s %12s %12s %7.2f %7.2f %s\n", f.name.c_str(),
                        human(f.ours, f.unit).c_str(), human(f.reference, f.unit).c_str(),
                        f.ours / f.reference, f.limit, ok ? "ok" : "MISSED");
        }
    }
    return rc;
}

double memoryOfChild(const std::string& argument) {
    // The process id is written out because popen runs the command through a shell, where
    // /proc/self would no longer mean this process.
    const std::string command =
        "/proc/" + std::to_string(getpid()) + "/exe --memory '" + argument + "'";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    double added = -1;
    if (std::fscanf(p, "%lf", &added) != 1) added = -1;
    // pclose waits for the child to end. Its exit status is not looked at; only the number read
    // decides the result.
    pclose(p);
    return added;
}

double peakMemoryBytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in units of 1024 bytes. It is a high-water mark, so freeing memory
    // does not lower it.
    return static_cast<double>(ru.ru_maxrss) * 1024.0;
}

namespace {

std::string joined(std::mt19937& random, int count, const char* const* words, size_t size) {
    std::string text;
    // The blank goes before each word but the first, so none trails; a count of 0 gives an empty
    // text.
    for (int i = 0; i < count; ++i) text += std::string(i ? " " : "") + words[random() % size];
    return text;
}

}  // namespace

std::string nameWords(std::mt19937& random, int count) {
    static const char* const kWords[] = {"ООО",  "Иванов", "Петров",   "Сидоров", "Ромашка",
                                         "Торг", "Снаб",   "Банк",     "Альфа",   "Север",
                                         "Юг",   "Восток", "Строй",    "Маркет",  "Лес",
                                         "Ёлка", "Сервис", "Поставка", "Заря",    "Прогресс"};
    // The table's size enters the modulo, so adding or removing a word changes the text that a
    // given seed yields.
    return joined(random, count, kWords, std::size(kWords));
}

std::string purposeWords(std::mt19937& random, int count) {
    static const char* const kWords[] = {"Оплата", "по",      "счету",   "поставка",   "бумаги",
                                         "ООО",    "Ромашка", "Василек", "Торговый",   "дом",
                                         "Север",  "НДС",     "не",      "облагается", "договор"};
    return joined(random, count, kWords, std::size(kWords));
}

}  // namespace plat::bench
