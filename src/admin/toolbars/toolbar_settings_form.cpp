// The toolbar settings form.
#include "admin/toolbars/toolbar_settings_form.h"

#include <QKeyEvent>
#include <QPainter>

#include "admin/common/list_dialog.h"
#include "core/settings/settings_file.h"
#include "core/shell/pictures.h"
#include "core/shell/start_toolbars.h"
#include "core/shell/toolbars.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using tables::dbf::FieldType;

// These column numbers must follow the order of the columns listed in befor_init(): the tick
// first, the picture second.
constexpr int kTickColumn = 0;
constexpr int kPictureColumn = 1;
constexpr int kRowHeight = 22;

/// Paints the toolbar's picture in place of its class name.
class PictureCell final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style draws the cell with its text emptied, so the background and selection look like
    // those of the other cells; the picture goes on top. The class name is still read from the
    // index, not from the emptied option.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const QIcon icon = getcontrol(index.data(Qt::DisplayRole).toString().toStdString());
        if (icon.isNull()) return;
        // Two pixels stay free above and below, and the picture is never larger than 16: a row of
        // 22 gives min(18, 16) = 16, a row of 16 gives 12.
        const int side = std::min(option.rect.height() - 4, 16);
        const QRect place(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2,
                          side, side);
        icon.paint(painter, place);
    }
};

}  // namespace

// The name is trimmed and lowered first because the cursor keeps it in a field of 20 characters.
// An unknown name gives a null icon, which PictureCell leaves undrawn.
QIcon getcontrol(std::string_view tbname) {
    const QString name =
        QString::fromUtf8(tbname.data(), static_cast<qsizetype>(tbname.size())).trimmed().toLower();
    if (name == "tblocate") return core::picture("find.bmp");       // im1
    if (name == "tbedit") return core::picture("cut.bmp");          // im2
    if (name == "windowsbar") return core::picture("toolbar.bmp");  // im3
    return {};
}

tbset::tbset()
    : myform({.name = "tbset",
              .caption = "Панели инструментов",
              .childWindow = false,
              .sizable = false}) {}

tbset::~tbset() {
    // The events of the grid's going are not the form's to look at.
    if (grid_) {
        grid_->viewport()->removeEventFilter(this);
        grid_->removeEventFilter(this);
    }
}

bool tbset::opendata() {
    tables::Table& source = session().open("tblist", {.readOnly = true});
    tables::Table& list =
        session().createCursor("tmptblist", {.fields = {{"TBNAME", FieldType::Character, 20, 0},
                                                        {"NAME", FieldType::Character, 40, 0},
                                                        {"TBVAR", FieldType::Character, 20, 0},
                                                        {"DOC_POS", FieldType::Numeric, 2, 0},
                                                        {"TBSEL", FieldType::Logical, 1, 0}}});
    const os::IniFile* settings = core::workplace().settings;
    for (const core::ToolbarRow& row : core::toolbarRows(source)) {
        // The tick starts from the row's own flag, and the settings can only turn it on: flag
        // false with Show "1" gives a tick, flag true with Show "0" keeps its tick.
        bool shown = row.tbsel;
        if (settings &&
            values::trimBlanks(core::GetPrivStr(row.tbname, "Show", "1", 10, *settings)) == "1")
            shown = true;
        const tables::Assignment values[] = {{"TBNAME", values::Value(row.tbname)},
                                             {"NAME", values::Value(row.name)},
                                             {"TBVAR", values::Value(row.tbvar)},
                                             {"DOC_POS", values::Value(row.doc_pos)},
                                             {"TBSEL", values::Value(shown)}};
        list.append(values);
    }
    list.goTop();
    // The pointer is borrowed: the cursor belongs to the session, so it must not be deleted here
    // or used after the session is gone.
    list_ = &list;
    setMainAlias("tmptblist");
    return true;
}

// Needs opendata() to have run, since the grid is built on the cursor that list_ points to.
bool tbset::befor_init() {
    framework::QfgridOptions options{
        .grid = {
            .name = "Qfgrid1",
            .columns = {{.source = "tbsel", .caption = "", .width = 22, .sortable = false},
                        {.source = "tbname", .caption = "", .width = 26, .sortable = false},
                        {.source = "name", .caption = "Панель", .width = 200, .sortable = false}},
            .path = "tbset.Qfgrid1",
            .is_sorted = false}};
    grid_ = std::make_unique<framework::qfgrid>(*list_, std::move(options), this);
    grid_->setRowHeightPixels(kRowHeight);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view does not take ownership of a delegate, so the grid is made its parent and destroys
    // it.
    grid_->setItemDelegateForColumn(kPictureColumn, new PictureCell(grid_.get()));
    // The width is the sum of the three column widths above, 248 pixels; a changed column must be
    // changed here too.
    fillDialog(*grid_, 22 + 26 + 200, kRowHeight, 5);
    withoutMaximise(*this);
    // Two filters are needed: mouse events of an item view arrive at its viewport, key presses at
    // the grid itself.
    grid_->viewport()->installEventFilter(this);
    grid_->installEventFilter(this);
    arrange(framework::Column{*grid_});
    start_control = grid_.get();
    return true;
}

void tbset::commands(framework::dogr& registry) {
    addActCloseKeys(
        registry, "Запомнить", [this] { save(); }, [this] { release(); });
}

// Returning true keeps the event from the grid, so a click on the tick or a Space does nothing
// beyond the switch. Other events go on to the base form.
bool tbset::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const QModelIndex at = grid_->indexAt(click->position().toPoint());
        if (click->button() == Qt::LeftButton && at.isValid() && at.column() == kTickColumn) {
            // switchTick() works on the table's current row, so the clicked row has to become
            // current first; otherwise the tick of the row chosen before would change.
            grid_->setCurrentIndex(at);
            switchTick();
            return true;
        }
    }
    if (grid_ && watched == grid_.get() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        switchTick();
        return true;
    }
    return myform::eventFilter(watched, event);
}

// An empty list is left alone. A value that is not logical counts as unticked, so the first switch
// ticks it. The change stays in the temporary cursor until save().
void tbset::switchTick() {
    if (!list_ || list_->eof()) return;
    const values::Value& tick = list_->value("tbsel");
    list_->replace("tbsel", values::Value(!(tick.isLogical() && tick.logical())));
    grid_->refresh();
}

// The rows are read back from the temporary cursor, ticks included, and handed over in one call;
// `tblist` itself was opened read-only and is not written. When the workplace has no toolbars
// object, the form just closes.
void tbset::save() {
    if (core::Toolbars* toolbars = core::workplace().toolbars)
        toolbars->TBSetup(core::toolbarRows(*list_));
    release();
}

}  // namespace plat::admin
