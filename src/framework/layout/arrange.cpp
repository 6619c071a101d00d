#include "framework/layout/arrange.h"

#include <QBoxLayout>
#include <QLabel>
#include <memory>

namespace plat::framework {

Item::Item(const Row& row)
    : content_(std::make_shared<Nested>(Nested{.horizontal = true, .items = row.items})) {}

Item::Item(const Column& column)
    : content_(std::make_shared<Nested>(Nested{.horizontal = false, .items = column.items})) {}

namespace {

/// Builds Qt box layouts for the items (only to learn the geometry).
class Builder {
public:
    Builder(QWidget& area, const ArrangeOptions& options) : area_(area), options_(options) {}

    std::unique_ptr<QBoxLayout> build(const Item& root) {
        auto layout = std::make_unique<QVBoxLayout>();
        layout->setContentsMargins(options_.margin, options_.margin, options_.margin,
                                   options_.margin);
        layout->setSpacing(options_.spacing);
        add(*layout, root, false);
        return layout;
    }

    /// The controls and labels in reading order.
    const std::vector<QWidget*>& order() const { return order_; }
    const std::vector<QLabel*>& labels() const { return labels_; }

private:
    static bool grows(const QWidget& w, bool horizontal) {
        const QSizePolicy p = w.sizePolicy();
        return (horizontal ? p.horizontalPolicy() : p.verticalPolicy()) & QSizePolicy::ExpandFlag;
    }

    void add(QBoxLayout& into, const Item& item, bool horizontal) {
        const auto& content = item.content();
        if (const auto* text = std::get_if<QString>(&content)) {
            auto* label = new QLabel(*text, &area_);
            labels_.push_back(label);
            order_.push_back(label);
            into.addWidget(label);
        } else if (auto* const* control = std::get_if<QWidget*>(&content)) {
            QWidget* w = *control;
            if (!w) return;
            if (w->parentWidget() != &area_) w->setParent(&area_);
            order_.push_back(w);
            // In a column a control keeps its width unless it asks to grow.
            if (!horizontal && !grows(*w, true))
                into.addWidget(w, 0, Qt::AlignLeft);
            else
                into.addWidget(w);
        } else if (const auto* nested = std::get_if<std::shared_ptr<Item::Nested>>(&content)) {
            addNested(into, **nested);
        } else if (std::holds_alternative<Stretch>(content)) {
            into.addStretch(1);
        } else if (const auto* gap = std::get_if<Gap>(&content)) {
            into.addSpacing(gap->pixels);
        }
    }

    void addNested(QBoxLayout& into, const Item::Nested& nested) {
        QBoxLayout* box = nested.horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                            : static_cast<QBoxLayout*>(new QVBoxLayout);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(options_.spacing);
        into.addLayout(box);
        bool anyGrows = false;
        for (const Item& item : nested.items) {
            add(*box, item, nested.horizontal);
            const auto& content = item.content();
            if (std::holds_alternative<Stretch>(content)) anyGrows = true;
            if (auto* const* w = std::get_if<QWidget*>(&content); w && *w)
                anyGrows = anyGrows || grows(**w, nested.horizontal);
        }
        // Nothing asks for the room a row has to spare: it stays at the end.
        if (nested.horizontal && !anyGrows) box->addStretch(1);
    }

    QWidget& area_;
    const ArrangeOptions& options_;
    std::vector<QWidget*> order_;
    std::vector<QLabel*> labels_;
};

}  // namespace

QSize arrange(QWidget& area, const Item& root, const ArrangeOptions& options) {
    Builder builder(area, options);
    std::unique_ptr<QBoxLayout> layout = builder.build(root);
    // The layout is only lent to a scratch widget's geometry pass: the
    // controls keep the places it gives them, with no layout behind them.
    layout->activate();
    const QSize size = layout->sizeHint().expandedTo(layout->minimumSize());
    layout->setGeometry(QRect(QPoint(0, 0), size));
    area.resize(size.expandedTo(area.minimumSize()));

    const auto& order = builder.order();
    for (size_t i = 0; i < order.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(order[i]);
        if (!label) continue;
        for (size_t j = i + 1; j < order.size(); ++j)
            if (!qobject_cast<QLabel*>(order[j])) {
                label->setBuddy(order[j]);
                break;
            }
    }
    // Tab follows the reading order; a container that takes no focus of its
    // own (a lookup's strip) is passed through its parts that do, those of
    // its own window.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* w) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget* w : order) {
        if (qobject_cast<QLabel*>(w)) continue;
        if (w->focusPolicy() != Qt::NoFocus) {
            chain(w);
            continue;
        }
        // Not the parts of another window, such as a drop-down's list.
        for (QWidget* part : w->findChildren<QWidget*>())
            if ((part->focusPolicy() & Qt::TabFocus) && part->window() == w->window()) chain(part);
    }
    for (QWidget* w : order) w->show();
    return size;
}

}  // namespace plat::framework
