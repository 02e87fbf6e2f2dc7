/*
 * Runs the quotation entry window: header form, line grid, totals and the tools that fill lines.
 * Lines arrive by typing, from the batch picker, from the matrix or by copying another quotation,
 * and the first three each have their own pricing method. Typed lines look for earlier prices in
 * the sales history, the other two in the quotation history. In all of them price and cost must be
 * settled before unit profit, unit profit before the totals, and the totals before the profit
 * rate, which showProfitRate derives from the header.
 */
#include "master/address/address_dialog.h"
#include "master/quick_add.h"
#include "sales/payment_terms.h"
#include "sales/quotations/quotation.h"
#include "sales/windows.h"
#include "trade/rules/pricing.h"
#include "trade/window/document_window.h"

namespace zf {
namespace {

class QuotationWindow : public DocumentWindow {
public:
    explicit QuotationWindow(const Opening& opening)
        : DocumentWindow(opening, quotations(), {"客戶報價管理系統", "S 報價單號無法為空白,故不可存檔", {}},
                         {.mode = Mode::Browse, .modal = false, .placement = 2})
    {
        keepsToolbarSteps = true;
        customerInput.onUnknownCode([this] { return offerNewCustomer(customerInput); });
        queryWith("quosfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookquotbrs", NoChoice::Stay);
        printWith("pquot");
        toolbar
            .insert(
                {"scmdbtn1", "copy", 'Q', "覆製", "Copy", "覆製其他報價單", "Copy another quotation"},
                [this] { copyQuotation(); }, "closebtn")
            .whileEditing();
        addColumns();
        addLineTools();
        addHelpBar("CH12");
        setBody(Column{headerForm(), hiddenUserFields(), Stretch{lineGrid}, totals()});
    }

    // The base sums come first, because the rate divides by quot::amount. Cost and profit are
    // added here, and the rate is worked out last from both.
    void sumLines() override
    {
        DocumentWindow::sumLines();
        master.set(quot::totcost, sumOfLines(lines, qitem::cost))
            .set(quot::totprofit, sumOfLines(lines, qitem::profit));
        showProfitRate();
    }

    // Derives the rate again from the header as the base call leaves it. priceMatrixLines relies
    // on this to refresh the rate after it has set new totals.
    void recomputeTax() override
    {
        DocumentWindow::recomputeTax();
        showProfitRate();
    }

private:
    /// Bound to the quotation's user fields, for a field-name program to show.
    Piece hiddenUserFields()
    {
        Pieces inputs;
        for (int index = 0; index < 5; ++index)
            inputs.emplace_back(
                fields(QString("udfkey%1").arg(index + 1), "", quot::udfkey1.plus(index)).visible(false));
        return Row(inputs);
    }

    Piece headerForm()
    {
        // The explicit return type matters: without it the lambda would return a copy of the input
        // instead of a reference to it.
        const auto detail = [this](const char* name, const QString& caption, const Field& field, int width) -> Input& {
            return fields.partyDetail(name, caption, field).width(width);
        };
        return Group{
            Form{{numberField("報價單號", "seekquot"), dateField("報價日期"),
                  detail("getkey10", "統一編號", ctm::idno, 10), detail("getkey11", "聯絡人", ctm::attention, 14)},
                 {Row{customerInput, fields.partySearch("scmdbtn2", "outpcsfmt").tip("按右鍵可查詢客戶資料")},
                  Span{detail("getkey3", "客戶名稱", ctm::ctmname, 28), 2},
                  Row{detail("getkey12", "電        話", ctm::tel1, 13), detail("getkey13", "", ctm::mobtel, 13)}},
                 {Span{detail("getkey14", "公司地址", ctm::addressc, 40), 4}},
                 {Span{Row{addressInput.width(50), addressButton(addressInput, "scmdbtn3")}, 4}},
                 {Span{fields("getkey5", "付款方式", quot::payment).phrases(), 2},
                  Span{fields("getkey6", "有效日期", quot::vaidity).phrases(), 2}},
                 {fields.representative("combo1", "業務代號"), fields.representativeName("getkey17"),
                  fields.currency("combo4", "幣        別"), fields.exchangeRate("getkey15")},
                 {Span{fields("getkey7", "備        註", quot::rem).phrases(), 4}}}};
    }

    Piece totals()
    {
        // Asked once while the window is being built, so a change of rights does not show in a
        // window that is already open.
        const bool costs = session().userMaySeeCosts();
        return Row{fields.total("stextbox3", "成本小計", quot::totcost).visible(costs),
                   fields.total("stextbox4", "毛　　利", quot::totprofit).visible(costs),
                   fields("stextbox5", "毛  利  率", quot::prate).readOnly().width(7).visible(costs),
                   Stretch{},
                   fields.total("getkey8", "報價小計", quot::amount),
                   fields.taxKind("稅別"),
                   fields.tax("稅額", "getqtax"),
                   fields.excludeTax(),
                   fields.taxRate("getotaxquot", [this] { recomputeTax(); }),
                   fields.total("stextbox2", "合計", quot::tamount)};
    }

