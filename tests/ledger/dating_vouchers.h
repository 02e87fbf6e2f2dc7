#pragma once

#include "ledger_firm.h"

namespace zf::test {

/// LedgerFirm with vouchers of no date among its own, which a clerk mends in a voucher window before the carry-forward.
class DatingVouchers : public LedgerFirm {
protected:
    /// Through a voucher window, 轉帳傳票 unless told, as a clerk mends one: edited, dated when a day is given, and
    /// saved.
    void saveInTheVoucherWindow(const QString& number, const QString& day = {}, const QString& window = "acc")
    {
        open(window);
        click("seabtn");
        enter(number);
        click("okbtn");
        ASSERT_EQ(text("accno"), number);
        alt('E');
        if (!day.isEmpty()) {
            press(Qt::Key_F7);
            fill("accdate", day);
        }
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), IsEmpty());
    }

    /// What the carry-forward says when run up to the day; what it said on opening and its first day are kept.
    QStringList carryUntil(const QString& lastDay)
    {
        open("trans");
        carryOpened = messages();
        firstDay = text("pchoice_x.xbeginno");
        enter(lastDay);
        press(Qt::Key_Return);
        return messages();
    }

    QStringList carryOpened;
    QString firstDay;
};

// LedgerFirm's May without the vouchers of no date: openings 1000 + 500 against 300 + 1200, April's 200, May's 300,
// 1000 and 50 (A99999999 is a closing voucher, which the trial balance leaves out). Account, before the period, of
// it, closing.
inline const QStringList mayWithoutThem{"1101-000|1200|0|1000|300|1900|0", "1101-001|0|0|0|50|0|50",
                                        "1201-000|500|0|0|0|500|0",        "2101-000|0|300|0|0|0|300",
                                        "3101-000|0|1200|0|0|0|1200",      "4101-000|0|200|50|1000|0|1150",
                                        "6101-000|0|0|300|0|300|0"};

} // namespace zf::test
