/*
 * Fills an empty profile with invented data: partners first, then orders, contracts, powers of
 * attorney and groups, since the later kinds are drawn from the partners. The writers share one
 * Tables, whose data session holds the open tables and the locks. A writer takes the named lock of
 * its table, reads the largest key, appends rows with the keys after it in a transaction, commits
 * and only then unlocks. Partners differ: fillSample itself holds their lock around the check for
 * emptiness, the choice of keys and the writing.
 */
#include "app/sample/sample.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/sample/documents.h"
#include "app/sample/groups.h"
#include "app/sample/orders.h"
#include "app/sample/partners.h"
#include "app/sample/rows.h"
#include "app/sample/users.h"
#include "core/services/named_locks.h"
#include "core/services/numbering.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::app::sample {

namespace {

constexpr int kPaymentOrderKind = 30;
constexpr int kPowerOfAttorneyKind = 31;
/// The profile the set-up makes, whose name documents keep.
constexpr const char* kProfileName = "main";

/// The tables a sample writes, open in one data session.
struct Tables {
    // Opens its tables up front, so a folder that lacks one of them is refused before any row is
    // written. The pointers kept here belong to the session and are good only as long as it lives.
    explicit Tables(const std::string& program, const std::string& profile) {
        const auto open = [&](const std::string& folder, const char* name, bool readOnly) {
            const std::string path = folder + "/" + name + ".dbf";
            if (!session.vfs().exists(path))
                throw SampleError(
                    SampleError::Kind::NoInstallation,
                    "Нет таблицы " + path + ": установку сначала создает plat_por_setup");
            return &session.open(path, {.alias = name, .readOnly = readOnly});
        };
        dictionary = open(program, "data_dict", true);
        open(program, "subst_n", true);
        postav = open(profile, "postav", false);
        orders = open(profile, "plat_por", false);
        contracts = open(profile, "dogovor", false);
        powers = open(profile, "dover", false);
        lines = open(profile, "dov_sod", false);
        groups = open(profile, "partn", false);
        open(profile, "nom_doc", false);
        open(profile, "lock", false);
    }

    /// The named lock of a table's new keys, as the dictionary gives it.
    std::string lockOf(const std::string& table) {
        // A plain scan in which the first match wins. A table the dictionary does not list gives
        // an empty text, a listed one its lock number as digits, such as "12".
        for (dictionary->goTop(); !dictionary->eof(); dictionary->skip())
            if (values::trimmedText(dictionary->value("f_name")) == table)
                return std::to_string(dictionary->value("lock_num").number().toInt64());
        return {};
    }

    // Throws when the wait is given up, so callers have no result to test. An empty number or "0"
    // means that the dictionary names no lock for the table, and the work goes on without one.
    void lock(const std::string& table, const core::LockWait& wait) {
        const std::string number = lockOf(table);
        if (!number.empty() && number != "0" && !core::LOCK_DB_waiting(session, number, wait))
            throw SampleError(SampleError::Kind::LockGivenUp,
                              "Таблица " + table + " занята: пример не добавлен");
    }

    /// The largest key in use (0 for an empty table).
    static int64_t largestKey(tables::Table& table, const char* tag, const char* field) {
        // The tag puts the table in key order, so the last record has the largest key. Callers
        // count on from the answer: after 17 comes 18, in an empty table 1. It holds only under
        // the table's key lock, since another program could append meanwhile.
        table.setOrder(tag);
        table.goBottom();
        return table.eof() ? 0 : table.value(field).number().toInt64();
    }

