// The .frf parser: one statement per line, told in frf_format.h.

#include <map>
#include <type_traits>

#include "platform/printing/frf_format.h"
#include "platform/printing/frf_words.h"

namespace plat::printing {

namespace {

using frf::Statement;
using frf::Word;

// The keys are lower case because band() folds the word before looking it up. A new kind needs an
// entry here and a decision in band() on whether it may repeat.
const std::map<std::string, BandKind, std::less<>> kBandKinds = {
    {"title", BandKind::Title},
    {"pageheader", BandKind::PageHeader},
    {"groupheader", BandKind::GroupHeader},
    {"data", BandKind::Data},
    {"groupfooter", BandKind::GroupFooter},
    {"summary", BandKind::Summary},
    {"pagefooter", BandKind::PageFooter},
    {"child", BandKind::Child}};

struct PaperSize {
    double width, height;
};
// Sizes are portrait, width first; "landscape" in page() swaps them.
const std::map<std::string, PaperSize, std::less<>> kPapers = {
    {"a3", {297, 420}}, {"a4", {210, 297}}, {"a5", {148, 210}}};

// Builds one ReportTemplate in t_, statement by statement. Checks look at what earlier lines have
// declared, so order in the text matters: a source must precede the data band that names it, and a
// band its boxes. run() moves the result out, so one Parser serves one text.
class Parser {
public:
    explicit Parser(std::string_view file) { t_.fileName = std::string(file); }

    ReportTemplate run(std::string_view text) {
        size_t pos = 0;
        bool seenFormat = false;
        // With <=, an empty text, or the empty tail after a final line break, still counts as one
        // blank line. The step past the end stops the loop: for "frf 1" without a break, pos
        // becomes 6 against a size of 5.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            std::string_view raw = text.substr(pos, end - pos);
            pos = end + 1;
            // Both checks come before splitting, so splitLine gets text of bounded length and a
            // binary file is reported as such, not as a bad keyword.
            if (raw.size() > kMaxLine) fail("строка длиннее " + std::to_string(kMaxLine) + " байт");
            if (!frf::isText(raw)) fail("файл не текстовый: это шаблон другого формата");
            auto st = frf::splitLine(raw);
            if (!st) fail("не закрыта кавычка");
            if (st->words.empty()) {
                // A line such as "= text" has no words yet is not blank, so it is a mistake and
                // not skipped.
                if (st->rest) fail("ожидается оператор перед \"=\"");
                continue;
            }
            // A quoted first word that starts with "#" is no comment: it goes on as a keyword and
            // fails there.
            if (!st->words[0].quoted && st->words[0].text.starts_with('#')) continue;
            std::string keyword = frf::lower(st->words[0].text);
            // Until the format statement has been seen no other statement is interpreted, so a
            // text of another kind stops at its first statement.
            if (!seenFormat) {
                if (keyword != "frf") fail("это не шаблон отчета .frf (нет строки \"frf 1\")");
                if (st->words.size() != 2 || st->words[1].text != "1")
                    fail("версия формата не поддерживается");
                seenFormat = true;
                continue;
            }
            statement(keyword, *st);
        }
        if (!seenFormat) {
            line_ = 0;
            fail("файл пуст: это не шаблон отчета .frf");
        }
        // t_ is a member, so a plain return would copy the whole template.
        return std::move(t_);
    }

private:
    // Because this does not return, callers may dereference an optional or an iterator right after
    // the check that calls it.
    [[noreturn]] void fail(const std::string& problem) const {
        throw TemplateError(t_.fileName, line_, problem);
    }

    void noRest(const Statement& st) const {
        if (st.rest) fail("текст \"=\" допустим только у поля box");
    }

    // i is the index of the last word used. This moves it on by one and returns that word by
    // reference into st, so the option loops test i + 1 before taking another.
    const Word& arg(const Statement& st, size_t& i, std::string_view what) const {
        if (i + 1 >= st.words.size()) fail("после " + std::string(what) + " нет значения");
        return st.words[++i];
    }

