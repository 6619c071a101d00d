// Two processes over one table: a change is seen by the other's next read,
// and locks hold between them and die with their holder.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "fixture.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::tables::testing {
namespace {

/// A child process that runs `body` step by step: each step waits for the
/// parent's go-ahead and answers with one byte.  It is forked before the
/// parent opens the table, so that it inherits none of the parent's open
/// files (and their locks).
class Child {
public:
    explicit Child(std::function<char(int step)> body) {
        if (pipe(toChild_) != 0 || pipe(toParent_) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            close(toChild_[1]);
            close(toParent_[0]);
            char step;
            for (int n = 0; read(toChild_[0], &step, 1) == 1; ++n) {
                char answer = 'e';
                try {
                    answer = body(n);
                } catch (...) {
                }
                if (write(toParent_[1], &answer, 1) != 1) break;
            }
            _exit(0);
        }
        close(toChild_[0]);
        close(toParent_[1]);
    }
    ~Child() {
        if (pid_ > 0) end();
    }
    /// Runs the next step in the child and returns its answer.
    char step() {
        char go = 'g', answer = 0;
        if (write(toChild_[1], &go, 1) != 1 || read(toParent_[0], &answer, 1) != 1) return 0;
        return answer;
    }
    /// Ends the child (its locks go with it).
    void end() {
        close(toChild_[1]);
        int status = 0;
        waitpid(pid_, &status, 0);
        toChild_[1] = -1;
        pid_ = -1;
    }

private:
    int toChild_[2]{}, toParent_[2]{};
    pid_t pid_ = -1;
};

class ProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataSession maker;
        Table& t = maker.create(dir / "plat_por.dbf", partnerTable());
        addPartner(t, 1, "первый", "100.00");
    }
    Folder dir;
};

TEST_F(ProcessesTest, ChangeOfOneProcessIsSeenByTheNextReadOfAnother) {
    Child child([&](int step) {
        DataSession mine;
        Table& c = mine.open(dir / "plat_por");
        if (step == 0) {
            c.replace("summa", money("250.75"));
        } else {
            addPartner(c, 2, "второй");
        }
        return 'k';
    });
    DataSession s;
    Table& t = s.open(dir / "plat_por");
    t.setOrder("kod");
    ASSERT_EQ(t.value("summa"), money("100.00"));
    ASSERT_EQ(child.step(), 'k');
    EXPECT_EQ(t.value("summa"), money("250.75"));  // no move in between
    ASSERT_EQ(child.step(), 'k');
    EXPECT_EQ(t.recordCount(), 2u);
    EXPECT_TRUE(t.seek(num(2)));
    EXPECT_EQ(t.value("name").text(), "второй              ");
}

TEST_F(ProcessesTest, RecordLockHoldsUntilItsProcessEnds) {
    Child child([&](int) {
        static DataSession mine;
        static Table& c = mine.open(dir / "plat_por");
        return c.lockRecord(1) ? 'l' : 'n';
    });
    DataSession s;
    Table& t = s.open(dir / "plat_por");
    ASSERT_EQ(child.step(), 'l');
    EXPECT_FALSE(t.lockRecord(1));
    EXPECT_THROW(t.replace("kod", num(3)), ConflictError);
    child.end();
    EXPECT_TRUE(t.lockRecord(1));
    t.replace("kod", num(3));
}

TEST_F(ProcessesTest, ExclusiveUseHoldsAgainstAnotherProcess) {
    Child child([&](int) {
        DataSession mine;
        try {
            mine.open(dir / "plat_por", {.exclusive = true});
            return 'x';
        } catch (const ConflictError&) {
            return 'r';
        }
    });
    DataSession s;
    Table& t = s.open(dir / "plat_por");
    EXPECT_EQ(child.step(), 'r');
    s.close(t);
    EXPECT_EQ(child.step(), 'x');
}

TEST_F(ProcessesTest, EightWritersLoseNothing) {
    constexpr int kProcesses = 8, kEach = 20;
    {
        DataSession maker;
        CreateOptions o = partnerTable();
        o.open.exclusive = false;
        maker.create(dir / "journal.dbf", o);
    }
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = fork();
        if (pid == 0) {
            int code = 0;
            try {
                DataSession mine;
                Table& journal = mine.open(dir / "journal");
                Table& counter = mine.open(dir / "plat_por");
                for (int k = 0; k < kEach; ++k) {
                    addPartner(journal, p * 1000 + k, "процесс " + std::to_string(p));
                    while (!counter.lockRecord(1)) std::this_thread::yield();
                    counter.go(1);
                    counter.replace("kod", num(counter.value("kod").number().toInt64() + 1));
                    counter.unlockAll();
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "writer %d: %s\n", p, e.what());
                code = 1;
            }
            _exit(code);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    DataSession s;
    Table& journal = s.open(dir / "journal");
    EXPECT_EQ(journal.recordCount(), uint32_t{kProcesses * kEach});
    journal.setOrder("kod");
    std::vector<int64_t> kods;
    for (journal.goTop(); !journal.eof(); journal.skip())
        kods.push_back(journal.value("kod").number().toInt64());
    std::vector<int64_t> expected;
    for (int p = 0; p < kProcesses; ++p)
        for (int k = 0; k < kEach; ++k) expected.push_back(p * 1000 + k);
    EXPECT_EQ(kods, expected);
    Table& counter = s.open(dir / "plat_por");
    EXPECT_EQ(counter.value("kod"), num(1 + kProcesses * kEach));
}

// A write that comes out of the order of tables cannot wait for a lock that
// another process holds (two writers could wait on each other); a save that
// joins its tables in order first waits for each in turn and goes through.
TEST_F(ProcessesTest, TablesJoinedInOrderWaitForAnotherWriterInsteadOfFailing) {
    {
        DataSession maker;
        CreateOptions o = partnerTable();
        o.open.exclusive = false;
        maker.create(dir / "log.dbf", o);
    }
    struct Held {
        std::unique_ptr<DataSession> session;
        std::unique_ptr<Transaction> transaction;
    };
    auto held = std::make_shared<Held>();
    Child child([&dir = dir, held](int step) {
        if (step == 0) {  // a transaction of its own that has written the log
            held->session = std::make_unique<DataSession>();
            Table& log = held->session->open(dir / "log");
            held->transaction = std::make_unique<Transaction>();
            addPartner(log, 2, "чужая строка");
            return 'w';
        }
        held->transaction->commit();
        return 'c';
    });
    ASSERT_EQ(child.step(), 'w');

    DataSession mine;
    Table& orders = mine.open(dir / "plat_por");
    Table& log = mine.open(dir / "log");
    {
        Transaction tx;
        addPartner(orders, 3, "поручение");
        EXPECT_THROW(addPartner(log, 3, "его строка"), ConflictError);
    }  // rolled back
    std::thread release([&child] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(child.step(), 'c');
    });
    {
        Transaction tx;
        joinInOrder({&orders, &log, &orders});
        addPartner(orders, 3, "поручение");
        addPartner(log, 3, "его строка");
        tx.commit();
    }
    release.join();
    EXPECT_EQ(orders.recordCount(), 2u);
    EXPECT_EQ(log.recordCount(), 2u);
}

}  // namespace
}  // namespace plat::tables::testing
