/*
 * Supplies what the sales slip windows have in common: the header form, the steps that follow a
 * customer's choice, the cost and units of a line, the warnings and the search for a document to
 * copy. These steps work on `master`, the slip's header, and on `lines`, where they mean the
 * current line unless a row is passed in. A derived window adds its columns and body and calls
 * them from its handlers. Amounts taken from the goods are converted with the exchange rate in the
 * header at that moment.
 */
#include "sales/slips/slip_window.h"

#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/address/address_dialog.h"
#include "sales/payment_terms.h"
#include "sales/slips/sales_slip.h"

namespace zf {

SlipWindow::SlipWindow(const Opening& opening, const DocumentKind& kind, const QString& missingDate,
                       EmptyDate emptyDate, const Traits& traits)
    : DocumentWindow(opening, kind, {"客戶銷貨資料管理系統", "S 銷貨單號無法為空白,故不可存檔", missingDate, emptyDate},
                     traits)
{
    queryWith("outpsfmt", NoChoice::FirstUnlessCancelled);
    browseWith("lookoutpbrs", NoChoice::Stay);
}

Piece SlipWindow::headerForm(const Extras& extras)
{
    Input& footer = combo("combo3", extras.footerCaption, {master, outp::signo}, Choices::ofTable(sig::signo));
    // Layout '0' is the one that slip_reports.cpp prints line by line without a footer, so there
    // is nothing to choose.
    footer.visible(settings().flag(param::slipLayout) != '0');

    // The discount and its percent sign appear only under the pricing rule that uses them; under
    // the others the input exists but stays hidden.
    const bool discounted = settings().flag(param::salesPriceRule) == SalesPricing::DocumentDiscount;
    Input& discount = fields("getkey14", "折        數", outp::discrate).width(8).visible(discounted);
    discount.onLeft([this] { priceByHeaderDiscount(); });

    return Group{Form{
        {numberField("銷貨單號", "seekoutp"), Row{dateInput, extras.besideDate},
         fields("getkey2", "發票號碼", outp::recpno),
         fields.partyDetail("getkey10", "聯絡人", ctm::attention).width(14)},
        {Row{customerInput, fields.partySearch("scmdbtn2", "outpcsfmt").tip("按右鍵可查詢客戶資料")},
         Span{Row{fields.partyDetail("getkey3", "客戶名稱", ctm::ctmname).width(28), extras.besideName}, 2},
         Row{fields.partyDetail("getkey11", "電        話", ctm::tel1).width(13),
             fields.partyDetail("getkey12", "", ctm::tel2).width(13)}},
        {Span{Row{addressInput.width(60), addressButton(addressInput, "scmdbtn3")}, 3},
         fields.partyDetail("getkey13", extras.mobileCaption, ctm::mobtel).width(14)},
        {Span{fields("getkey5", "備        註", outp::remark).phrases(), 3}, fields.warehouse("combo2", "出貨庫別")},
        {fields("getkey7", "送貨方式", outp::sendtype).phrases().width(14), accountMonthInput,
         fields("getkey9", "送貨人員", outp::sender).phrases(), footer},
        {Span{fields("getkey16", "付款方式", outp::payment).phrases(), 2}, fields.representative("combo1", "業務人員"),
         fields.representativeName("getkey17")},
        {fields.currency("combo4", "幣        別"), fields.exchangeRate("getkey15"),
         Row{discount, label("slabel7", "％").visible(discounted)}}}};
}

Piece SlipWindow::copyButtons(const QString& caption, const Action& copy)
{
    // Both buttons run the same action, but only the second one carries the shortcut key.
    return Row{button("image6", "", copy).icon("copy").tip("代入報價資料或按快速鍵Alt+Q").whileEditing(),
               button("quotref", caption, copy).key('Q').tip("代入報價單資料或按Alt+Q").whileEditing()};
}

void SlipWindow::fillInCustomer(const Record& customer)
{
    // Set anew on each call, so terms typed before the customer code is left again are replaced.
    master.set(outp::payment, paymentTerms(customer));
    takeAddress(customer);
    fillAccountMonth(customer[ctm::debtday]);
}

void SlipWindow::takeAddress(const Record& customer)
{
    header().fill(outp::addresss, customer[ctm::addresss]);
    // The tip lists this customer's shortcuts, so it has to change together with the address.
    addressInput.tip(addressShortcuts(customer));
}

// Starts from the goods' standard price and not from the price on the line, so leaving the field
// twice does not discount twice: 200 at 85 gives 200 * 85 / 100 = 170 both times. Goods without a
// standard price count as 0.
void SlipWindow::priceByHeaderDiscount()
{
    for (Record& row : lines) {
        const auto price = standardPrice(lookUp(goods::goodno, row[line::goodno]), partyCode());
        row.fill(kind.is.price, price.value_or(0) * master[outp::discrate] / 100);
    }
}

void SlipWindow::takeCost()
{
    lines.set(line::cost, inCurrency(unitCost(lineGoods()), master[outp::exrate]));
}

void SlipWindow::takeUnits()
{
    // The setting is passed negated; calculator() picks its dialog by the same setting.
    fillUnits(lines.current(), lineGoods(), !settings().on(param::multiplyQuantities));
}

// The counterpart of takeCost for a row that need not be the current line: the goods are looked up
// from the row's own code.
void SlipWindow::priceBatchCost(Record& row) const
{
    row.set(line::cost, inCurrency(unitCost(lookUp(goods::goodno, row[line::goodno])), master[outp::exrate]));
}

// The quantity must be in the stock unit, as it is subtracted from the goods' stock. With 12 in
// stock and a safety level of 10, selling 3 leaves 9 and warns, while selling 2 leaves exactly 10
// and does not. The sale is not refused.
void SlipWindow::warnOfLowStock(Decimal quantity) const
{
    const Record goods = lineGoods();
    if (mode() == Mode::New && !settings().on(param::skipSafetyStockWarning) &&
        goods[goods::quantity] - quantity < goods[goods::safeqty])
        msgbox("S注意!銷貨後,庫存量將小於安全庫存");
}

// The price must be per stock unit and the line's cost already taken, since the two are compared
// as they stand. A price equal to the cost passes.
void SlipWindow::warnOfLowPrice(Decimal price) const
{
    if (!settings().on(param::skipBelowCostWarning) && price < lines[line::cost])
        msgbox("S 銷貨價低於標準成本");
}

QString SlipWindow::calculator()
{
    return !settings().on(param::multiplyQuantities) ? "getoqty" : "getoqtyw";
}

std::optional<Document> SlipWindow::chooseSource(bool slipsToo)
{
    // Stays empty when the customer has no quotations, so that case leaves through the same exit
    // as a cancelled choice.
    Outcome chosen;
    if (isBlank(partyCode())) {
        chosen = open("choiceqt");
    } else if (const Listing quotations(db().select(quot::table, quot::ctmno == partyCode(), quot::datadate));
               quotations.empty()) {
        msgbox("S 報價單資料中,並無此客戶的資料");
    } else {
        chosen = showResults(*this, "lookquot1", quotations);
    }

    const auto number = chosen.as<Record>();
    // `choiceqt` can return a quotation or a slip; the field quotno tells them apart. A slip is
    // dropped without a message unless the caller accepts slips.
    const bool isQuotation = number && number->has(quot::quotno);
    if (!number || (!isQuotation && !slipsToo))
        return std::nullopt;
    // The choice supplies no more than the key: header and lines are read from the database, the
    // quotation's lines in the order of their numbers.
    const Document source = isQuotation
                                ? Document{db().find(quot::quotno, chosen.key),
                                           db().select(qitem::table, qitem::quotno == chosen.key, qitem::line_no)}
                                : salesSlips().read(chosen.key);
    // The key may lead to no stored header; the clerk is told, and the caller gets nothing to
    // copy.
    if (source.header.isStored())
        return source;
    msgbox("S 無資料");
    return std::nullopt;
}

bool SlipWindow::replaceLinesWith(const Records& source)
{
    return tools.replaceLines(source, "Y 目前銷貨明細中有資料,是否刪除");
}

} // namespace zf
