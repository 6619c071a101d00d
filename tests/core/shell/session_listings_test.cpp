#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

#include "../../support/qt_app.h"
#include "../services/installation.h"
#include "core/app/application.h"
#include "core/errors/listings.h"
#include "core/shell/main_window.h"
#include "core/shell/program_listings.h"
#include "core/shell/start_road.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Value;

TEST(FormObjects, TheFormAndItsFocusedControlWithoutThePassword) {
    test::qtApp();
    QWidget form;
    form.setObjectName("getpas");
    auto* name = new QLineEdit("admin", &form);
    name->setObjectName("txt1");
    auto* word = new QLineEdit("секрет", &form);
    word->setObjectName("txt2");
    word->setEchoMode(QLineEdit::Password);
    form.show();
    word->setFocus();
    Listing objects = listActiveObjects([&] { return formObjects(&form); });

    const std::string listing = objectsListing();
    EXPECT_NE(listing.find("Объект : getpas\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Объект : getpas.txt2 (поле пароля)\r\n"), std::string::npos);
    EXPECT_EQ(listing.find("секрет"), std::string::npos);
    EXPECT_NE(listing.find("********"), std::string::npos);

    name->setFocus();
    const std::string plain = objectsListing();
    EXPECT_NE(plain.find("\"admin\""), std::string::npos) << "a plain box's text";
    EXPECT_NE(plain.find("\"QLineEdit\""), std::string::npos) << "the control's class";
    EXPECT_TRUE(formObjects(nullptr).empty());
}

TEST_F(InstallationTest, TheRunningProgramFillsTheThreeListings) {
    test::qtApp();
    aplication app({.cappname = "plat_por", .programFolder = program(), .workingFolder = work()});
    app.user_name = "Иванов";
    app.store_var("stop_data", values::Date::fromYmd(2026, 1, 31).value());
    app.session().setSearchPath(profile());
    app.session().open("konst");
    MainWindow window;
    {
        ProgramListings listings(app, window);
        const std::string memory = memoryListing();
        EXPECT_NE(memory.find("oMyApp\r\n"), std::string::npos) << memory;
        EXPECT_NE(memory.find("\"Иванов\""), std::string::npos);
        EXPECT_NE(memory.find("Свойства экрана\r\n"), std::string::npos);
        EXPECT_NE(memory.find("stop_data"), std::string::npos);
        EXPECT_NE(statusListing().find("Таблица : konst"), std::string::npos);
        EXPECT_TRUE(objectsListing().empty()) << "no form is active";
    }
    EXPECT_TRUE(memoryListing().empty()) << "dropped with the program";
}

TEST_F(InstallationTest, AFailureWhileTheApplicationObjectIsMadeIsLogged) {
    test::qtApp();
    StartOptions options;
    options.application = {
        .cappname = "plat_por", .programFolder = program(), .workingFolder = work()};
    options.makeApplication = [](ApplicationOptions) -> std::unique_ptr<aplication> {
        throw std::runtime_error("Не открыт журнал");
    };
    // The installation's interaction answers the error box as its time-out.
    options.interaction = &messages_;
    EXPECT_EQ(startProgram(std::move(options)), 0);
    tables::DataSession read;
    tables::Table& log = read.open(program() + "/errinfo.dbf", {.readOnly = true});
    ASSERT_EQ(log.recordCount(), 1u);
    log.goTop();
    EXPECT_EQ(values::trimmedText(log.value("mess1")), "Не открыт журнал");
    EXPECT_EQ(values::trimmedText(log.value("username")), "");
}

}  // namespace
}  // namespace plat::core::testing
