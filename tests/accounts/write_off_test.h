/*
 * Gives the write-off tests a firm with open slips and short ways to add documents and settle
 * them. A test builds a WriteOff with receipt(), may change it, and passes it to store(), which
 * writes it to the firm's database. slips() and returns() then read the settlement fields back as
 * text to compare.
 */
#pragma once

#include "purchasing/purchase_documents.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sample/subjects.h"
#include "support/trading_firm.h"
#include "trade/rules/settlement.h"

namespace zf::test {

/// Slips of C1 of 300, 500 and 400 without tax, S00001 to S00003, which no write-off has touched yet.
class WriteOffTest : public TradingFirm {
protected:
    WriteOffTest()
    {
        // The order fixes the numbers: 300 becomes S00001, 500 S00002 and 400 S00003.
        for (const Decimal total : {300, 500, 400})
            sell("C1", total);
    }

    // Hands back the number the slip was saved under, since the caller doesn't choose it as with
    // save().
    static QString sell(const QString& customer, Decimal total, const QString& month = "11305")
    {
        Document slip = documentOf(salesSlips(), customer, {{"A", 1, total}});
        slip.header.set(outp::taxmark, 3).set(outp::monthsec, month);
        return salesSlips().save(slip);
    }

    /// Without tax, of today, of goods A and open; `party` is the customer or the supplier.
    static QString save(const DocumentKind& kind, const QString& number, const QString& party, Decimal total,
                        const QString& month, const QString& currency = "")
    {
        Document document = documentOf(kind, party, {{"A", 1, total}});
        document.header.set(head::tradeno, number)
            .set(outp::taxmark, 3)
            .set(head::monthsec, month)
            .set(head::curtype, currency);
        // Not all kinds need carry this mark, so it is set only where the header has the field.
        if (document.header.has(outback::paymark))
            document.header.set(outback::paymark, 1);
        return kind.save(document);
    }

    static void addReturn(const DocumentKind& kind, const QString& number, const QString& party, Decimal total,
                          const QString& month = "11305", const QString& currency = "")
    {
        save(kind, number, party, total, month, currency);
    }

    static void addPurchase(const QString& number, const QString& supplier, Decimal total,
                            const QString& month = "11305", const QString& currency = "")
    {
        save(purchases(), number, supplier, total, month, currency);
    }

    static QStringList slips()
    {
        return stored(outp::table, {outp::tradeno, outp::moneypay, outp::discount, outp::unpay, outp::clsmark});
    }
    static QStringList returns(const Table& table = outback::table)
    {
        // Indexing by an outback field picks the matching column of the table passed in, so one
        // list of fields serves other returns tables too.
        return stored(table, {table[outback::tradeno], table[outback::paymark], table[outback::moneypay],
                              table[outback::unpay], table[outback::clsmark]});
    }

    /// A receipt of C1 as the window would hand it to the settlement.
    static WriteOff receipt(const QString& number, Decimal cash, const std::vector<std::pair<QString, Decimal>>& slips,
                            const QStringList& ticked = {})
    {
        WriteOff writeOff = blankWriteOff(receipts());
        writeOff.header.set(cashin::cashino, number)
            .set(cashin::datadate, today())
            .set(cashin::ctmno, "C1")
            .set(cashin::cashpay, cash)
            .set(cashin::totpay, cash);
        for (const auto& [slip, paid] : slips)
            writeOff.settled.append().set(cashtra::tradeno, slip).set(cashtra::tpay, paid);
        for (const QString& returned : ticked)
            writeOff.offset.append().set(cashtrb::tradeno, returned).set(cashtrb::cashmark, true);
        return completed(writeOff);
    }

    // Writes in one transaction, so a failure part way leaves no half-stored receipt. It doesn't
    // call completed(), which receipt() has already done.
    static void store(const WriteOff& writeOff)
    {
        db().transaction([&] { writeWriteOff(receipts(), writeOff); });
    }
};

} // namespace zf::test
