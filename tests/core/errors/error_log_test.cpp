// The row that an unexpected error leaves in the error log.

#include <unistd.h>

#include "core/errors/listings.h"
#include "errors_fixture.h"
#include "platform/os/clock.h"

namespace plat::core::testing {
namespace {

using values::Value;

// Throws a known exception from failingStep, lets ErrorHandler::run catch it, and compares the row
// appended to the log, its memo columns and the error box with that throw. failingStep notes its
// own source lines in thrownLine and kStepLine, so the expected line numbers move with the code. A
// test that reads a row ships an empty log first, then calls logFailure, which reopens the log and
// stands on its last row. The clock is fixed for the whole test, so the logged time can be
// compared exactly.
int thrownLine = 0;
// Must stay directly above the signature of failingStep: __LINE__ + 1 is the line the handler
// counts from for lineno2. A line put between the two, even a comment, makes the expected number
// wrong. The same holds for thrownLine and the throw below it.
constexpr int kStepLine = __LINE__ + 1;
[[noreturn]] __attribute__((noinline)) void failingStep(const std::string& what) {
    thrownLine = __LINE__ + 1;
    throw std::runtime_error(what);
}

// Kept out of line so that it has a stack frame of its own; the stack test expects it as the level
// just outside failingStep. The text of the call inside is compared too, so it has to stay on one
// line.
__attribute__((noinline)) void savingDocument() {
    failingStep("Сбой при записи документа");
}

// Cuts the blanks that pad a character column to its width. For "main  " the last non-blank is at
// 3, so four characters stay. For a blank column find_last_not_of gives npos, npos + 1 wraps to 0,
// and the result is empty.
std::string trimmed(const Value& v) {
    const std::string& t = v.text();
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

// Splits at CR LF and keeps empty lines: "a\r\n\r\n" gives "a" and "". Empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    // A rest without CR LF is not among the lines returned; it shows up here, as from then stops
    // short of the end.
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    return lines;
}

class ErrorLogTest : public ErrorsTest {
protected:
    void SetUp() override {
        ErrorsTest::SetUp();
        os::setClock(&clock_);
    }
    void TearDown() override {
        // The clock was installed by address, so it is taken out while clock_ still exists.
        os::setClock(nullptr);
        ErrorsTest::TearDown();
    }

    /// Runs a failing command and returns the log's last row.
    tables::Table& logFailure(HandlerOptions o, const std::function<void()>& command) {
        // The exception does not come out of run, so the log can be read straight afterwards.
        ErrorHandler(std::move(o)).run("save", command);
        // Opened in the fixture's session and not in a local one, because the caller goes on using
        // the returned reference.
        tables::Table& log = reader_.open(logPath(), {.readOnly = true});
        log.goBottom();
        return log;
    }