    // Both limits are inclusive, and the default minimum of 0 refuses negative lengths. With a
    // maximum of 200, "200" passes and "200.5" fails.
    double number(const Statement& st, size_t& i, std::string_view what, double min = 0,
                  double max = 5000) const {
        const Word& w = arg(st, i, what);
        auto v = frf::toNumber(w);
        if (!v || *v < min || *v > max)
            fail("неверное число \"" + w.text + "\" у " + std::string(what));
        return *v;
    }

    void statement(const std::string& keyword, const Statement& st) {
        // A box leaves before noRest() because it is the one statement that may carry text after
        // "=".
        if (keyword == "box") return box(st);
        noRest(st);
        if (keyword == "title") {
            if (st.words.size() != 2) fail("title: нужен один текст");
            t_.title = st.words[1].text;
        } else if (keyword == "page") {
            page(st);
        } else if (keyword == "font") {
            size_t i = 0;
            t_.font.family = arg(st, i, "font").text;
            // The size is optional: a font statement with the family alone keeps the points set
            // before. The check after it catches words beyond the size.
            if (i + 1 < st.words.size()) t_.font.points = number(st, i, "font", 1, 200);
            if (i + 1 != st.words.size()) fail("font: лишние слова");
        } else if (keyword == "database") {
            database(st);
        } else if (keyword == "source") {
            source(st);
        } else if (keyword == "band") {
            band(st);
        } else {
            fail("неизвестный оператор \"" + st.words[0].text + "\"");
        }
    }

    void page(const Statement& st) {
        // box() tests each box against the content width known at that moment, so a page change
        // after a band could leave accepted boxes outside the page.
        if (!t_.bands.empty()) fail("page должен стоять до бэндов");
        PageSetup& p = t_.page;
        for (size_t i = 1; i < st.words.size(); ++i) {
            std::string w = frf::lower(st.words[i].text);
            if (auto paper = kPapers.find(w); paper != kPapers.end()) {
                p.width = paper->second.width;
                p.height = paper->second.height;
            } else if (w == "portrait" || w == "landscape") {
                bool wide = w == "landscape";
                // Words act from left to right. After A4 (210 by 297), "landscape" finds the page
                // not wide and swaps to 297 by 210; a second "landscape" changes nothing.
                if ((p.width > p.height) != wide) std::swap(p.width, p.height);
            } else if (w == "width") {
                p.width = number(st, i, "width", 20);
            } else if (w == "height") {
                p.height = number(st, i, "height", 20);
            } else if (w == "margins") {
                // Each call moves i on by one, so "margins 20 5 10 5" gives left 20, top 5, right
                // 10, bottom 5. With fewer than four numbers one of the calls fails.
                p.left = number(st, i, "margins");
                p.top = number(st, i, "margins");
                p.right = number(st, i, "margins");
                p.bottom = number(st, i, "margins");
            } else {
                fail("page: неизвестное слово \"" + st.words[i].text + "\"");
            }
        }
        // Tested after the last word, since size and margins may come in any order and an
        // intermediate state may not fit.
        if (p.contentWidth() < 10 || p.contentHeight() < 10) fail("поля больше страницы");
    }

    void database(const Statement& st) {
        if (st.words.size() != 3) fail("database: нужны имя и текст соединения");
        DatabaseDecl d;
        d.line = line_;
        d.name = frf::lower(st.words[1].text);
        d.connection = st.words[2].text;
        // Databases and sources share one set of names. Both are stored in lower case, so "Plat"
        // and "plat" clash.
        if (d.name.empty() || t_.database(d.name) || t_.source(d.name))
            fail("имя \"" + d.name + "\" уже занято");
        t_.databases.push_back(std::move(d));
    }

