#pragma once

#include "trade/window/document_window.h"

namespace zf {

/// What the two windows for sales slips have in common: most of the header, the warnings, and the way to a document
/// that is to be copied.
class SlipWindow : public DocumentWindow {
protected:
    SlipWindow(const Opening& opening, const DocumentKind& kind, const QString& missingDate, EmptyDate emptyDate,
               const Traits& traits);

    /// Where the two headers differ.
    struct Extras {
        QString mobileCaption;
        QString footerCaption;
        Piece besideDate;
        Piece besideName;
    };
    Piece headerForm(const Extras& extras);
    /// `quotref` and its picture.
    Piece copyButtons(const QString& caption, const Action& copy);

    /// Whenever the customer code is left.
    virtual void fillInCustomer(const Record& customer);
    /// The part of that which a copied header needs too.
    void takeAddress(const Record& customer);

    SalesPricing pricing() const { return {settings().flag(param::salesPriceRule), partyCode()}; }
    /// By the firm's cost rule, in the slip's currency.
    void takeCost();
    void takeUnits();
    /// In the slip's currency.
    void priceBatchCost(Record& row) const;
    void warnOfLowStock(Decimal quantity) const;
    void warnOfLowPrice(Decimal price) const;
    static QString calculator();

    /// One of the customer's quotations or, while there is no customer, any quotation or slip. Nothing, perhaps after
    /// a message, when none was chosen.
    std::optional<Document> chooseSource(bool slipsToo);
    bool replaceLinesWith(const Records& source);

    /// For the log: "S#0".
    QString numberingNote() const { return numbering.head().leftJustified(1) + u'#' + QChar(numbering.schemeFlag()); }

    Input& dateInput = dateField("銷貨日期");
    Input& customerInput = fields.party("客戶代號", [this](const Record& customer) { fillInCustomer(customer); });
    Input& addressInput = fields.deliveryAddress("getkey4", "送貨地址");
    Input& accountMonthInput = fields("getkey8", "帳款月份", outp::monthsec);
    Input& taxInput = fields.tax("加  值  稅", "getotax");

private:
    void priceByHeaderDiscount();
};

} // namespace zf
