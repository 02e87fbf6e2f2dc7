#include "data/database.h"
#include "dating_vouchers.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger/closing/carry_forward.h"
#include "support/printed_reports.h"

#include <QDir>
#include <QFile>

namespace zf::test {
namespace {

using namespace ledger;

/// The books of LedgerFirm, imported from another folder whose ledger also holds A00000001 of no date, entered on 12
/// May (1101-000 debit 7, 4101-000 credit 7), and A00000002 dated on 30 February 2024, a day that does not exist
/// (6101-000 debit 40, 2101-000 credit 40).
class UndatedVouchers : public DatingVouchers {
protected:
    void importTheOtherLedger()
    {
        importChanged([] {
            voucher("A00000001", QDate(), {{"1101-000", 7, 0, "無日期"}, {"4101-000", 0, 7, "無日期"}}, may(12));
            voucher("A00000002", {2024, 2, 1}, {{"6101-000", 40, 0, "二月房租"}, {"2101-000", 0, 40, "二月房租"}});
            for (const char* table : {"acc", "acitem"})
                db().execute(
                    Sql::trusted(QString("UPDATE %1 SET accdate = '2024-02-30' WHERE accno = 'A00000002'").arg(table)));
        });
    }

    /// Through the import window, from another folder that holds this ledger as `change` leaves it there.
    void importChanged(const std::function<void()>& change)
    {
        QDir().mkpath(path("other"));
        ASSERT_TRUE(QFile::copy(path("data/ga.db"), path("other/ga.db")));
        {
            Database other(path("other/ga.db"), "ga");
            const DatabaseScope there(other);
            change();
        }
        open("accin");
        fill("getkey1", "other\\");
        click("okbtn");
    }

    /// The rows of a trial balance run through its window: account, before the period, of it, closing.
    QStringList trialBalance(const QString& from, const QString& to)
    {
        open("ptrial");
        messages();
        fill("pchoice_x1.xbeginno", from);
        fill("pchoice_x1.xendno", to);
        click("prvbtn");
        return textsOf(printed.last().rows, {work::itemno, work::pricea, work::priceb, work::pricea1, work::priceb1,
                                             work::tpricea, work::tpriceb});
    }

    /// As an earlier program stored a cash sale into 1101-000: the cash voucher, its one line and its mirror as a save
    /// writes it, each on its own date.
    static void cashSale(const QString& number, Decimal amount, QDate header, QDate line, QDate mirror)
    {
        db().insert(cashacc::table, {{cashacc::accno, number},
                                     {cashacc::caitemno, "1101-000"},
                                     {cashacc::accdate, header},
                                     {cashacc::indate, may(12)},
                                     {cashacc::memo, "現銷"},
                                     {cashacc::tpriceb, amount}});
        db().insert(cacitem::table, {{cacitem::accno, number},
                                     {cacitem::accdate, line},
                                     {cacitem::indate, may(12)},
                                     {cacitem::line_no, 1},
                                     {cacitem::itemno, "4101-000"},
                                     {cacitem::memo, "現銷"},
                                     {cacitem::priceb, amount}});
        voucher(number, mirror, {{"4101-000", 0, amount, "現銷"}, {"1101-000", amount, 0, "現銷"}}, may(12));
        db().update(acc::table, {{acc::memo, "現銷"}}, acc::accno == number);
    }

    static QStringList linesOf(const QString& number)
    {
        return textsOf(db().select(acitem::table, acitem::accno == number, Sql("line_no")),
                       {acitem::line_no, acitem::accdate, acitem::itemno, acitem::pricea, acitem::priceb});
    }

