// The error handler's sorting of errors, its answers and its runs again.

#include <deque>
#include <functional>
#include <optional>

#include "core/errors/error_kinds.h"
#include "errors_fixture.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"

namespace plat::core::testing {
namespace {

using values::Value;

struct KindCase {
    const char* name;
    std::function<void()> fail;
    std::vector<std::string> alerts;
    bool boxShown;
    bool logged;
    int number;
};

class ErrorHandlerTest : public ErrorsTest {};

TEST_F(ErrorHandlerTest, EachKindOfErrorHasItsMessageAndOutcome) {
    const std::vector<KindCase> cases = {
        {"printer",
         [] { throw PrinterError("Принтер не готов"); },
         {"Принтер не готов\nПроблемы с принтером !!!"},
         false,
         false,
         0},
        {"sheet settings",
         [] { throw SheetSettingsError("Неверный разделитель"); },
         {"Неверный разделитель\nДля правильного отображения отчета необходимо настроить параметры "
          "Excel !!!"},
         false,
         false,
         0},
        {"automation while printing, with a code",
         [] { throw AutomationError("Сбой печати", "0x800A03EC", true); },
         {"Сбой печати (0x800A03EC)\nВозможно проблемы с принтером !!!"},
         false,
         true,
         1429},
        {"automation while printing, no code",
         [] { throw AutomationError("Сбой вызова", {}, true); },
         {"Сбой вызова\nВозможно проблемы с принтером !!!"},
         false,
         true,
         1426},
        {"automation elsewhere",
         [] { throw AutomationError("Отказ сервера", "0x1"); },
         {},
         true,
         true,
         1427},
        {"table",
         [] { throw tables::FormatError("a.dbf", "Таблица a.dbf повреждена"); },
         {},
         true,
         true,
         3},
        {"field",
         [] { throw tables::FieldError("a.dbf", "summa", "Поле summa: не помещается"); },
         {},
         true,
         true,
         4},
        {"unique key",
         [] {
             throw tables::ConflictError("a.dbf", "Повтор уникального ключа",
                                         tables::ConflictError::Reason::UniqueKey);
         },
         {},
         true,
         true,
         3},
        {"program", [] { throw std::logic_error("Сбой"); }, {}, true, true, 1},
        {"foreign", [] { throw 42; }, {}, true, true, 6},
    };
    shipErrorLog();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.alerts.clear();
        ui_.boxes.clear();
        const size_t rowsBefore = loggedRows();
        ErrorHandler handler(options());
        int runs = 0;
        EXPECT_EQ(handler.run("cmd",
                              [&] {
                                  ++runs;
                                  c.fail();
                              }),
                  CommandOutcome::Ended);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ui_.alerts, c.alerts);
        EXPECT_EQ(ui_.boxes.size(), c.boxShown ? 1u : 0u);
        ASSERT_EQ(loggedRows(), rowsBefore + (c.logged ? 1 : 0));
        if (c.logged) {
            tables::DataSession s;
            tables::Table& log = s.open(logPath(), {.readOnly = true});
            log.goBottom();
            EXPECT_EQ(log.value("errno"), Value(c.number));
        }
        EXPECT_FALSE(handler.errorFlag());
    }
}

TEST_F(ErrorHandlerTest, RecordHeldElsewhereRunsAgainUpToTheBoundThenAsks) {
    shipErrorLog();
    ErrorHandler handler(options());
    int runs = 0;
    EXPECT_EQ(handler.run("cmd",
                          [&] {
                              ++runs;
                              throw tables::ConflictError("p.dbf", "Запись 1 заблокирована");
                          }),
              CommandOutcome::Ended);
    EXPECT_EQ(runs, 1 + handler.options().heldRetries);
    EXPECT_EQ(ui_.alerts, std::vector<std::string>(handler.options().heldRetries,
                                                   "Данные редактируются на другом компьютере"));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text.substr(0, ui_.boxes[0].text.find('\n')), "Запись 1 заблокирована");
    EXPECT_EQ(loggedRows(), 1u);  // only when it is given up

    runs = 0;
    ui_.alerts.clear();
    EXPECT_EQ(handler.run("cmd",
                          [&] {
                              if (++runs == 1) throw tables::ConflictError("p.dbf", "занято");
                          }),
              CommandOutcome::Done);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ui_.alerts.size(), 1u);
}

