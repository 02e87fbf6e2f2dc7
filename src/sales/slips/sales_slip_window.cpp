/*
 * Builds the window in which sales slips are entered, priced, paid and printed. Typed, batch,
 * matrix and scanned lines each have their own pricing routine, but all of them draw on the same
 * `pricing()` rules and the slip's customer, so the customer should be known before lines are
 * priced. Changed lines flow into the header through `sumLines` and `recomputeTax`, in that order,
 * except that the matrix routine adds up its own totals. Saving is held back by `shortagesOf`, and
 * cash goes through `collectCash`, after which the slip is shown afresh from the database.
 */
#include "core/big5.h"
#include "master/parties/hand_over.h"
#include "master/quick_add.h"
#include "master/user_fields.h"
#include "sales/slips/sales_slip.h"
#include "sales/slips/slip_dialogs.h"
#include "sales/slips/slip_window.h"
#include "sales/windows.h"
#include "services/menus/positions.h"
#include "trade/dialogs/dialogs.h"
#include "trade/rules/settlement.h"

namespace zf {
namespace {

// The overrides `started`, `scriptable`, `fillInCustomer` and `sumLines` call the base first and
// then add to what it did; `mayBeSaved` and `log` do not call it.
class SalesSlipWindow : public SlipWindow {
public:
    explicit SalesSlipWindow(const Opening& opening)
        : SlipWindow(opening, salesSlips(), "W銷貨日期未輸入", EmptyDate::Refused,
                     {.modal = false, .placement = 2, .maximisable = false})
    {
        customerInput.onUnknownCode([this] { return offerNewCustomer(customerInput); });
        // The setting is read at each print, so a change to it takes effect without reopening the
        // window.
        onPrint([this] { open(settings().on(param::printSlipByColour) ? "poutpcolor" : "poutput", {.key = key()}); });
        addColumns();
        addLineTools();

        // The label print keeps Alt+Y, which the help bar's calendar has in every other window.
        const Piece actions = actionButtons();
        addHelpBar("CH13")["cale"].key(0);
        setBody(Column{
            headerForm({"手機", "單尾", fields.calendar("scmdbtn1"), fields.partyDetail("getkey20", "", ctm::idno)}),
            userFields(), Stretch{lineGrid}, barcodes_.fields(), totals(), actions});
    }

private:
    void addColumns()
    {
        columns.lineNumber();
        lineGrid.column("訂單單號", opitem::salcno).readOnly().visible(false);
        // Entering the code puts in the list price as a first value, and leaving it runs the full
        // pricing for this customer.
        columns.goodsCode("貨品代號", "getgoods", [](Input& code) { return offerNewGoods(code); })
            .onEntered([this] { takeGoodsDefaults(lineGoods()[goods::listprice]); })
            .onLeft([this] { priceTypedLine(); });
        columns.groupColourAndSize();
        columns.goodsName("貨品名稱", "outrem");
        columns.unit();
        columns.quantity("銷貨數量", calculator()).onLeft([this] { warnOfLowStock(lines[line::tradeqty]); });
        columns.standardPrice();
        columns.discount();

        Input& price = columns.discountedPrice("單     價").tip("點左鍵兩下可選擇客戶歷史銷貨價格");
        price.onLeft([this] { warnOfLowPrice(lines[line::saleprice]); }).onDoubleClick([this, &price] {
            // The chosen price goes in only while the price field is empty; otherwise the history
            // is just for looking at.
            if (const auto earlier = columns.askEarlierPrice("lookprice", salesHistory); earlier && price.isEmpty())
                price.setValue(*earlier);
        });
        columns.priceByPercent(price, "getprice");
        columns.amount("總     價");

        // The cost columns come last so that this return leaves the rest of the grid complete.
        // `sumLines` asks the same question before it touches the cost total.
        if (!session().costsShown())
            return;
        // A corrected cost changes no amount, but the header's cost total has to follow it.
        columns.cost("getcost").onChecked([this] { sumLines(); });
        const auto lineCost = [](const Record& row) {
            return (row[line::tradeqty] * row[line::cost]).rounded(amountDecimals());
        };
        lineGrid.column("成本總計", lineCost).mask(amountMask).width(10);
    }

    void addLineTools()
    {
        lineGrid.addTool("scmdbtn4", "percent", "整批單價折數", [this] { discountAllLines(); });
        // The first callback prices a single row. The second adds the spare lines before it fills
        // the discounts, so that its pass over `lines` comes after they have been added.
        tools.batch(
            "opgoodadd", [this](Record& row) { priceBatchLine(row); },
            [this] {
                tools.addSpareLines();
                fillDiscounts();
            });
        // Alt+T moves to the customer here.
        tools.matrix(
            LineTools::Merge::ByCodeAndPrice, [this](const MatrixPick&) { priceMatrixLines(); }, LineTools::noKey);
    }

