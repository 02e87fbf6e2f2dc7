/*
 * Registers `output1`, the slip window in which goods are sold in a unit that can differ from
 * their stock unit. A line holds both sides: pqty1, punit1 and saleprice2 for the sales unit,
 * tradeqty and saleprice for the stock unit, tied together by pquan1 and pquan2. Accepted entries
 * of quantity, unit and price go through convertByTable, which renews the ratio and then the
 * totals. The warnings compare stock unit figures, so they convert a copy of the line first.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/quick_add.h"
#include "sales/slips/sales_slip.h"
#include "sales/slips/slip_window.h"
#include "sales/windows.h"
#include "trade/dialogs/dialogs.h"

namespace zf {
namespace {

class UnitSlipWindow : public SlipWindow {
public:
    explicit UnitSlipWindow(const Opening& opening)
        : SlipWindow(opening, unitSalesSlips(), "X銷貨日期未輸入", EmptyDate::MayBePassed, {})
    {
        printWith("poutput1");
        addColumns();
        // Goods added in a batch are priced row by row with priceBatchLine; spare lines are then
        // added by the second callback.
        tools.batch(
            "opgoodadd", [this](Record& row) { priceBatchLine(row); }, [this] { tools.addSpareLines(); });
        addHelpBar("CH13");
        setBody(
            Column{headerForm({.footerCaption = "單        尾"}), Stretch{lineGrid},
                   Row{copyButtons("代入報價", [this] { copyQuotation(); }), Stretch{},
                       fields.total("getkey6", "金額小計", outp::amount), fields.taxKind("", {"三聯", "二聯", "零稅"}),
                       taxInput, fields.excludeTax(), fields.total("stextbox2", "銷貨總計", outp::tamount)}});
    }

private:
    void addColumns()
    {
        const auto convert = [this] { convertByTable(); };
        columns.lineNumber();
        lineGrid.column("訂單單號", opitem::salcno).readOnly();
        columns.goodsCode("貨品代號", "getgoods", [](Input& code) { return offerNewGoods(code); }).onLeft([this] {
            priceTypedLine();
        });
        lineGrid.column("貨品名稱", CellSource::lookedUp(goods::goodno, goods::goodname))
            .width(24)
            .tip("按右鍵輸入貨品備註")
            .onRightClick([this] { editRemark(*this, "outrem", lines.current(), line::rem); }, Input::When::Always);
        columns.unit().tip("按滑鼠右鍵可計算數量");
        // The cost is taken again on entering the quantity, so that the price warning further
        // along the line has a current cost to compare with.
        columns.quantity("銷貨數量", calculator(), Input::When::Always)
            .onEntered([this] { takeCost(); })
            .onChecked(convert);

        Input& unit = lineGrid.column("銷貨單位", line::punit1).width(8).tip("按滑鼠二下可瀏覽資料");
        // An empty unit is accepted; any other must be in the unit table. The stock warning waits
        // until the unit is left, when the conversion for it has been done.
        unit.onCheck([&unit] { return unit.isEmpty() || isUnit(unit.text()); })
            .onChecked(convert)
            .onLeft([this] { warnOfLowStock(inStockUnit()[line::tradeqty]); })
            .onDoubleClick([this] { chooseConversion(); });

        Input& price = columns.price("單     價").tip("點左鍵兩下可選擇客戶歷史銷貨價格");
        price.onChecked(convert).onLeft([this] { warnOfLowPrice(inStockUnit()[line::saleprice]); });
        // Scales the earlier price by the line's ratio: 5 with pquan1 at 12 and pquan2 at 1
        // becomes 60. A missing pquan2 counts as 1, which keeps the division possible. A cancelled
        // choice or a price of zero leaves the present price alone.
        price.onDoubleClick([this, &price] {
            if (const Decimal earlier = columns.askEarlierPrice("lookprice", salesHistory).value_or(0);
                !earlier.isZero())
                price.setValue(
                    (earlier * lines[line::pquan1] / lines[line::pquan2].orElse(1)).rounded(priceDecimals()));
        });
        columns.priceByPercent(price, "getprice");
        columns.amount("總     價");
        if (session().costsShown())
            columns.cost();
    }

    static bool isUnit(const QString& code)
    {
        const bool known = db().exists(gunit::unit, code);
        if (!known)
            msgbox("S 此資料不在檔內");
        return known;
    }

    Sql ofStockUnit() const { return unitchg::unit == lineGoods()[goods::unit]; }

    // Converts a copy, so that asking for stock unit figures leaves the line itself unchanged.
    Record inStockUnit() const
    {
        Record converted = lines.current();
        convertToStockUnit(converted);
        return converted;
    }

    void convertBy(const Record& conversion, Ratio ratio)
    {
        // The ratio has to be on the line before the conversion, which is given nothing but the
        // line and the precision.
        lines.set(line::pquan1, conversion[unitchg::pquan1]).set(line::pquan2, conversion[unitchg::pquan2].orElse(1));
        convertToStockUnit(lines.current(), ratio);
    }

    void convertByTable()
    {
        // A conversion is found by the pair of stock unit and sales unit. Without one the ratio
        // stays as it is, and only the totals are renewed.
        const Record conversion = db().first(unitchg::table, ofStockUnit() && unitchg::punit1 == lines[line::punit1]);
        if (conversion.isStored())
            convertBy(conversion, Ratio::FivePlaces);
        sumLines();
    }

    void chooseConversion()
    {
        const Listing conversions(db().select(unitchg::table, ofStockUnit()));
        if (conversions.empty()) {
            msgbox("s 此庫存單位未建立單位換算值");
            return;
        }
        // The chosen conversion brings its sales unit with it and is applied with the exact ratio,
        // unlike the five places used after typing. Cancelling leaves the line as it was.
        if (const auto chosen = showResults(*this, "lookunchg", conversions).as<Record>()) {
            lines.set(line::punit1, (*chosen)[unitchg::punit1]);
            convertBy(*chosen, Ratio::Exact);
        }
        sumLines();
    }

    /// Per sales unit.
    Decimal latestOrListPrice(const Record& goods) const
    {
        // Falls back to the list price when the customer's latest sale of these goods gives no
        // price.
        return salesHistory.latest(partyCode(), goods[goods::goodno])[line::saleprice2].orElse(goods[goods::listprice]);
    }

    void priceTypedLine()
    {
        const Record goods = lineGoods();
        takeCost();
        takeUnits();
        // The standard price is the starting value under any rule. Latest, List and Dealer then
        // put their own price in its place; other rules, such as DocumentDiscount, keep it. The
        // last branch relies on priceOf having a price for List and Dealer.
        Record& row = lines.current().fill(line::saleprice2, standardPrice(goods, partyCode()).value_or(0));
        if (const SalesPricing rules = pricing(); rules.rule == SalesPricing::Latest)
            row.fill(line::saleprice2, latestOrListPrice(goods));
        else if (rules.rule == SalesPricing::List || rules.rule == SalesPricing::Dealer)
            row.fill(line::saleprice2, *rules.priceOf(goods));
    }

    // Sets a price only under the rule Latest; otherwise the row keeps the price it came with.
    void priceBatchLine(Record& row) const
    {
        priceBatchCost(row);
        if (pricing().rule == SalesPricing::Latest)
            row.set(line::saleprice2, latestOrListPrice(lookUp(goods::goodno, row[line::goodno])));
    }

    void copyQuotation()
    {
        // Asked before the header is touched, because assigning the quotation's header fills in
        // the customer code.
        const bool customerGiven = !isBlank(partyCode());
        const auto quotation = chooseSource(false);
        if (!quotation)
            return;
        if (!customerGiven) {
            // The customer code must be assigned first, since party() below depends on it.
            // fillInCustomer is not used, as it would replace the quotation's payment terms with
            // the customer's own. A slip that already had a customer keeps its header.
            header().assign(quotation->header, {outp::ctmno, outp::curtype, outp::exrate, outp::payment});
            takeAddress(party());
            fillAccountMonth(party()[ctm::debtday]);
        }
        if (replaceLinesWith(quotation->lines))
            tools.addSpareLines();
    }

    void recordShown() override
    {
        // The standard window and the cashier write no sales quantity: such a slip would read as sold for nothing,
        // and its save would drop every line.
        for (Record& row : lines) {
            // Lines with no quantity on either side, such as spare ones, are left alone.
            if (row[line::pqty1].isZero() && !row[line::tradeqty].isZero())
                sellInStockUnit(row);
        }
        // Comes last, so that the base class works on completed lines.
        SlipWindow::recordShown();
    }

    void log(Command command, const QString& mark) override
    {
        // Logs the start of a save, with the numbering note, and nothing for other commands or
        // marks.
        if (command == Command::Save && mark == "START")
            writeLog(command, mark, numberingNote());
    }
};

} // namespace

void selling::registerUnitSlipWindow()
{
    registerWindow<UnitSlipWindow>("output1");
}

} // namespace zf