    void source(const Statement& st) {
        SourceDecl s;
        s.line = line_;
        size_t i = 0;
        s.name = frf::lower(arg(st, i, "source").text);
        if (s.name.empty() || t_.source(s.name) || t_.database(s.name))
            fail("источник \"" + s.name + "\" уже описан");
        // Options come in any order, and a repeated one replaces the earlier value. After ++i the
        // index stands on the option's word, and arg() takes the one after it.
        while (i + 1 < st.words.size()) {
            std::string w = frf::lower(st.words[++i].text);
            if (w == "table")
                s.table = arg(st, i, "table").text;
            else if (w == "sql")
                s.sql = arg(st, i, "sql").text;
            else if (w == "database")
                s.database = frf::lower(arg(st, i, "database").text);
            else
                fail("source: неизвестное слово \"" + st.words[i].text + "\"");
        }
        // A source with neither table nor sql is accepted as rows from the caller, but not when it
        // names a database, which would then have nothing to open.
        if (!s.table.empty() && !s.sql.empty()) fail("источник: table или sql, не оба");
        if (!s.database.empty()) {
            if (!t_.database(s.database)) fail("база \"" + s.database + "\" не описана");
            if (s.table.empty() && s.sql.empty()) fail("источнику базы нужны table или sql");
        }
        t_.sources.push_back(std::move(s));
    }

    void band(const Statement& st) {
        Band b;
        b.line = line_;
        size_t i = 0;
        std::string kind = frf::lower(arg(st, i, "band").text);
        auto k = kBandKinds.find(kind);
        if (k == kBandKinds.end()) fail("неизвестный бэнд \"" + kind + "\"");
        b.kind = k->second;
        while (i + 1 < st.words.size()) {
            std::string w = frf::lower(st.words[++i].text);
            if (w == "height")
                b.height = number(st, i, "height");
            else if (w == "name")
                b.name = arg(st, i, "name").text;
            else if (w == "on")
                b.groupOn = arg(st, i, "on").text;
            else if (w == "source")
                b.source = frf::lower(arg(st, i, "source").text);
            else if (w == "newpage")
                b.newPage = true;
            else if (w == "columns")
                b.columns = static_cast<int>(number(st, i, "columns", 1, 20));
            else
                fail("band: неизвестное слово \"" + st.words[i].text + "\"");
        }
        if (b.kind == BandKind::GroupHeader && b.groupOn.empty())
            fail("у заголовка группы нет выражения on");
        if (b.kind != BandKind::GroupHeader && !b.groupOn.empty())
            fail("on допустимо только у заголовка группы");
        // "columns 1" equals leaving the option out, so it passes on other bands too. The number
        // has been cut to a whole one by now: 2.5 counts as 2.
        if (b.columns != 1 && b.kind != BandKind::Data)
            fail("columns допустимо только у бэнда данных");
        if (b.kind == BandKind::Child && b.name.empty()) fail("у дочернего бэнда нет имени");
        if (!b.name.empty()) {
            // Names are folded for the comparison alone; the band keeps its own spelling. Unnamed
            // bands skip the test, so many may exist.
            for (const Band& other : t_.bands) {
                if (frf::lower(other.name) == frf::lower(b.name))
                    fail("бэнд \"" + b.name + "\" уже описан");
            }
        }
        if (b.kind == BandKind::Data) {
            // This band is added at the end of the method, so find() sees just the earlier ones.
            if (t_.find(BandKind::Data)) fail("второй бэнд данных");
            if (b.source.empty()) fail("у бэнда данных нет source");
            if (!t_.source(b.source)) fail("источник \"" + b.source + "\" не описан");
        } else if (!b.source.empty()) {
            fail("source допустимо только у бэнда данных");
        }
        // Data bands are settled above, and group headers, group footers and child bands may
        // repeat. That leaves title, page header, summary and page footer, which come once at
        // most.
        if (b.kind != BandKind::Data && b.kind != BandKind::GroupHeader &&
            b.kind != BandKind::GroupFooter && b.kind != BandKind::Child && t_.find(b.kind))
            fail("второй бэнд \"" + kind + "\"");
        t_.bands.push_back(std::move(b));
    }

