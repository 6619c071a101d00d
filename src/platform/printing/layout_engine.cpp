// The layout engine (layout.h): rows, groups and totals in report order,
// and the bands they print placed onto pages.

#include <optional>

#include "platform/printing/band_image.h"
#include "platform/printing/frf_format.h"
#include "platform/printing/layout.h"
#include "platform/printing/page_flow.h"
#include "platform/printing/report_scope.h"

namespace plat::printing {

namespace {

using detail::CompiledBand;

// One grouping level; the index in groups_ is its depth, 0 outermost. `current` holds the key of
// the last row read, against which the next row is compared. The footer may be absent.
struct Group {
    std::optional<CompiledBand> header, footer;
    std::optional<expr::Program> key;
    values::Value current;
};

// A running sum or count. `slot` points at the value inside scope_ that fields read, so updating a
// total means writing through it.
struct TotalState {
    Total item;
    std::optional<expr::Program> argument;  // none for count()
    values::Value* slot = nullptr;
    int level = -1;  // the group it belongs to; -1: the whole report
    int line = 0;
};

class Engine {
public:
    explicit Engine(const LayoutInput& in)
        : in_(in),
          t_(*in.report),
          scope_(in),
          functions_(in.functions ? *in.functions : expr::FunctionLibrary::builtins()) {
        // Checked before anything is compiled, so a source that was not handed over is reported at
        // the line that declares it.
        for (const SourceDecl& s : t_.sources) {
            if (!scope_.rows(s.name))
                throw TemplateError(t_.fileName, s.line, "нет данных источника \"" + s.name + "\"");
        }
        // Must precede compile(), which resolves the calls in fields against functions_. That is
        // the engine's own copy, so the caller's library does not gain these two functions.
        addOwnFunctions();
        compile();
    }

    Document run() {
        LayoutEvents* events = scope_.events;
        if (events) events->beginDoc(scope_, functions_);
        // A field that shows the total needs a count first. If the first pass makes 3 pages,
        // `pages` becomes 3 and the report is laid out again; page events stay off until that
        // second pass.
        const bool twoPasses = scope_.usesPages;  // known once the fields are compiled
        scope_.pageEvents = events && !twoPasses;
        Document doc = pass(true);
        if (twoPasses) {
            scope_.pages = values::Value(static_cast<int>(doc.pages.size()));
            scope_.pageEvents = events != nullptr;
            doc = pass(false);
        }
        if (events) events->endDoc();
        return doc;
    }

private:
    /// showband() and newpage(), which ask the page flow for what follows
    /// the band being laid out.
    void addOwnFunctions() {
        // The functions keep this pointer into scope_, so an Engine must stay where it was built:
        // in a copy they would still write to the first object.
        auto* asked = &scope_.requests;
        const auto text = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Text, 0}; };
        functions_.add({"SHOWBAND", 1, 1,
                        [asked](const expr::Args& a) {
                            asked->bands.push_back(values::trimBlanks(a.text(0)));
                            return values::Value(std::string());
                        },
                        text});
        functions_.add({"NEWPAGE", 0, 0,
                        [asked](const expr::Args&) {
                            asked->newPage = true;
                            return values::Value(std::string());
                        },
                        text});
    }

    void compile() {
        const expr::FunctionLibrary& fns = functions_;
        size_t footers = 0;
        for (const Band& b : t_.bands) {
            std::vector<Total> totals;
            CompiledBand band(b, t_.fileName, scope_, fns, totals);
            int level = -1;
            switch (b.kind) {
                case BandKind::GroupHeader: {
                    Group& g = groups_.emplace_back();
                    g.header.emplace(std::move(band));
                    try {
                        g.key.emplace(expr::compile(b.groupOn, scope_, fns));
                    } catch (const expr::ExprError& e) {
                        throw TemplateError(t_.fileName, b.line,
                                            std::string("группа: ") + e.what());
                    }
                    break;
                }
                case BandKind::GroupFooter:
                    // Footers pair with headers by order: the first footer takes group 0, the
                    // second group 1. A footer must therefore come after its header in the
                    // template.
                    if (footers >= groups_.size())
                        throw TemplateError(t_.fileName, b.line, "подвал группы без заголовка");
                    level = static_cast<int>(footers);
                    groups_[footers++].footer.emplace(std::move(band));
                    break;
                case BandKind::Data:
                    data_.emplace(std::move(band));
                    break;
                default:
                    flow_.set(b.kind, std::move(band));
                    break;
            }
            // Totals of a group footer get that group's level; those of other bands keep -1 and
            // run over the whole report.
            for (Total& total : totals) addTotal(std::move(total), level, fns);
        }
    }

    void addTotal(Total total, int level, const expr::FunctionLibrary& fns) {
        TotalState s;
        s.level = level;
        s.line = total.line;
        if (!total.argument.empty()) {
            try {
                s.argument.emplace(expr::compile(total.argument, scope_, fns));
            } catch (const expr::ExprError& e) {
                throw TemplateError(t_.fileName, s.line, std::string("итог: ") + e.what());
            }
        }
        // The name is read here before the next line moves `total` away.
        s.slot = &scope_.totalSlot(total.name);
        s.item = std::move(total);
        totals_.push_back(std::move(s));
    }

