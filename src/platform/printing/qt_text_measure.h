#pragma once
// Font metrics from Qt, in millimetres, as the painters of painter.h draw.
// Needs a QGuiApplication (the offscreen platform will do); keeps the widths
// of the words it measured, so that a long report measures each word once.

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/printing/page_model.h"

class QFont;

namespace plat::printing {

/// The Qt font of a font item, at its size in points.
QFont toQFont(const FontStyle& item);

class QtTextMeasure final : public TextMeasure {
public:
    QtTextMeasure();
    ~QtTextMeasure() override;
    double lineHeight(const FontStyle& font) const override;
    double width(std::string_view text, const FontStyle& font) const override;

private:
    struct Metrics;
    Metrics& metrics(const FontStyle& font) const;
    mutable std::map<std::tuple<std::string, double, bool, bool>, std::unique_ptr<Metrics>> fonts_;
};

}  // namespace plat::printing
