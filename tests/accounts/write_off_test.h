#pragma once

#include "sales/slips/sales_slip.h"
#include "sample/subjects.h"
#include "support/trading_firm.h"
#include "trade/rules/settlement.h"

namespace zf::test {

/// Slips of C1 of 300, 500 and 400 without tax, S00001 to S00003, which no write-off has touched yet; returns and
/// purchases as rows.
class WriteOffTest : public TradingFirm {
protected:
    WriteOffTest()
    {
        for (const Decimal total : {300, 500, 400})
            sell("C1", total);
    }

    static QString sell(const QString& customer, Decimal total, const QString& month = "11305")
    {
        Document slip = documentOf(salesSlips(), customer, {{"A", 1, total}});
        slip.header.set(outp::taxmark, 3).set(outp::monthsec, month);
        return salesSlips().save(slip);
    }

    /// Open and of today; `party` is the customer for sales returns and the supplier otherwise.
    static void addReturn(const Table& table, const QString& number, const QString& party, Decimal total,
                          const QString& month = "11305", const QString& currency = "")
    {
        const Field partyCode = &table == &outback::table ? Field(outback::ctmno) : Field(inpback::supno);
        sample::addRows(table,
                        {table[outback::tradeno], partyCode, table[outback::tamount], table[outback::amount],
                         table[outback::unpay], table[outback::paymark], table[outback::monthsec],
                         table[outback::curtype], table[outback::clsmark], table[outback::tradedate]},
                        {{number, party, total, total, total, 1, month, currency, "N", today()}});
    }

    static void addPurchase(const QString& number, const QString& supplier, Decimal total,
                            const QString& month = "11305", const QString& currency = "")
    {
        sample::addRows(inp::table,
                        {inp::tradeno, inp::supno, inp::amount, inp::tamount, inp::unpay, inp::monthsec, inp::curtype,
                         inp::clsmark, inp::tradedate},
                        {{number, supplier, total, total, total, month, currency, "N", today()}});
    }

    static QStringList slips()
    {
        return stored(outp::table, {outp::tradeno, outp::moneypay, outp::discount, outp::unpay, outp::clsmark});
    }
    static QStringList returns(const Table& table = outback::table)
    {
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

    static void store(const WriteOff& writeOff)
    {
        db().transaction([&] { writeWriteOff(receipts(), writeOff); });
    }
};

} // namespace zf::test