    tables::DataSession session;
    tables::Table* dictionary = nullptr;
    tables::Table* postav = nullptr;
    tables::Table* orders = nullptr;
    tables::Table* contracts = nullptr;
    tables::Table* powers = nullptr;
    tables::Table* lines = nullptr;
    tables::Table* groups = nullptr;
};

// Appends partners that already carry their keys, so the caller must hold the postav lock from
// choosing the keys until this returns. With 2500 partners and a batch of 1000 the transactions
// cover indexes 0 to 999, 1000 to 1999 and 2000 to 2499.
void writePartners(Tables& t, const std::vector<Partner>& partners, int batch) {
    for (size_t start = 0; start < partners.size(); start += static_cast<size_t>(batch)) {
        tables::Transaction transaction;
        const size_t end = std::min(partners.size(), start + static_cast<size_t>(batch));
        for (size_t i = start; i < end; ++i) t.postav->append(partnerRow(partners[i]));
        transaction.commit();
    }
}

/// The next number of the firm's counter, taken as the edit form takes it
/// (per firm whatever the setting says).  The sample never hands out a
/// number without advancing the counter: every order gets its own.
int64_t takeNumber(Tables& t, const Partner& firm, bool write, const core::LockWait& wait,
                   int kind = kPaymentOrderKind) {
    // With write false both noWrite and noAdvance are set: the counter is asked but not moved on.
    // The writers do this once per firm before their batches, and drop the number.
    const core::NumberRequest request{.kind = kind,
                                      .noWrite = !write,
                                      .noAdvance = !write,
                                      .firm = static_cast<int>(firm.kod),
                                      .perFirm = true};
    const auto number = core::get_nom(t.session, request, {}, wait);
    if (!number)
        throw SampleError(SampleError::Kind::LockGivenUp,
                          "Счетчик номеров поручений занят: пример не дописан");
    return *number;
}

int64_t writeOrders(Tables& t, OrderMaker& maker, const std::vector<Partner>& partners, int batch,
                    const core::LockWait& wait) {
    // The counter rows are made before the batches, each by itself.
    for (const Partner& p : partners)
        if (p.firma) takeNumber(t, p, false, wait);
    int64_t written = 0;
    Order order;
    bool more = maker.next(order);
    while (more) {
        // The lock is taken and released per batch, so other programs can add orders in between;
        // hence the largest key is read afresh each time.
        t.lock("plat_por", wait);
        int64_t id = Tables::largestKey(*t.orders, "ID", "id");
        tables::Transaction transaction;
        // The step fetches the next order before the batch limit is tested, so an order that no
        // longer fits waits in `order` and opens the next batch. With a batch of 2 and orders A,
        // B, C the first pass writes A and B and leaves C for the second.
        for (int i = 0; i < batch && more; ++i, more = maker.next(order)) {
            // The counter first: its table comes first in the order of locks.
            const int64_t number = takeNumber(t, *order.payer, true, wait);
            t.orders->append(orderRow(order, ++id, number));
            ++written;
        }
        // Commit before unlocking: whoever takes the lock next must find these keys in the table,
        // or it would give them out again.
        transaction.commit();
        core::unlock_db(t.session);
    }
    return written;
}

/// The contracts in date order, numbered 1, 2, ... as the edit form offers
/// numbers, in one transaction under their table's key lock.
int64_t writeContracts(Tables& t, const std::vector<Contract>& contracts,
                       const core::LockWait& wait) {
    if (contracts.empty()) return 0;
    t.lock("dogovor", wait);
    int64_t id = Tables::largestKey(*t.contracts, "ID", "id");
    // Key and contract number run on separately, each from its own largest value, and both are
    // read under the one lock.
    int64_t number = Tables::largestKey(*t.contracts, "DOG_ID", "dog_id");
    tables::Transaction transaction;
    for (const Contract& c : contracts)
        t.contracts->append(contractRow(c, ++id, ++number, kProfileName));
    transaction.commit();
    core::unlock_db(t.session);
    return static_cast<int64_t>(contracts.size());
}

/// The powers of attorney with their lines, numbered by their firms'
/// counters of kind 31, a batch per transaction.
int64_t writePowers(Tables& t, const std::vector<Power>& powers,
                    const std::vector<Partner>& partners, int batch, const core::LockWait& wait) {
    for (const Partner& p : partners)
        if (p.firma) takeNumber(t, p, false, wait, kPowerOfAttorneyKind);
    for (size_t start = 0; start < powers.size(); start += static_cast<size_t>(batch)) {
        t.lock("dover", wait);
        int64_t id = Tables::largestKey(*t.powers, "ID", "id");
        tables::Transaction transaction;
        const size_t end = std::min(powers.size(), start + static_cast<size_t>(batch));
        for (size_t i = start; i < end; ++i) {
            const Power& p = powers[i];
            const int64_t number = takeNumber(t, *p.firm, true, wait, kPowerOfAttorneyKind);
            t.powers->append(powerRow(p, ++id, number, kProfileName));
            // The lines carry the id just given to their power and share its transaction, so
            // neither is stored without the other.
            for (const PowerLine& line : p.lines) t.lines->append(powerLineRow(line, id));
        }
        transaction.commit();
        core::unlock_db(t.session);
    }
    return static_cast<int64_t>(powers.size());
}

/// The partner groups, in one transaction under their table's key lock.
int64_t writeGroups(Tables& t, const std::vector<Partner>& partners, uint64_t seed,
                    const core::LockWait& wait) {
    t.lock("partn", wait);
    // A generator of their own: the groups change nothing else of the sample.
    Random random(seed ^ 0x5A5A5A5A5A5A5A5AULL);
    const std::vector<Group> groups =
        inventGroups(random, partners, Tables::largestKey(*t.groups, "KOD", "kod") + 1);
    tables::Transaction transaction;
    for (const Group& g : groups)
        t.groups->append(std::array{tables::Assignment{"kod", values::Value(g.kod)},
                                    tables::Assignment{"name", values::Value(g.name)},
                                    tables::Assignment{"parent_kod", values::Value(g.parent)},
                                    tables::Assignment{"id_p", values::Value(g.memberText())}});
    transaction.commit();
    core::unlock_db(t.session);
    return static_cast<int64_t>(groups.size());
}

}  // namespace

