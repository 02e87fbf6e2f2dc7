/*
 * Enters one receipt from a customer and two payments to suppliers, each settling a single
 * document. Every write-off is built in the same order: a blank one, its number and date, the
 * amounts, the total, the settled line, and then the write inside a transaction. addReceipts()
 * picks its documents from the database, so the sales slips and purchases must have been saved
 * before it runs.
 */
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/session.h"
#include "trade/rules/settlement.h"

namespace zf::sample {
namespace {

/// Settles the whole of a purchase: what the terms leave to neither an allowance nor a cheque is paid in cash.
void pay(const Record& purchase, QDate day, const std::function<void(Record&)>& terms)
{
    WriteOff payment = blankWriteOff(payments());
    payment.header.set(cashout::cashino, Numbering(paymentNumbering).next(day, Draw::Take))
        .set(cashout::datadate, day)
        .set(cashout::supno, purchase[inp::supno])
        .set(cashout::monthsec, purchase[inp::monthsec])
        .set(cashout::curtype, "NTD")
        .set(cashout::exrate, 1);
    // The caller's terms go in before the cash is worked out, because cash is whatever they leave
    // open. Set afterwards, an allowance or a cheque would come on top of a cash payment of the
    // whole amount.
    terms(payment.header);
    payment.header.set(cashout::cashpay,
                       openAmount(purchase) - payment.header[cashout::dispay] - payment.header[cashout::checkpay]);
    // The total is taken once all the amounts are in the header, and the settled line then copies
    // it.
    payment.header.set(cashout::totpay, writeOffTotal(payment.header));
    payment.settled.append()
        .set(cashotra::tradeno, purchase[inp::tradeno])
        .set(cashotra::tdis, payment.header[cashout::dispay])
        .set(cashotra::tpay, payment.header[cashout::totpay]);
    db().transactionOn(payments().written(), [&] { writeWriteOff(payments(), completed(payment)); });
}

} // namespace

void addReceipts()
{
    // C001 pays its older slip in part: cash, a cheque due next month and an allowance for a late delivery.
    const Record slip = db().first(outp::table, outp::ctmno == "C001", outp::tradeno);
    const Decimal owed = openAmount(slip);
    // The last 500 stay owed, which makes this a part payment. With 10,000 owed, the cheque is
    // 5,000, the allowance 100 and the cash 4,400, so 9,500 is settled.
    const Decimal allowance = 100, cheque = (owed / 2).rounded(), cash = owed - allowance - cheque - 500;
    const QDate day = workingDate().addDays(-5);

    WriteOff receipt = blankWriteOff(receipts());
    receipt.header.set(cashin::cashino, Numbering(receiptNumbering).next(day, Draw::Take))
        .set(cashin::datadate, day)
        .set(cashin::ctmno, "C001")
        .set(cashin::monthsec, slip[outp::monthsec])
        .set(cashin::curtype, "NTD")
        .set(cashin::exrate, 1)
        .set(cashin::cashpay, cash)
        .set(cashin::checkpay, cheque)
        .set(cashin::dispay, allowance)
        .set(cashin::checkno, "AB1234567")
        .set(cashin::paybank, "台灣銀行中山分行")
        .set(cashin::paydate, day)
        .set(cashin::cashdate, day.addDays(30))
        .set(cashin::cashday, 2)
        .set(cashin::pcashdate, day.addDays(32));
    receipt.header.set(cashin::totpay, writeOffTotal(receipt.header));
    receipt.settled.append()
        .set(cashtra::tradeno, slip[outp::tradeno])
        .set(cashtra::tdis, allowance)
        .set(cashtra::tpay, receipt.header[cashin::totpay]);
    db().transactionOn(receipts().written(), [&] { writeWriteOff(receipts(), completed(receipt)); });

    // The first purchase is paid in cash, less a small allowance; the latest by a cheque.
    const Record purchase = db().first(inp::table, {}, inp::tradeno);
    // Without any purchase there is nothing to pay, and the search for the latest one below would
    // find nothing either.
    if (!purchase.isStored())
        return;
    // With an allowance of 50 and no cheque, pay() makes the rest of the open amount cash.
    pay(purchase, day, [](Record& header) { header.set(cashout::dispay, 50); });
    // The newest date comes first, and among purchases of the same date the lowest number.
    const Record latest = db().first(inp::table, {}, Sql(inp::tradedate) + "DESC," + inp::tradeno);
    // The cheque covers the whole open amount, so pay() arrives at no cash. As on the receipt,
    // pcashdate lies cashday days after cashdate: 60 + 2 = 62 days after the cheque is drawn.
    pay(latest, workingDate().addDays(-3), [&latest](Record& header) {
        const QDate drawn = workingDate().addDays(-3);
        header.set(cashout::checkpay, openAmount(latest))
            .set(cashout::checkno, "QK0088123")
            .set(cashout::paybank, "第一銀行南京東路分行")
            .set(cashout::paydate, drawn)
            .set(cashout::cashdate, drawn.addDays(60))
            .set(cashout::cashday, 2)
            .set(cashout::pcashdate, drawn.addDays(62));
    });
}

} // namespace zf::sample
