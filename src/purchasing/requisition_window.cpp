/*
 * The window for purchase requisitions. It builds directly on DocumentWindow, not on the base
 * shared by purchases and returns, so it has no supplier price rule: its prices start from the
 * goods' cost. The constructor puts together finders, columns, line tools and form, and the
 * handlers set there then fill in payment terms, units and prices as the user works.
 */
#include "core/big5.h"
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "purchasing/supplier_terms.h"
#include "trade/dialogs/dialogs.h"
#include "trade/window/document_window.h"

#include <set>

namespace zf {
namespace {

class RequisitionWindow : public DocumentWindow {
public:
    // The third text is left empty, while the purchase and return windows give a message there for
    // a missing date.
    explicit RequisitionWindow(const Opening& opening)
        : DocumentWindow(opening, requisitions(), {"請購管理系統", "S 請購單號無法為空白,故不可存檔", {}},
                         {.modal = false})
    {
        keepsToolbarSteps = true;
        queryWith("preposfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookprepobrs", NoChoice::Stay);
        onPrint([this] { open("pprepo", {.key = key()}); });
        addColumns();
        addLineTools();

        addHelpBar("CH16");
        setBody(Column{headerForm(), Stretch{lineGrid}, totals()});
    }

private:
    Piece headerForm()
    {
        // Choosing a supplier brings only its payment terms into the header. There is no account
        // month to work out here, unlike in the purchase and return windows.
        Input& supplier = fields.party(
            "廠商代號", [this](const Record& found) { header().fill(prepo::payment, supplierTerms(found)); });
        return Group{Form{
            {numberField("請購單號", "seekprepo"), Row{dateField("下單日期"), fields.calendar("scmdbtn5"), Stretch{}}},
            {Row{supplier, fields.partySearch("scmdbtn2", "supssfmt")},
             fields.partyDetail("getkey3", "廠商名稱", sup::supname).width(28)},
            {Span{fields("getkey14", "付款條件", prepo::payment).phrases(), 2}},
            {fields.currency("combo1", "幣      別"), fields.exchangeRate("getkey9")},
            {Span{memo("getkey5", "備        註", {master, prepo::rem}, 2).phrases(), 2}}}};
    }

    void addColumns()
    {
        // Called for a goods code that is not on file. True lets the code stand, which happens
        // only while the setting is on; false refuses it after the message. The setting is read at
        // each call, so it can change while the window is open.
        const auto acceptUnknown = [](Input&) {
            if (settings().on(param::addGoodsOnline))
                return true;
            msgbox("S 資料不存在,請重新輸入");
            return false;
        };
        columns.goodsCode("貨 品 代 號", "getgoods1", acceptUnknown);
        // The remark editors open in every mode, and take typing only where the document does.
        columns.groupColourAndSize(LineColumns::AttributeSwitches::EachAlone)
            .tip("按右鍵輸入貨品備註")
            .onRightClick([this] { editRemark(*this, "preitemrem", lines.current(), poitem::rem); },
                          Input::When::Always);
        columns.goodsName("貨品名稱", "preitemrem", poitem::rem, "", Input::When::Always);
        lineGrid.column("預訂交期", poitem::shipdate);
        // The units are filled from the goods of the line on which the quantity is entered.
        columns.quantity("數      量", "getpoqty", Input::When::Always).onEntered([this] {
            fillUnits(lines.current(), lineGoods());
        });
        columns.unit();
        columns.price("單      價").onEntered([this] {
            lines.current().fill(line::saleprice, lineGoods()[goods::cost]);
        });
        columns.amount("總       價");
    }

    void addLineTools()
    {
        // The batch tool sets the price without looking at what the row holds, taking the goods'
        // cost converted at the document's exchange rate.
        tools.batch("pogoodadd", [this](Record& row) {
            row.set(line::saleprice,
                    inCurrency(lookUp(goods::goodno, row[line::goodno])[goods::cost], master[head::exrate]));
        });
        // Runs after each matrix round and goes over all the lines of the document, not just the
        // new ones. Lines are merged by code alone, so a picked code may also occur on lines from
        // earlier.
        tools.matrix(LineTools::Merge::ByCode, [this](const MatrixPick& pick) {
            // Only the lines of this round take the price typed in the matrix: a round adds to the first line of a
            // code, so a later line of the same goods keeps its own price.
            std::set<QString> priced;
            for (Record& row : lines) {
                // Done first for every line, so that a price typed in the matrix is set after it
                // and has the last word.
                row.fill(line::saleprice, lookUp(goods::goodno, row[line::goodno])[goods::cost]);
                // Trimmed because the code is compared with the picked one and also kept in the
                // set; padding would make equal codes look different.
                const QString code = row[line::goodno].trimmed();
                // A matrix price of zero means none was typed, and the cost stays. Otherwise, with
                // A picked at 5 and lines A, B, A, the first A gets 5 and enters the set, B was
                // not picked, and the second A is passed over because A is already there.
                if (!pick.price.isZero() && !priced.contains(code) &&
                    std::ranges::any_of(pick.lines, [&](const auto& picked) { return picked.goodno == code; })) {
                    row.set(line::saleprice, pick.price);
                    priced.insert(code);
                }
            }
        });
    }

    Piece totals()
    {
        return Row{Stretch{},
                   fields.total("getkey6", "金額小計", prepo::amount),
                   fields.taxKind("稅別"),
                   fields.tax(""),
                   fields.excludeTax(),
                   fields.taxRate("getotax2"),
                   fields.total("stextbox2", "總計金額", prepo::tamount)};
    }
};

} // namespace

void purchasing::registerRequisitionWindow()
{
    registerWindow<RequisitionWindow>("prepo");
}

} // namespace zf
