// The reading of a price list: the template's columns checked against the
// sheet, the rows copied into imp_test with a progress window for long lists.
#include "core/services/xls_import.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/ui/interaction.h"
#include "platform/sheets/sheets.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::Decimal;
using values::Value;

/// Where the template finds the columns, as imp_shab holds them.
struct ImportLayout {
    int firstRow = 1;
    int codeColumn = 0;
    int priceColumn = 0;
    int quantityColumn = 0;
    int nameColumn = 0;
};

int wholeField(tables::Table& table, const char* field) {
    if (!table.fieldIndex(field)) return 0;
    const Value& v = table.value(field);
    if (!v.isNumber() || !v.number().fitsInt64()) return 0;
    const int64_t n = v.number().toInt64();
    return n > 100000000 ? 100000000 : (n < 0 ? 0 : static_cast<int>(n));
}

ImportLayout layoutOf(tables::Table& shab) {
    return {.firstRow = std::max(1, wholeField(shab, "begin_row")),
            .codeColumn = wholeField(shab, "id_column"),
            .priceColumn = wholeField(shab, "cena_colum"),
            .quantityColumn = wholeField(shab, "kol_column"),
            .nameColumn = wholeField(shab, "text_colum")};
}

/// The first failed check of the columns against the sheet's used range,
/// or empty.
std::string layoutProblem(const ImportLayout& layout, int rows, int columns) {
    if (layout.firstRow > rows) return "В файле нет данных !!!";
    if (layout.codeColumn < 1 || layout.codeColumn > columns) return "Не найдена колонка кода!!!";
    if (layout.priceColumn > columns) return "Не найдена колонка цены!!!";
    if (layout.quantityColumn > columns) return "Не найдена колонка количества!!!";
    if (layout.nameColumn > columns) return "Не найдена колонка наиенования товара!!!";
    return {};
}

