#pragma once

#include "purchasing/supplier_prices.h"
#include "trade/window/document_window.h"

namespace zf {

/// What the purchase and purchase return windows share: the supplier, the first prices of lines and their tools.
class SupplierDocumentWindow : public DocumentWindow {
protected:
    struct Described {
        Texts texts;
        /// The parameter of the firm's purchase price rule for this document.
        Switch priceRule;
        QString dateCaption;
        QString addressCaption;
        QString calculator;
        Input::When calculatorOpens;
    };

    SupplierDocumentWindow(const Opening& opening, const DocumentKind& kind, const Described& described);

    /// Whenever the supplier code is left with a code on file.
    virtual void fillInSupplier(const Record& supplier);

    Decimal firstPrice(const Record& goods, PriceUse use) const;
    /// Only a line without a price gets one.
    void priceUnpricedLine(Record& row, PriceUse use) const;

    // The line columns, each in the place where the subclass adds it.
    Input& goodsCodeColumn(const QString& caption, const QString& unknownCode);
    Input& quantityColumn(const QString& caption);
    Input& priceColumn(const QString& caption);
    /// The size-colour matrix on the grid; `price` runs on every line after each round.
    enum class AfterMatrix { Sum, SumAndTax };
    void addMatrix(std::function<void(Record& row)> price, AfterMatrix after);

    Input& dateInput;
    Input& supplierInput = fields.party("廠商代號", [this](const Record& supplier) { fillInSupplier(supplier); });
    Input& addressInput;
    Input& taxInput = fields.tax("加  值  稅");
    BarcodeEntry barcodes{*this, [this](Record& row, const Record& goods) {
                              row.set(line::saleprice, firstPrice(goods, PriceUse::Typed));
                          }};

private:
    Described described_;
};

} // namespace zf