    void addColumns()
    {
        columns.lineNumber();
        columns.goodsCode("貨品代號", "getgoods", [](Input& code) { return offerNewGoods(code); })
            .onEntered([this] {
                // Entering the code offers the goods' list price as standard price; on leaving,
                // priceTypedLine looks up the standard price for this customer.
                const Record goods = lineGoods();
                takeUnitsAndStandardPrice(lines.current(), goods, goods[goods::listprice]);
            })
            .onLeft([this] { priceTypedLine(); });
        columns.groupColourAndSize();
        columns.goodsName("貨  品  名  稱", "quotrem", qitem::gnote15, "");
        columns.unit();
        columns.quantity("數      量", "getqtqty", Input::When::Always);
        columns.standardPrice().readOnly();
        columns.discount();

        Input& price =
            columns.discountedPrice("單      價").tip("按滑鼠右鍵可輸入貨品折數;按滑鼠左鍵二下可瀏覽最近報價單價");
        // Nothing is written when the history list yields no price, so the one already in the cell
        // stays.
        price.onDoubleClick([this, &price] {
            if (const auto earlier = columns.askEarlierPrice("lookcqpri", quotationHistory))
                price.setValue(*earlier);
        });
        columns.priceByPercent(price, "getcqpri");
        columns.amount("總      價");
        // What follows handles cost and profit. Without the right, neither the two columns nor the
        // handler on the price is added.
        if (!session().userMaySeeCosts())
            return;
        // Profit goes first, since sumLines adds up the stored profits. Price 120 and cost 90
        // store 30 before the totals are taken.
        price.onLeft([this] {
            takeProfit(lines.current());
            sumLines();
        });
        columns.cost("getcost").onLeft([this] {
            takeProfit(lines.current());
            sumLines();
        });
        lineGrid.column("單位毛利", qitem::profit).mask(priceMask).width(9).readOnly();
    }

    void addLineTools()
    {
        // priceBatchLine sets cost, price and discount but no profit, so the second callback takes
        // the profit for the whole grid. It rounds to the price decimals, unlike takeProfit. Spare
        // lines are added before the loop, which then runs over whatever the grid holds.
        tools.batch(
            "qtgoodadd", [this](Record& row) { priceBatchLine(row); },
            [this] {
                tools.addSpareLines();
                for (Record& row : lines)
                    row.set(qitem::profit, unitProfit(row).rounded(priceDecimals()));
            });
        tools.matrix(LineTools::Merge::ByCode, [this](const MatrixPick& pick) { priceMatrixLines(pick); });
    }

    void showProfitRate()
    {
        // Uses the header's stored totals, so both must be current. Profit 150 on a subtotal of
        // 600 gives 0.25; a subtotal of zero gives an empty Decimal instead of a division by zero.
        const Decimal subtotal = master[quot::amount];
        master.set(quot::prate, subtotal.isZero() ? Decimal() : master[quot::totprofit] / subtotal);
    }

    static void takeProfit(Record& row) { row.set(qitem::profit, unitProfit(row)); }

    char priceRule() const { return settings().flag(param::quotationPriceRule); }

    void takeUnitsAndStandardPrice(Record& row, const Record& goods, Decimal standard) const
    {
        row.fill(line::saleprice2, standard);
        fillUnits(row, goods);
    }

    /// By the firm's rule, with earlier prices from `history`. The goods' discount prices every line anew.
    void priceLine(Record& row, const Record& goods, const PriceHistory& history) const
    {
        // The pricing object holds only a pointer to the history, so it must not outlive this
        // call.
        const SalesPricing rules{priceRule(), partyCode(), &history};
        // This rule overwrites price, standard price and discount together, even where the user
        // has typed a price.
        if (rules.rule == SalesPricing::GoodsDiscount) {
            row.set(line::saleprice, *rules.priceOf(goods))
                .set(line::saleprice2, goods[goods::listprice])
                .set(line::discrate, goods[goods::discrate]);
        } else if (row[line::saleprice].isZero()) {
            // Reached only for a price of zero, so a typed 95 stays 95. When the rule finds no
            // price, 0 is stored and the line still counts as unpriced at the next call.
            row.set(line::saleprice, rules.priceOf(goods).value_or(0));
        }
    }

    // A line's first price and cost depend on the way in which it was entered.

