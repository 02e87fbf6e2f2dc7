/*
 * Gives the consignment windows their common columns, customer row, totals and check before
 * saving. Leaving the goods code prices the line, and changes of quantity or net price then run
 * through the totals to the tax, in that order because the tax works on the new amount. List
 * price, discount and net price fill each other in, mostly where the dependent one is still zero.
 * Before saving, a typed number is checked again and the goods are compared with stock; a shortage
 * stops the save.
 */
#include "consignment/documents/consignment_window.h"

#include "core/big5.h"
#include "core/mask.h"
#include "services/look_up.h"
#include "services/menus/positions.h"
#include "services/session.h"
#include "trade/dialogs/dialogs.h"

namespace zf {

// The description is copied into `is_`, but its `kind` and `history` are references, so both
// objects must outlive the window.
ConsignmentWindow::ConsignmentWindow(const Opening& opening, const Description& description)
    : DocumentWindow(opening, description.kind,
                     {.caption = description.caption,
                      .blankNumber = description.blankNumber,
                      .missingDate = description.missingDate,
                      .numberingReadAtEachNew = description.numberingReadAtEachNew,
                      .notDeleted = description.notDeleted}),
      is_(description), dateInput(dateField(description.dateCaption)),
      customerInput(fields.party("客戶代號", [this](const Record& customer) { fillInCustomer(customer); }))
{
    setFocusKey(Qt::Key_F5, "fgetkey2");
    // A line that a row tool deletes or copies changes what the totals show.
    lineGrid.onRowsChanged([this] {
        sumLines();
        recomputeTax();
    });
    if (is_.unknownCustomerStays)
        customerInput.onUnknownCode([] {
            sayCodeIsUnknown();
            return true;
        });
}

void ConsignmentWindow::sumLines()
{
    // A taxed kind stores the sum as `amount`, before tax. An untaxed one has no tax step to
    // follow, so the sum goes straight into `tamount`, together with the total quantity.
    const Decimal total = kind.subtotal(lines);
    if (kind.is.taxed)
        master.set(head::amount, total);
    else
        master.set(head::tamount, total).set(cabinet::totqty, lines.sum(cabitem::tradeqty));
}

void ConsignmentWindow::recomputeTax()
{
    if (kind.is.taxed)
        DocumentWindow::recomputeTax();
}

ConsignmentPricing ConsignmentWindow::pricing() const
{
    // Built anew at each call, so a changed price rule or customer counts from the next line
    // priced; lines already priced are not touched by this.
    return {.mode = settings().flag(is_.priceRule), .customer = partyCode(), .history = &is_.history};
}

void ConsignmentWindow::giveSerials(bool all)
{
    for (Record& line : lines) {
        // With `imaxno` at 3 and two lines, `all` gives 4 and 5 even if the lines had serials.
        // Otherwise only lines at zero get one, by the same count that `SerialLines` continues
        // when it completes the lines.
        if (all || line[cabitem::pkno] == 0) {
            header().set(cabinet::imaxno, header()[cabinet::imaxno] + 1);
            line.set(cabitem::pkno, header()[cabinet::imaxno]);
        }
    }
}

void ConsignmentWindow::priceTypedLine()
{
    if (isBlank(lines[cabitem::goodno]))
        return;
    // Pricing comes before the zero discounts are filled. Unless it overwrites, it takes a zero
    // discount as not yet set, so a 100 filled in earlier would keep out the discount of the price
    // rule.
    pricing().price(lines.current());
    fillZeroDiscounts(lines, settings().on(param::keepZeroDiscount));
}

Input& ConsignmentWindow::goodsCodeColumn(const QString& caption)
{
    return columns.goodsCode(caption, "getgoods").onLeft([this] { priceTypedLine(); });
}

Input& ConsignmentWindow::quantityColumn(const QString& caption)
{
    return lineGrid.column(caption, cabitem::tradeqty).mask(quantityMask).width(8).onLeft([this] {
        sumLines();
        recomputeTax();
    });
}

Input& ConsignmentWindow::nameColumn(std::optional<TextField> remark)
{
    // The remark field is captured by value because the grid calls this for its rows after
    // `nameColumn` has returned.
    const auto withRemark = [remark](const Record& row) {
        const QString name = lookUp(goods::goodno, row[cabitem::goodno])[goods::goodname].trimmed();
        return remark ? (name + "  " + row[*remark].trimmed()).trimmed() : name;
    };
    return lineGrid.column("貨品名稱", withRemark).width(22);
}

void ConsignmentWindow::groupColumns(const QString& remarkDialog, const TextField& remark)
{
    columns.groupColourAndSize(LineColumns::AttributeSwitches::EachAlone)
        .tip("按右鍵輸入貨品備註")
        .onRightClick([=, this] { editRemark(*this, remarkDialog, lines.current(), remark); });
}

void ConsignmentWindow::addPriceColumns(const QString& listCaption, const QString& netCaption, bool listTypable)
{
    const auto priceUnpriced = [this] {
        if (lines[cabitem::saleprice2].isZero())
            lines.set(cabitem::saleprice2, netPrice(lines.current()));
    };
    lineGrid.column(listCaption, cabitem::saleprice)
        .mask(priceMask)
        .width(9)
        .readOnly(!listTypable)
        .onChecked(priceUnpriced);
    // With `discountAlwaysReprices`, list 200 and a discount changed to 75 give net 150 even if a
    // net price was there. Without it, a net price that is not zero stays.
    lineGrid.column("折數%", cabitem::discrate).mask(discountMask).width(6).onChecked([=, this] {
        if (is_.discountAlwaysReprices)
            lines.set(cabitem::saleprice2, netPrice(lines.current()));
        else
            priceUnpriced();
    });
    lineGrid.column(netCaption, cabitem::saleprice2).mask(priceMask).width(9).onChecked([this] {
        // A typed net price gives the discount only while that is zero, so a discount that was
        // entered is kept: list 200 and net 150 then give 75.
        if (lines[cabitem::discrate].isZero())
            lines.set(cabitem::discrate, derivedDiscount(lines[cabitem::saleprice2], lines[cabitem::saleprice]));
        sumLines();
        recomputeTax();
    });
    const auto amount = [this](const Record& row) { return kind.amountOf(row); };
    lineGrid.column("小計", amount).mask(digitMask(14, kind.is.tax.decimals())).width(10);
}

Button& ConsignmentWindow::sumButton()
{
    return button("scmdbtn8", "計算", [this] { sumLines(); }).tip("計算總數量及總金額").whileEditing();
}

Piece ConsignmentWindow::customerRow()
{
    const auto showCustomer = [this] {
        if (!session().rightsAt(position::customers).allow(Right::Use))
            msgbox("W無此權限查詢客戶檔,請洽資訊管理人員!");
        else
            open("ctm", {.position = position::customers, .key = partyCode()});
    };
    return Row{
        customerInput,
        fields.partySearch("scmdbtn2", "outpcsfmt", "W此功能需於增修模式下方能執行!").tip("按此鈕可查詢客戶資料"),
        button("scmdbtn4", "", showCustomer).icon("query").tip("按此可查詢增修客戶基本資料")};
}

Piece ConsignmentWindow::barcodePanel(const QString& quantityCaption,
                                      std::function<void(Record& line, const Record& goods)> terms)
{
    // `terms` runs first because the net price is worked out from the list price and discount that
    // it sets on the line.
    const auto price = [terms = std::move(terms)](Record& line, const Record& goods) {
        terms(line, goods);
        line.set(cabitem::saleprice2, netPrice(line));
    };
    barcodes_ = std::make_unique<BarcodeEntry>(*this, price, BarcodeEntry::Counting{quantityCaption});
    return Row{barcodes_->buttons(), barcodes_->fields()};
}

void ConsignmentWindow::saveRecord()
{
    // The panel closes only after the base class has returned, so an exception from saving leaves
    // it open. `barcodes_` is null in a window that built no panel.
    DocumentWindow::saveRecord();
    if (barcodes_)
        barcodes_->close();
}

void ConsignmentWindow::undoRecord()
{
    DocumentWindow::undoRecord();
    if (barcodes_)
        barcodes_->close();
}

bool ConsignmentWindow::replaceLinesWith(Records source, const QString& question)
{
    return tools.replaceLines(source, question);
}

bool ConsignmentWindow::mayBeSaved()
{
    // Another workstation may have stored a typed number since it was checked, and the sale's slip must not take
    // a number for a document that cannot be written.
    if (mode() == Mode::New && numbering.isTyped() && db().exists(kind.key(), key())) {
        sayKeyIsTaken();
        return false;
    }
    refresh();
    const auto shortages = consignmentShortages(kind, header(), lines);
    for (const Shortage& shortage : shortages)
        msgbox(shortageMessage(shortage));
    return shortages.empty();
}

} // namespace zf