    PrintedReports printed;
};

const QStringList februaryWithoutThem{"1101-000|1000|0|0|0|1000|0", "1201-000|500|0|0|0|500|0",
                                      "2101-000|0|300|0|0|0|300", "3101-000|0|1200|0|0|0|1200"};

TEST_F(UndatedVouchers, CountInNoPeriodWithAFirstDayStopTheCarryForwardAndCountInTheirMonthOnceDated)
{
    importTheOtherLedger();
    EXPECT_THAT(messages(),
                ElementsAre("匯入存檔成功,請重新進入系統!",
                            "匯入的傳票中,下列沒有傳票日期,有起日的期間都不計入,請在轉帳傳票補上日期:A00000001、"
                            "A00000002(原日期 2024-02-30)"));
    EXPECT_EQ(db().count(acc::table), 8);

    // Each book opens with the one notice, and none starts on no day.
    const QString notice = "帳上有傳票沒有傳票日期,有起日的期間都不計入:A00000001、A00000002,請先在轉帳傳票補上日期";
    for (const auto& [window, firstField] : std::vector<std::pair<QString, QString>>{{"ptrial", "pchoice_x1.xbeginno"},
                                                                                     {"pincome", "pchoice_x1.xbeginno"},
                                                                                     {"pditem", "pchoice_x1.xbeginno"},
                                                                                     {"pditem1", "pchoice_x1.xbeginno"},
                                                                                     {"pacc", "pchoice_x1.xbeginno"},
                                                                                     {"passeta", "getkey2"},
                                                                                     {"passetb", "getkey2"},
                                                                                     {"trans", "pchoice_x.xbeginno"}}) {
        open(window);
        EXPECT_THAT(messages(), ElementsAre(notice)) << window.toStdString();
        EXPECT_EQ(text(firstField), "2024.04.10") << window.toStdString();
    }

    EXPECT_EQ(trialBalance("2024.05.01", "2024.05.31"), mayWithoutThem);
    EXPECT_EQ(trialBalance("2024.02.01", "2024.02.29"), februaryWithoutThem);
    // Up to a day from the opening of the books: cash 1000 + 200 - 300 + 1000, petty cash -50, stock 500.
    const BalanceSheet sheet = *balanceSheet({.to = may(31), .stockAccount = "1201-000", .profitAccount = "3219-000"});
    EXPECT_EQ(sheet.assets, 2350);

    // A ledger whose first day is left empty takes every line, the undated one once.
    open("pditem");
    fill("getkey1", "1101-000");
    fill("pchoice_x1.xbeginno", "");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("prvbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {acitem::accdate, acitem::accno, acitem::pricea, work::presum}),
                ElementsAre("||0|1000", "|A00000001|7|1007", "2024-04-10|A1130401|200|1207",
                            "2024-05-03|A1130502|0|907", "2024-05-10|A1130503|1000|1907"));

    // With a first day it opens without them, and the journal by entry date lists the voucher on the day it was
    // entered.
    EXPECT_EQ(accountLedger({.account = "1101-000", .from = may(1), .to = may(31)}).opening, 1200);
    EXPECT_THAT(textsOf(journal({.by = JournalDate::Entry, .from = may(12), .to = may(12)}), {acitem::accno}),
                ElementsAre("A00000001", "A00000001"));

    const QStringList chartBefore = stored(items::table, {items::itemno, items::remaina, items::remainb});
    EXPECT_THAT(carryUntil("2024.05.31"),
                ElementsAre("傳票 A00000001、A00000002 沒有傳票日期,請先在轉帳傳票補上日期,再執行結轉開帳"));
    EXPECT_EQ(firstDay, "2024.04.10");
    EXPECT_EQ(db().count(acc::table), 8);
    EXPECT_EQ(db().count(hacc::table), 0);
    EXPECT_EQ(db().count(hacitem::table), 0);
    EXPECT_EQ(stored(items::table, {items::itemno, items::remaina, items::remainb}), chartBefore);

    saveInTheVoucherWindow("A00000001", "2024.05.15");
    saveInTheVoucherWindow("A00000002", "2024.02.29");
    open("ptrial");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(trialBalance("2024.05.01", "2024.05.31"),
                ElementsAre("1101-000|1200|0|1007|300|1907|0", "1101-001|0|0|0|50|0|50", "1201-000|500|0|0|0|500|0",
                            "2101-000|0|340|0|0|0|340", "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1007|0|1157",
                            "6101-000|40|0|300|0|340|0"));
    EXPECT_THAT(trialBalance("2024.02.01", "2024.02.29"),
                ElementsAre("1101-000|1000|0|0|0|1000|0", "1201-000|500|0|0|0|500|0", "2101-000|0|300|0|40|0|340",
                            "3101-000|0|1200|0|0|0|1200", "6101-000|0|0|40|0|40|0"));

    EXPECT_THAT(carryUntil("2024.05.31"), ElementsAre("結轉開帳作業完成"));
    EXPECT_EQ(firstDay, "2024.02.29");
    EXPECT_THAT(stored(acc::table, {acc::accno}), ElementsAre("A1130601"));
    EXPECT_THAT(stored(hacc::table, {hacc::accno, hacc::accdate}),
                testing::IsSupersetOf({"A00000001|2024-05-15", "A00000002|2024-02-29"}));
}

TEST_F(UndatedVouchers, ACashVoucherIsDatedInTheCashVoucherWindowBeforeTheCarryForwardMovesIt)
{
    cashSale("A13050001", 44, {}, {}, {});
    open("trans");
    EXPECT_THAT(messages(),
                ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:A13050001,請先在現金傳票補上日期"));

    // Its mirror is a voucher like any other there; dating it leaves the cash voucher as it was.
    saveInTheVoucherWindow("A13050001", "2024.05.15");
    EXPECT_THAT(stored(acitem::table, {acitem::accno, acitem::accdate, acitem::itemno}),
                testing::IsSupersetOf({"A13050001|2024-05-15|4101-000", "A13050001|2024-05-15|1101-000"}));
    EXPECT_THAT(stored(cashacc::table, {cashacc::accno, cashacc::accdate}), ElementsAre("A13050001|"));

    const QStringList chartBefore = stored(items::table, {items::itemno, items::remaina, items::remainb});
    EXPECT_THAT(carryUntil("2024.05.31"),
                ElementsAre("傳票 A13050001 沒有傳票日期,請先在現金傳票補上日期,再執行結轉開帳"));
    EXPECT_EQ(db().count(acc::table), 7);
    EXPECT_EQ(db().count(hacc::table), 0);
    EXPECT_EQ(db().count(hacitem::table), 0);
    EXPECT_EQ(db().count(cashacc::table), 1);
    EXPECT_EQ(stored(items::table, {items::itemno, items::remaina, items::remainb}), chartBefore);

    saveInTheVoucherWindow("A13050001", "2024.05.15", "cashacc");
    EXPECT_THAT(stored(cacitem::table, {cacitem::accno, cacitem::accdate}), ElementsAre("A13050001|2024-05-15"));
    // May as without it, and its 44 into cash and out of sales once.
    QStringList mayWithIt = mayWithoutThem;
    mayWithIt[0] = "1101-000|1200|0|1044|300|1944|0";
    mayWithIt[5] = "4101-000|0|200|50|1044|0|1194";
    EXPECT_EQ(trialBalance("2024.05.01", "2024.05.31"), mayWithIt);

    EXPECT_THAT(carryUntil("2024.05.31"), ElementsAre("結轉開帳作業完成"));
    EXPECT_THAT(stored(hacc::table, {hacc::accno, hacc::accdate}), testing::Contains("A13050001|2024-05-15"));
    EXPECT_EQ(db().count(hacc::table, hacc::accno == "A13050001"), 1);
    EXPECT_EQ(db().count(acc::table, acc::accno == "A13050001"), 0);
    EXPECT_EQ(db().count(cashacc::table), 0);
    EXPECT_EQ(db().count(cacitem::table), 0);
    // June opens with the cash of May, 1944, and counts only A1130601's 70.
    EXPECT_THAT(trialBalance("2024.06.01", "2024.06.30"),
                testing::IsSupersetOf({"1101-000|1944|0|70|0|2014|0", "4101-000|0|0|0|70|0|70"}));
}

TEST_F(UndatedVouchers, TheNoticeAndTheRefusalSayWhichWindowDatesEach)
{
    voucher("U1", QDate(), {{"1101-000", 1, 0, "無日期"}, {"4101-000", 0, 1, "無日期"}});
    cashSale("C1", 5, {}, {}, {});
    // The books count its mirror, but the carry-forward would leave its line behind.
    cashSale("C2", 6, may(14), {}, may(14));
    open("ptrial");
    EXPECT_THAT(messages(), ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:U1,請先在轉帳傳票補上日期;C1,"
                                        "請先在現金傳票補上日期"));
    EXPECT_THAT(carryUntil("2024.05.31"), ElementsAre("傳票 U1 沒有傳票日期,請先在轉帳傳票補上日期;傳票 C1、C2 "
                                                      "沒有傳票日期,請先在現金傳票補上日期,再執行結轉開帳"));
}

TEST_F(UndatedVouchers, TheNoticeNamesTheFirstFiveInOrderAndCountsThemAll)
{
    for (const char* number : {"U7", "U1", "U2", "U3", "U4", "U5", "U6"})
        voucher(number, QDate(), {{"1101-000", 1, 0, "無日期"}, {"4101-000", 0, 1, "無日期"}});
    open("passeta");
    EXPECT_THAT(messages(), ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:U1、U2、U3、U4、U5 等 7 張,"
                                        "請先在轉帳傳票補上日期"));
}

TEST_F(UndatedVouchers, AnotherFoldersVoucherUnderADatedCashVouchersNumberIsDatedInTheTransferVoucherWindow)
{
    cashSale("A13050001", 44, may(12), may(12), may(12));
    importChanged([] {
        db().remove(acc::table, acc::accno == "A13050001");
        db().remove(acitem::table, acitem::accno == "A13050001");
        voucher("A13050001", QDate(), {{"6101-000", 99, 0, "房租"}, {"1101-000", 0, 99, "付房租"}}, may(12));
    });
    EXPECT_THAT(messages(), ElementsAre("匯入存檔成功,請重新進入系統!",
                                        "匯入的傳票中,下列沒有傳票日期,有起日的期間都不計入,請在轉帳傳票補上日期:"
                                        "A13050001"));
    // A save of the cash voucher would put its own mirror in the rent's place.
    open("ptrial");
    EXPECT_THAT(messages(),
                ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:A13050001,請先在轉帳傳票補上日期"));
    EXPECT_THAT(carryUntil("2024.05.31"),
                ElementsAre("傳票 A13050001 沒有傳票日期,請先在轉帳傳票補上日期,再執行結轉開帳"));

    saveInTheVoucherWindow("A13050001", "2024.05.15");
    EXPECT_THAT(linesOf("A13050001"), ElementsAre("1|2024-05-15|6101-000|99|0", "2|2024-05-15|1101-000|0|99"));
    EXPECT_THAT(stored(cashacc::table, {cashacc::accno, cashacc::accdate, cashacc::tpriceb}),
                ElementsAre("A13050001|2024-05-12|44"));
    EXPECT_THAT(stored(cacitem::table, {cacitem::accno, cacitem::accdate, cacitem::itemno, cacitem::priceb}),
                ElementsAre("A13050001|2024-05-12|4101-000|44"));
    open("ptrial");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(UndatedVouchers, TheImportNamesEachVoucherOfNoDateUnderTheWindowThatDatesIt)
{
    cashSale("A13050001", 44, may(12), may(12), may(12));
    importChanged([] {
        // The cash voucher's own mirror, which the other folder holds with no date.
        db().update(acc::table, {{acc::accdate, QDate()}}, acc::accno == "A13050001");
        db().update(acitem::table, {{acitem::accdate, QDate()}}, acitem::accno == "A13050001");
        voucher("U1", QDate(), {{"1101-000", 1, 0, "無日期"}, {"4101-000", 0, 1, "無日期"}});
        voucher("A00000002", {2024, 2, 1}, {{"6101-000", 40, 0, "二月房租"}, {"2101-000", 0, 40, "二月房租"}});
        for (const char* table : {"acc", "acitem"})
            db().execute(
                Sql::trusted(QString("UPDATE %1 SET accdate = '2024-02-30' WHERE accno = 'A00000002'").arg(table)));
    });
    EXPECT_THAT(messages(), ElementsAre("匯入存檔成功,請重新進入系統!",
                                        "匯入的傳票中,下列沒有傳票日期,有起日的期間都不計入:A00000002(原日期 "
                                        "2024-02-30)、U1,請在轉帳傳票補上日期;A13050001,請在現金傳票補上日期"));
    open("ptrial");
    EXPECT_THAT(messages(), ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:A00000002、U1,請先在轉帳傳票補上"
                                        "日期;A13050001,請先在現金傳票補上日期"));

    // Saved there as it stands, the cash voucher writes its mirror back with its date.
    saveInTheVoucherWindow("A13050001", {}, "cashacc");
    EXPECT_THAT(linesOf("A13050001"), ElementsAre("1|2024-05-12|4101-000|0|44", "2|2024-05-12|1101-000|44|0"));
    open("ptrial");
    EXPECT_THAT(messages(), ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:A00000002、U1,請先在轉帳傳票補上"
                                        "日期"));
}

TEST_F(UndatedVouchers, ANumberGoesToTheCashVoucherWindowOnlyWhenItsSaveThereLosesNothing)
{
    // Each a cash voucher dated throughout, whose mirror of no date is then changed: C1 not at all, C2 a line to
    // another day, C3 a line's summary, C4 a field of the header, C5 by one more line, C6 to another amount, C7 to
    // another day of entry.
    const std::vector<std::pair<QString, std::function<void(const QString&)>>> changes{
        {"C1", [](const QString&) {}},
        {"C2",
         [](const QString& number) {
             db().update(acitem::table, {{acitem::accdate, may(14)}}, acitem::accno == number && acitem::line_no == 1);
         }},
        {"C3",
         [](const QString& number) {
             db().update(acitem::table, {{acitem::memo, "現銷退回"}}, acitem::accno == number && acitem::line_no == 1);
         }},
        {"C4",
         [](const QString& number) {
             db().update(acc::table, {{acc::pno, 7}}, acc::accno == number);
         }},
        {"C5",
         [](const QString& number) {
             db().insert(acitem::table, {{acitem::accno, number}, {acitem::line_no, 3}, {acitem::memo, "客戶:陳先生"}});
         }},
        {"C6",
         [](const QString& number) {
             db().update(acc::table, {{acc::tpricea, 45}, {acc::tpriceb, 45}}, acc::accno == number);
             db().update(acitem::table, {{acitem::priceb, 45}}, acitem::accno == number && acitem::line_no == 1);
             db().update(acitem::table, {{acitem::pricea, 45}}, acitem::accno == number && acitem::line_no == 2);
         }},
        {"C7",
         [](const QString& number) {
             db().update(acc::table, {{acc::indate, may(20)}}, acc::accno == number);
             db().update(acitem::table, {{acitem::indate, may(20)}}, acitem::accno == number);
         }},
    };
    for (const auto& [number, change] : changes) {
        cashSale(number, 44, may(12), may(12), {});
        change(number);
    }
    // The save dates it whole; a summary, a header's field, a line, an amount or a day of entry would be lost.
    open("ptrial");
    EXPECT_THAT(messages(), ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:C3、C4、C5、C6、C7,請先在轉帳傳票"
                                        "補上日期;C1、C2,請先在現金傳票補上日期"));
}