    void priceTypedLine()
    {
        Record& row = lines.current();
        // After the check, so that a scanned barcode has become the goods' code.
        const Record goods = lineGoods();
        // No standard price for this customer counts as 0.
        takeUnitsAndStandardPrice(row, goods, standardPrice(goods, partyCode()).value_or(0));
        row.fill(line::cost, unitCost(goods));
        // A line without a goods code gets no price from the rules, though the steps below still
        // run for it.
        if (!isBlank(row[line::goodno]))
            priceLine(row, goods, salesHistory);
        // The discount is derived from the row, so it has to follow the pricing; the profit comes
        // last for the same reason.
        row.set(line::discrate, discountOf(row).value_or(0).orElse(100));
        takeProfit(row);
    }

    void priceBatchLine(Record& row) const
    {
        const Record goods = lookUp(goods::goodno, row[line::goodno]);
        // The cost is converted with the header's exchange rate, so the rate must be set before
        // goods are picked.
        row.set(line::cost, inCurrency(unitCost(goods), master[quot::exrate]));
        // The list and latest-price rules replace the price the row came with. Under any other
        // rule a price from the picker stands, and only a row priced at zero goes through
        // priceLine.
        if (priceRule() == SalesPricing::List)
            row.set(line::saleprice, goods[goods::listprice]);
        else if (priceRule() == SalesPricing::Latest)
            row.set(line::saleprice, SalesPricing{priceRule(), partyCode(), &quotationHistory}.priceOf(goods).value());
        else if (row[line::saleprice].isZero())
            priceLine(row, goods, quotationHistory);
        // Without a discount the row gets 0 here; this path has no step that turns it into 100.
        row.set(line::discrate, discountOf(row).value_or(0));
    }

    // Goes over the whole grid, not just the goods picked in this round: cost and standard price
    // are looked up again for each line, so a cost typed earlier is replaced.
    void priceMatrixLines(const MatrixPick& pick)
    {
        Decimal amount, cost;
        for (Record& row : lines) {
            const Record goods = lookUp(goods::goodno, row[line::goodno]);
            row.set(line::cost, unitCost(goods)).set(line::saleprice2, goods[goods::listprice]);
            priceLine(row, goods, quotationHistory);
            // The matrix's own price is for the goods of this round only, and comes before the discount and profit.
            if (!pick.price.isZero() && tools.raisedBy(pick, row))
                row.set(line::saleprice, pick.price);
            // Taken after the matrix price has been applied, so that the discount belongs to the
            // final price.
            row.set(line::discrate, discountOf(row).value_or(0));
            if (!settings().on(param::keepZeroDiscountAfterMatrix))
                row.fill(line::discrate, 100);
            takeProfit(row);
            // The totals build up in the same pass from final prices: 3 pieces at 100 with cost 60
            // add 300 to the amount and 180 to the cost.
            amount += row[line::tradeqty] * row[line::saleprice];
            cost += row[line::tradeqty] * row[line::cost];
        }
        // The three totals must be in the header before recomputeTax, which ends by dividing
        // profit by amount.
        master.set(quot::amount, amount)
            .set(quot::totcost, cost)
            .set(quot::totprofit, sumOfLines(lines, qitem::profit));
        recomputeTax();
    }

    // Choosing a customer replaces the delivery address and payment terms in the header, including
    // any typed by hand.
    void fillInCustomer(const Record& customer)
    {
        master.set(quot::addresss, customer[ctm::addresss]).set(quot::payment, paymentTerms(customer));
        addressInput.tip(addressShortcuts(customer));
    }

    void copyQuotation()
    {
        // Cancelling or leaving the number blank returns before anything in the current quotation
        // is touched.
        const Outcome chosen = open("quotadd");
        if (!chosen || isBlank(chosen.key))
            return;
        const QString number = chosen.key.trimmed();
        if (const Record source = db().find(quot::quotno, number); source.isStored()) {
            // Only the listed fields are taken over. The quotation number is not among them, so
            // the document being edited keeps its own; the sales code and delivery address are not
            // copied either.
            header().assign(source, {quot::ctmno, quot::datadate, quot::vaidity, quot::curtype, quot::payment,
                                     quot::exrate, quot::rem, quot::taxmark, quot::amount, quot::tax, quot::tamount,
                                     quot::totcost, quot::totprofit, quot::prate});
        }
        // Clearing first makes the copied lines replace the present ones instead of following
        // them. They are read in line number order.
        lineGrid.rewrite([&] {
            lines.clear();
            lines.append(db().select(qitem::table, qitem::quotno == number, qitem::line_no));
        });
    }

    // Both are built after the base class, which provides fields, and before the constructor body,
    // which attaches handlers and lays them out.
    Input& customerInput = fields.party("客戶代號", [this](const Record& customer) { fillInCustomer(customer); });
    Input& addressInput = fields.deliveryAddress("getkey4", "送貨地址");
};

} // namespace

void selling::registerQuotationWindow()
{
    registerWindow<QuotationWindow>("quot");
}

} // namespace zf