    void box(const Statement& st) {
        if (t_.bands.empty()) fail("поле box вне бэнда");
        // The count runs over the whole template, not one band.
        if (++boxes_ > kMaxBoxes) fail("слишком много полей");
        // A box goes to the band declared last. The reference holds because nothing here adds a
        // band.
        Band& band = t_.bands.back();
        Box b;
        b.line = line_;
        // The font is copied, so the box's own options do not touch the default, and a later font
        // statement does not reach this box.
        b.font = t_.font;
        size_t i = 0;
        b.x = number(st, i, "box");
        b.y = number(st, i, "box");
        b.width = number(st, i, "box");
        b.height = number(st, i, "box");
        while (i + 1 < st.words.size()) {
            std::string w = frf::lower(st.words[++i].text);
            if (w == "name")
                b.name = arg(st, i, "name").text;
            else if (w == "font")
                b.font.family = arg(st, i, "font").text;
            else if (w == "size")
                b.font.points = number(st, i, "size", 1, 200);
            else if (w == "bold")
                b.font.bold = true;
            else if (w == "italic")
                b.font.italic = true;
            else if (w == "align")
                b.align = choice(st, i, frf::horizontal, "align");
            else if (w == "valign")
                b.valign = choice(st, i, frf::vertical, "valign");
            else if (w == "border")
                b.borders = choice(st, i, frf::borders, "border");
            else if (w == "rule")
                b.ruleWidth = number(st, i, "rule", 0, 5);
            else if (w == "pad")
                b.padding = number(st, i, "pad", 0, 50);
            else if (w == "grow")
                b.grow = true;
            else
                fail("box: неизвестное слово \"" + st.words[i].text + "\"");
        }
        b.text = st.rest.value_or(std::string());
        // The 0.01 mm leaves room for floating-point rounding: 0.1 + 0.2 already comes out
        // slightly above 0.3.
        if (b.x + b.width > t_.page.contentWidth() + 0.01)
            fail("поле выходит за правый край страницы");
        // Padding is taken from both sides, so a width of 4 with pad 2 leaves nothing. A box
        // without text may have any accepted pad.
        if (!b.text.empty() && b.padding * 2 >= b.width)
            fail("отступ pad не оставляет места тексту");
        // The band grows to its lowest box: with height 10, a box at y 8 that is 5 high makes it
        // 13.
        band.height = std::max(band.height, b.y + b.height);
        band.boxes.push_back(std::move(b));
    }

    /// The value of an option's word, read by `read`.
    template <typename Read>
    typename std::invoke_result_t<Read, std::string_view>::value_type choice(
        const Statement& st, size_t& i, Read read, std::string_view what) const {
        const Word& w = arg(st, i, what);
        // The reader's optional decides the return type, so frf::horizontal yields an HAlign;
        // nullopt becomes an error that names the option.
        auto value = read(w.text);
        if (!value) fail(std::string(what) + ": неверное значение \"" + w.text + "\"");
        return *value;
    }

    ReportTemplate t_;
    // run() adds one before it reads a line, so messages count from 1.
    int line_ = 0;
    size_t boxes_ = 0;
};

}  // namespace

// The base class is initialised before file_, so the message reads `file` before it is moved from.
// The bare problem is kept beside the full message.
TemplateError::TemplateError(std::string file, int line, const std::string& problem)
    : std::runtime_error("Шаблон отчета " + file +
                         (line > 0 ? ", строка " + std::to_string(line) : std::string()) + ": " +
                         problem),
      file_(std::move(file)),
      line_(line),
      problem_(problem) {}

// Gives the first band of the kind in template order, or nullptr. The pointer goes into `bands`
// and is void once that vector grows.
const Band* ReportTemplate::find(BandKind kind) const {
    for (const Band& b : bands) {
        if (b.kind == kind) return &b;
    }
    return nullptr;
}

// The comparison is exact, and the parser stores names in lower case, so a caller must fold the
// name first. nullptr means undeclared, which the parser also uses to find duplicates.
const SourceDecl* ReportTemplate::source(std::string_view name) const {
    for (const SourceDecl& s : sources) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Expects a lower-case name, as source() does.
const DatabaseDecl* ReportTemplate::database(std::string_view name) const {
    for (const DatabaseDecl& d : databases) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

ReportTemplate parseTemplate(std::string_view text, std::string_view fileName) {
    // The byte order mark is valid UTF-8 and would pass isText(), but it would stick to the first
    // word and keep it from matching "frf".
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return Parser(fileName).run(text);
}

}  // namespace plat::printing
