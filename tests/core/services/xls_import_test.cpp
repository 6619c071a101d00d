// xls_import where no office is asked: no template, no file chosen, and an
// office that cannot be started.

#include <gtest/gtest.h>

#include "platform/sheets/sheets.h"
#include "xls_import_support.h"

namespace plat::core::testing {
namespace {

TEST(XlsImportTest, WithoutTemplateOrFileNothingIsAsked) {
    ImportMessages ui;
    tables::DataSession session;
    ChosenFile cancelled(std::nullopt);
    // Without the template the import stops before the file dialog, which is why asked stays
    // empty.
    EXPECT_FALSE(xls_import(session));
    EXPECT_EQ(ui.alerts, std::vector<std::string>{"Не открыт шаблон загрузки imp_shab !!!"});
    EXPECT_TRUE(cancelled.asked.empty());

    // Cleared so that the empty list below speaks for the second call alone.
    ui.alerts.clear();
    importTemplate(session, {});
    EXPECT_FALSE(xls_import(session));
    EXPECT_TRUE(ui.alerts.empty()) << "a cancelled dialog says nothing";
    // Counts over both calls: the first asked nothing, the second once.
    ASSERT_EQ(cancelled.asked.size(), 1u);
    const ImportFileRequest& shown = cancelled.asked.front();
    EXPECT_EQ(shown.title, "Выбор файла для загрузки");
    EXPECT_EQ(shown.prompt, "Фаил");
    EXPECT_EQ(shown.acceptCaption, "Выбрать");
    EXPECT_EQ(shown.typeName, "Документ Excel");
    EXPECT_EQ(shown.pattern, "*.xls");
    // A cancelled dialog leaves no result cursor behind.
    EXPECT_EQ(session.find(kImportResult), nullptr);
}

TEST(XlsImportTest, AnOfficeThatCannotStartSaysSo) {
    ImportMessages ui;
    // No module can be loaded from this path, so the office does not start.
    sheets::setModuleFile("/nonexistent/plat_sheets_uno.so");
    tables::DataSession session;
    importTemplate(session, {});
    // The test does not create this file: the expected message is about the office, which is tried
    // before the file.
    ChosenFile chosen(std::string("/tmp/price.xls"));
    EXPECT_FALSE(xls_import(session));
    EXPECT_EQ(ui.alerts, std::vector<std::string>{"Ошибка открытия Excel !!!"});
    EXPECT_EQ(session.find(kImportResult), nullptr);
}

}  // namespace
}  // namespace plat::core::testing
