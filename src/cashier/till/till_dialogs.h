#pragma once

#include "cashier/till/sale.h"
#include "framework/window.h"

namespace zf::cashier {

/// What the payment dialog hands back: the sale's header with its tenders, whether an invoice is printed, and whether
/// the payment was confirmed. A cancelled one has its tenders set back to 0 but for the other two and the card
/// number, and keeps the pricing that the invoice toggle gave it.
struct Payment {
    Record sale;
    bool printing = true;
    bool confirmed = false;
};

/// `payform`: the tenders of the sale and its change. With `quickCash` the whole amount is paid in cash at once.
Payment askPayment(Window& opener, const Record& sale, bool quickCash);

/// `getdismethod`: how a discount on the whole sale is given; nothing when the cashier cancels.
std::optional<DiscountMethod> askDiscountMethod(Window& opener);

/// `photobrowse`: the sale's lines as pictures, where each can be changed or deleted.
void browsePictures(Window& opener, Records& lines);

/// `gettradeno`: the slip number, where the firm types them; blank when the cashier gives none.
QString askSlipNumber(Window& opener);

void registerTillDialogs();
void registerPictureWindows();
/// `errorhint`: what to try when the invoice printer does not answer.
void registerPrinterHint();

} // namespace zf::cashier
