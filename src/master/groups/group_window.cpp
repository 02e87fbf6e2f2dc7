/*
 * Edits a goods group together with its member goods: `master` holds the group's row and `lines_`
 * the goods, shown in the grid. Lines are typed, copied from another group or added through the
 * colour and size matrix, and all three ways leave the goods code to be worked out on saving.
 * `prepareSave` then drops blank lines, asks before codes change, and has the lines checked and
 * completed. The rules for this are in `goods_group`; this window supplies the questions and
 * messages.
 */
#include "core/big5.h"
#include "framework/record_window.h"
#include "master/choices.h"
#include "master/goods/goods_controls.h"
#include "master/groups/goods_group.h"
#include "master/groups/group_matrix.h"
#include "master/groups/matrix_window.h"
#include "master/lookups.h"
#include "master/shapes/code_prompt.h"
#include "master/shapes/row_page.h"
#include "master/windows.h"
#include "schema/views.h"
#include "services/menus/positions.h"

namespace zf {
namespace {

// Shared by the check before saving, the copy button and the prompt for the group to copy from.
constexpr auto blankCodeMessage = "S 貨組代號不可為空白";

class GroupWindow : public RecordWindow {
public:
    explicit GroupWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "貨組資料建立系統", .modal = false, .placement = 2}, views::gitem_v)
    {
        mayKeepLinesOnDelete = true;
        queryWith("gitemsfmt", NoChoice::Stay);
        browseWith("lookgitembrs", NoChoice::Stay);
        printWith("pgitem");
        addHelpBar("CH05");
        setFocusKey(Qt::Key_F5, "supno");
        setFocusKey(Qt::Key_F7, "datadate");

        PictureField& photo = zoomablePicture(field_);
        photo.picture.size(170, 120);
        setBody(Column{Row{Stretch{header()}, photo}, Stretch{lineGrid(), 20}, buttons()});
    }

private:
    Piece header()
    {
        Input& created = field_("建檔日期", gitem::datadate).onEntered([this] {
            master.current().fill(gitem::datadate, workingDate());
        });
        return Group{
            Form{{field_.key("貨組代號", lookups::goodsGroup).width(16),
                  Span{field_("貨組名稱", gitem::gname).width(30), 2}, withCalendarButton(created)},
                 {supplier(), Span{field_.nameOf("名　　稱", sup::supno, sup::supname), 2},
                  field_.combo("類　　別", gitem::kindno, choices::goodsKinds()).width(12)},
                 {field_("尺寸組別", gitem::sgroupno).lookUp(lookups::sizeGroup), field_("單　　位", gitem::unit),
                  field_("型　　別", gitem::size1).width(12), field_("廠　　牌", gitem::model).width(12)},
                 {Row{field_("折    數", gitem::discrate), "%"}, userField(0), userField(1), userField(2)},
                 {userField(3), userField(4)},
                 {Span{field_.memo("產品描述", gitem::desc2, 2).phrases(), 4}}}};
    }

    Piece supplier()
    {
        Input& code = field_("主供應商", gitem::supno).lookUp(lookups::supplier);
        // Takes the supplier over when the query brings one back. The focus returns to the code
        // either way, so typing can go on there.
        const auto query = [this, &code] {
            if (const Outcome found = open("supssfmt"))
                code.setValue(found.key);
            code.focus();
        };
        return Row{code, button("supbtn", "", query).icon("query").tip("查詢廠商").whileEditing()};
    }

    /// Always shown, unlike those of a goods item.
    Input& userField(int index)
    {
        // The setting's caption is replaced by a numbered one when it is blank or "00000000". For
        // index 2, `mid` picks 三 out of the five numerals, which gives 自訂欄位三 for `udcname3`.
        const QString own = settings().text(param::goodsUserFields[index].caption);
        const QString usual = "自訂欄位" + QString("一二三四五").mid(index, 1);
        return field_(isBlank(own) || own == "00000000" ? usual : own, gitem::udcname1.plus(index)).width(12);
    }