    Piece userFields()
    {
        // With the module off the inputs are still created and bound, merely hidden.
        const bool used = settings().on(param::slipUserFieldsModule);
        Pieces inputs;
        for (int index = 0; const UserField& parameters : param::slipUserFields) {
            // Name, caption and column all run from the same index: the first field is `getkey22`,
            // "自定欄1" and `udfkey1`, the next `getkey23`, "自定欄2" and the column after it.
            Input& field = fields(QString("getkey%1").arg(22 + index), QString("自定欄%1").arg(index + 1),
                                  outp::udfkey1.plus(index));
            asUserField(field.phrases().width(14), parameters);
            // `asUserField` must have run by now, because the field's own visibility is read here
            // and combined with the module's switch.
            inputs.emplace_back(field.visible(used && field.isVisible()));
            ++index;
        }
        return Row(inputs);
    }

    Piece totals()
    {
        // The balance is worked out only while it is shown; otherwise the field is simply 0.
        const auto unpaid = [this] { return showsUnpaid_ ? unpaidBalance(partyCode()) : 0; };
        return Row{fields.total("stextbox3", "成本總計", outp::costamt).visible(session().costsShown()),
                   input("unpay", "目前未收", unpaid).mask(amountMask).visibleWhen([this] { return showsUnpaid_; }),
                   Stretch{},
                   fields.total("getkey6", "金額小計", outp::amount),
                   fields.taxKind(""),
                   taxInput,
                   fields.excludeTax(),
                   fields.taxRate("getotax1"),
                   fields.total("stextbox2", "銷貨總計", outp::tamount)};
    }

    Piece actionButtons()
    {
        const auto jump = [this](const char* name, char letter, const QString& tip, Action go) -> Button& {
            return button(name, QChar(letter), std::move(go)).key(letter).tip(tip);
        };
        // Keeps a reference to the field, so the field must live as long as the button that jumps
        // to it.
        const auto to = [](Input& field) { return [&field] { field.focus(); }; };
        const auto collect = [this] { takeCash(); };
        // Both cash buttons run the same action, but only `paybtn` carries the key F that the
        // other's tip mentions. The jump to the lines raises a negative position to 0, so that it
        // lands on the first row when no line is current.
        return Row{copyButtons("代報價", [this] { copyDocument(); }),
                   barcodes_.buttons(),
                   button("image2", "", collect).icon("money").tip("結帳或按快速鍵Alt+F"),
                   button("paybtn", "收現金", collect).key('F'),
                   button("scmdbtn13", "印條碼", [this] { printLabels(); }).key('Y').enabled(isRegistered("plabelg2")),
                   Stretch{},
                   jump("scmdbtn7", 'H', "移至銷貨日期", to(dateInput)),
                   jump("scmdbtn5", 'T', "移至客戶代號", to(customerInput)),
                   jump("scmdbtn6", 'V', "移至帳款月份", to(accountMonthInput)),
                   jump("scmdbtn8", 'G', "移至貨品明細",
                        [this] { lineGrid.focusCell(std::max(lines.position(), 0), *lineGrid.columns().front()); }),
                   jump("scmdbtn9", 'W', "移至稅金", to(taxInput))};
    }

    void started() override
    {
        SlipWindow::started();
        const QString customer = opening().argumentAs<NewSlipFor>().customer;
        // Without a customer in the argument, or without the right to add slips, the window just
        // opens for browsing.
        if (isBlank(customer) || !rights().allow(Right::New))
            return;
        newRecord();
        // The customer field has the focus while the value goes in and then loses it to the date,
        // the same course as when a clerk types the code.
        customerInput.focus();
        customerInput.setValue(customer);
        dateInput.focus();
    }

    Scriptable scriptable() override
    {
        Scriptable object = SlipWindow::scriptable();
        object.expose("pshowunpay", showsUnpaid_);
        return object;
    }

    void fillInCustomer(const Record& customer) override
    {
        SlipWindow::fillInCustomer(customer);
        header().fill(outp::salesno, customer[ctm::salesno]);
    }

    // A line's first price and cost depend on the way in which it was entered.

    void takeGoodsDefaults(Decimal standard)
    {
        takeCost();
        takeUnits();
        lines.current().fill(line::saleprice2, standard);
    }