/// A number as a sheet shows it in General format: whole numbers without a
/// point, others with the digits they need.
std::string numberText(double v) {
    if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::floor(v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

/// A cell's value as trimmed text; an empty cell gives the empty text.
std::string cellText(const sheets::SheetSnapshot& sheet, int row, int column) {
    if (column < 1 || row > static_cast<int>(sheet.values.size())) return {};
    const auto& cells = sheet.values[static_cast<size_t>(row - 1)];
    if (column > static_cast<int>(cells.size())) return {};
    const sheets::Cell& cell = cells[static_cast<size_t>(column - 1)];
    if (const auto* text = std::get_if<std::string>(&cell)) return values::trimBlanks(*text);
    if (const auto* number = std::get_if<double>(&cell)) return numberText(*number);
    return {};
}

/// The number at the start of a text, as VAL reads it: blanks, a sign,
/// digits and decimals after a point (or a comma, as Russian sheets write
/// them); 0 when the text does not begin with a number.
Decimal leadingNumber(const std::string& text) {
    size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    std::string number;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) number += text[p++];
    bool digits = false, point = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if ((c == '.' || c == ',') && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return Decimal(0);
    // Decimals beyond what a number keeps are cut, as the field would round
    // them anyway.
    if (const size_t dot = number.find('.');
        dot != std::string::npos && number.size() - dot - 1 > Decimal::kMaxScale)
        number.resize(dot + 1 + Decimal::kMaxScale);
    return Decimal::parse(number).value_or(Decimal(0));
}

/// The numeric value of a cell, rounded to `places` decimals; 0 for none.
/// A number is taken as it stands (through its text, a tiny 1e-05 would
/// read as 1); a text by the number it begins with.
Decimal cellNumber(const sheets::SheetSnapshot& sheet, int row, int column, int places) {
    if (column < 1 || row > static_cast<int>(sheet.values.size())) return Decimal(0);
    const auto& cells = sheet.values[static_cast<size_t>(row - 1)];
    if (column > static_cast<int>(cells.size())) return Decimal(0);
    if (const auto* number = std::get_if<double>(&cells[static_cast<size_t>(column - 1)])) {
        if (!std::isfinite(*number)) return Decimal(0);
        try {
            return Decimal::fromDouble(*number).rounded(places);
        } catch (const values::DecimalOverflow&) {
            return Decimal(0);
        }
    }
    return leadingNumber(cellText(sheet, row, column)).rounded(places);
}

/// Closes the workbook when it goes out of scope, whatever happened.
struct ClosedAtEnd {
    std::unique_ptr<sheets::Workbook>& book;
    ~ClosedAtEnd() {
        if (!book) return;
        try {
            book->setModified(false);
            book->close();
        } catch (const sheets::SheetError&) {
            // An office that has gone took the workbook with it.
        }
        book.reset();
    }
};

tables::Table& freshResult(tables::DataSession& session) {
    if (session.find(kImportResult)) session.close(kImportResult);
    using tables::dbf::FieldType;
    return session.createCursor(kImportResult, {.fields = {{"t_id", FieldType::Integer, 4, 0},
                                                           {"out_id", FieldType::Character, 20, 0},
                                                           {"ttext", FieldType::Character, 240, 0},
                                                           {"kol", FieldType::Numeric, 15, 3},
                                                           {"cena", FieldType::Numeric, 15, 2}}});
}

/// The progress window of a long list: opened over the rows to read,
/// advanced at the first row and then every 100 rows or more, closed at the end.
class ReadingProgress {
public:
    ReadingProgress(int firstRow, int rowsToRead) : first_(firstRow), shown_(rowsToRead > 110) {
        if (shown_) interaction().progressStart(rowsToRead, "Чтение данных...");
    }
    ~ReadingProgress() {
        if (shown_) interaction().progressEnd();
    }
    ReadingProgress(const ReadingProgress&) = delete;
    ReadingProgress& operator=(const ReadingProgress&) = delete;

    void at(int row, const std::string& lastName) {
        if (!shown_ || (updated_ && row - last_ <= 100)) return;
        step(row, lastName);
    }
    void step(int row, const std::string& lastName) {
        if (!shown_) return;
        interaction().progressStep(row - first_ + 1, std::to_string(row) + " строка ," + lastName);
        updated_ = true;
        last_ = row;
    }

private:
    int first_;
    bool shown_;
    bool updated_ = false;
    int last_ = 0;
};

}  // namespace

bool xls_import(tables::DataSession& session) {
    tables::Table* shab = session.find(kImportTemplate);
    if (!shab || shab->eof()) {
        alert(std::string("Не открыт шаблон загрузки ") + kImportTemplate + " !!!");
        return false;
    }
    const ImportLayout layout = layoutOf(*shab);

    const std::optional<std::string> file = chooseImportFile({});
    if (!file || values::trimBlanks(*file).empty()) return false;

    sheets::Office* office = sheets::office();
    if (!office) {
        alert("Ошибка открытия Excel !!!");
        return false;
    }
    std::unique_ptr<sheets::Workbook> book;
    sheets::SheetSnapshot sheet;
    {
        ClosedAtEnd closing{book};
        try {
            book = office->open(*file);
            sheet = book->snapshot(1);
        } catch (const sheets::SheetError&) {
            alert("Ошибка открытия файла !!!");
            return false;
        }
    }

    const int rows = sheet.usedRows;
    if (const std::string problem = layoutProblem(layout, rows, sheet.usedColumns);
        !problem.empty()) {
        alert(problem);
        return false;
    }

    tables::Table& result = freshResult(session);
    ReadingProgress progress(layout.firstRow, rows - layout.firstRow + 1);
    std::string name;
    for (int row = layout.firstRow; row <= rows; ++row) {
        const std::string code = cellText(sheet, row, layout.codeColumn);
        if (!code.empty()) {
            name = layout.nameColumn > 0 ? cellText(sheet, row, layout.nameColumn) : std::string();
            if (!name.empty() || layout.nameColumn == 0) {
                try {
                    result.append(std::vector<tables::Assignment>{
                        {"out_id", Value(code)},
                        {"ttext", Value(name)},
                        {"kol", Value(cellNumber(sheet, row, layout.quantityColumn, 3))},
                        {"cena", Value(cellNumber(sheet, row, layout.priceColumn, 2))}});
                } catch (const tables::FieldError& e) {
                    alert("Файл " + *file + ", строка " + std::to_string(row) + ":\n" + e.what());
                    return false;
                }
            }
        }
        progress.at(row, name);
    }
    progress.step(rows, name);
    result.goTop();
    return true;
}

}  // namespace plat::core