    os::ManualClock clock_{*values::DateTime::fromParts(2026, 3, 14, 9, 26, 53)};
    tables::DataSession reader_;
};

TEST_F(ErrorLogTest, TheRowHoldsTheSessionTheErrorAndWhereItArose) {
    shipErrorLog();
    HandlerOptions o = options();
    // These three values are expected in profilname, user_id and username.
    o.application = [] { return ApplicationState{"main", 7, "Иванов"}; };
    tables::Table& log = logFailure(o, savingDocument);

    EXPECT_EQ(log.value("errdat"), Value(clock_.now()));
    EXPECT_EQ(trimmed(log.value("profilname")), "main");
    EXPECT_EQ(log.value("user_id"), Value(7));
    EXPECT_EQ(trimmed(log.value("username")), "Иванов");
    EXPECT_EQ(log.value("errno"), Value(1));
    EXPECT_EQ(trimmed(log.value("mess1")), "Сбой при записи документа");
    // The source text of the throwing line, without its indentation. The throw has to stay a
    // one-line statement for this to match.
    EXPECT_EQ(trimmed(log.value("mess2")), "throw std::runtime_error(what);");
    EXPECT_EQ(trimmed(log.value("program")),
              "plat::core::testing::(anonymous namespace)::failingStep");
    EXPECT_EQ(log.value("lineno1"), Value(thrownLine));
    EXPECT_EQ(log.value("lineno2"), Value(thrownLine - kStepLine + 1));

    char host[256] = {};
    // One byte less than the buffer, so the last zero survives even when a long name is cut
    // without a terminator.
    gethostname(host, sizeof host - 1);
    const std::string comp = trimmed(log.value("comp_name"));
    // The column holds the machine, '#' and the user. With "pc1#anna" the part before '#' is
    // "pc1", and the size 8 is greater than 3 + 1, so a user is there.
    EXPECT_EQ(comp.substr(0, comp.find('#')), host);
    EXPECT_GT(comp.size(), comp.find('#') + 1) << "the user follows the machine";

    ASSERT_EQ(ui_.boxes.size(), 1u);
    // The box repeats the row's message, source text, function and both line numbers, parted by a
    // bare LF, unlike the CR LF of the stack listing.
    EXPECT_EQ(ui_.boxes[0].text,
              "Сбой при записи документа\nthrow std::runtime_error(what);\nМодуль : " +
                  trimmed(log.value("program")) + "\nСтрока 1 : " + std::to_string(thrownLine) +
                  "\nСтрока 2 : " + std::to_string(thrownLine - kStepLine + 1));
}

TEST_F(ErrorLogTest, TheStackListsRealLevelsOutermostFirstInSevenLines) {
    shipErrorLog();
    const std::string stack = logFailure(options(), savingDocument).value("d_stackinf").text();
    const std::vector<std::string> lines = linesOf(stack);
    // Asserted, not just expected: the indexing below, levels - 2 included, relies on having
    // several whole blocks of seven lines.
    ASSERT_GE(lines.size(), 4 * 7u);
    ASSERT_EQ(lines.size() % 7, 0u);
    const size_t levels = lines.size() / 7;
    std::vector<std::string> functions;
    for (size_t i = 0; i < levels; ++i) {
        // Start of the block of level i + 1; level 2, for example, begins at lines[7].
        const std::string* b = &lines[i * 7];
        EXPECT_EQ(b[0], "*-------Уровень (" + std::to_string(i + 1) + ")");
        // rfind with position 0 tries the start of the line alone, so this is a test for a prefix.
        EXPECT_EQ(b[1].rfind("Программа : ", 0), 0u);
        // Two lines in a row carry the same label: this one names the function, the next one the
        // source file.
        EXPECT_EQ(b[2].rfind("Модуль       : ", 0), 0u);
        EXPECT_EQ(b[3].rfind("Модуль       : ", 0), 0u);
        EXPECT_EQ(b[4].rfind("Строка        : ", 0), 0u);
        EXPECT_EQ(b[5].rfind("Текст          : ", 0), 0u);
        EXPECT_EQ(b[6], "");
        // size() and substr both count bytes, so the Cyrillic label is cut off exactly.
        functions.push_back(b[2].substr(std::string("Модуль       : ").size()));
    }
    // The listing starts at main; the runtime's frames outside it are left out.
    EXPECT_EQ(functions.front(), "main");
    const std::string* innermost = &lines[(levels - 1) * 7];
    EXPECT_NE(innermost[2].find("failingStep"), std::string::npos);
    EXPECT_NE(innermost[3].find("error_log_test.cpp"), std::string::npos);
    EXPECT_EQ(innermost[4], "Строка        : " + std::to_string(thrownLine));
    EXPECT_EQ(innermost[5], "Текст          : throw std::runtime_error(what);");
    EXPECT_NE(functions[levels - 2].find("savingDocument"), std::string::npos);
    // A caller's frame holds a return address, which can already belong to the line after the
    // call. The listing has to show the call itself.
    EXPECT_NE(stack.find("Текст          : failingStep(\"Сбой при записи документа\");"),
              std::string::npos)
        << "the caller's line is the call of the next level";
}

TEST_F(ErrorLogTest, BeforeTheApplicationObjectTheSessionColumnsAreEmpty) {
    shipErrorLog();
    HandlerOptions o = options();
    // An empty optional stands for the time before the application object exists. The row is still
    // written, with blank names and user 0.
    o.application = [] { return std::optional<ApplicationState>(); };
    tables::Table& log = logFailure(o, savingDocument);
    EXPECT_TRUE(log.value("profilname").isEmpty());
    EXPECT_EQ(log.value("user_id"), Value(0));
    EXPECT_TRUE(log.value("username").isEmpty());
}

TEST_F(ErrorLogTest, AMissingOrHeldLogGetsNoRowAndTheBoxIsStillShown) {
    // No log has been shipped yet, so the handler finds no file.
    ErrorHandler(options()).run("save", savingDocument);
    EXPECT_FALSE(std::filesystem::exists(logPath())) << "the handler never creates the log";
    EXPECT_EQ(ui_.boxes.size(), 1u);

    shipErrorLog();
    {
        tables::DataSession other;
        // Exclusive use makes the handler's own open fail. The block ends before loggedRows, which
        // has to open the same table.
        other.open(logPath(), {.exclusive = true});
        ErrorHandler(options()).run("save", savingDocument);
    }
    EXPECT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(loggedRows(), 0u);
    EXPECT_FALSE(std::filesystem::exists(workingFolder() + "/tmp.err"));
}

TEST_F(ErrorLogTest, ListingsCarryTheProgramsStateButNoPassword) {
    shipErrorLog();
    tables::DataSession main;
    tables::Table& t = main.create(workingFolder() + "/partn.dbf",
                                   {.fields = {{"KOD", tables::dbf::FieldType::Numeric, 6, 0}},
                                    .tags = {{.name = "KOD", .key = "kod"}},
                                    .open = {.alias = "postav", .exclusive = false}});
    t.setOrder("kod");
    t.setFilter("kod > 0");
    // The listings are kept in named locals so that they are alive when the command fails. They
    // must not outlast the test, as a later one expects d_objects to be empty.
    const Listing app = listVariables("oMyApp", [] {
        return std::vector<ListedValue>{{"user_name", Value("Иванов")},
                                        {"cPassword", Value("секрет1")},
                                        {"Пароль", Value("секрет2")},
                                        {"res_rn", Value(3)}};
    });
    const Listing form = listActiveObjects([] {
        return std::vector<ListedObject>{{"getpas", {{"Caption", Value("Регистрация")}}},
                                         {"txtPassw", {{"Value", Value("секрет3")}}}};
    });
    const Listing status = listSession("Основной", main);
    tables::Table& log = logFailure(options(), savingDocument);

    std::string all;
    // The three secrets share the stem "секрет", so one search through the joined memos covers the
    // variables, the form and the session.
    for (const char* memo : {"d_memory", "d_objects", "d_status"}) all += log.value(memo).text();
    EXPECT_EQ(all.find("секрет"), std::string::npos) << all;
    const std::string memory = log.value("d_memory").text();
    EXPECT_NE(memory.find("oMyApp\r\n"), std::string::npos);
    EXPECT_NE(memory.find("user_name"), std::string::npos);
    EXPECT_NE(memory.find("\"Иванов\""), std::string::npos);
    // The name of a password variable stays listed; its value is replaced by asterisks.
    EXPECT_NE(memory.find("Пароль"), std::string::npos);
    EXPECT_NE(memory.find("********"), std::string::npos);
    EXPECT_NE(log.value("d_objects").text().find("Объект : getpas"), std::string::npos);
    const std::string env = log.value("d_status").text();
    // The table appears under its alias, not its file name partn, and the order as the tag with
    // its key expression in brackets.
    EXPECT_NE(env.find("Таблица : postav"), std::string::npos) << env;
    EXPECT_NE(env.find("Порядок : KOD (kod)"), std::string::npos) << env;
    EXPECT_NE(env.find("Фильтр : kod > 0"), std::string::npos) << env;
}

TEST_F(ErrorLogTest, WithoutAnActiveFormTheObjectsStayEmpty) {
    shipErrorLog();
    EXPECT_TRUE(logFailure(options(), savingDocument).value("d_objects").isEmpty());
}

TEST_F(ErrorLogTest, AMessageTheColumnCannotHoldIsKeptReadable) {
    shipErrorLog();
    const std::string tooLong(300, 'x');
    tables::Table& log = logFailure(options(), [&] { failingStep("Готово ✓ " + tooLong); });
    const std::string mess1 = log.value("mess1").text();
    // A character the column cannot store is written as its code point in angle brackets.
    EXPECT_EQ(mess1.rfind("Готово <U+2713> xxx", 0), 0u) << mess1;
    // In full the text would have 6 + 1 + 8 + 1 + 300 = 316 characters; the row keeps 254, the
    // last 238 of them x. Characters are counted here, not UTF-8 bytes.
    EXPECT_EQ(values::charCount(mess1), 254u);
}

}  // namespace
}  // namespace plat::core::testing
