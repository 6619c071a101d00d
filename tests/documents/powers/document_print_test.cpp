// F7 on the lists of contracts and powers of attorney: the print cursors,
// the refusals, and the delivered templates drawn to PDF with the longest
// values the fields hold, read back by an independent reader (pdftotext of
// poppler-utils).  With PLAT_KEEP_PDF set to a folder the PDFs are kept
// there to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/reports/report_objects.h"
#include "core/rules/amount_words.h"
#include "documents/contracts/contract_print.h"
#include "documents/contracts/contract_rules.h"
#include "documents/orders/order_print_generator.h"
#include "documents/powers/power_print.h"
#include "documents/powers/power_print_data.h"
#include "platform/printing/painter.h"
#include "platform/printing/report_object.h"
#include "power_fixture.h"

namespace plat::documents::testing {
namespace {

using contracts::ContractPrintOutcome;
using powers::PowerPrintOutcome;

/// Keeps what the report generator would show, as a PDF and its words.
struct ShownReports {
    // The presenter captures `this`, so the object must stay at one address while it is installed.
    // It takes the place of the report window for printing::setReportPresenter. The number in the
    // file name is read after the title is pushed, so the first report becomes shown1.pdf. A
    // failed savePdf fails the test but still adds the path, which keeps the three lists equally
    // long.
    explicit ShownReports(std::string folder) : folder_(std::move(folder)) {
        printing::setReportPresenter([this](const printing::Presentation& shown) {
            titles.push_back(shown.title);
            pages.push_back(static_cast<int>(shown.document->pages.size()));
            const std::string pdf = folder_ + "/shown" + std::to_string(titles.size()) + ".pdf";
            std::string error;
            EXPECT_TRUE(printing::savePdf(*shown.document, pdf, error)) << error;
            pdfs.push_back(pdf);
        });
    }
    // An empty function takes the presenter out again. Left installed, it would write into the
    // lists of a destroyed object at the next print.
    ~ShownReports() { printing::setReportPresenter({}); }
    /// The text of the last PDF as pdftotext reads it, lines joined by blanks.
    std::string text() const {
        // Needs at least one shown report, because back() of an empty vector is undefined. Callers
        // therefore assert on `titles` first, with an ASSERT that ends the test. A run without
        // pdftotext fails here and leaves nothing to read, so the value checks that follow fail as
        // well.
        const std::string out = pdfs.back() + ".txt";
        const std::string command = "pdftotext -layout '" + pdfs.back() + "' '" + out + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
        std::ifstream in(out);
        std::string all, line;
        while (std::getline(in, line)) all += line + "\n";
        return all;
    }
    /// Keeps the last PDF under `name` when PLAT_KEEP_PDF names a folder.
    void keep(const std::string& name) const {
        // Without the variable nothing is copied. The folder must already exist, since copy_file
        // creates none, and a PDF kept by an earlier run under the same name is replaced.
        if (const char* folder = std::getenv("PLAT_KEEP_PDF"))
            std::filesystem::copy_file(pdfs.back(), std::string(folder) + "/" + name + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Parallel with `pages`: entry i of each list belongs to the i-th report shown. A refused
    // print leaves them empty, which the tests use as proof that nothing was drawn.
    std::vector<std::string> titles, pdfs;
    std::vector<int> pages;

private:
    std::string folder_;
};

/// pdftotext breaks lines where the page does: a value is found whole when
/// its words come in order, whatever stands between them.
bool showsWhole(const std::string& text, const std::string& value) {
    std::string words;
    for (char c : text) words += (c == '\n' || c == '\f') ? ' ' : c;
    // `from` moves past each word found, so the next one must stand later in the text. Each call
    // starts again at 0, so the order of the values in a test's list does not matter. The match is
    // by substring: for "3 (Три)" the "3" may be found inside a longer number, and "(Три)" must
    // follow it. A word split by the page is not found, and an empty value counts as shown.
    size_t from = 0;
    std::string word;
    std::istringstream in(value);
    while (in >> word) {
        const size_t at = words.find(word, from);
        if (at == std::string::npos) return false;
        from = at + word.size();
    }
    return true;
}

// Adds whole pieces while the estimate stays within `letters`. The goods name used below has 53
// bytes, counted as 26: the sum goes 26, 52, 78, and a fourth piece would reach 104, so a limit of
// 100 gives three pieces. Blanks and digits take one byte, so the real length is 93 characters
// rather than 78. The piece must have at least two bytes, or the count would stay at 0 and the
// loop would not end.
std::string repeat(const std::string& piece, size_t letters) {
    std::string out;
    size_t n = 0;
    while (n + piece.size() / 2 <= letters) {  // Cyrillic letters take two bytes
        out += piece;
        n += piece.size() / 2;
    }
    return out;
}

// The one party with a correspondent account, so its account line shows the full wording. The
// tests below build their expected texts from these fields, so a changed name or address follows
// through, while account numbers, BIK and INN are repeated there as literals.
const Party kFirm{.kod = 1,
                  .fsname = "ООО",
                  .name =
                      "Торговый дом «Северное сияние» - оптовая торговля строительными "
                      "материалами, инструментом и оборудованием для ремонта и отделки",
                  .firm = true,
                  .address = "630099, г. Новосибирск, ул. Советская, д. 37, корп. 2, офис 415",
                  .passport = "ОГРН 1105406000123 от 14.03.2010",
                  .account = "40702810400000012345",
                  .corr = "30101810500000000641",
                  .bank = "ПАО «Сибирский народный банк» Новосибирский филиал",
                  .centre = "Сибирское ГУ Банка России",
                  .bik = "045004641",
                  .inn = "5406123456"};
// Has no `corr` on purpose: the account line must then leave out the correspondent account
// together with its label.
const Party kPartner{.kod = 2,
                     .fsname = "ИП",
                     .name = "Кузнецова Анна Владимировна",
                     .realizer = true,
                     .address = "644010, г. Омск, ул. Ленина, д. 5, кв. 12",
                     .passport = "Паспорт 52 09 123456 выдан ОУФМС по Омской области 01.02.2010",
                     .account = "40802810000000000777",
                     .bank = "АО «Омский банк»",
                     .centre = "РКЦ Омск",
                     .bik = "045209777",
                     .inn = "550123456789"};
// Has no `fsname`, so the bare name is expected in print. The long double surname tests the width
// of its field.
const Party kWorker{.kod = 3,
                    .name = "Константинопольский-Преображенский Александр Вячеславович",
                    .passport =
                        "Паспорт 50 11 654321 выдан отделом УФМС по Новосибирской области "
                        "в Центральном районе 12.12.2011"};
const Party kSupplier{.kod = 4, .fsname = "АО", .name = "Завод железобетонных изделий № 7"};

// gtest builds a new fixture for each test, so each one starts with the parties 1 to 4 and without
// contracts or powers. Codes from 5 up belong to nobody, and the refusal tests use them as parties
// that are gone.
class DocumentPrintTest : public DocumentsTest {
protected:
    DocumentPrintTest() : shown(installation().work()) {
        for (const Party& p : {kFirm, kPartner, kWorker, kSupplier}) addParty(p);
    }
    // `id` is the key a print is asked for, `number` is what messages and the page show: contract
    // 2 is reported as N 13. Firm and partner codes are stored unchecked, which lets a test write
    // a contract whose party does not exist.
    void addContract(int id, int number, int firm, int partner) {
        own()->open("dogovor").append(
            std::vector<tables::Assignment>{{"id", id},
                                            {"dog_id", number},
                                            {"d_data", Value(*values::Date::fromYmd(2026, 6, 15))},
                                            {"d_srok", Value(*values::Date::fromYmd(2027, 6, 15))},
                                            {"p_id", partner},
                                            {"f_id", firm},
                                            {"profile", std::string("main")}});
    }
    // The number is 4711 whatever the id, so messages about different documents name the same
    // number. The firm and payer names are always those of kFirm, even when the codes point
    // elsewhere: a refusal for a missing party must therefore come from the code, not from an
    // empty name.
    void addPower(int id, int firm, int payer, int worker, int lines) {
        auto s = own();
        s->open("dover").append(std::vector<tables::Assignment>{
            {"id", id},
            {"num", 4711},
            {"data", Value(*values::Date::fromYmd(2026, 6, 15))},
            {"srok", Value(*values::Date::fromYmd(2026, 6, 22))},
            {"firm_kod", firm},
            {"firma", kFirm.fsname + " " + kFirm.name},
            {"plat_kod", payer},
            {"platel", kFirm.fsname + " " + kFirm.name},
            {"sot_kod", worker},
            {"sotrud", kWorker.name},
            {"pos_kod", 4},
            {"postav", kSupplier.fsname + " " + kSupplier.name},
            {"doc", std::string("Паспорт")},
            {"d_num", std::string("50 11 654321")},
            {"d_data", Value(*values::Date::fromYmd(2011, 12, 12))}});
        tables::Table& t = s->open("dov_sod");
        for (int i = 1; i <= lines; ++i)
            t.append(std::vector<tables::Assignment>{
                {"id", id},
                {"text", i == 1 ? repeat("Щебень гранитный фракции 20-40 ", 100)
                                : "Товар " + std::to_string(i)},
                {"ei", std::string(i == 1 ? "м3" : "шт")},
                {"kol", Value(i == 2 ? values::Decimal(0) : values::Decimal(i * 3))}});
    }
    // Prints through the session of the dogovor list, not through own(). An empty `id` stands for
    // a list with no current contract.
    ContractPrintOutcome printContract(std::optional<int64_t> id, const std::string& file) {
        return contracts::printContract({.session = list<contracts::dogovor>("dogovor")->session(),
                                         .app = app(),
                                         .contractId = id,
                                         .reportFile = file});
    }
    PowerPrintOutcome printPower(std::optional<int64_t> id, const std::string& file) {
        return powers::printPower({.session = list<powers::dover1>("dover1")->session(),
                                   .app = app(),
                                   .documentId = id,
                                   .reportFile = file});
    }
    // Built after the base part, whose work folder it needs, and destroyed before it, so the
    // presenter is gone by the time the base fixture is torn down.
    ShownReports shown;
};

TEST_F(DocumentPrintTest, TheContractCursorHoldsTheFirmsAndThePartnersRequisites) {
    addContract(1, 12, 1, 2);
    auto s = own();
    s->open("dogovor", {.readOnly = true});
    contracts::ContractPrint print = contracts::contractPrintRows(*s, 1);
    // An ASSERT, because `rows` is dereferenced on the next line and a refused contract need not
    // have any.
    ASSERT_EQ(print.gap, contracts::ContractGap::None);
    printing::RowSet& rows = *print.rows;
    // The set stands before its first row until next() is called, so the values are read after it.
    ASSERT_TRUE(rows.next());
    // Keyed by field name, so the checks do not depend on the order of the fields. A name missing
    // from the cursor gives an empty Value and a failed comparison, not a crash.
    std::map<std::string, Value> row;
    for (size_t i = 0; i < rows.fields().size(); ++i) row[rows.fields()[i]] = rows.value(i);
    EXPECT_EQ(values::trimmedText(row["f_name"]), "ООО " + kFirm.name);
    EXPECT_EQ(row["f_schet"].text().size(), row["f_schet"].text().size());
    const std::string firmLine = "Счет 40702810400000012345 корсчет 30101810500000000641 в " +
                                 kFirm.bank + " " + kFirm.centre + ", БИК 045004641";
    EXPECT_EQ(values::trimmedText(row["f_schet"]), firmLine);
    EXPECT_EQ(values::trimmedText(row["p_schet"]),
              "Счет 40802810000000000777 в АО «Омский банк» РКЦ Омск, БИК 045209777")
        << "no correspondent account: no words for it";
    EXPECT_EQ(values::trimmedText(row["p_name"]), "ИП Кузнецова Анна Владимировна");
    EXPECT_EQ(values::trimmedText(row["p_inn"]), "550123456789");
    EXPECT_EQ(values::trimmedText(row["p_adres"]), kPartner.address);
    EXPECT_EQ(values::trimmedText(row["p_pdat"]), kPartner.passport);
    EXPECT_EQ(row["d_sr"], Value(7));
    // Compared untrimmed to pin the padding: 4 letters and 36 blanks make a field of 40
    // characters, counted in letters and not in UTF-8 bytes. The drawn contract shows this pair of
    // fields as "7 (Семь)".
    EXPECT_EQ(row["d_pr"].text(), "Семь" + std::string(36, ' '));
    EXPECT_EQ(row["dog_id"], Value(12));
}

TEST_F(DocumentPrintTest, AContractWhoseFirmOrPartnerIsGoneIsReportedNotPrinted) {
    addContract(1, 12, 1, 2);
    // Contract 2 has a missing firm and a good partner, contract 3 the reverse, so each refusal
    // has a single cause. Contract 1 is whole and serves the two cases where the report file is at
    // fault.
    addContract(2, 13, 9, 2);
    addContract(3, 14, 1, 8);
    struct Case {
        std::optional<int64_t> id;
        std::string file;
        ContractPrintOutcome outcome;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "dogrea.frf", ContractPrintOutcome::NoContract,
              "Нет договора для печати"},
             {5, "dogrea.frf", ContractPrintOutcome::NoContract, "Договор для печати не найден"},
             {2, "dogrea.frf", ContractPrintOutcome::NoFirm,
              "Договор N 13 не напечатан: его фирма (код 9) не найдена среди партнеров"},
             {3, "dogrea.frf", ContractPrintOutcome::NoPartner,
              "Договор N 14 не напечатан: его партнер (код 8) не найден среди партнеров"},
             {1, "", ContractPrintOutcome::NoFile, "Для печати договора не выбран файл отчета"},
             {1, "nowhere.frf", ContractPrintOutcome::Missing,
              "Не найден файл отчета «nowhere.frf»"},
         }) {
        // Cleared for each case, since the comparison below wants exactly one message: a second
        // alert for the same refusal would fail too.
        ui().alerts.clear();
        EXPECT_EQ(printContract(c.id, c.file), c.outcome) << c.message;
        EXPECT_EQ(ui().alerts, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(shown.titles.empty());
}

TEST_F(DocumentPrintTest, TheDeliveredContractShowsEveryValueWhole) {
    addContract(1, 12, 1, 2);
    auto s = own();
    tables::Table& p = s->open("postav");
    // kPartner sets no `fio`, so it is written here before the print. The page is expected to show
    // it twice, after "в лице" and between the slashes of the signature.
    for (p.goTop(); !p.eof(); p.skip())
        if (p.value("kod") == Value(2)) p.replace("fio", Value(std::string("Кузнецова А. В.")));
    ui().alerts.clear();
    EXPECT_EQ(printContract(1, "dogrea.frf"), ContractPrintOutcome::Shown)
        << (ui().alerts.empty() ? "" : ui().alerts.front());
    // Stops the test when nothing was shown, because keep() and text() both read the last PDF.
    ASSERT_EQ(shown.titles, std::vector<std::string>{"Договор ..."});
    shown.keep("dogrea");
    const std::string text = shown.text();
    // Number and key are told apart here: 12 is dog_id, "запись 1" is the id. The contract date
    // appears in words and the end date as 15.06.27, so both date formats are covered.
    for (const std::string& value : std::vector<std::string>{
             std::string("ДОГОВОР КОМИССИИ № 12"), "«15» июня 2026 г.", "ООО " + kFirm.name,
             "ИП Кузнецова Анна Владимировна", "в лице Кузнецова А. В.", "ИНН 5406123456",
             "Счет 40702810400000012345 корсчет 30101810500000000641 в " + kFirm.bank + " " +
                 kFirm.centre + ", БИК 045004641",
             kFirm.passport, "Адрес: " + kPartner.address, "ИНН 550123456789", kPartner.passport,
             "Счет 40802810000000000777 в АО «Омский банк» РКЦ Омск, БИК 045209777",
             "в течение 7 (Семь) банковских дней", "действует по 15.06.27", "/Кузнецова А. В./",
             "фирма 1, партнер 2, запись 1, профиль main"})
        EXPECT_TRUE(showsWhole(text, value)) << value << "\n" << text;
}

TEST_F(DocumentPrintTest, ThePowerCursorAndItsLinesTable) {
    addPower(1, 1, 1, 3, 3);
    EXPECT_EQ(powers::quantityInWords(Value(values::Decimal(0))), "");
    EXPECT_EQ(powers::quantityInWords(Value(values::Decimal(12))), "12 (Двенадцать)");
    // 25500 with 3 decimals is 25.5, so trailing zeros must be dropped. The words come from
    // Num_to_propis itself: this checks how the text is put together, not the wording.
    EXPECT_EQ(powers::quantityInWords(Value(values::Decimal::fromParts(25500, 3))),
              "25.5 (" + core::Num_to_propis(Value(values::Decimal::fromParts(25500, 3))) + ")");

    auto s = own();
    powers::PowerPrint print = powers::powerPrintRows(*s, 1);
    ASSERT_EQ(print.gap, powers::PowerGap::None);
    printing::RowSet& head = *print.head;
    ASSERT_TRUE(head.next());
    std::map<std::string, Value> row;
    for (size_t i = 0; i < head.fields().size(); ++i) row[head.fields()[i]] = head.value(i);
    // Unlike the contract's line, this one starts with the bare account number and writes к\с for
    // the correspondent account.
    EXPECT_EQ(values::trimmedText(row["plat_schet"]),
              "40702810400000012345 к\\с 30101810500000000641 в " + kFirm.bank + " " +
                  kFirm.centre + ", БИК 045004641");
    EXPECT_EQ(values::trimmedText(row["firm_adres"]), "ООО " + kFirm.name + " ," + kFirm.address);
    // docum1 and docum2 come from the number and date stored in the power itself, docum2 with the
    // kind of document in front. pasp_dat comes from the worker's partner record.
    EXPECT_EQ(values::trimmedText(row["docum1"]), "50 11 654321 от 12.12.11");
    EXPECT_EQ(values::trimmedText(row["docum2"]), "Паспорт 50 11 654321 от 12.12.11");
    EXPECT_EQ(values::trimmedText(row["pasp_dat"]), kWorker.passport);

    // Must run before the table is opened below, as it writes the lines of this power to
    // dov_tmp2.dbf in the given folder. The result is the number of lines written.
    EXPECT_EQ(powers::writePowerLines(*s, 1, installation().work()), 3);
    tables::Table& lines = s->open(installation().work() + "/dov_tmp2.dbf", {.readOnly = true});
    std::vector<std::string> got;
    for (lines.goTop(); !lines.eof(); lines.skip())
        got.push_back(lines.value("npp").toDisplay() + "|" +
                      values::trimmedText(lines.value("ei")) + "|" +
                      values::trimmedText(lines.value("spropis")));
    EXPECT_EQ(got, (std::vector<std::string>{"1|м3|3 (Три)", "2|шт|", "3|шт|9 (Девять)"}));
}

TEST_F(DocumentPrintTest, APowerWhosePartyIsGoneIsReportedNotPrinted) {
    // Power 1 is whole. The next three each lack one party: payer 7, firm 6 and worker 5.
    addPower(1, 1, 1, 3, 1);
    addPower(2, 1, 7, 3, 1);
    addPower(3, 6, 1, 3, 1);
    addPower(4, 1, 1, 5, 1);
    struct Case {
        std::optional<int64_t> id;
        PowerPrintOutcome outcome;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, PowerPrintOutcome::NoDocument, "Нет доверенности для печати"},
             {9, PowerPrintOutcome::NoDocument, "Доверенность для печати не найдена"},
             {2, PowerPrintOutcome::NoParty,
              "Доверенность N 4711 не напечатана: его плательщик (код 7) не найден среди "
              "партнеров"},
             {3, PowerPrintOutcome::NoParty,
              "Доверенность N 4711 не напечатана: его фирма (код 6) не найдена среди партнеров"},
             {4, PowerPrintOutcome::NoParty,
              "Доверенность N 4711 не напечатана: его сотрудник (код 5) не найден среди "
              "партнеров"},
         }) {
        ui().alerts.clear();
        EXPECT_EQ(printPower(c.id, "dover.frf"), c.outcome) << c.message;
        EXPECT_EQ(ui().alerts, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(shown.titles.empty());
}

TEST_F(DocumentPrintTest, TheDeliveredPowerOfAttorneyCarriesItsLinesOverPages) {
    // 45 lines are more than one page takes, which forces the continuation sheet.
    addPower(1, 1, 1, 3, 45);
    ui().alerts.clear();
    EXPECT_EQ(printPower(1, "dover.frf"), PowerPrintOutcome::Shown)
        << (ui().alerts.empty() ? "" : ui().alerts.front());
    ASSERT_EQ(shown.titles, std::vector<std::string>{"Доверенность ..."});
    // A lower bound, so a change in row height or margins that moves a few lines does not break
    // the test.
    EXPECT_GE(shown.pages.back(), 2);
    shown.keep("dover");
    const std::string text = shown.text();
    // "Товар 45" and 135 = 45 * 3 belong to the last line, so finding them shows that the list is
    // not cut off at a page break. The heading with "лист 2" must come from the second page.
    for (const std::string& value : std::vector<std::string>{
             std::string("Типовая межотраслевая форма № М-2"), "0315001", "Доверенность № 4711",
             "«15» июня 2026 г.", "«22» июня 2026 г.", "ООО " + kFirm.name + " ," + kFirm.address,
             "Счет № 40702810400000012345 к\\с 30101810500000000641 в " + kFirm.bank, kWorker.name,
             "Паспорт 50 11 654321 от 12.12.11", kWorker.passport, "АО " + kSupplier.name,
             repeat("Щебень гранитный фракции 20-40 ", 100), "3 (Три)", "Товар 45",
             "135 (Сто тридцать пять)", "Всего наименований: 45",
             "Перечень ценностей, продолжение; лист 2", "Главный бухгалтер"})
        EXPECT_TRUE(showsWhole(text, value)) << value << "\n" << text;
}

TEST_F(DocumentPrintTest, EveryPrintSaysSoWhenTheGeneratorCannotBeStarted) {
    // Both documents have their parties and name delivered files, so no earlier refusal can hide
    // the one tested here.
    addContract(1, 12, 1, 2);
    addPower(1, 1, 1, 3, 2);
    core::setReportMaker([](std::string_view) { return nullptr; });
    // The destructor puts the maker back however the test ends, also after an exception. Otherwise
    // the tests that run later in this process would get no generator.
    struct NoMaker {
        ~NoMaker() { core::setReportMaker({}); }
    } restore;
    auto s = own();
    s->setDefaultFolder(installation().work());
    s->open("dogovor", {.readOnly = true});
    const std::vector<std::string> said{"не установлен fastreport !!!"};

    ui().alerts.clear();
    EXPECT_EQ(contracts::printContract(
                  {.session = *s, .app = app(), .contractId = 1, .reportFile = "dogrea.frf"}),
              ContractPrintOutcome::NoGenerator);
    EXPECT_EQ(ui().alerts, said);
    ui().alerts.clear();
    EXPECT_EQ(powers::printPower(
                  {.session = *s, .app = app(), .documentId = 1, .reportFile = "dover.frf"}),
              PowerPrintOutcome::NoGenerator);
    EXPECT_EQ(ui().alerts, said);
    ui().alerts.clear();
    // The order print takes a ready row set, so one field and one row are enough to reach the
    // generator. It must give the same message as the other two prints.
    printing::RowSet order({"nomd"});
    order.add({Value(7)});
    EXPECT_EQ(
        orders::showOnGenerator(app(), installation().program() + "/report/pl_por.frf", order),
        orders::OrderPrintOutcome::NoGenerator);
    EXPECT_EQ(ui().alerts, said);
    EXPECT_TRUE(shown.titles.empty());
}

}  // namespace
}  // namespace plat::documents::testing
