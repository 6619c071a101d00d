// Several processes save new payment orders into one installation at once,
// each through the edit form's own save (the record editor, the order's
// numbering): every order gets a key of its own and every payer firm's
// numbers come out once each, without a gap.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/app/application.h"
#include "core/app/working_environment.h"
#include "core/services/lock_wait.h"
#include "documents/orders/order_rules.h"
#include "framework/editing/record_editor.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents::orders::testing {
namespace {

using values::Value;

class OrderSavesTest : public fwtest::FrameworkTest {};

/// One worker: a session of its own, as an edit form has, saving `count`
/// orders that alternate between payer firms 1 and 2.
int saveOrders(core::aplication& app, int worker, int count) {
    tables::DataSession session;
    core::setenvir(session);
    session.setDefaultFolder(app.session().defaultFolder());
    session.setSearchPath(app.session().searchPath());
    for (const char* alias : {"plat_por", "nom_doc", "subst_n", "lock", "log", "event"})
        session.open(alias);
    core::setLockWait([](const std::string&, int) { return true; });  // wait as long as it takes
    for (int i = 0; i < count; ++i) {
        framework::RecordCopies copies;
        framework::RecordEditor editor(app, session, copies);
        if (!editor.begin({.alias = "plat_por", .mode = 1})) return 3;
        OrderValues& order = editor.record();
        applyOrderDefaults(order, OrderMode::New, *values::Date::fromYmd(2026, 6, 15));
        order["fr_id"] = Value(1 + i % 2);
        order["summa"] = Value(values::Decimal(worker * 1000 + i));
        if (!numberOrder(session, order, {})) return 4;
        if (editor.save() != framework::SaveOutcome::Saved) return 5;
    }
    return 0;
}

TEST_F(OrderSavesTest, EightProcessesSavingAtOnceGetDistinctKeysAndNumbers) {
    constexpr int kProcesses = 8, kEach = 12;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 1;
            try {
                status = saveOrders(app(), p, kEach);
            } catch (const std::exception& e) {
                fprintf(stderr, "worker %d: %s\n", p, e.what());
                status = 2;
            }
            _exit(status);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    tables::DataSession s;
    s.setSearchPath(installation().profile());
    tables::Table& orders = s.open("plat_por", {.readOnly = true});
    std::vector<int64_t> keys;
    std::map<int64_t, std::vector<int64_t>> numbers;  // by payer firm
    for (orders.goTop(); !orders.eof(); orders.skip()) {
        keys.push_back(orders.value("id").number().toInt64());
        numbers[orders.value("fr_id").number().toInt64()].push_back(
            orders.value("nomd").number().toInt64());
    }
    std::sort(keys.begin(), keys.end());
    std::vector<int64_t> expectedKeys(kProcesses * kEach);
    for (size_t i = 0; i < expectedKeys.size(); ++i) expectedKeys[i] = static_cast<int64_t>(i) + 1;
    EXPECT_EQ(keys, expectedKeys);
    ASSERT_EQ(numbers.size(), 2u);
    for (auto& [firm, drawn] : numbers) {
        std::sort(drawn.begin(), drawn.end());
        std::vector<int64_t> expected(kProcesses * kEach / 2);
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int64_t>(i) + 1;
        EXPECT_EQ(drawn, expected) << "firm " << firm;
    }
}

}  // namespace
}  // namespace plat::documents::orders::testing
