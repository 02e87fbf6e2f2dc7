/*
 * The window in which goods bought from a supplier are entered. The constructor sets up finders,
 * printing, columns and line tools, and the base class supplies the pricing, the date and address
 * boxes and the shared columns. Lines arrive by typing, by the batch tool, by the matrix or by
 * copying a requisition. Typed, batch and matrix lines go through priceUnpricedLine, which touches
 * only a price of zero, so a price already there survives them all.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/address/address_dialog.h"
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "purchasing/supplier_document_window.h"
#include "purchasing/supplier_terms.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

class PurchaseWindow : public SupplierDocumentWindow {
public:
    // The braces hand the base class what differs between purchases and returns: texts, price
    // rule, captions and the quantity calculator. Here the calculator opens only while editing,
    // whereas the return window opens it in every mode.
    explicit PurchaseWindow(const Opening& opening)
        : SupplierDocumentWindow(opening, purchases(),
                                 {.texts = {"廠商進貨資料管理系統", "S 進貨單號無法為空白,故不可存檔",
                                            "X進貨日期未輸入", EmptyDate::MayBePassed},
                                  .priceRule = param::purchasePriceRule,
                                  .dateCaption = "進貨日期",
                                  .addressCaption = "交貨地址",
                                  .calculator = "getiqty",
                                  .calculatorOpens = Input::When::Editing})
    {
        queryWith("inpsfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookinpbrs", NoChoice::Stay);
        // The setting is read at each print, not once when the window opens, so a change to it
        // takes effect on the next print. Either print window gets the key of the current
        // document.
        onPrint([this] { open(settings().on(param::printPurchaseByColour) ? "pinpcolor" : "pinput", {.key = key()}); });
        addColumns();
        // The batch and matrix tools use the same pricing but pass a different PriceUse, which
        // firstPrice hands on to supplierPrice together with the price rule.
        tools.batch("ipgoodadd", [this](Record& row) { priceUnpricedLine(row, PriceUse::Batch); });
        // AfterMatrix::Sum adds the lines up after a matrix round but does not call recomputeTax;
        // the return window asks for both.
        addMatrix([this](Record& row) { priceUnpricedLine(row, PriceUse::Matrix); }, AfterMatrix::Sum);

        const Piece actions = actionButtons();
        addHelpBar("CH17");
        setBody(Column{headerForm(), Stretch{lineGrid}, barcodes.fields(), totals(), actions});
    }

private:
    Piece headerForm()
    {
        return Group{Form{
            {numberField("進貨單號", "seekinp"), Row{dateInput, fields.calendar("scmdbtn5")},
             fields("getkey2", "發票號碼", inp::recpno),
             fields.partyDetail("getkey10", "聯  絡 人", sup::attention).width(14)},
            {Row{supplierInput, fields.partySearch("scmdbtn2", "supssfmt")},
             Span{fields.partyDetail("getkey3", "廠商名稱", sup::supname).width(28), 2},
             Row{fields.partyDetail("getkey11", "電        話", sup::tel1).width(13),
                 fields.partyDetail("getkey12", "/", sup::tel2).width(13)}},
            {Span{Row{addressInput.width(50), addressButton(addressInput, "scmdbtn1")}, 3},
             fields.partyDetail("getkey13", "行動電話", sup::mobtel).width(14)},
            {Span{fields("getkey5", "備        註", inp::remark).phrases(), 3}, fields.warehouse("combo2", "進貨庫別")},
            {Span{fields("getkey14", "付款方式", inp::payment).phrases(), 2},
             fields("getkey7", "送貨方式", inp::sendtype).phrases().width(14),
             fields("getkey8", "帳款月份", inp::monthsec)},
            {fields.currency("combo1", "幣        別"), fields.exchangeRate("getkey9")}}};
    }

    void addColumns()
    {
        columns.lineNumber();
        // The column is part of the grid but hidden, so the order number has a place on the line
        // without being shown.
        lineGrid.column("採購單號", ipitem::pono).visible(false);
        // goodsCodeColumn already prices the line when the cell is left, and this handler does so
        // as well. The two do not clash: once one of them has found a price other than zero, the
        // other leaves it alone.
        goodsCodeColumn("貨品代號", "S 資料不存在,請重新輸入").onEntered([this] {
            priceUnpricedLine(lines.current(), PriceUse::Typed);
        });
        columns.groupColourAndSize(LineColumns::AttributeSwitches::EachAlone);
        columns.goodsName("貨品名稱", "inprem", line::rem, "  ", Input::When::Always);
        quantityColumn("進貨數量");
        columns.unit();
        priceColumn("單價");
        columns.amount("總價");
    }

    Piece totals()
    {
        return Row{Stretch{},
                   fields.total("getkey6", "進貨小計", inp::amount),
                   fields.taxKind(""),
                   taxInput,
                   fields.excludeTax(),
                   fields.taxRate("getotax2"),
                   fields.total("stextbox2", "總計金額", inp::tamount)};
    }

    Piece actionButtons()
    {
        // One action serves both the icon and the captioned button, so the two cannot drift apart.
        const auto import = [this] { importRequisition(); };
        return Row{button("image6", "", import).icon("copy").tip("代入請購單資料或按快速鍵Alt+Q").whileEditing(),
                   button("scmdbtn3", "代請購", import).key('Q').tip("代入請購單資料").whileEditing(),
                   barcodes.buttons(), Stretch{}};
    }

    /// One of the supplier's requisitions or, while there is no supplier, any requisition by its number.
    void importRequisition()
    {
        // Settled once at the start, because the assign further down fills in the supplier code.
        // Asking again after it would give the other answer and skip the spare lines.
        const bool bySupplier = !isBlank(partyCode());
        QString number;
        if (bySupplier) {
            Records found(db().query(withPartyNames(requisitions()) + where(prepo::table[prepo::supno] == partyCode()) +
                                     "ORDER BY" + inDateOrder(requisitions())));
            // Without this test the user would be shown an empty list to choose from. The return
            // leaves the document as it was.
            if (found.empty()) {
                msgbox("S 請購單資料中,並無此客戶的資料");
                return;
            }
            // "lookprepo1" has the requisition number as its result, so the key that comes back
            // can go straight to read().
            number = showResults(*this, "lookprepo1", Listing(std::move(found))).key;
        } else {
            number = open("choiceprepo").key;
        }
        // Both ways of choosing meet here. A blank number means that nothing was chosen, and the
        // document stays as it is.
        if (isBlank(number))
            return;
        Document requisition = requisitions().read(number);
        // A number typed in "choiceprepo" need not belong to any requisition, so the header is
        // checked before anything is copied from it.
        if (!requisition.header.isStored()) {
            msgbox("S 無資料");
            return;
        }

        // With a supplier already entered, the header keeps its own currency, rate and payment
        // terms, and only the lines are taken over. Otherwise the requisition brings the supplier
        // and those terms with it.
        if (!bySupplier) {
            header().assign(requisition.header, {prepo::supno, prepo::curtype, prepo::exrate, prepo::payment});
            // Read after the assign, which has just put the requisition's supplier code in the
            // header.
            const Record supplier = party();
            header().fill(inp::addresss, supplier[sup::addresss]);
            fillAccountMonth(supplier[sup::debtday]);
        }
        // The lines are put in goods code order before they are handed over, so they enter the
        // grid that way.
        requisition.lines.sortBy({poitem::goodno});
        // The lines already in the document may be lost here, hence the question. A false result
        // ends the import before the totals are touched.
        if (!tools.replaceLines(requisition.lines, "Y 目前進貨明細中有資料,是否刪除"))
            return;
        if (!bySupplier)
            tools.addSpareLines();
        sumLines();
    }

    void fillInSupplier(const Record& supplier) override
    {
        // The payment terms follow the chosen supplier through set, while the address goes through
        // fill. The base class then derives the account month from the supplier's debtday, so an
        // override that leaves out that call loses the month.
        master.set(inp::payment, supplierTerms(supplier));
        header().fill(inp::addresss, settings().text(setting::companyAddress));
        SupplierDocumentWindow::fillInSupplier(supplier);
    }
};

} // namespace

void purchasing::registerPurchaseWindow()
{
    registerWindow<PurchaseWindow>("input");
}

} // namespace zf
