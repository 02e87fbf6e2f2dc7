/*
 * Registers the windows in which size groups and colours are kept and picked. The two pick lists
 * and the colour table are described by data alone, while the size group editor and the colour
 * picker have classes of their own. The editor shows the size code pairs as fields of the current
 * row although all groups hold the same pairs, so it copies them into new rows and, before a save,
 * into every row. The picker gathers codes over several picks and returns them as one string.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "framework/table_editor.h"
#include "master/groups/colours.h"
#include "master/groups/sizes.h"
#include "master/shapes/row_fields.h"
#include "master/windows.h"
#include "schema/views.h"

#include <QHeaderView>

namespace zf {
namespace {

void sizeColumns(Grid& grid)
{
    grid.column("尺寸組別", sizegroup::sgroupno);
    for (int position = 0; position < sizePositions; ++position)
        grid.column(unnamedSize(position), sizegroup::size1.plus(position)).visible(position < sizeColumnsShown());
}

class SizeGroupWindow : public TableEditor {
public:
    explicit SizeGroupWindow(const Opening& opening)
        : TableEditor(opening,
                      {.caption = "尺寸組別建立系統",
                       .view = views::sizegroup_v,
                       .columns = sizeColumns,
                       .required = {sizegroup::sgroupno},
                       .helpTopic = "CH07"},
                      Body::SetBySubclass)
    {
        // Saving with a new row current would otherwise blank the pairs of all.
        table.rows(10).onNewRow([this](Record& row) { copySizeCodePairs(rows[0], row); });
        // Pair offsets count from 0 and the captions from 1: the first block covers offsets 0 to
        // 6, the second starts at 14 / 2 = 7 and covers 7 to 13.
        setBody(Column{table, Group{"尺寸代碼對照設定", Row{pairs("1~7", 0), pairs("8~14", sizeCodePairs / 2)}}});
    }

private:
    /// Seven of them, each pair's members one above the other.
    Piece pairs(const QString& caption, int first)
    {
        const RowFields field(*this, rows);
        Pieces columns{caption};
        for (int pair = first; pair < first + sizeCodePairs / 2; ++pair)
            columns.push_back(Column{field("", sizegroup::rsize1.plus(pair)).width(4),
                                     field("", sizegroup::msize1.plus(pair)).width(4)});
        return Row(columns);
    }

    bool prepareSave() override
    {
        // Until this call, edited pairs are only in the current row. It spreads them to the other
        // groups and rebuilds each group's list of sizes, so it has to run before the rows are
        // written.
        completeSizeGroups(rows, rows.current());
        return true;
    }
};

/// Ends with the picked codes as its key, each followed by a comma.
class ColourPicker : public Window {
public:
    explicit ColourPicker(const Opening& opening) : Window(opening, {.caption = "顏色選擇視窗"})
    {
        rows_.requery();
        Grid& colours = grid("xbrowse1", rows_).withoutAppending().withoutButtons().rows(8);
        colours.view().horizontalHeader()->hide();
        // One row of the view holds several colours side by side. Each grid column therefore reads
        // its own pair of fields: slot 0 takes capno1 and capname1, slot 2 the fields two places
        // further on.
        for (int slot = 0; slot < coloursPerPickerRow; ++slot) {
            const TextField code = capcr10::capno1.plus(slot);
            const TextField name = capcr10::capname1.plus(slot);
            // The last row of the grid has empty slots: they show nothing and pick nothing.
            const auto pick = [=, this] {
                if (isBlank(rows_[code]))
                    return;
                // A colour picked twice stands twice in the key, so a reader of the key has to
                // cope with repeats as well as with the comma at the end.
                pickedCodes_ += rows_[code].trimmed() + u',';
                pickedNames_ += rows_[name].trimmed() + u',';
            };
            // The text comes from the row that is passed in, whereas a pick reads the current row
            // of the cursor. A code "01" named "紅" shows as "01.紅".
            const auto shown = [=](const Record& row) -> QString {
                return isBlank(row[code]) ? QString() : row[code].trimmed() + u'.' + row[name].trimmed();
            };
            colours.column(QString::number(slot + 1), shown).width(9).onDoubleClick(pick).onKey(Qt::Key_Return, pick);
        }
        // Both fields take their text from functions, so they show what was picked and store
        // nothing themselves. Only the codes go into the outcome; the names are there for the
        // user.
        setBody(Column{colours,
                       Form{{input("getkey1", "已選顏色", [this] { return pickedNames_; }).width(60)},
                            {input("getkey2", "已選顏色", [this] { return pickedCodes_; }).width(60)}},
                       Row{Hint{"按滑鼠二下或 Enter 選取顏色"},
                           Stretch{okAndQuit([this] { finish(Outcome::chosen(pickedCodes_)); })}}});
    }

private:
    Cursor rows_{views::ct_capcr10_sv};
    QString pickedCodes_;
    QString pickedNames_;
};

} // namespace

void master::registerSizesAndColours()
{
    registerWindow<SizeGroupWindow>("sizegroup");
    registerWindow(PickList{
        .name = "seeksizegroup",
        .caption = "尺寸組別選擇視窗",
        .view = views::sizegroup_sv,
        .columns = {{"尺寸組別", sizegroup::sgroupno}, {"尺寸", sizegroup::sizelist, {}, 50}},
    });

    registerWindow(CodeTable{
        .name = "scolor",
        .caption = "顏色特徵資料建立",
        .view = views::color_v,
        .columns =
            [](Grid& grid) {
                grid.column("代號", scolor::colorno);
                grid.column("名稱", scolor::cspec).width(30);
                grid.column("序", scolor::pkno).width(5).readOnly();
            },
        .required = {scolor::colorno},
        .writeMore = [](Cursor&) { finishSavingColours(); },
        .helpTopic = "CH07",
        .failureMessage = "W存檔不成功請重存!",
    });
    registerWindow<ColourPicker>("coloradd");
    registerWindow(PickList{
        .name = "seekcolor",
        .caption = "顏色選擇視窗",
        .view = views::color_sv,
        .columns = {{"顏色代號", scolor::colorno}, {"顏色名稱", scolor::cspec}},
    });
}

} // namespace zf