TEST_F(ErrorHandlerTest, TheBoxIsTheErrorBoxAndItsTimeOutGoesOn) {
    struct SilentBox final : Interaction {
        bool alert(const Alert&) override { return false; }
        void status(const std::string&) override {}
        void progressStart(int, const std::string&) override {}
        void progressStep(int, const std::string&) override {}
        void progressEnd() override {}
    } unanswered;
    setInteraction(&unanswered);
    int runs = 0;
    EXPECT_EQ(ErrorHandler(options()).run("cmd",
                                          [&] {
                                              ++runs;
                                              throw std::runtime_error("x");
                                          }),
              CommandOutcome::Ended);
    EXPECT_EQ(runs, 1);

    setInteraction(&ui_);
    ErrorHandler(options()).run("cmd", [] { throw std::runtime_error("x"); });
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].title, "Ошибка программы");
    EXPECT_EQ(ui_.boxes[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(ui_.boxes[0].defaultChoice, ErrorChoice::Retry);
    EXPECT_EQ(ui_.boxes[0].timeoutSeconds, 15 * 60);
}

TEST_F(ErrorHandlerTest, AbortRaisesTheErrorFlagAndEndsTheEventLoop) {
    int loopsEnded = 0;
    HandlerOptions o = options();
    o.abortProgram = [&] { ++loopsEnded; };
    ErrorHandler handler(o);
    ui_.answers = {ErrorChoice::Abort};
    EXPECT_EQ(handler.run("cmd", [] { throw std::runtime_error("x"); }), CommandOutcome::Aborted);
    EXPECT_TRUE(handler.errorFlag());
    EXPECT_EQ(loopsEnded, 1);
}

TEST_F(ErrorHandlerTest, AbortUnderADebuggerBreaksInAndRunsAgain) {
    int breaks = 0, runs = 0;
    HandlerOptions o = options();
    o.underDebugger = [] { return true; };
    o.breakIntoDebugger = [&] { ++breaks; };
    ErrorHandler handler(o);
    ui_.answers = {ErrorChoice::Abort};
    EXPECT_EQ(handler.run("cmd",
                          [&] {
                              if (++runs == 1) throw std::runtime_error("x");
                          }),
              CommandOutcome::Done);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(handler.errorFlag());
}

TEST_F(ErrorHandlerTest, RetryRunsTheCommandAgainAfterItsTransactionRolledBack) {
    const std::string path = workingFolder() + "/counter.dbf";
    tables::DataSession session;
    tables::Table& t =
        session.create(path, {.fields = {{"N", tables::dbf::FieldType::Numeric, 5, 0},
                                         {"S", tables::dbf::FieldType::Character, 10, 0}},
                              .open = {.exclusive = false}});
    t.append({{{"n", Value(1)}, {"s", Value("старое")}}});

    std::vector<Value> seenAtStart;
    int runs = 0;
    ui_.answers = {ErrorChoice::Retry};
    const CommandOutcome outcome = ErrorHandler(options()).run("save", [&] {
        tables::DataSession reader;
        tables::Table& r = reader.open(path, {.readOnly = true});
        r.goTop();
        seenAtStart.push_back(r.value("s"));
        tables::Transaction tx;
        t.goTop();
        t.replace("s", Value("новое"));
        t.append({{{"n", Value(2)}}});
        if (++runs == 1) throw std::runtime_error("сбой посреди записи");
        tx.commit();
    });
    EXPECT_EQ(outcome, CommandOutcome::Done);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seenAtStart, (std::vector<Value>{Value("старое    "), Value("старое    ")}));
    tables::DataSession reader;
    tables::Table& r = reader.open(path, {.readOnly = true});
    EXPECT_EQ(r.recordCount(), 2u);
}

TEST_F(ErrorHandlerTest, ACommandInsideAnOuterTransactionLeavesTheErrorToItsOwner) {
    ErrorHandler handler(options());
    tables::Transaction outer;
    EXPECT_THROW(handler.run("inner", [] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(ErrorHandlerTest, AnErrorMetWhileABoxShowsIsLoggedWithNoBoxOfItsOwn) {
    shipErrorLog();
    ErrorHandler handler(options());
    CommandOutcome inner = CommandOutcome::Done;
    ui_.whileShown = [&] {
        inner = handler.run("timer", [] { throw std::runtime_error("второй сбой"); });
    };
    EXPECT_EQ(handler.run("cmd", [] { throw std::runtime_error("первый сбой"); }),
              CommandOutcome::Ended);
    EXPECT_EQ(inner, CommandOutcome::Ended);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text.substr(0, ui_.boxes[0].text.find('\n')), "первый сбой");
    EXPECT_EQ(loggedRows(), 2u);

    // Once the box is answered, the next error has its box again.
    handler.run("cmd", [] { throw std::runtime_error("третий сбой"); });
    EXPECT_EQ(ui_.boxes.size(), 2u);
}

TEST_F(ErrorHandlerTest, AnErrorThatLeftAnEventIsAnsweredOrOnlyLogged) {
    struct Case {
        const char* name;
        bool quiet;
        bool inTransaction;
        std::deque<ErrorChoice> answers;
        CommandOutcome outcome;
        int deliveries;  // of the event again
        size_t boxes;
        size_t rows;
    };
    const std::vector<Case> cases = {
        {"ignored", false, false, {ErrorChoice::Ignore}, CommandOutcome::Ended, 0, 1, 1},
        // Retry hands the event over again; it fails once more, then passes.
        {"retried",
         false,
         false,
         {ErrorChoice::Retry, ErrorChoice::Retry},
         CommandOutcome::Done,
         2,
         2,
         2},
        {"while painting", true, false, {ErrorChoice::Retry}, CommandOutcome::Ended, 0, 0, 1},
        // Not even logged: the row would join the transaction.
        {"inside a transaction", false, true, {ErrorChoice::Retry}, CommandOutcome::Ended, 0, 0, 0},
    };
    shipErrorLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.boxes.clear();
        ui_.answers = c.answers;
        const size_t rowsBefore = loggedRows();
        ErrorHandler handler(options());
        int deliveries = 0;
        std::exception_ptr error;
        try {
            throw std::runtime_error("сбой в обработчике");
        } catch (...) {
            error = std::current_exception();
        }
        std::optional<tables::Transaction> running;
        if (c.inTransaction) running.emplace();
        const CommandOutcome outcome = handler.escaped(
            "QWidget KeyPress", error,
            [&] {
                if (++deliveries == 1) throw std::runtime_error("снова сбой");
            },
            c.quiet);
        running.reset();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(deliveries, c.deliveries);
        EXPECT_EQ(ui_.boxes.size(), c.boxes);
        EXPECT_EQ(loggedRows(), rowsBefore + c.rows);
    }
}

}  // namespace
}  // namespace plat::core::testing
