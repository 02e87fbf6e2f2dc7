/*
 * The window for goods sent back to a supplier. It shares pricing, goods code, quantity and price
 * columns with the purchase window through SupplierDocumentWindow and adds the link to the
 * purchase the goods came from. That link works in two directions: a typed purchase number brings
 * in the supplier and terms, while a chosen supplier leads to a list of its purchases. Both end in
 * copyPurchase, which replaces the lines and adds them up.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/address/address_dialog.h"
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "purchasing/supplier_document_window.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

class PurchaseReturnWindow : public SupplierDocumentWindow {
public:
    // The price rule is a setting of its own, so returns can be priced differently from purchases.
    // The quantity calculator opens in every mode here.
    explicit PurchaseReturnWindow(const Opening& opening)
        : SupplierDocumentWindow(opening, purchaseReturns(),
                                 {.texts = {"廠商進貨退出資料管理系統", "S 進貨退回單號無法為空白,故不可存檔",
                                            "X進貨日期未輸入", EmptyDate::MayBePassed},
                                  .priceRule = param::purchaseReturnPriceRule,
                                  .dateCaption = "退貨日期",
                                  .addressCaption = "進貨地址",
                                  .calculator = "getibqty",
                                  .calculatorOpens = Input::When::Always})
    {
        queryWith("ibpsfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookinpbbrs", NoChoice::Stay);
        onPrint([this] { open("pinpback", {.key = key()}); });
        addColumns();
        // Matrix lines without a price get the goods' cost converted at the document's rate, and
        // the supplier price rule is not consulted. A price other than zero is kept. SumAndTax has
        // the tax recomputed once the lines are added up.
        addMatrix(
            [this](Record& row) {
                if (row[line::saleprice].isZero())
                    row.set(line::saleprice,
                            inCurrency(lookUp(goods::goodno, row[line::goodno])[goods::cost], master[head::exrate]));
            },
            AfterMatrix::SumAndTax);

        const Piece actions =
            Row{button("scmdbtn2", "", [this] { copyPurchase(); }).icon("copy").tip("代入進貨單資料").whileEditing(),
                barcodes.buttons(), Stretch{}};
        addHelpBar("CH18");
        setBody(Column{headerForm(), Stretch{lineGrid}, barcodes.fields(), totals(), actions});
    }

private:
    Piece headerForm()
    {
        return Group{Form{{numberField("退貨單號", "seekibp"), Row{dateInput, fields.calendar("scmdbtn5")},
                           fields("getkey2", "發票號碼", inpback::recpno)},
                          {Row{supplierInput, fields.partySearch("scmdbtn1", "supssfmt").tip("廠商多重查詢")},
                           Span{fields.partyDetail("getkey3", "廠商名稱", sup::supname).width(28), 2}},
                          {Span{addressInput.width(50), 2}, purchaseInput},
                          {Span{fields("getkey5", "備        註", inpback::remark).phrases(), 2},
                           fields.warehouse("combo2", "退貨庫別")},
                          {fields("getkey7", "退貨方式", inpback::sendtype).phrases().width(14),
                           fields("getkey8", "帳款月份", inpback::monthsec),
                           options("opkey2", "沖       帳", {"未沖帳", "已沖帳"}, {master, inpback::paymark})},
                          {fields.currency("combo1", "幣      別"), fields.exchangeRate("getkey10")}}};
    }

    void addColumns()
    {
        columns.lineNumber();
        goodsCodeColumn("貨 品 代 號", !settings().on(param::barcodeInGoodsCell) ? "S 資料不存在,請重新輸入"
                                                                                 : "S 資料不存,在請重新輸入");
        columns.groupColourAndSize(LineColumns::AttributeSwitches::EachAlone);
        // The goods' cost as it is stored, without the exchange rate.
        columns.goodsName("貨   品   名   稱", "inpbrem", line::rem, "  ", Input::When::Always).onEntered([this] {
            lines.current().fill(line::saleprice, lineGoods()[goods::cost]);
        });
        columns.unit();
        quantityColumn("退貨數量");
        priceColumn("單    價");
        columns.amount("總       價");
    }

    Piece totals()
    {
        return Row{Stretch{},
                   fields.total("getkey6", "退貨小計", inpback::amount),
                   fields.taxKind("稅別"),
                   taxInput,
                   fields.excludeTax(),
                   fields.taxRate("getotax2"),
                   fields.total("stextbox2", "總計金額", inpback::tamount)};
    }

    void prepareNewRecord() override
    {
        // The base class goes first, so that its preparation of the record cannot undo the mark
        // set after it.
        SupplierDocumentWindow::prepareNewRecord();
        // The choices count from 1, so a new return starts as the first of them, 未沖帳.
        master.set(inpback::paymark, 1);
    }

    void fillInSupplier(const Record& supplier) override
    {
        // The address comes from the supplier's own record, whereas the purchase window takes the
        // company's address from the settings. The base class then adds the account month.
        header().fill(inpback::addresss, supplier[sup::addresss]);
        SupplierDocumentWindow::fillInSupplier(supplier);
    }

    void copyPurchase()
    {
        // Without a supplier, the purchase number already in the header is used; with one, the
        // user chooses from that supplier's purchases.
        const QString number = isBlank(partyCode()) ? master[inpback::otradeno] : choosePurchase();
        // Covers an empty number box, a supplier without purchases and a list left without a
        // choice. In each case nothing has been changed yet.
        if (isBlank(number))
            return;
        Document purchase = purchases().read(number);
        // The number may have been typed by hand, so it is checked that such a purchase is stored
        // before its header is used.
        if (!purchase.header.isStored()) {
            msgbox("S 無資料");
            return;
        }

        // Nothing since the first test has set the supplier, so this takes the same way as before.
        // It has to come before the assign, which fills the supplier code in.
        if (isBlank(partyCode())) {
            // The return takes over currency, rate and supplier from the purchase, so copied
            // prices stay in the currency they were entered in. The lines are not repriced on this
            // way.
            header().assign(purchase.header, {inp::curtype, inp::exrate, inp::supno});
            header().fill(inpback::addresss, purchase.header[inp::addresss]);
            // Follows the assign, because party() is asked for the supplier that the assign has
            // just put in the header.
            fillAccountMonth(party()[sup::debtday]);
        } else {
            // The chosen number is recorded in the header as the purchase these goods came from.
            // On the other way it is there already, since it was read from that field.
            master.set(inpback::otradeno, number);
            // Works on the copy in memory before the lines are handed over. Only lines with a
            // price of zero are priced, by the return's own rule, supplier and exchange rate; a
            // line bought at 12.5 keeps 12.5.
            for (Record& row : purchase.lines)
                priceUnpricedLine(row, PriceUse::Typed);
        }
        // If the user keeps the present lines, no spare lines are added and the totals are not
        // worked out again.
        if (tools.replaceLines(purchase.lines, "Y 目前退貨明細中有資料,是否刪除")) {
            tools.addSpareLines();
            sumLines();
        }
    }

    /// One of the supplier's purchases; blank when none was chosen.
    QString choosePurchase()
    {
        // The condition is written on the header table of the purchases, because the query is
        // about purchases and not about the returns this window edits.
        const Table& headers = purchases().headerTable();
        Listing bought(db().query(withPartyNames(purchases()) + where(headers[inp::supno] == partyCode()) + "ORDER BY" +
                                  inDateOrder(purchases())));
        // The blank result makes copyPurchase stop without a second message.
        if (bought.empty()) {
            msgbox("S 進貨單資料中,並無此廠商資料");
            return {};
        }
        return showResults(*this, "lookinp1", bought).key;
    }

    // Tied to the header's otradeno, which is where copyPurchase reads the number when there is no
    // supplier. The initializer runs before the constructor's body, so headerForm can place the
    // box.
    Input& purchaseInput = fields("fgetkey3", "進貨單號", inpback::otradeno).lookUp({inp::tradeno, "seekinp"});
};

} // namespace

void purchasing::registerReturnWindow()
{
    registerWindow<PurchaseReturnWindow>("inpback");
}

} // namespace zf
