/*
 * What the purchase and return windows have in common: finding a first price for a line, filling
 * in units, offering earlier prices, and pricing and adding up after a matrix round. The
 * differences come in through Described, whose price rule and calculator are used again long after
 * construction.
 */
#include "purchasing/supplier_document_window.h"

#include "trade/dialogs/dialogs.h"

namespace zf {

SupplierDocumentWindow::SupplierDocumentWindow(const Opening& opening, const DocumentKind& kind,
                                               const Described& described)
    : DocumentWindow(opening, kind, described.texts, {.modal = false, .placement = 2}),
      dateInput(dateField(described.dateCaption)),
      addressInput(fields("getkey4", described.addressCaption, head::addresss).phrases()), described_(described)
{
}

void SupplierDocumentWindow::fillInSupplier(const Record& supplier)
{
    fillAccountMonth(supplier[sup::debtday]);
}

Decimal SupplierDocumentWindow::firstPrice(const Record& goods, PriceUse use) const
{
    return supplierPrice(settings().flag(described_.priceRule), goods, partyCode(), master[head::exrate], use);
}

void SupplierDocumentWindow::priceUnpricedLine(Record& row, PriceUse use) const
{
    // Zero counts as not priced. The goods are looked up only then, so a line with a price costs
    // no lookup.
    if (row[line::saleprice].isZero())
        row.set(line::saleprice, firstPrice(lookUp(goods::goodno, row[line::goodno]), use));
}

Input& SupplierDocumentWindow::goodsCodeColumn(const QString& caption, const QString& unknownCode)
{
    // The text is captured by value because the handler runs long after this call has returned.
    const auto refuse = [unknownCode](Input&) {
        msgbox(unknownCode);
        return false;
    };
    // Leaving the cell fills the units first and then prices the line, if it has no price yet.
    return columns.goodsCode(caption, "getgoods1", refuse).onLeft([this] {
        fillUnits(lines.current(), lineGoods());
        priceUnpricedLine(lines.current(), PriceUse::Typed);
    });
}

Input& SupplierDocumentWindow::quantityColumn(const QString& caption)
{
    return columns.quantity(caption, described_.calculator, described_.calculatorOpens);
}

Input& SupplierDocumentWindow::priceColumn(const QString& caption)
{
    Input& price = columns.price(caption).tip("點左鍵兩下可選擇歷史進貨價格");
    return price.onDoubleClick([this, &price] {
        // The list of earlier prices opens in any case, but the choice is taken over only into an
        // empty cell.
        if (const auto earlier = columns.askEarlierPrice("lookiprice", purchaseHistory); earlier && price.isEmpty())
            price.setValue(*earlier);
    });
}

void SupplierDocumentWindow::addMatrix(std::function<void(Record&)> price, AfterMatrix after)
{
    // The callback keeps its own pricing function, since it runs after this call has ended. The
    // order matters: prices first, then the sum, then the tax.
    tools.matrix(LineTools::Merge::ByCodeAndPrice, [this, price = std::move(price), after](const MatrixPick&) {
        std::ranges::for_each(lines, price);
        sumLines();
        if (after == AfterMatrix::SumAndTax)
            recomputeTax();
    });
}

} // namespace zf
