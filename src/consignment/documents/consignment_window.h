#pragma once

#include "consignment/documents/consignment_kinds.h"
#include "consignment/documents/line_pricing.h"
#include "trade/window/document_window.h"

namespace zf {

/// What the placement, the return and the sale windows share: the customer, the three prices of a line that follow
/// each other, the line pricing, the totals and the stock check.
class ConsignmentWindow : public DocumentWindow {
public:
    struct Description {
        const DocumentKind& kind;
        QString caption;
        QString blankNumber;
        QString missingDate;
        QString dateCaption;
        QString notDeleted = "S存檔不成功,請重存!";
        /// The numbering follows a change of its parameters at the next new document, not only on opening.
        bool numberingReadAtEachNew = true;
        /// A customer not on file is only warned of.
        bool unknownCustomerStays = false;
        /// The firm's price rule for lines that are typed.
        Switch priceRule;
        const PriceHistory& history;
        /// Changing the discount sets the net price anew, also when it was set.
        bool discountAlwaysReprices = false;
    };

    explicit ConsignmentWindow(const Opening& opening, const Description& description);

    void sumLines() override;
    void recomputeTax() override;

protected:
    /// `saleprice`, `discrate` and `saleprice2`, and the line's amount.
    void addPriceColumns(const QString& listCaption, const QString& netCaption, bool listTypable);
    Input& goodsCodeColumn(const QString& caption);
    Input& quantityColumn(const QString& caption);
    /// The goods' name, and the line's remark behind it where it has one.
    Input& nameColumn(std::optional<TextField> remark);
    /// The goods' group, colour and size; a right-click in the group edits the line's remark in that dialog.
    void groupColumns(const QString& remarkDialog, const TextField& remark);
    Button& sumButton();
    /// The customer code with its search and the button that opens the customer's own window.
    Piece customerRow();
    /// Counts the scanned goods into the lines, each new line priced by `terms` and its net price following them.
    Piece barcodePanel(const QString& quantityCaption, std::function<void(Record& line, const Record& goods)> terms);

    virtual ConsignmentPricing pricing() const;
    /// Lines without a serial get the next of the header's `imaxno`; `all` gives every line a new one.
    void giveSerials(bool all);
    /// The lines of another document in place of these, after the question when any has goods.
    bool replaceLinesWith(Records source, const QString& question);

    bool mayBeSaved() override;
    /// Both close the barcode panel.
    void saveRecord() override;
    void undoRecord() override;

    /// Whenever the customer code is left with a customer on file.
    virtual void fillInCustomer(const Record&) {}

    Description is_;
    Input& dateInput;
    Input& customerInput;

private:
    void priceTypedLine();

    std::unique_ptr<BarcodeEntry> barcodes_;
};

} // namespace zf
