/*
 * Shows and edits one goods item. The constructor lays the window out once, from pieces that bind
 * inputs to fields of `master`; the callbacks of the buttons run later and work on the row that is
 * current by then. From there the user can copy fields from stored goods, fetch a packing unit
 * together with its factor, list the stock by warehouse, or open further pages for the same row.
 * Before a save, `prepareSave` turns a blank code away and fills in the group code. The
 * registration at the end also sets up the prompt that copying opens.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "framework/record_window.h"
#include "master/choices.h"
#include "master/goods/goods_controls.h"
#include "master/goods/goods_rules.h"
#include "master/lookups.h"
#include "master/shapes/code_prompt.h"
#include "master/shapes/row_page.h"
#include "master/user_fields.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

class GoodsWindow : public RecordWindow {
public:
    explicit GoodsWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "貨品基本資料管理系統", .placement = 2}, views::goods_uv)
    {
        movedByDocuments = {goods::quantity, goods::cost,    goods::lastin,
                            goods::lastout,  goods::lastpri, goods::lastcost};
        queryWith("goodsfmt", NoChoice::First);
        browseWith("lookgoodbrs", NoChoice::First);
        printWith("pgoods");
        addHelpBar("CH05");

        PictureField& photo = zoomablePicture(field_);
        photo.picture.stretched(true);
        setBody(Column{Row{Column{identity(), Row{stockAndUnits(), prices()}, notes()},
                           Column{dealerPrices(), Stretch{photo, 10}}},
                       buttons()});
    }

private:
    Piece identity()
    {
        const auto tolerate = [] {
            msgbox("S 廠商資料未建檔");
            return true;
        };
        return Group{Form{
            {field_.key("貨品代號", lookups::goods), Span{field_("貨品名稱", goods::goodname).phrases(), 2}},
            {field_.combo("類別", goods::kindno, choices::goodsKinds()),
             Span{field_("貨品規格", goods::spec).phrases(), 2}},
            {field_("主供應商", goods::supno).lookUp(lookups::supplier).onUnknownCode(tolerate),
             Span{field_.nameOf("廠商名稱", sup::supno, sup::supname), 2}},
            {field_("條碼編號", goods::gbarcode).width(20).phrases(),
             Span{field_("原廠貨號", goods::sgoodno).phrases(), 2}},
            {field_("貨組代號", goods::gitemno), field_("顏　　色", goods::color), field_("尺　　寸", goods::size)},
            {Row{field_.checkBox("停產", goods::stopmark), field_.checkBox("不列條碼", goods::bmark)},
             field_("廠牌", goods::model).phrases(), field_("型別", goods::size1).phrases()}}};
    }

    Piece stockAndUnits()
    {
        Button& perWarehouse =
            button("stockbtn", "", [this] { showWarehouses(); }).icon("list").tip("查詢各個分倉庫存");
        return Group{Form{{Row{field_("目前庫存", goods::quantity).mask(quantityMask).readOnly(), perWarehouse},
                           field_("安全庫存", goods::safeqty).mask(quantityMask)},
                          {field_("存放位置", goods::stocks).width(12), field_("計量單位", goods::unit)},
                          {field_("最近入庫", goods::lastin), field_("最近出庫", goods::lastout)},
                          packingUnit("大  單  位", goods::punit1, goods::pquan1),
                          packingUnit("中  單  位", goods::punit2, goods::pquan2)}};
    }

    // Gives the two cells of one form row: a packing unit, and how many stock units it holds. If a
    // box holds 12 pieces and goods are stocked in pieces, the unit is the box and the factor 12.
    Pieces packingUnit(const QString& caption, const TextField& unit, const DecimalField& factor)
    {
        // The button takes its name from the unit's field, which keeps the two fetch buttons
        // apart. A click comes long after this method has returned, so the lambda holds copies of
        // both fields instead of references to the parameters.
        Button& fetch = button(unit.nameText() + "_convert", "...", [=, this] { fetchConversion(unit, factor); });
        return {Row{field_(caption, unit), fetch.tip("抓出計量單位換算值").whileEditing()},
                field_("換  算  值", factor).mask(factorMask)};
    }

    Piece prices()
    {
        return Group{Form{{field_("標準售價", goods::listprice).mask(priceMask)},
                          {Row{field_("折        數", goods::discrate), "％"}},
                          {asCost(field_("平均成本", goods::cost))},
                          {asCost(field_("標準成本", goods::scost))},
                          {Row{field_("單位重量", goods::gw), field_("", goods::gwunit).tip("重量單位,如KG")}}}};
    }

    Piece dealerPrices()
    {
        Pieces levels;
        for (int level = 0; level < dealerLevels; ++level) {
            // Read while the window is built, so a caption changed in the settings shows up the
            // next time the window opens. The lambda below needs its own copy, as `name` ends with
            // this turn of the loop.
            const QString name = settings().text(param::dealerPriceCaptions[level]);
            levels.emplace_back(
                input(QString("cname%1").arg(level + 1), QString::number(level + 1), [name] { return name; }).width(2));
            // Levels count from 0 but the names from 1: level 2 puts the input `cname3` beside the
            // field `listprice3`.
            levels.emplace_back(field_("", goods::listprice1.plus(level)).mask(priceMask));
        }
        // Captions and prices sit in one compound, so that the setting shows or hides them
        // together.
        Compound& group = add<Compound>("dealerprices").holding(Group{"盤商價", Form(2, levels)});
        return group.visible(settings().on(param::dealerPrices));
    }

    Piece notes()
    {
        return Group{Column{Form(3, userFieldInputs(*this, master, param::goodsUserFields)),
                            field_.memo("產品描述", goods::desc2).phrases()}};
    }

    Piece buttons()
    {
        // Both lambdas ask for the current row when clicked. A row taken here, during
        // construction, would not follow the user to other goods.
        const auto secondPage = [this] { openRowPage(*this, "goodsn", master.current()); };
        const auto specification = [this] { openRowPage(*this, "editdesc", master.current(), goods::desc12); };
        return Row{button("copybtn", "複製", [this] { copyOther(); })
                       .icon("copy")
                       .key('Q')
                       .tip("按此鈕可拷貝已存在資料")
                       .whileEditing(),
                   button("morebtn", "MORE", secondPage).icon("list").key('N'),
                   button("specbtn", "詳細規格", specification).icon("document").key('T')};
    }

    bool prepareSave() override
    {
        // Checked first, because the key is also what the group code is filled from below.
        if (isBlank(key())) {
            msgbox("S 貨品代號無法為空白,故不可存檔");
            return false;
        }
        master.current().fill(goods::gitemno, key());
        return true;
    }

    void copyOther()
    {
        // The copy lands in the row being edited, under the code already typed, so that code must
        // be there first. When the prompt brings back no record, the row stays as it is.
        if (isBlank(key())) {
            msgbox("S請先輸入貨品代號");
        } else if (const std::optional<Record> source = askStored(*this, "goodref", goods::goodno)) {
            using namespace goods;
            // The list decides what a copy takes over. The code, the quantity in stock, the group
            // code, the standard cost and the dealer prices are not in it, so the row keeps its
            // own; the average cost and the barcode are copied. A new field of `goods` has to be
            // added here if copies should carry it.
            master.current().assign(*source, {goodname, spec,   kindno,       unit,      punit1,   punit2, gw,
                                              gwunit,   pquan1, pquan2,       listprice, safeqty,  stocks, cost,
                                              desc2,    supno,  goods::model, size1,     gbarcode, sgoodno});
        }
    }

    void fetchConversion(const TextField& unit, const DecimalField& factor)
    {
        // The conversions are looked up by the stock unit as it now stands in the row, typed but
        // perhaps not yet saved.
        const QString stockUnit = master[goods::unit];
        const Records conversions = conversionsOf(stockUnit);
        // A blank unit is tested before an empty result, since the second message quotes the unit.
        // Closing the list without a choice changes nothing.
        if (isBlank(stockUnit))
            msgbox("S 未輸入計量單位");
        else if (conversions.empty())
            msgbox("S 單位換算資料中,無庫存單位為" + big5::padRight(stockUnit, goods::unit.type.width) + "的資料");
        else if (const auto chosen = showResults(*this, "lookunitchg", Listing(conversions)).as<Record>())
            master.set(factor, conversionFactor(*chosen)).set(unit, (*chosen)[unitchg::punit1]);
    }

    void showWarehouses()
    {
        // Reads the stored rows of the goods shown, in order of `stno`; the list is for looking
        // at, and its outcome is ignored.
        const Records stocks = db().select(dgoods::table, dgoods::goodno == key(), dgoods::stno);
        if (stocks.empty())
            msgbox("S 無分倉庫存");
        else
            showResults(*this, "looksqty", Listing(stocks));
    }

    // Initialised before the constructor's body runs, which matters because the body calls the
    // methods that build their inputs through it.
    const RowFields field_{*this, master};
};

} // namespace

// The names are the link between windows: `copyOther` asks for "goodref" by exactly this text, so
// both places must change together.
void master::registerGoodsWindow()
{
    registerWindow<GoodsWindow>("goods");
    registerWindow(CodePrompt{"goodref", "貨品基本拷貝資料輸入", "貨品代號", lookups::goods});
}

} // namespace zf