    Document pass(bool firstPass) {
        flow_.begin(t_, scope_, *in_.measure);
        // Every source is put on its first row before the title prints, so the title can show
        // fields. Sources other than the data band's stay there for the whole pass.
        for (auto& rows : scope_.allRows()) {
            rows->source->rewind();
            rows->source->next();
            rows->take();
            rows->take();  // the previous row too, for a report without rows
        }
        resetTotals(-1);
        flow_.title();
        detail::SourceRows* rows = data_ ? scope_.rows(data_->band().source) : nullptr;
        LayoutEvents* progress = firstPass ? scope_.events : nullptr;
        int read = 0;
        bool first = true;
        // The loop above has already read the first data row, so rewind again or the report would
        // lose it.
        if (rows) rows->source->rewind();
        while (rows && rows->source->next()) {
            rows->take();
            if (progress) progress->rowsRead(++read);
            size_t changed = groups_.size();
            // `changed` becomes the outermost group whose key differs, and inner groups restart
            // with it even if their own keys match. For region and city, going from (N, X) to (S,
            // X) gives 0, so both restart. The loop runs on after a change so that each `current`
            // is updated.
            for (size_t g = 0; g < groups_.size(); ++g) {
                const values::Value& key =
                    evaluate(*groups_[g].key, groups_[g].header->band().line);
                if (changed == groups_.size() && (first || !sameKey(key, groups_[g].current)))
                    changed = g;
                groups_[g].current = key;
            }
            // The order matters: old footers print while their totals still stand, then totals are
            // cleared and new headers placed, and only then does accumulate() add this row. Adding
            // earlier would count it in the group just closed.
            if (!first && changed < groups_.size()) closeGroups(changed, true);
            for (size_t g = changed; g < groups_.size(); ++g) {
                resetTotals(static_cast<int>(g));
                flow_.place(*groups_[g].header);
            }
            first = false;
            accumulate();
            flow_.place(*data_);
        }
        // No further row was taken, so the current row is still the last one and the footers need
        // no step back. Without rows no group was opened and none is closed.
        if (!first) closeGroups(0, false);
        scope_.showPrevious(false);
        flow_.summary();
        return flow_.finish();
    }

    /// Prints the footers of the groups from `from` inwards; `previousRow`:
    /// the row read is the next group's first, so they show the one before.
    void closeGroups(size_t from, bool previousRow) {
        scope_.showPrevious(previousRow);
        // Runs from the innermost group outwards. The decrement sits in the test, so from = 0 ends
        // without wrapping the unsigned index: with 3 groups and from = 1 it visits 2, then 1.
        for (size_t g = groups_.size(); g-- > from;) {
            if (groups_[g].footer) flow_.place(*groups_[g].footer);
        }
        scope_.showPrevious(false);
    }

    static bool sameKey(const values::Value& a, const values::Value& b) {
        // A key of another type counts as a change, and compareValues is asked only about values
        // of one type.
        return a.type() == b.type() && values::compareValues(a, b) == 0;
    }

    const values::Value& evaluate(expr::Program& p, int line) {
        try {
            return p.evaluate();
        } catch (const expr::ExprError& e) {
            throw TemplateError(t_.fileName, line, std::string("ошибка в выражении: ") + e.what());
        }
    }

    void resetTotals(int fromLevel) {
        for (TotalState& s : totals_) {
            // Clears the given level and those inside it; a negative level clears all. From 1,
            // levels 1 and 2 restart while 0 and the report's -1 keep running.
            if (s.level >= fromLevel || fromLevel < 0) *s.slot = values::Value(0);
        }
    }

    // Adds the current row to the totals of every level at once, so outer totals are not built
    // from inner ones. Nulls are left out of a sum but not of count(): 5, null and 7 give 12 and
    // 3.
    void accumulate() {
        for (TotalState& s : totals_) {
            if (!s.argument) {
                *s.slot = values::Value(s.slot->number() + 1);
                continue;
            }
            const values::Value& v = evaluate(*s.argument, s.line);
            if (v.isNull()) continue;
            if (!v.isNumber())
                throw TemplateError(t_.fileName, s.line,
                                    "sum(" + s.item.argument + ") складывает не числа");
            *s.slot = values::Value(s.slot->number() + v.number());
        }
    }

    const LayoutInput& in_;
    const ReportTemplate& t_;
    // Declared before the programs, bands and totals that refer to it, so it is built before them
    // and destroyed after them.
    detail::ReportScope scope_;
    expr::FunctionLibrary functions_;
    std::vector<Group> groups_;
    std::optional<CompiledBand> data_;
    std::vector<TotalState> totals_;
    detail::PageFlow flow_;
};

}  // namespace

// The check must come first, as the Engine's constructor dereferences the template. Each call
// builds a new Engine, so no totals or groups carry over between reports.
Document layoutReport(const LayoutInput& input) {
    if (!input.report || !input.measure) throw std::invalid_argument("layoutReport: no template");
    return Engine(input).run();
}

}  // namespace plat::printing
