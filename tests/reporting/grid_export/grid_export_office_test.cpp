// The grid export against the real office: a list with reordered, hidden,
// narrowed, logical and summed columns and a filter, exported by Ctrl+F7's
// command and read back by xlrd from a saved copy; and the largest list
// that is exported.

#include <gtest/gtest.h>

#include "export_forms.h"
#include "reporting/grid_export/export_table.h"
#include "reporting/grid_export/print_grid.h"
#include "support/office_books.h"

namespace plat::reporting::grid_export::testing {
namespace {

namespace office = plat::testing_office;

class GridExportOfficeTest : public fwtest::FrameworkTest {
protected:
    GridExportOfficeTest() {
        office::deliverWorkbooks(installation().program());
        forms().add("export_list", [] { return std::make_unique<export_list>(); });
        framework::setGridExport(&exporter_);
    }
    ~GridExportOfficeTest() override {
        framework::setGridExport(nullptr);
        office::closeAll();
    }

private:
    WorkbookGridExport exporter_;
};

TEST_F(GridExportOfficeTest, TheListComesOutAsTheUserSeesIt) {
    addPartners(installation());
    auto* form = openForm<export_list>("export_list");
    ASSERT_NE(form, nullptr);
    form->arrangeAsUser();
    const uint32_t current = form->mainTable().recno();

    form->export_to_xls();
    EXPECT_TRUE(ui().alerts.empty()) << ui().alerts.front();
    EXPECT_EQ(form->mainTable().recno(), current) << "the current row stays";
    EXPECT_EQ(form->session().find("tmpgrid"), nullptr);
    const std::string saved = office::scratchFolder("list") + "/list.xls";
    ASSERT_FALSE(office::saveShown(saved).empty()) << "one workbook is shown";

    const QJsonObject sheet = office::sheetOf(office::readXls(saved));
    EXPECT_EQ(sheet["name"].toString().toStdString(), "Партнеры  выбор отбор   1");
    EXPECT_EQ(office::textOf(sheet, 1, 1), "Партнеры: выбор/отбор - 1");
    EXPECT_TRUE(office::cellOf(sheet, 1, 1)["bold"].toBool());
    EXPECT_EQ(office::cellOf(sheet, 1, 1)["size"].toDouble(), 15);
    const std::vector<std::string> headers{"N п\\п",       "Дата",  "Код",
                                           "Наименование", "Фирма", "Сумма"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(office::textOf(sheet, 2, c), headers[static_cast<size_t>(c - 1)]) << c;
    ASSERT_EQ(sheet["rows"].toInt(), 6) << "title, header, three rows and the total";

    // The rows of the filtered list, numbered from 1.
    const std::vector<int> kods{1, 3, 4};
    const std::vector<std::string> names{"Альфа", "Гамма", "Дельта"}, marks{"a", "", "a"};
    for (int r = 0; r < 3; ++r) {
        const int row = r + 3;
        EXPECT_EQ(office::numberOf(sheet, row, 1), r + 1);
        EXPECT_EQ(office::numberOf(sheet, row, 3), kods[static_cast<size_t>(r)]);
        EXPECT_EQ(office::textOf(sheet, row, 4), names[static_cast<size_t>(r)]);
        EXPECT_EQ(office::textOf(sheet, row, 5), marks[static_cast<size_t>(r)]);
        EXPECT_EQ(office::cellOf(sheet, row, 5)["font"].toString().toStdString(), "Webdings");
        EXPECT_TRUE(office::cellOf(sheet, row, 5)["bold"].toBool());
    }
    // The dates as dates (days since 30.12.1899), an empty one empty.
    EXPECT_EQ(office::numberOf(sheet, 3, 2), 46054) << "01.02.2026";
    EXPECT_EQ(office::cellOf(sheet, 3, 2)["format"].toString().toStdString(), "dd/mm/yy;@");
    EXPECT_EQ(office::cellOf(sheet, 5, 2)["type"].toString().toStdString(), "empty");
    // The summed column's total, as the sum of its rows.
    EXPECT_EQ(office::numberOf(sheet, 6, 6), 100 + 300 + 400);
    EXPECT_EQ(office::cellOf(sheet, 6, 3)["type"].toString().toStdString(), "empty");
}

TEST_F(GridExportOfficeTest, FiftyThousandRowsAreExported) {
    forms().add("number_list", [] { return std::make_unique<number_list>(kRowLimit); });
    auto* form = openForm<number_list>("number_list");
    ASSERT_NE(form, nullptr);
    print_grid(*form, form->grid());
    EXPECT_TRUE(ui().alerts.empty()) << ui().alerts.front();
    const std::string saved = office::scratchFolder("big") + "/big.xls";
    ASSERT_FALSE(office::saveShown(saved).empty());
    const QJsonObject sheet = office::sheetOf(office::readXls(saved));
    // The office's writer may add blank formatted rows below: the last row
    // with data counts.
    const QJsonArray cells = sheet["cells"].toArray();
    int last = 0;
    for (int r = 0; r < cells.size(); ++r)
        if (cells[r].toArray()[0].toObject()["type"].toString() != "empty") last = r + 1;
    ASSERT_EQ(last, 2 + kRowLimit);
    EXPECT_EQ(office::numberOf(sheet, 2 + kRowLimit, 1), kRowLimit);
    EXPECT_EQ(office::numberOf(sheet, 2 + kRowLimit, 2), kRowLimit);
    EXPECT_EQ(sheet["name"].toString().toStdString(), "Список чисел");
}

}  // namespace
}  // namespace plat::reporting::grid_export::testing