    Grid& lineGrid()
    {
        Grid& lines = grid("xbrowse1", lines_).rows(12);
        // A copied line stands for other goods, so it may take over neither the stock nor the code
        // of its model. The code is derived when the group is saved.
        lines.onCopiedRow([](Record& copy) { copy.set(goods::quantity, 0).set(goods::goodno, {}); });
        lines.lineNumberColumn("項次", goods::line_no);
        // The name column is read-only and gets its text from `nameColour` once a code is given.
        onCodeGiven(lines.column("顏色代號", goods::colorno).width(8).lookUp(lookups::colour).anyCode(),
                    [this] { nameColour(); });
        lines.column("顏色名稱", goods::color).width(8).readOnly();
        lines.column("尺寸", goods::size).width(6);
        lines.column("標準售價", goods::listprice).mask(priceMask);
        lines.column("目前庫存數", goods::quantity).mask(quantityMask).readOnly();
        asCost(lines.column("平均成本", goods::cost));
        asCost(lines.column("標準成本", goods::scost));
        lines.column("折數", goods::discrate).mask(discountMask).width(6);
        lines.column("條碼編號", goods::gbarcode).width(15);
        for (int level = 0; level < dealerLevels; ++level) {
            lines.column(QString("盤商價%1").arg(level + 1), goods::listprice1.plus(level))
                .mask(priceMask)
                .visible(settings().on(param::dealerPrices));
        }
        lines.buttonColumn("圖片", [this] { openRowPage(*this, "goodspic", lines_.current()); });
        return lines;
    }

    Piece buttons()
    {
        // Passes the row as edited so far, so the matrix starts from the size group now on screen,
        // saved or not.
        const auto matrix = [this] { addLinesByMatrix(*this, master.current(), lines_); };
        const auto singleGoods = [this] { open("goods", {.position = position::goodsGroups}); };
        return Row{button("matrixbtn", "尺寸色盤", matrix).icon("matrix").key('T').whileEditing(),
                   button("copybtn", "複製", [this] { copyOther(); }).icon("copy").key('Q'), Stretch{},
                   button("goodsbtn", "貨品檔", singleGoods).icon("barcode").key('G').enabledWhen([this] {
                       return !isEditing();
                   })};
    }

    void nameColour()
    {
        const Record colour = lookUp(scolor::colorno, lines_[goods::colorno]);
        // A colour not on file is named after its code: an unlisted "ZZ" gives the name "ZZ". The
        // name must not stay empty, because a line without name and size counts as blank and may
        // be dropped on saving.
        lines_.set(goods::color, colour.isStored() ? colour[scolor::cspec] : lines_[goods::colorno]);
    }

    void copyOther()
    {
        // The copy button, unlike the matrix button, is not tied to editing, so the state is
        // tested here.
        if (!isEditing()) {
            msgbox("S 此功能只能在「新增」或「修改」狀態下使用");
        } else if (isBlank(key())) {
            // The user is asked about replacing lines when there are some; with none, the prompt
            // for the source group opens at once.
            msgbox(blankCodeMessage);
        } else if (lines_.empty() || confirm("Y 明細內已有資料，是否重新代入")) {
            if (const Outcome source = open("copygitem"))
                copyGroup(source.key, master.current(), lines_);
        }
    }

    void prepareNewRecord() override { master.set(gitem::datadate, workingDate()); }

    bool prepareSave() override
    {
        if (isBlank(key())) {
            msgbox(blankCodeMessage);
            return false;
        }
        // Must come first. An empty new line would otherwise count as a change of codes below, and
        // would then be refused for its missing colour.
        dropBlankGroupLines(lines_);
        // Asked in edit mode alone, since all lines of a new group get new codes. Adding one line
        // to a stored group is enough to bring the question up.
        if (mode() == Mode::Edit && changesGoodsCodes(master.current(), lines_) &&
            !confirm("Y 發現貨品代號有變更,是否繼續存檔?")) {
            msgbox("S放棄存檔");
            // Answering no gives up the edit as a whole, not just this attempt to save.
            undoRecord();
            return false;
        }
        // Changes the lines as well as checking them: when the fault is empty, they carry the
        // codes and group fields to be saved.
        const QString fault = completeGroupLines(master.current(), lines_);
        if (!fault.isEmpty())
            msgbox("S " + fault);
        return fault.isEmpty();
    }

    const RowFields field_{*this, master};
    // The constructor's body builds the grid on these lines, so they have to be added during
    // initialisation.
    Cursor& lines_ = addLines(views::goods_v);
};

} // namespace

// "copygitem" is the name `copyOther` opens; the code entered there comes back as the outcome's
// key.
void master::registerGroupWindow()
{
    registerWindow<GroupWindow>("gitem");
    registerWindow(CodePrompt{
        .name = "copygitem",
        .caption = "貨組資料",
        .label = "貨組代號",
        .lookup = lookups::goodsGroup,
        .blankMessage = blankCodeMessage,
    });
}

} // namespace zf