    void priceTypedLine()
    {
        // The standard price for this customer comes first, with the list price standing in where
        // there is none. The rules below then decide the selling price.
        const Record goods = lineGoods();
        const Decimal listPrice = goods[goods::listprice];
        takeGoodsDefaults(standardPrice(goods, partyCode()).value_or(listPrice));

        Record& row = lines.current();
        const SalesPricing rules = pricing();
        // This rule sets both prices outright, whatever the defaults above have put there; the
        // other rules go through `fill`.
        if (rules.rule == SalesPricing::GoodsDiscount) {
            row.set(line::saleprice, *rules.priceOf(goods)).set(line::saleprice2, listPrice);
        } else if (const auto price = rules.priceOf(goods)) {
            // Under the Latest rule the price to compare with is also the customer's last one, not
            // the list price.
            const bool latest = rules.rule == SalesPricing::Latest;
            row.fill(line::saleprice, *price).fill(line::saleprice2, latest ? latestPrice(goods) : listPrice);
        }
        // Has to come last, since the discount is worked out from the prices set above. Where none
        // can be worked out, the line counts as undiscounted, at 100.
        row.set(line::discrate, discountOf(row).value_or(100));
    }

    Decimal latestPrice(const Record& goods) const
    {
        return salesHistory.latest(partyCode(), goods[goods::goodno])[line::saleprice];
    }

    // Expects `saleprice2` to be in the row already, as the discount is worked out from the row.
    // Goods without a price under the rules get 0, and a discount that cannot be worked out is 0
    // here, not 100 as on a typed line.
    void priceUnpricedLine(Record& row, const Record& goods) const
    {
        row.fill(line::saleprice, pricing().priceOf(goods).value_or(0));
        row.set(line::discrate, discountOf(row).value_or(0));
    }

    void priceBatchLine(Record& row) const
    {
        priceBatchCost(row);
        priceUnpricedLine(row, lookUp(goods::goodno, row[line::goodno]));
    }

    /// The cost total follows the lines as the amount does, whatever added or changed them.
    void sumLines() override
    {
        SlipWindow::sumLines();
        if (session().costsShown())
            master.set(outp::costamt, sumOfLines(lines, line::cost));
    }

    void priceMatrixLines()
    {
        Decimal amount, cost;
        // Goes over all lines of the slip, not just those the matrix added, so cost and
        // `saleprice2` are renewed on earlier lines too.
        for (Record& row : lines) {
            const Record goods = lookUp(goods::goodno, row[line::goodno]);
            row.set(line::cost, unitCost(goods)).set(line::saleprice2, goods[goods::listprice]);
            priceUnpricedLine(row, goods);
            amount += row[line::tradeqty] * row[line::saleprice];
            cost += row[line::tradeqty] * row[line::cost];
        }
        // Done after the pricing, which can leave a discount of 0; the setting lets such zeros
        // stand.
        if (!settings().on(param::keepZeroDiscountAfterMatrix))
            fillDiscounts();
        // The amount must be in the header before the tax is worked out from it.
        header().set(outp::amount, amount).set(outp::costamt, cost);
        recomputeTax();
    }

    void priceScannedLine(Record& row, const Record& goods) const
    {
        // A scanned line is priced under the List, Latest and Dealer rules; under another rule the
        // price stays 0.
        const SalesPricing rules = pricing();
        Decimal price;
        if (rules.rule == SalesPricing::List) {
            price = goods[goods::listprice];
        } else if (rules.rule == SalesPricing::Latest) {
            const Record sold = salesHistory.latest(partyCode(), goods[goods::goodno]);
            // Goods this customer has never bought have no stored sale, and take the list price.
            price = sold.isStored() ? sold[line::saleprice] : goods[goods::listprice];
        } else if (rules.rule == SalesPricing::Dealer) {
            price = dealerPrice(goods, partyCode()).value_or(0);
        }
        // Both prices are the same, so the rate is 100, or 0 when there is no price.
        row.set(line::cost, unitCost(goods))
            .set(line::saleprice, price)
            .set(line::saleprice2, price)
            .set(line::discrate, price.isZero() ? 0 : 100);
    }

    void fillDiscounts()
    {
        for (Record& row : lines)
            row.fill(line::discrate, 100);
    }

    void discountAllLines()
    {
        const auto percent = askRate(*this, "getdiscrate");
        if (!percent)
            return;
        // Works on the price as it stands, so repeating it compounds: 90 percent applied twice
        // turns 100 into 81. The line's `discrate` is left alone.
        for (Record& row : lines)
            row.set(line::saleprice, percentOf(row[line::saleprice], *percent));
        sumLines();
        recomputeTax();
    }

