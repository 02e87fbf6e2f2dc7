#pragma once

#include "cashier/till/sale.h"
#include "framework/window.h"

namespace zf::cashier {

/// What the payment dialog hands back: the sale's header with its tenders, and whether an invoice is printed.
struct Payment {
    Record sale;
    bool printing = true;
};

/// `payform`: the tenders of the sale and its change. With `quickCash` the whole amount is paid in cash at once.
/// Nothing when the cashier cancels.
std::optional<Payment> askPayment(Window& opener, const Record& sale, bool quickCash);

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
