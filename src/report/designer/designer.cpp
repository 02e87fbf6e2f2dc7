/*
 * Joins a layout draft, a canvas and a property sheet into one editing window. Tools, canvas
 * gestures and property values all pass through edit(), which runs the change and then brings the
 * canvas, the sheet and the tool states up to date from the draft. The selection is kept by the
 * canvas as a path, so whatever inserts a part must select the path that the draft returns.
 */
#include "report/designer/designer.h"

#include "report/designer/canvas.h"
#include "report/designer/file_editor.h"
#include "report/designer/property_sheet.h"
#include "report/layout/layout_file.h"

#include <QAction>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QScreen>

namespace zf {
namespace {

using namespace report;
using Part = LayoutDraft::Part;

class Designer : public FileEditor {
public:
    explicit Designer(const QString& name) : FileEditor("designer", "報表格式設計", layoutPath(name)), draft_(name)
    {
        undo_ = addEdit("undo", "undo", "復原", [this] { draft_.undo(); });
        redo_ = addEdit("redo", "redo", "重做", [this] { draft_.redo(); });
        undo_->setShortcut(QKeySequence::Undo);
        redo_->setShortcut(QKeySequence::Redo);
        addEdit("layout", "settings", "版面紙張", [this] { canvas_->select({}); });
        addAdding();
        // The selection is cleared because the removed part's path may now name the part that
        // followed it.
        remove_ = addEdit("remove", "delete", "刪除", [this] {
            draft_.remove(removable());
            canvas_->select({});
        });
        remove_->setShortcut(QKeySequence::Delete);

        auto* desk = new QScrollArea;
        desk->setBackgroundRole(QPalette::Dark);
        desk->setAlignment(Qt::AlignHCenter);
        desk->setWidget(canvas_);
        auto* body = new QWidget;
        auto* row = new QHBoxLayout(body);
        row->setContentsMargins({});
        row->addWidget(desk);
        row->addWidget(properties_);
        setBody(body);
        // An empty change fills the canvas and the sheet for the first time. It needs undo_, redo_
        // and remove_ to exist already.
        edit([] {});
        canvas_->setFocus();
        resize(QSize(1320, 860).boundedTo(screen()->availableSize()));
    }

private:
    void write() override
    {
        // When saving throws, the next line is skipped and the window remains marked as modified.
        draft_.save();
        setWindowModified(false);
    }

    // Everything is shown anew even after a refused change, so that the sheet returns to the
    // values the draft still holds. The hint is written only on success and so does not cover the
    // complaint.
    void edit(const std::function<void()>& change)
    {
        if (attempt(change))
            tell("點選後拖曳可移動,拖曳右緣可調大小。文字中以 {欄位} 帶入資料。");
        // Comes before the sheet is updated, since reload() may clear a selection that no longer
        // exists.
        canvas_->reload();
        properties_->showPart(canvas_->selection());
        undo_->setEnabled(draft_.canUndo());
        redo_->setEnabled(draft_.canRedo());
        remove_->setEnabled(!removable().isEmpty());
        setWindowModified(draft_.isModified());
    }

    QAction* addEdit(const QString& name, const QString& icon, const QString& caption,
                     const std::function<void()>& change)
    {
        return addTool(name, icon, caption, [=, this] { edit(change); });
    }

    void addAdding()
    {
        // Chosen once, when the window is built: label layouts are offered neither columns nor
        // groups.
        if (!draft_.layout().labels) {
            addEdit("addColumn", "matrix", "加表格欄", [this] { addColumn(); });
            // The new group's header is selected rather than the group, because the sheet shows a
            // group's settings together with those of its bands.
            addEdit("addGroup", "list", "加群組", [this] {
                canvas_->select(draft_.insert("groups", -1, {{"by", "''"}}) + "/header");
            });
        }
        addEdit("addCell", "insert-line", "加儲存格", [this] { addCell(); });
        addEdit("addText", "edit", "加文字", [this] { addItem({{"text", "文字"}, {"width", 30}}); });
        addEdit("addLine", "line", "加線條", [this] { addItem({{"width", 50}, {"height", 0}, {"border", "t"}}); });
        addEdit("addPicture", "picture", "加圖片", [this] {
            addItem({{"picture", true}, {"text", "jpg\\logo.jpg"}, {"width", 25}});
        });
        addEdit("addBarcode", "barcode", "加條碼", [this] {
            addItem({{"barcode", "code128"}, {"field", "goodno"}, {"width", 50}});
        });
    }

    Part selectedPart() const { return LayoutDraft::partAt(canvas_->selection()); }

    QString selectedBand() const
    {
        const QString& path = canvas_->selection();
        if (selectedPart() == Part::Layout || selectedPart() == Part::Column)
            return "detail";
        // "groups/1/header/rows/0/cells/2" gives "groups/1/header", and "detail/items/3" gives
        // "detail".
        return path.section(u'/', 0, path.startsWith("groups") ? 2 : 0);
    }

    /// A band cannot go, except with its whole group.
    QString removable() const
    {
        const QString& path = canvas_->selection();
        if (selectedPart() != Part::Band)
            return path;
        // "groups/1/header" gives "groups/1", the whole group. For any other band the empty result
        // disables the tool.
        return path.startsWith("groups") ? listOf(path) : QString();
    }

    void addColumn()
    {
        // Right after the selected column, or with -1 at the end.
        const int place = selectedPart() == Part::Column ? placeOf(canvas_->selection()) + 1 : -1;
        canvas_->select(draft_.insert("columns", place, {{"title", "新欄位"}, {"width", 20}}));
    }

    /// Beside the selected cell, or else in a new row.
    void addCell()
    {
        const QJsonObject cell{{"text", "文字"}};
        const QString path = canvas_->selection();
        // With "detail/rows/0/cells/1" selected, the new cell becomes "detail/rows/0/cells/2".
        // Otherwise a row holding just this cell is added to the band, and "/cells/0" turns the
        // row's path into the cell's.
        canvas_->select(selectedPart() == Part::Cell
                            ? draft_.insert(listOf(path), placeOf(path) + 1, cell)
                            : draft_.insert(selectedBand() + "/rows", -1, {{"cells", QJsonArray{cell}}}) + "/cells/0");
    }

    void addItem(QJsonObject item)
    {
        // New items start near the band's top left corner, to be dragged into place from there.
        item["x"] = 1;
        item["y"] = 1;
        canvas_->select(draft_.insert(selectedBand() + "/items", -1, item));
    }

    // Must stay ahead of canvas_ and properties_, whose initializers take references to it.
    LayoutDraft draft_;
    Canvas* canvas_ = new Canvas(draft_, [this](const auto& change) { edit(change); });
    PropertySheet* properties_ = new PropertySheet(
        draft_, [this](const QString& path, const QJsonObject& values) { edit([&] { draft_.set(path, values); }); });
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* remove_ = nullptr;
};

} // namespace

void designLayout(const QString& name)
{
    // A malformed file makes the draft's constructor throw before the window is shown, so the
    // Error reaches the caller instead of the message line.
    Designer(name).exec();
}

} // namespace zf