    void copyDocument()
    {
        // Noted before anything is copied, because a customer already on the slip keeps the source
        // from replacing the party, currency and terms.
        const bool customerGiven = !isBlank(partyCode());
        auto source = chooseSource(true);
        if (!source)
            return;

        const Record& from = source->header;
        // The header's columns tell the source: only a quotation has `quotno`.
        const bool isQuotation = from.has(quot::quotno);
        header().assign(from,
                        {outp::udfkey1, outp::udfkey2, outp::udfkey3, outp::udfkey4, outp::udfkey5, outp::addresss});
        if (!customerGiven) {
            header().assign(from, {outp::ctmno, outp::curtype, outp::exrate, outp::payment});
            // Needs the customer number assigned just above, as `party()` is that customer.
            takeAddress(party());
            // A quotation has the account month worked out from the customer's `debtday`, whereas
            // a slip hands on its own month and date.
            if (isQuotation)
                fillAccountMonth(party()[ctm::debtday]);
            else
                header().assign(from, {outp::remark, outp::recpno, outp::sender, outp::salesno, outp::stno,
                                       outp::taxmark, outp::sendtype, outp::monthsec, outp::tradedate});
        }
        // Must happen before the lines are handed over; it changes only the source's rows in
        // memory.
        if (isQuotation) {
            for (Record& row : source->lines)
                row.set(qitem::rem, row[qitem::gnote15]);
        }
        replaceLinesWith(source->lines);
    }

    bool requireBrowsing() const
    {
        if (isEditing())
            msgbox("S 此功能在查詢狀態下才可以使用");
        return !isEditing();
    }

    void takeCash()
    {
        if (!requireBrowsing())
            return;
        // `collectCash` draws the receipt number itself, so a scheme in which the user types it
        // cannot be served.
        if (settings().flag(param::receiptNumbering) != '0') {
            msgbox("S 此功能收款單單號需選擇自動流水號");
            return;
        }
        // The sum due must come from the slip as stored now, since another workstation may have
        // settled part of it.
        if (!master.empty() && !rereadRecord())
            return;
        const Decimal due = openAmount(header());
        if (due <= 0) {
            msgbox("S 此筆應收帳款已沖完!!");
            return;
        }
        const auto cash = askCash(*this, header());
        if (!cash)
            return;

        // Due 950 and cash 1000 give 950 taken and 50 change; cash 500 gives 500 taken, no change
        // and an untouched remark.
        const Decimal taken = std::min(*cash, due);
        QString outcome;
        try {
            outcome = collectCash(key(), taken, *cash - taken) > 0 ? "s此筆應收帳未沖完!" : "s此筆收帳沖完!";
        } catch (const DatabaseError&) {
            outcome = "S存檔不成功!";
        }
        // Done after a failure too, so that the screen shows what the database holds.
        showRecord(key());
        refresh();
        msgbox(outcome);
        // Without the mouse the clerk goes on from the button, not from wherever the dialog left the keys.
        findControl("paybtn")->focus();
    }

    void printLabels()
    {
        if (!requireBrowsing())
            return;
        // What counts is the right to the barcode position, not the rights to this window.
        if (session().rightsAt(position::goodsBarcodes).allow(Right::Use))
            open("plabelg2", {.position = position::goodsBarcodes, .key = key(), .modal = true});
        else
            msgbox("S 使用權限不足,不可使用此功能");
    }

    bool mayBeSaved() override
    {
        if (!settings().on(param::checkStockOnSale))
            return true;
        // Comes before the check, which compares the window's current header and lines with the
        // stock.
        refresh();
        const auto shortages = shortagesOf(header(), lines);
        // Names every short item before the save is refused. Goods the warehouse has never had get
        // the message without a figure.
        for (const auto& [code, inStock] : shortages)
            msgbox("S 目前" + code.trimmed() +
                   (inStock ? "的庫存數為" + inStock->toString(0) + "不足" : "的庫存數不足"));
        return shortages.empty();
    }

    void log(Command command, const QString& mark) override
    {
        writeLog(command, mark, command == Command::Save ? numberingNote() : QString());
    }

    bool showsUnpaid_ = false;
    // Members are initialised before the constructor's body runs, so the body can already lay out
    // the barcode fields and buttons.
    BarcodeEntry barcodes_{*this, [this](Record& row, const Record& goods) { priceScannedLine(row, goods); },
                           BarcodeEntry::PriceCheck::WhileBrowsing};
};

} // namespace

void selling::registerSlipWindow()
{
    registerWindow<SalesSlipWindow>("output");
}

} // namespace zf
