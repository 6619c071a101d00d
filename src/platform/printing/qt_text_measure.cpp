/*
 * Measures text with Qt's font metrics and converts dots to millimetres by kMmPerDot. metrics()
 * finds or creates the entry for a font, and width() keeps the results there. These const methods
 * change the caches without a lock, so threads must not use one instance at the same time.
 */
#include "platform/printing/qt_text_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <tuple>

namespace plat::printing {

namespace {
// Metrics are taken at a print resolution, where Qt does not round them to
// screen pixels.
constexpr double kDpi = 1200;
constexpr double kMmPerDot = 25.4 / kDpi;
constexpr size_t kMaxWords = 200000;

// A one-pixel image that only carries the resolution, 47244 dots per metre, to the font metrics.
QImage& device() {
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
        i.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
        return i;
    }();
    return image;
}
}  // namespace

// Measuring and drawing both take their fonts from here, so a setting changed for one changes the
// other and lines keep their measured widths.
QFont toQFont(const FontStyle& item) {
    QFont f(QString::fromStdString(item.family));
    f.setPointSizeF(item.points);
    f.setBold(item.bold);
    f.setItalic(item.italic);
    f.setKerning(false);  // widths add up word by word
    return f;
}

struct QtTextMeasure::Metrics {
    explicit Metrics(const FontStyle& item) : metrics(toQFont(item), &device()) {}
    QFontMetricsF metrics;
    std::unordered_map<std::string, double> words;
};

QtTextMeasure::QtTextMeasure() = default;
// Defined here because destroying the map's unique_ptr needs the complete Metrics type.
QtTextMeasure::~QtTextMeasure() = default;

QtTextMeasure::Metrics& QtTextMeasure::metrics(const FontStyle& font) const {
    auto& slot = fonts_[std::make_tuple(font.family, font.points, font.bold, font.italic)];
    if (!slot) slot = std::make_unique<Metrics>(font);
    return *slot;
}

double QtTextMeasure::lineHeight(const FontStyle& font) const {
    return metrics(font).metrics.lineSpacing() * kMmPerDot;
}

double QtTextMeasure::width(std::string_view text, const FontStyle& font) const {
    Metrics& m = metrics(font);
    std::string key(text);
    if (auto it = m.words.find(key); it != m.words.end()) return it->second;
    // Bounds the memory for each font by starting over; the words are simply measured again.
    if (m.words.size() > kMaxWords) m.words.clear();
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    double w = m.metrics.horizontalAdvance(s) * kMmPerDot;
    m.words.emplace(std::move(key), w);
    return w;
}

}  // namespace plat::printing
