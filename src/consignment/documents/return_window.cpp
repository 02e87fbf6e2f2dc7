/*
 * Builds the window for goods that come back from a customer's placement and registers it as
 * "upob". Lines are typed, scanned, made by the matrix or copied from a placement by
 * loadPlacement(), and each path prices them differently: a scan takes what the customer holds,
 * the matrix uses the base window's pricing(), a loaded line brings the placement's own values.
 * The matrix and loadPlacement() both end in sumLines(), because they change lines in bulk.
 */
#include "consignment/documents/consignment_window.h"
#include "consignment/windows.h"
#include "core/big5.h"

namespace zf {
namespace {

class ConsignmentReturnWindow : public ConsignmentWindow {
public:
    explicit ConsignmentReturnWindow(const Opening& opening)
        : ConsignmentWindow(opening, {.kind = consignmentReturns(),
                                      .caption = "寄櫃退回管理系統",
                                      .blankNumber = "S 退回單號無法為空白,故不可存檔",
                                      .missingDate = "X退貨日期未輸入",
                                      .dateCaption = "退貨日期",
                                      .notDeleted = "S 刪除不成功,請重存!",
                                      .priceRule = param::consignmentReturnPriceRule,
                                      .history = placementHistory})
    {
        // Its query hands back nothing when its result list is quit, so the return shown stays.
        queryWith("upobsfmt", NoChoice::Stay);
        browseWith("lookupobbrs", NoChoice::Stay);
        onPrint([this] {
            open(settings().on(param::printConsignmentReturnByColour) ? "pupobcolor" : "pupob", {.key = key()});
        });
        addColumns();
        addHelpBar("CS02");
        setBody(Column{headerForm(), Stretch{lineGrid}, totals()});
    }

private:
    Piece headerForm()
    {
        // The number chosen here is only a reference until the button beside it is pressed;
        // loadPlacement() then reads it from the header.
        Input& placement = fields("getkey9", "寄櫃單號", upob::cabino).lookUp({cabinet::cabino, "seekcabinet"});
        const Piece load =
            button("scmdbtn3", "", [this] { loadPlacement(); }).icon("import").tip("按此鍵帶出寄櫃資料").whileEditing();
        return Group{Form{
            {numberField("退回單號", "seekupob"), Row{dateInput, fields.calendar("scmdbtn1")}, Row{placement, load}},
            {customerRow(), fields.partyDetail("getkey3", "客戶名稱", ctm::ctmname).width(28),
             fields.partyDetail("getkey10", "聯  絡  人", ctm::attention).width(14)},
            {Span{fields.partyDetail("getkey11", "公司地址", ctm::addressc).width(50), 2},
             fields.partyDetail("getkey12", "電        話", ctm::tel1).width(13)},
            {Span{fields("getkey5", "備        註", upob::rem).phrases(), 2},
             fields.partyDetail("getkey13", "傳        真", ctm::fax1).width(13)},
            {Row{fields.warehouse("combo2", "庫        別"), fields.warehouseName("getkey16", "").width(14)},
             fields.representative("combo1", "業務代號"), fields.representativeName("getkey17")},
            {fields.currency("combo4", "幣        別"), fields.exchangeRate("getkey15")}}};
    }

    Piece totals()
    {
        // Only what the customer holds prices a scanned line; the goods' own prices are not asked.
        const auto terms = [this](Record& line, const Record& goods) {
            // Goods that the customer does not hold give an empty record here, not an error.
            const Record held =
                db().first(cgoods::table, cgoods::ctmno == partyCode() && cgoods::goodno == goods[goods::goodno]);
            // Only the discount has a fallback, the customer's general one. Goods not held
            // therefore come in without a list price, but with that discount.
            line.set(cabitem::saleprice, held[cgoods::price])
                .set(cabitem::discrate, held[cgoods::discrate].orElse(party()[ctm::discrate]));
        };
        return Row{sumButton(), barcodePanel("銷貨數量", terms), Stretch{},
                   fields("getkey7", "總  數  量", upob::totqty).mask(quantityMask).readOnly(),
                   fields.total("getkey8", "總  金  額", upob::tamount)};
    }

    void addColumns()
    {
        goodsCodeColumn("貨品代號");
        groupColumns("upobrem", upitem::rem1);
        nameColumn(upitem::rem1);
        quantityColumn("數量");
        addPriceColumns("標準售價", "單價", true);
        lineGrid.column("備註", upitem::rem1).width(12);
        tools.matrix(LineTools::Merge::ByCode, [this](const MatrixPick& pick) {
            // The rule runs over the whole grid, not just over the lines that the matrix brought.
            for (Record& line : lines)
                pricing().price(line);
            fillZeroDiscounts(lines, settings().on(param::keepZeroDiscount));
            // Comes after the rule, so that the matrix's price has the last word on the net price
            // of each line. A price of 0 counts as none and leaves what the rule gave.
            if (!pick.price.isZero())
                lines.setAll(upitem::saleprice2, pick.price);
            sumLines();
        });
    }

    /// The lines of the placement named in the header, with its customer, warehouse and representative.
    void loadPlacement()
    {
        // An unknown number gives a record that is not stored; this is tested further down, before
        // the header takes anything from it.
        const Record placement = db().find(cabinet::cabino, master[upob::cabino]);
        Records source =
            db().select(cabitem::table, cabitem::cabino == master[upob::cabino], cabitem::line_no).with({upitem::rem1});
        // The remark has another name in a return's lines: `rem` in the placement, `rem1` here.
        // The select adds `rem1` to the rows, and it must be filled before the lines are handed
        // over, or the remarks would be lost.
        for (Record& line : source)
            line.set(upitem::rem1, line[cabitem::rem]);
        // Ending here when the replacement does not take place keeps the header from naming a
        // customer, warehouse and representative that do not belong to its lines.
        if (!tools.replaceLines(source, "Y此退回單已有資料,是否刪除重新抓入"))
            return;
        if (placement.isStored())
            header().assign(placement, {cabinet::ctmno, cabinet::stno, cabinet::salesno});
        sumLines();
    }
};

} // namespace

void consignment::registerReturnWindow()
{
    registerWindow<ConsignmentReturnWindow>("upob");
}

} // namespace zf