SampleReport fillSample(const SampleOptions& options, const core::LockWait& wait) {
    // Zero partners stands for the default count, and zero orders is allowed. A batch of 0 is
    // refused because the writers' loops advance by it and would never end.
    if (options.orders < 0 || options.firms < 1 || options.batch < 1 || options.partners < 0)
        throw SampleError(SampleError::Kind::BadOptions,
                          "Число поручений, фирм и строк в пакете должно быть положительным");
    SampleReport report;
    const std::string program = options.home + "/program";
    report.profileFolder = program + "/main";
    Tables t(program, report.profileFolder);

    // Held from before the emptiness check until the partners are committed, so that another run
    // waiting for this lock finds them and does not choose the same keys.
    t.lock("postav", wait);
    if (t.postav->recordCount() > 0 || t.orders->recordCount() > 0)
        throw SampleError(SampleError::Kind::NotEmpty,
                          "В профиле " + report.profileFolder +
                              " уже есть партнеры или поручения: пример не добавлен");
    // The second profile is laid out from the first while it is still empty.
    addPeople(program, report.profileFolder);
    report.lastDay = options.lastDay.isEmpty() ? os::clock().today() : options.lastDay;
    // One generator serves partners, orders, contracts and powers in turn, so the order of these
    // calls is part of the result: a draw added or moved changes what is invented after it for the
    // same seed.
    Random random(options.seed);
    // For example, 1200 orders give 60 partners, 100 orders give 40 and 100,000 give 4,000.
    const int partnerCount =
        options.partners > 0 ? options.partners
                             : static_cast<int>(std::clamp<int64_t>(options.orders / 20, 40, 4000));
    const std::vector<Partner> partners =
        inventPartners(random, {.firms = options.firms,
                                .partners = partnerCount,
                                .firstKey = Tables::largestKey(*t.postav, "KOD", "kod") + 1,
                                .before = report.lastDay.addDays(-365)});
    writePartners(t, partners, options.batch);
    core::unlock_db(t.session);

    OrderMaker maker(random, partners, options.orders, report.lastDay);
    report.firstDay = maker.firstDay();
    report.orders = writeOrders(t, maker, partners, options.batch, wait);
    report.contracts = writeContracts(t, inventContracts(random, partners, report.lastDay), wait);
    // An explicit 0 asks for no powers at all; only a negative count means a tenth of the orders,
    // 120 for 1200.
    const int64_t powers = options.powers >= 0 ? options.powers : options.orders / 10;
    report.powers = writePowers(t, inventPowers(random, partners, powers, report.lastDay), partners,
                                options.batch, wait);
    report.groups = writeGroups(t, partners, options.seed, wait);
    report.firms = options.firms;
    report.partners = static_cast<int64_t>(partners.size());
    return report;
}

}  // namespace plat::app::sample
