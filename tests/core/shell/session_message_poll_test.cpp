#include <QObject>
#include <array>

#include "../../support/qt_app.h"
#include "../services/installation.h"
#include "core/shell/message_poll.h"
#include "platform/os/clock.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

/// Keeps the boxes the poll shows.
class Boxes final : public Interaction {
public:
    Boxes() { setInteraction(this); }
    ~Boxes() override { setInteraction(nullptr); }
    bool alert(const Alert& message) override {
        shown.push_back(message);
        return false;
    }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string&) override {}
    void progressEnd() override {}

    std::vector<Alert> shown;
};

class MessagePollTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        test::qtApp();
        os::setClock(&clock_);
        // petrov's copy runs: its registry row is locked.
        petrov_ = dataSession();
        petrov_->open("reset").append(
            std::array{tables::Assignment{"comp_info", Value("pc2#petrov")}}, {.lock = true});
    }
    void TearDown() override {
        os::setClock(nullptr);
        petrov_.reset();
        InstallationTest::TearDown();
    }

    os::ManualClock clock_{*values::DateTime::fromParts(2026, 3, 5, 14, 7, 9)};
    std::unique_ptr<tables::DataSession> petrov_;
    QObject owner_;
};

TEST_F(MessagePollTest, EachMessageIsShownOnceWithItsSenderAndTime) {
    Boxes boxes;
    MessagePoll poll({.session = petrov_.get(), .user = "petrov"}, &owner_);
    auto ivanov = dataSession();
    ASSERT_EQ(Send_Message(*ivanov, "Зайдите ко мне", "petrov", "pc1#ivanov"), 0);

    EXPECT_EQ(poll.tick(), 0) << "the interval has not passed";
    clock_.advance(kMessagePollMillis);
    EXPECT_EQ(poll.tick(), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Сообщение от pc1#ivanov\nотправлено 05.03.26 14:07:09\n\nЗайдите ко мне");
    EXPECT_EQ(boxes.shown[0].title, "Сообщение");
    EXPECT_LT(boxes.shown[0].timeoutSeconds, 0) << "a message waits for its reader";

    clock_.advance(kMessagePollMillis);
    EXPECT_EQ(poll.tick(), 0) << "read once";
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(MessagePollTest, WhileTheProgramIsBusyTheMessageWaitsInTheQueue) {
    Boxes boxes;
    bool busy = true;
    MessagePoll poll({.session = petrov_.get(), .user = "petrov", .busy = [&] { return busy; }},
                     &owner_);
    auto ivanov = dataSession();
    ASSERT_EQ(Send_Message(*ivanov, "Первое", "petrov", "pc1#ivanov"), 0);
    ASSERT_EQ(Send_Message(*ivanov, "Второе", "petrov", "pc1#ivanov"), 0);
    clock_.advance(kMessagePollMillis);
    EXPECT_EQ(poll.tick(), 0);
    busy = false;
    EXPECT_EQ(poll.tick(), 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.ends_with("Первое")) << "oldest first";
    EXPECT_TRUE(boxes.shown[1].text.ends_with("Второе"));
}

}  // namespace
}  // namespace plat::core::testing
