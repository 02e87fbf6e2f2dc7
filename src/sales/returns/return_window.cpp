/*
 * Builds the entry window for goods that customers return: header, line grid and totals over one
 * return document. Lines arrive in four ways, typed, by batch, by matrix or copied from a sales
 * slip, and each way has its own method for first prices, with priceLine as the shared step. The
 * price rule depends on the customer, and typed lines turn their cost into the header's currency
 * at its exchange rate, so the header comes before the lines. An import also adds spare lines and
 * sums the grid again.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/quick_add.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sales/windows.h"
#include "trade/rules/pricing.h"
#include "trade/window/document_finders.h"
#include "trade/window/document_window.h"

namespace zf {
namespace {

class SalesReturnWindow : public DocumentWindow {
public:
    explicit SalesReturnWindow(const Opening& opening)
        : DocumentWindow(opening, salesReturns(),
                         {"客戶銷貨退貨資料管理系統", "S 銷退單號無法為空白,故不可存檔", "X進貨日期未輸入",
                          EmptyDate::MayBePassed})
    {
        customerInput.onUnknownCode([this] { return offerNewCustomer(customerInput); });
        onQuery([this, find = finding("outpbacksfmt", NoChoice::FirstUnlessCancelled)] {
            find();
            log(Command::Query, {});
        });
        browseWith("lookoutbbrs", NoChoice::Stay);
        onPrint([this] {
            log(Command::Print, {});
            open(!settings().on(param::printSalesReturnByColour) ? "poutpback" : "poutbcolor", {.key = key()});
        });
        onAdjust([this] {
            log(Command::Adjust, {});
            openAdjustWindow();
        });
        addColumns();
        addLineTools();
        addHelpBar("CH34");
        setBody(Column{headerForm(), Stretch{lineGrid}, totals()});
    }

private:
    Piece headerForm()
    {
        Input& slip = fields("getkey9", "出貨單號", outback::otradeno).lookUp({outp::tradeno, "seekoutp"});
        Input& writtenOff = options("opkey2", "沖帳狀況", {"未沖", "已沖"}, {master, outback::paymark});
        return Group{Form{
            {numberField("退貨單號", "seekoutpback"), dateInput, fields("getkey2", "發票號碼", outback::recpno)},
            {Row{customerInput, fields.partySearch("scmdbtn2", "outpcsfmt", {}, "...")},
             Span{fields.partyDetail("getkey3", "客戶名稱", ctm::ctmname).width(28), 2}},
            {Span{addressInput.width(50), 3}},
            {Span{fields("getkey5", "備        註", outback::remark).phrases(), 2},
             fields.warehouse("combo2", "出貨庫別")},
            {fields("getkey7", "送貨方式", outback::sendtype).phrases(),
             fields("getkey8", "帳款月份", outback::monthsec),
             Row{slip,
                 button("scmdbtn3", "", [this] { importSlip(); }).icon("import").tip("代入銷貨單資料").whileEditing()}},
            {writtenOff, fields.representative("combo1", "業務人員"), fields.representativeName("getkey17")},
            {fields.currency("combo4", "幣        別"), fields.exchangeRate("getkey15")}}};
    }

    Piece totals()
    {
        return Row{Stretch{},
                   fields.total("getkey6", "金額小計", outback::amount),
                   fields.taxKind("加  值  稅"),
                   fields.tax("加值稅額", "getobtax"),
                   fields.excludeTax(),
                   fields.taxRate("getobtaxrate", [this] { recomputeTax(); }),
                   fields.total("stextbox2", "退貨總計", outback::tamount)};
    }

    void addColumns()
    {
        columns.lineNumber();
        // Entering a code sets cost and standard price; leaving the cell then prices the line,
        // when those are in place.
        columns.goodsCode("貨 品 代 號", "getgoods", [](Input&) { return sayUnknownGoods(); })
            .onEntered([this] { takeGoodsDefaults(); })
            .onLeft([this] { priceTypedLine(); });
        columns.groupColourAndSize(LineColumns::AttributeSwitches::EachAlone);
        columns.goodsName("貨    品   名   稱", "outbrem");
        columns.unit();
        columns.quantity("退貨數量 ", "getobqty");
        columns.standardPrice();
        columns.discount();
        Input& price = columns.discountedPrice("單    價").tip("點左鍵兩下可選擇客戶歷史銷貨價格");
        price.onEntered([this] { lines.current().fill(line::saleprice, lineGoods()[goods::listprice]); })
            .onDoubleClick([this, &price] {
                // The history opens on each double click, but its price is taken only into an
                // empty cell.
                if (const auto earlier = columns.askEarlierPrice("lookprice", salesHistory); earlier && price.isEmpty())
                    price.setValue(*earlier);
            });
        // The cost, when shown, is reached by Tab and the mouse only.
        lineGrid.rowEndsForEnterAt(columns.amount("總       價"));
        if (session().costsShown())
            columns.cost();
    }

    void addLineTools()
    {
        tools.batch("opgoodaddo", [this](Record& row) { priceBatchLine(row); });
        tools.matrix(LineTools::Merge::ByCodeAndPrice, [this](const MatrixPick&) { priceMatrixLines(); });
    }

    static bool sayUnknownGoods()
    {
        msgbox(!settings().on(param::barcodeInGoodsCell) ? "S 資料不存在,請重新輸入" : "S 資料不存,在請重新輸入");
        return false;
    }

    void fillInCustomer(const Record& customer)
    {
        // An address already in the header stays; the tip and the account month follow the new
        // customer.
        header().fill(outback::addresss, customer[ctm::addresss]);
        addressInput.tip(addressShortcuts(customer));
        fillAccountMonth(closingDayOf(customer));
    }

    static int closingDayOf(const Record& customer)
    {
        // With the setting off the closing day is 31, which no day of a month lies after.
        return !settings().on(param::salesReturnMonthByClosingDay) ? 31 : customer[ctm::debtday];
    }

    SalesPricing pricing() const { return {settings().flag(param::salesReturnPriceRule), partyCode()}; }
    // On typed and matrix lines this rule replaces prices that are already there; under the others
    // only a price of 0 calls for a new one.
    bool pricesEveryLine() const { return pricing().rule == SalesPricing::GoodsDiscount; }

    /// By the firm's rule; the list price where that gives nothing.
    void priceLine(Record& row, const Record& goods) const
    {
        const SalesPricing rules = pricing();
        if (rules.rule == SalesPricing::GoodsDiscount)
            row.set(line::discrate, goods[goods::discrate]);
        row.set(line::saleprice, rules.priceOf(goods).value_or(0).orElse(goods[goods::listprice]));
    }

    // A line's first price and cost depend on the way in which it was entered.

    void takeGoodsDefaults()
    {
        const Record goods = lineGoods();
        Record& row = lines.current();
        // Set, not filled, so that another goods code on the line brings its own cost, here in the
        // document's currency.
        row.set(line::cost, inCurrency(unitCost(goods), master[outback::exrate]));
        row.fill(line::saleprice2, goods[goods::listprice]);
        fillUnits(row, goods, !settings().on(param::multiplyQuantities));
    }

    void priceTypedLine()
    {
        Record& row = lines.current();
        // A spare line that the cursor merely passes has no goods to price.
        if (isBlank(row[line::goodno]))
            return;
        const Record goods = lineGoods();
        fillUnits(row, goods);
        // takeGoodsDefaults has usually given a cost by now; this steps in for a line whose cost
        // is still 0.
        row.fill(line::cost, inCurrency(goods[goods::cost], master[outback::exrate]));
        // Without it, passing the standard price would turn the price into its 0 per cent.
        row.fill(line::saleprice2, goods[goods::listprice]);
        if (pricesEveryLine() || row[line::saleprice].isZero())
            priceLine(row, goods);
        // No discount, or one of 0, counts as 100 per cent, the full standard price.
        row.set(line::discrate, discountOf(row).value_or(0).orElse(100));
    }

    void priceBatchLine(Record& row) const
    {
        const Record goods = lookUp(goods::goodno, row[line::goodno]);
        // With the setting on, the cost that came with the batch row stays.
        if (!settings().on(param::costRule))
            row.set(line::cost, goods[goods::scost]);
        const char rule = pricing().rule;
        // Under these two rules a price from the picker is replaced; otherwise it stays unless it
        // is 0. A discount of 0 stays here, unlike on typed lines.
        if (rule == SalesPricing::List || rule == SalesPricing::Latest || row[line::saleprice].isZero())
            priceLine(row, goods);
        row.set(line::discrate, discountOf(row).value_or(0));
    }

    void priceMatrixLines()
    {
        // Goes over all lines, those from before the matrix too, so their cost and standard price
        // are set afresh from the goods.
        for (Record& row : lines) {
            const Record goods = lookUp(goods::goodno, row[line::goodno]);
            row.set(line::cost, unitCost(goods)).set(line::saleprice2, goods[goods::listprice]);
            if (pricesEveryLine() || row[line::saleprice].isZero())
                priceLine(row, goods);
            row.set(line::discrate, discountOf(row).value_or(0));
            // With the setting on, a line may keep a discount of 0; otherwise it becomes 100.
            if (!settings().on(param::keepZeroDiscountAfterMatrix))
                row.fill(line::discrate, 100);
        }
        // Once, when all rows have their prices, as the sums and the tax depend on them.
        sumLines();
        recomputeTax();
    }

    /// The lines of the slip, with prices of 0 set by the firm's rule where it names one for them.
    Records soldLines(const QString& slip) const
    {
        Records copied = salesSlips().read(slip).lines;
        // Under the goods discount rule the slip's prices come over as they are, even those of 0.
        if (!pricesEveryLine()) {
            for (Record& row : copied) {
                if (row[line::saleprice].isZero())
                    priceLine(row, lookUp(goods::goodno, row[line::goodno]));
            }
        }
        return copied;
    }

    // A customer in the header opens the list of that customer's slips and takes over number and
    // lines only. Without one, the typed slip number decides, and the header takes customer,
    // address, currency and exchange rate from the slip.
    void importSlip()
    {
        if (isBlank(partyCode()))
            return importSlipByNumber();

        const Listing slips(withPartyNames(salesSlips()) + where(outp::table[outp::ctmno] == partyCode()),
                            listOf({outp::table[outp::tradedate], outp::table[outp::tradeno], rowIdOf(outp::table)}));
        if (slips.empty()) {
            msgbox("S 銷貨單資料中,並無此客戶的資料");
            return;
        }
        const Outcome chosen = showResults(*this, "lookoutp1", slips);
        if (!chosen || isBlank(chosen.key))
            return;
        // Written before the question, so the number stays even when the user keeps the present
        // lines.
        master.set(outback::otradeno, chosen.key);
        replaceLines(soldLines(chosen.key), "Y 目前退貨明細中有資料,是否刪除");
    }

    void importSlipByNumber()
    {
        const QString number = master[outback::otradeno];
        if (isBlank(number))
            return;
        const Record slip = db().find(outp::tradeno, number);
        if (!slip.isStored()) {
            msgbox("S 無資料");
            return;
        }
        // The customer must be in the header before party() reads it and before soldLines prices
        // lines of 0 by the customer's rule.
        header().assign(slip, {outback::addresss, outback::curtype, outback::exrate, outback::ctmno});
        const Record customer = party();
        addressInput.tip(addressShortcuts(customer));
        fillAccountMonth(closingDayOf(customer));
        replaceLines(soldLines(number), "Y 目前銷退明細中有資料,是否刪除");
    }

    void replaceLines(const Records& source, const QString& question)
    {
        if (!tools.replaceLines(source, question))
            return;
        tools.addSpareLines();
        sumLines();
    }

    void prepareNewRecord() override
    {
        // The base class goes first, so that what it sets cannot undo the mark below.
        DocumentWindow::prepareNewRecord();
        master.set(outback::paymark, 1);
    }

    void log(Command command, const QString& mark) override { writeLog(command, mark); }

    // These inputs exist before the constructor's body runs, which hooks into customerInput and
    // places all three in the header form.
    Input& dateInput = dateField("退貨日期");
    Input& customerInput = fields.party("客戶代號", [this](const Record& customer) { fillInCustomer(customer); });
    Input& addressInput = fields.deliveryAddress("getkey4", "取貨地址");
};

} // namespace

void selling::registerReturnWindow()
{
    registerWindow<SalesReturnWindow>("outpback");
}

} // namespace zf
