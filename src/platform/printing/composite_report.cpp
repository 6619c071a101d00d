// Several templates shown as one document (report_object.h), and the report
// objects by class name.

#include <algorithm>

#include "platform/printing/frf_words.h"
#include "platform/printing/report_object.h"
#include "platform/printing/report_presenter.h"

namespace plat::printing {

// Keeps only the address: a member must outlive its use by this report. Members appear in the
// order added.
void CompositeReport::add(ReportObject& report) {
    members_.push_back(&report);
}

// Joins the members' pages into one document and records in starts_ where each member begins,
// which showreport needs to route clicks. Members of 3 and 2 pages give starts_ 0 and 3.
Document CompositeReport::prepare() {
    Document doc;
    doc.title = title();
    starts_.clear();
    for (ReportObject* member : members_) {
        Document part = member->build(showProgress() || member->showProgress());
        // starts_ is empty only for the first member, which sets the page size, and the title if
        // this report has none.
        if (starts_.empty()) {
            doc.pageWidth = part.pageWidth;
            doc.pageHeight = part.pageHeight;
            if (doc.title.empty()) doc.title = part.title;
        }
        starts_.push_back(static_cast<int>(doc.pages.size()));
        for (Page& page : part.pages) doc.pages.push_back(std::move(page));
    }
    return doc;
}

void CompositeReport::showreport() {
    if (members_.empty()) return;
    Document doc = prepare();
    Presentation p;
    p.document = &doc;
    p.title = doc.title;
    // With starts_ 0 and 3, page 2 goes to the first member and page 4 to the second. A member
    // without pages shares its start with the next, and the later one is chosen.
    p.objectClicked = [this](int page, int object, const std::string& text) {
        // The member whose pages hold the page clicked: the last that starts
        // at or before it.
        auto after = std::upper_bound(starts_.begin(), starts_.end(), page);
        if (after == starts_.begin()) return;
        members_[static_cast<size_t>(after - starts_.begin() - 1)]->objectClicked(object, text);
    };
    p.printed = [this] {
        for (ReportObject* member : members_) member->printed();
    };
    detail::present(p);
}

std::unique_ptr<Report> createReportObject(std::string_view className) {
    const std::string name = frf::lower(className);
    if (name == "frwrapper.report") return std::make_unique<ReportObject>();
    if (name == "frwrapper.compositereport") return std::make_unique<CompositeReport>();
    return nullptr;
}

}  // namespace plat::printing
