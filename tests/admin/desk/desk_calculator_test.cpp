// The desk calculator's keys, as runs of keys and what the display shows
// after them.
#include "admin/desk/desk_calculator.h"

#include <gtest/gtest.h>

namespace plat::admin {
namespace {

/// Presses the keys of a run: digits and ". + - * / = %" as they stand,
/// "s" for "±", "b" for "←", "e" for "CE" and "c" for "C".
std::string run(std::string_view keys) {
    DeskCalculator calculator;
    for (char key : keys) {
        if (key >= '0' && key <= '9') {
            calculator.digit(key - '0');
            continue;
        }
        switch (key) {
            case '.':
                calculator.press(DeskKey::Point);
                break;
            case '+':
                calculator.press(DeskKey::Add);
                break;
            case '-':
                calculator.press(DeskKey::Subtract);
                break;
            case '*':
                calculator.press(DeskKey::Multiply);
                break;
            case '/':
                calculator.press(DeskKey::Divide);
                break;
            case '=':
                calculator.press(DeskKey::Equals);
                break;
            case '%':
                calculator.press(DeskKey::Percent);
                break;
            case 's':
                calculator.press(DeskKey::Sign);
                break;
            case 'b':
                calculator.press(DeskKey::Back);
                break;
            case 'e':
                calculator.press(DeskKey::ClearEntry);
                break;
            case 'c':
                calculator.press(DeskKey::Clear);
                break;
            default:
                ADD_FAILURE() << "no key " << key;
        }
    }
    return calculator.display();
}

TEST(DeskCalculator, RunsOfKeysShowWhatAPocketCalculatorShows) {
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "0"},
        {"007", "7"},
        {".5", "0.5"},
        {"1.2.3", "1.23"},                          // a second point is not taken
        {"12.50", "12.50"},                         // the number typed as typed
        {"0.1+0.2=", "0.3"},                        // exact decimals
        {"2+3*4=", "20"},                           // one key at a time, as typed
        {"10-4=", "6"},                             //
        {"2+3=", "5"},                              //
        {"2+3==", "8"},                             // "=" again repeats "+ 3"
        {"5+=", "10"},                              // the first operand is the second too
        {"2+3=7=", "10"},                           // a new number takes the last operation
        {"2+*3=", "6"},                             // the last operator counts
        {"1/3=", "0.333333333333333"},              // the display holds sixteen digits
        {"200+10%", "20"},                          // per cent of the first operand
        {"200+10%=", "220"},                        //
        {"200*10%=", "20"},                         // per cent of one
        {"50%", "0.5"},                             //
        {"12s", "-12"},                             //
        {"12ss", "12"},                             //
        {"0s", "0"},                                // no negative zero
        {"123bb", "1"},                             //
        {"5bb", "0"},                               //
        {"2+3=b", "5"},                             // a result is not typed, nothing to take back
        {"2+9e3=", "5"},                            // CE clears only the number typed
        {"2+9c3=", "3"},                            // C clears everything
        {"12345678901234567", "1234567890123456"},  // no seventeenth digit
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.keys), c.shown) << c.keys;
}

TEST(DeskCalculator, ADivisionByZeroOrAnOverflowShowsErrorUntilANewStart) {
    EXPECT_EQ(run("7/0="), "Ошибка");
    EXPECT_EQ(run("7/0=+%s="), "Ошибка");  // operators are ignored after it
    EXPECT_EQ(run("7/0=4+1="), "5");       // a digit starts afresh
    EXPECT_EQ(run("7/0=e"), "0");
    // 16 nines squared has 32 digits: more than the display holds
    EXPECT_EQ(run("9999999999999999*9999999999999999="), "Ошибка");
    EXPECT_EQ(run("9999999999999999+1="), "Ошибка");
}

TEST(DeskCalculator, TheWaitingOperationIsShownBesideTheNumber) {
    DeskCalculator calculator;
    calculator.digit(4);
    calculator.press(DeskKey::Multiply);
    EXPECT_EQ(calculator.waiting(), "*");
    EXPECT_EQ(calculator.display(), "4");
    calculator.digit(2);
    calculator.press(DeskKey::Equals);
    EXPECT_EQ(calculator.waiting(), "");
    EXPECT_EQ(calculator.display(), "8");
}

}  // namespace
}  // namespace plat::admin