TEST_F(UndatedVouchers, AVoucherOfNoDateStoredAfterTheWindowsFirstCheckIsRefusedInTheWindowsOwnWords)
{
    const QString refused = "傳票 Z1 沒有傳票日期,請先在轉帳傳票補上日期,再執行結轉開帳";
    // The first check is of the period that the window will run.
    int checking = 0;
    db().watchStatements([&](const QString&) { ++checking; });
    EXPECT_EQ(carryRefusal({2024, 4, 10}, may(31)), "");
    db().watchStatements({});

    const QStringList chartBefore = stored(items::table, {items::itemno, items::remaina, items::remainb});
    // By a workstation that then quits, before each statement in turn from there to the carry's own transaction.
    const std::unique_ptr<Database> other = otherWorkstation();
    bool carrying = false;
    for (int turn = checking + 1; !carrying; ++turn) {
        db().remove(acc::table, acc::accno == "Z1");
        db().remove(acitem::table, acitem::accno == "Z1");
        open("trans");
        EXPECT_THAT(messages(), IsEmpty());
        enter("2024.05.31");
        int statements = 0;
        db().watchStatements([&](const QString& sql) {
            if (++statements != turn)
                return;
            carrying = sql.startsWith("BEGIN IMMEDIATE");
            other->transaction([&] {
                other->insert(acc::table, {{acc::accno, "Z1"}, {acc::tpricea, 5}, {acc::tpriceb, 5}});
                for (const auto& [line, account, debit, credit] :
                     {std::tuple{1, "1101-000", 5, 0}, {2, "4101-000", 0, 5}})
                    other->insert(acitem::table, {{acitem::accno, "Z1"},
                                                  {acitem::line_no, line},
                                                  {acitem::itemno, account},
                                                  {acitem::pricea, debit},
                                                  {acitem::priceb, credit}});
            });
        });
        press(Qt::Key_Return);
        db().watchStatements({});
        ASSERT_GE(statements, turn);
        EXPECT_THAT(messages(), ElementsAre(refused)) << "stored before statement " << turn;
        EXPECT_EQ(db().count(acc::table), 7);
        EXPECT_EQ(db().count(hacc::table), 0);
        EXPECT_EQ(db().count(hacitem::table), 0);
        EXPECT_EQ(stored(items::table, {items::itemno, items::remaina, items::remainb}), chartBefore);
    }

    // As the window says when it was there from the start.
    EXPECT_THAT(carryUntil("2024.05.31"), ElementsAre(refused));
}

} // namespace
} // namespace zf::test
