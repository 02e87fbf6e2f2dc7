/*
 * Drives the book and statement windows as a user would, by filling fields, choosing options and
 * pressing the preview button, and then inspects what was printed. PrintedReports collects each
 * printout with its layout, rows and variables, while refusals and warnings are read back through
 * messages(). Most tests set the firm's settings, open a window, give it a period and call
 * preview(). Stock values have an order of their own: they are looked up when the dates are left
 * or at the latest when printing, so a test stores them before that moment. The amounts follow
 * from the books in LedgerFirm plus whatever a test adds.
 */
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger_firm.h"
#include "support/printed_reports.h"

#include <QKeyEvent>

namespace zf::test {
namespace {

using testing::Contains;

class BookWindows : public LedgerFirm {
protected:
    // Presses the button and returns the newest printout, after checking that the layout asked for
    // no name the window left unset. It fits runs that do print; tests that expect a refusal or
    // want to count several printouts click the button themselves, since the last printout would
    // otherwise be one from earlier.
    const Printed& preview()
    {
        click("prvbtn");
        const Printed& run = printed.last();
        EXPECT_THAT(run.document.unsetNames, IsEmpty()) << run.layout.toStdString();
        return run;
    }

    // Sets the period through the two fields of a range control. The default is the date range
    // that the windows with a period share.
    void inMay(const QString& range = "pchoice_x1")
    {
        fill(range + ".xbeginno", "2024.05.01");
        fill(range + ".xendno", "2024.05.31");
    }

    // Keeps the printouts in the order they were made. Tests clear it before a second run whose
    // printouts they count or index.
    PrintedReports printed;
};

TEST_F(BookWindows, TheJournalPrintsTheVouchersOfThePeriodWithTheirTotals)
{
    open("pacc");
    inMay();
    fill("getkey1", "房租");
    const Printed& rent = preview();
    EXPECT_EQ(rent.layout, "rpacc");
    // The whole rent voucher prints, three lines including the landlord note that lacks the search
    // text, and its debit side comes to 300.
    EXPECT_EQ(rent.rows.size(), 3);
    EXPECT_EQ(rent.variable("nTotpricea").toDecimal(), 300);
    EXPECT_EQ(rent.variable("cPtype").toText(), "傳票日期");
    // This is the name of the account, which no memo of the voucher contains, so the printout must
    // have looked it up in the chart.
    EXPECT_THAT(rent.text().toStdString(), testing::HasSubstr("租金支出"));

    fill("getkey1", "沒有這筆");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));

    // The paper setting changes while the window is already open and still decides the next
    // layout, so it is read at printing and not at opening.
    settings().set(param::ledgerPaper, '1');
    fill("getkey1", "");
    click("opkey/依登錄日期");
    EXPECT_EQ(preview().layout, "rpacc2");
    // 300 rent, 1000 sale, 50 refund and the 9999 of the closing voucher make 11349.
    EXPECT_EQ(printed.last().variable("nTotpriceb").toDecimal(), 11349);
}

TEST_F(BookWindows, TheAccountLedgerFollowsTheChosenGroupingAndPeriod)
{
    open("pditem");
    fill("getkey1", "1101-000");
    inMay();
    const Printed& cash = preview();
    EXPECT_EQ(cash.layout, "rpditem");
    EXPECT_THAT(textsOf(cash.rows, {acitem::memo, ledger::work::presum}),
                ElementsAre("上日結餘|1200", "付房租|900", "現銷|1900"));
    EXPECT_EQ(cash.variable("lcItemname").toText(), "現金");
    EXPECT_EQ(cash.variable("lnKtype").toText(), "細科目");

    // Each grouping has its own account field, so the account must be filled in again in getkey2.
    // The period entered before stays in force.
    click("opkey/總科目");
    EXPECT_FALSE(isShown("getkey1"));
    fill("getkey2", "1101-000");
    const Printed& group = preview();
    // The refund of 50 from 1101-001 joins the group: 1900 − 50 = 1850, and the credits are 300 +
    // 50 = 350.
    EXPECT_EQ(group.rows.back()[ledger::work::presum], 1850);
    EXPECT_EQ(group.variable("nTotpriceb").toDecimal(), 350);
}

TEST_F(BookWindows, AnAccountLedgerWithoutAnAccountPrintsAnOpeningOfNothing)
{
    // This setting makes the ledger windows list summary-only lines beneath the line they follow,
    // which is the case where a blank account could wrongly pick one up.
    settings().set(param::voucherLineDropRule, '1');
    for (const QString grouping : {"細科目", "總科目"}) {
        open("pditem");
        click("opkey/" + grouping);
        inMay();
        const Printed& empty = preview();
        // The rent's summary-only line has no account, but it is no line of a blank account either.
        EXPECT_THAT(textsOf(empty.rows, {acitem::memo, ledger::work::presum}), ElementsAre("上日結餘|0"))
            << grouping.toStdString();
        press(Qt::Key_Escape);
    }
}

TEST_F(BookWindows, TheContinuousLedgerPrintsEachAccountOfTheRangeAndMaySkipEmptyOnes)
{
    open("pditem1");
    fill("pchoice_w1.xbeginno", "1101-000");
    fill("pchoice_w1.xendno", "1201-000");
    inMay();
    click("prvbtn");
    // 1101-001 lies between the two ends and gets a printout of its own, so 1201-000 comes third.
    // It has no line in May and prints its opening row alone.
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[2].variable("lcItemno").toText(), "1201-000");
    EXPECT_EQ(printed[2].rows.size(), 1);

    printed.clear();
    // An account is empty when the period holds no line of it, whatever its balance: 1201-000
    // brings 500 forward and is still skipped, which leaves two printouts.
    settings().set(param::ledgerSkipsEmptyAccounts, true);
    // Ticking the box asks for monthly subtotals, which have a layout of their own.
    click("check1");
    click("prvbtn");
    EXPECT_EQ(printed.layouts(), (QStringList{"rpditem3", "rpditem3"}));
    // April holds only the balance brought forward, so May alone has a subtotal, named by its month.
    EXPECT_EQ(printed[0].text().count("月份小計"), 1);
    EXPECT_THAT(printed[0].lines(), Contains("5 月份小計|1,000|300"));

    // F4 while an account is prepared lets it print and stops before the next.
    int runs = 0;
    // The key is posted, not sent, so the window handles it once it next processes events, after
    // this report is under way. The lambda refers to the local counter, which must therefore
    // outlive the printing.
    interceptReports([&runs](auto&&...) {
        ++runs;
        QCoreApplication::postEvent(&frontWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, {}));
    });
    click("prvbtn");
    // Two accounts would print without the key, as in the run before.
    EXPECT_EQ(runs, 1);
}

TEST_F(BookWindows, TheContinuousLedgerBySummaryAccountSumsItsAccountsUnderItsSideWithTheirContinuationLines)
{
    // Needed for the landlord note to appear under the cash line below.
    settings().set(param::voucherLineDropRule, '1');
    open("pditem1");
    click("opkey/總科目");
    EXPECT_FALSE(isShown("pchoice_w1.xbeginno"));
    // 1101-001 is no summary account: the range lists 1101-000, 1201-000 and 2101-000.
    fill("pchoice_w2.xbeginno", "1101-000");
    fill("pchoice_w2.xendno", "2101-000");
    inMay();
    click("prvbtn");
    ASSERT_EQ(printed.size(), 3);
    // The progress notice pads both numbers to five places, hence the wide gaps. It is the last
    // one, third of three.
    EXPECT_THAT(notices(), Contains("目前正在整理第    3筆／共    3筆"));
    const std::vector<Field> columns{acitem::accdate, acitem::accno,  acitem::itemno,       acitem::memo,
                                     acitem::pricea,  acitem::priceb, ledger::work::presum, ledger::work::side};
    // 1000 in the chart and 200 in April; the rent's summary-only line follows the cash line, at the same balance.
    EXPECT_THAT(textsOf(printed[0].rows, columns),
                ElementsAre("2024-04-30|||上日結餘|0|0|1200|", "2024-05-03|A1130502|1101-000|付房租|0|300|900|",
                            "2024-05-03|A1130502||房東:王先生|0|0|900|",
                            "2024-05-10|A1130503|1101-000|現銷|1000|0|1900|",
                            "2024-05-20|A1130504|1101-001|退款|0|50|1850|"));
    EXPECT_EQ(printed[0].variable("lnKtype").toText(), "總科目");
    EXPECT_EQ(printed[1].variable("lcItemno").toText(), "1201-000");
    EXPECT_THAT(textsOf(printed[1].rows, columns), ElementsAre("2024-04-30|||上日結餘|0|0|500|"));
    // The side comes from the summary account itself; its 300 opens as a positive balance although
    // it is a credit.
    EXPECT_EQ(printed[2].variable("lcShort").toText(), "-");
    EXPECT_THAT(textsOf(printed[2].rows, columns), ElementsAre("2024-04-30|||上日結餘|0|0|300|"));

    // A credit account rises by its credits, and the line of nines counts like any other.
    fill("pchoice_w2.xbeginno", "4101-000");
    // A range with equal ends yields exactly that one account.
    fill("pchoice_w2.xendno", "4101-000");
    printed.clear();
    click("prvbtn");
    ASSERT_EQ(printed.size(), 1);
    // 200 + 1000 = 1200, then 1200 − 50 = 1150, then 1150 − 9999 = −8849. The opening row carries
    // no side.
    EXPECT_THAT(textsOf(printed[0].rows, {acitem::accno, ledger::work::presum, ledger::work::side}),
                ElementsAre("|200|", "A1130503|1200|-", "A1130504|1150|-", "A99999999|-8849|-"));
}

TEST_F(BookWindows, MonthlySubtotalsFollowEachMonthOfTheLedgerInTurn)
{
    // These two vouchers put a December at either end of the range, so subtotals grouped by month
    // number alone would merge 40 and 25.
    voucher("A1121201", {2023, 12, 5}, {{"1101-000", 40, 0, "去年"}, {"4101-000", 0, 40, "去年"}});
    voucher("A1131201", {2024, 12, 5}, {{"1101-000", 0, 25, "年底"}, {"6101-000", 25, 0, "年底"}});
    open("pditem1");
    fill("pchoice_w1.xbeginno", "1101-000");
    fill("pchoice_w1.xendno", "1101-000");
    fill("pchoice_x1.xbeginno", "2023.12.01");
    fill("pchoice_x1.xendno", "2024.12.31");
    click("check1");
    const Printed& ledger = preview();
    EXPECT_EQ(ledger.layout, "rpditem3");
    QStringList subtotals;
    // Keeps just the subtotal lines. An empty column leaves no trace in the text, so the debit of
    // 40 and the credit of 25 look alike here.
    for (const QString& line : ledger.lines()) {
        if (line.contains("月份小計"))
            subtotals << line;
    }
    // Two Decembers a year apart stay apart; a zero column prints blank.
    EXPECT_THAT(subtotals, ElementsAre("12 月份小計|40", "4 月份小計|200", "5 月份小計|1,000|300", "6 月份小計|70",
                                       "12 月份小計|25"));
}

TEST_F(BookWindows, TheTrialBalanceCarriesItsSixTotals)
{
    open("ptrial");
    inMay();
    const Printed& trial = preview();
    EXPECT_EQ(trial.layout, "rptrial");
    EXPECT_EQ(trial.rows.size(), 7);
    // The opening pair. On the debit side 1200 cash and 500 stock make 1700.
    for (const char* name : {"nTotpricea", "nTotpriceb"})
        EXPECT_EQ(trial.variable(name).toDecimal(), 1700) << name;
    // The closing pair. On the debit side 1900 cash, 500 stock and 300 rent make 2700; the 50
    // overdrawn on 1101-001 stands among the credits.
    for (const char* name : {"nTotalpa", "nTotalpb"})
        EXPECT_EQ(trial.variable(name).toDecimal(), 2700) << name;
    EXPECT_THAT(trial.text().toStdString(), testing::HasSubstr("1101-000|現金"));
    // Printed also when there are no stock values to print beneath them.
    EXPECT_THAT(trial.text().toStdString(), testing::HasSubstr("總計|1,700|1,700|"));
}

TEST_F(BookWindows, UnderPeriodicInventoryTheStatementsLookUpTheStockValues)
{
    // The trial balance is tested with both settings on before it takes stock values. The income
    // statement and the balance sheets take them with the first one alone, as later tests show.
    settings().set(param::periodicInventory, true);
    settings().set(param::trialBalanceWithoutStock, '1');
    open("ptrial");
    // With no stock value on file at all, opening the window already says so.
    EXPECT_THAT(messages(), ElementsAre("檔內無存貨總值資料"));

    // The opening value of a period is the one stored for the day before it starts, so 30 April
    // serves May.
    stockValue({2024, 4, 30}, 120);
    open("ptrial");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("pchoice_x1.xendno", "2024.05.31");
    // Return leaves the last date field, and that sets off the lookup of both stock values.
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre(HasText("未建立存貨總值,無法進行試算")));
    // 30 April has a value and its field appears; 31 May has none, so the closing field stays
    // hidden and the report counts it as zero.
    EXPECT_TRUE(isShown("getkey3"));
    EXPECT_FALSE(isShown("getkey4"));
    const Printed& trial = preview();
    EXPECT_EQ(trial.variable("nBegvalue").toDecimal(), 120);
    EXPECT_EQ(trial.variable("nEndvalue").toDecimal(), 0);

    stockValue({2024, 5, 31}, 90);
    open("pincome");
    inMay();
    press(Qt::Key_Return);
    const Printed& income = preview();
    EXPECT_EQ(income.layout, "rpincome");
    // Cost of sales is opening less closing stock, 120 − 90 = 30.
    EXPECT_THAT(textsOf(income.rows, {ledger::work::itemname, ledger::work::priceb}), Contains("〔營業成本〕|30"));

    open("passeta");
    fill("getkey1", "2024.05.31");
    press(Qt::Key_Return);
    const Printed& sheet = preview();
    EXPECT_EQ(sheet.layout, "rpasseta");
    // The stored value of 90 takes the place of the 500 that the books hold for stock.
    EXPECT_THAT(textsOf(sheet.rows, {ledger::work::itemname, ledger::work::pricea}), Contains("存貨|90"));
    // The Republic year: 2024 − 1911 = 113.
    EXPECT_EQ(sheet.variable("cYear").toText(), "113");
}

TEST_F(BookWindows, TheStockValuesShowAsEveryOtherLedgerAmount)
{
    settings().set(param::periodicInventory, true);
    settings().set(param::trialBalanceWithoutStock, '1');
    // One decimal place, so the whole amount 26000 must show its zero as well.
    settings().set(param::ledgerDecimals, '1');
    stockValue({2024, 4, 30}, 26000);
    stockValue({2024, 5, 31}, 9850.5_d);
    for (const QString window : {"ptrial", "pincome"}) {
        SCOPED_TRACE(window.toStdString());
        open(window);
        inMay();
        press(Qt::Key_Return);
        EXPECT_EQ(text("getkey3"), "26,000.0");
        EXPECT_EQ(text("getkey4"), "9,850.5");
    }
    // A balance sheet has a single date, and the value of that day goes into the closing field.
    open("passeta");
    fill("getkey1", "2024.05.31");
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey4"), "9,850.5");
}

TEST_F(BookWindows, WithoutAnyStockValueTheIncomeStatementWarnsAndCountsThemAsZero)
{
    settings().set(param::periodicInventory, true);
    open("pincome");
    // Unlike the trial balance, this window opens without a word when no stock value is on file.
    EXPECT_THAT(messages(), IsEmpty());
    inMay();
    press(Qt::Key_Return);
    // Two messages, one for each missing date: the day before the period and its last day.
    EXPECT_THAT(messages(),
                ElementsAre("2024.04.30未建立存貨總值,無法進行試算", "2024.05.31未建立存貨總值,無法進行試算"));
    // The warnings do not stop the report, which prints with both values at zero.
    const Printed& income = preview();
    EXPECT_EQ(income.variable("nBegvalue").toDecimal(), 0);
    EXPECT_EQ(income.variable("nEndvalue").toDecimal(), 0);
}

TEST_F(BookWindows, TheStatementsTakeTheStockValuesOfThePeriodTheyPrintWhereverTheFocusLeftIt)
{
    settings().set(param::periodicInventory, true);
    settings().set(param::trialBalanceWithoutStock, '1');
    // The window opens on 2024.04.10 to 2024.06.02, the dates of the first and the last voucher.
    stockValue({2024, 4, 9}, 100);
    stockValue({2024, 4, 30}, 120);
    stockValue({2024, 6, 2}, 80);
    for (const QString window : {"ptrial", "pincome"}) {
        SCOPED_TRACE(window.toStdString());
        open(window);
        // Previewed without touching a date, so no field was left and the lookup has to happen at
        // printing. The opening value is that of 9 April, the day before the first voucher.
        const Printed& untouched = preview();
        EXPECT_EQ(untouched.variable("nBegvalue").toDecimal(), 100);
        EXPECT_EQ(untouched.variable("nEndvalue").toDecimal(), 80);

        // Left from its first date, straight for the button.
        fill("pchoice_x1.xbeginno", "2024.05.01");
        // The new start makes 30 April the day before the period, so 120 replaces 100. The end was
        // not touched and keeps the 80 of 2 June.
        const Printed& typed = preview();
        EXPECT_EQ(typed.variable("nBegvalue").toDecimal(), 120);
        EXPECT_EQ(typed.variable("nEndvalue").toDecimal(), 80);
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_TRUE(isShown("getkey3"));
    }
}

TEST_F(BookWindows, TheBalanceSheetsNeedAnEndDateAndPrintTheirForms)
{
    open("passetb");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("請輸入查詢結止日期"));
    // Clicking into the empty date fills in the date of the last voucher.
    click("getkey1");
    EXPECT_EQ(text("getkey1"), "2024.06.02");
    fill("getkey1", "2024.05.31");
    const Printed& sheet = preview();
    EXPECT_EQ(sheet.layout, "rpassetb");
    // 1900 cash less 50 petty cash plus 500 stock from the books is 2350.
    EXPECT_EQ(sheet.rows.back()[ledger::work::priceb1], 2350);
    EXPECT_EQ(sheet.variable("cMonthsec").toText(), "05");

    // July holds no voucher lines, and the income statement refuses to print instead of printing
    // an empty form.
    open("pincome");
    fill("pchoice_x1.xbeginno", "2024.07.01");
    fill("pchoice_x1.xendno", "2024.07.31");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無實際資料計算損益表"));
}

TEST_F(BookWindows, ABalanceSheetDateWithoutAStockValueIsSaidAndTheStockCountsAsZero)
{
    settings().set(param::periodicInventory, true);
    open("passetb");
    EXPECT_THAT(messages(), ElementsAre("檔內無存貨總值資料"));
    // Here the message is a refusal: the balance sheet window does not stay open without any stock
    // value.
    EXPECT_NE(frontName(), "passetb");

    stockValue({2024, 4, 30}, 120);
    stockValue({2024, 5, 31}, 90);
    open("passeta");
    // Values exist for other days but not for this one. An earlier value is not used in its place
    // as the closing stock.
    fill("getkey1", "2024.05.20");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("2024.05.20未建立存貨總值"));
    // The warning does not hold the user in the date field; the focus moves on.
    EXPECT_EQ(focused(), "opkey");
    EXPECT_FALSE(isShown("getkey4"));
    // 1900 cash less 50 petty cash, and no stock: the margin takes the 500 of the books.
    const Printed& without = preview();
    const QStringList lines =
        textsOf(without.rows, {ledger::work::itemname, ledger::work::pricea, ledger::work::priceb});
    // 1900 − 50 = 1850.
    EXPECT_THAT(lines, Contains("【資產總額】|0|1850"));
    EXPECT_FALSE(std::ranges::any_of(lines, [](const QString& line) { return line.startsWith("存貨|"); }));
    EXPECT_EQ(without.variable("nBegvalue").toDecimal(), 120);
    EXPECT_EQ(without.variable("nEndvalue").toDecimal(), 0);

    // The focus has moved on, so the date must be entered again for Return to leave it and repeat
    // the lookup.
    click("getkey1");
    fill("getkey1", "2024.05.31");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_TRUE(isShown("getkey3"));
    EXPECT_TRUE(isShown("getkey4"));
    const Printed& with = preview();
    // The stock now counts: 1850 + 90 = 1940.
    EXPECT_THAT(textsOf(with.rows, {ledger::work::itemname, ledger::work::priceb}), Contains("【資產總額】|1940"));
    EXPECT_EQ(with.variable("nEndvalue").toDecimal(), 90);
}

TEST_F(BookWindows, TheFirmsOwnStockAndProfitAccountsTakeTheStockValueAndTheMargin)
{
    settings().set(param::periodicInventory, true);
    settings().set(param::editableAccountDefaults, true);
    // The settings hold four digits; the account itself carries the suffix, as in 1202-000.
    settings().set(param::stockAccount, "1202");
    settings().set(param::currentProfitAccount, "3220");
    // Both accounts start without a balance, so whatever the sheet shows on them was put there by
    // the statement.
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno, items::short_},
                    {{"1202-000", "商品存貨", "12", ""}, {"3220-000", "本年損益", "32", "-"}});
    stockValue({2024, 5, 31}, 90);
    open("passeta");
    fill("getkey1", "2024.05.31");
    press(Qt::Key_Return);
    // 1201-000 is now an account like any other. Assets 1900 − 50 + 500 + 90; the nines' 9999 stays on 3219-000,
    // and 3220-000 takes what the equity lacks: 2440 − 300 − 1200 − 9999.
    const QStringList lines =
        textsOf(preview().rows, {ledger::work::itemname, ledger::work::pricea, ledger::work::priceb});
    // The equity total agrees with its parts: 1200 + 9999 − 9059 = 2140, which with the 300 owed
    // gives the assets of 2440.
    EXPECT_THAT(lines, testing::IsSupersetOf({"存貨|500|0", "商品存貨|90|0", "本期損益|9999|0", "本年損益|-9059|0",
                                              "【資產總額】|0|2440", "【業主權益總計】|0|2140"}));
}

TEST_F(BookWindows, ASheetWithoutBalancesAndAHistoryLedgerWithoutAnAccountAreRefused)
{
    // Without lines and openings no account has a balance, which is the case the sheet refuses.
    db().execute(Sql("DELETE FROM acitem"));
    db().execute(Sql("UPDATE items SET remaina = 0, remainb = 0"));
    open("passetb");
    fill("getkey1", "2024.05.31");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無實際資料計算資產負債表"));
    EXPECT_TRUE(printed.empty());

    // The history ledger insists on an account, whereas the current one prints a zero opening for
    // a blank account.
    open("pditemh");
    fill("pchoice_x1.xbeginno", "2023.03.01");
    fill("pchoice_x1.xendno", "2023.03.31");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("科目代號不可空白,請輸入!!"));
    EXPECT_TRUE(printed.empty());
}

TEST_F(BookWindows, OnTheOtherLedgerPaperEveryBookAndStatementPrintsItsOwnLayoutInFull)
{
    settings().set(param::ledgerPaper, '1');
    // The text in shown must come from the books, so a layout that prints its frame without rows
    // would fail.
    struct Case {
        QString window;
        QString layout;
        QString shown;
    };
    for (const Case& each : {Case{"pditem", "rpditem2", "付房租"},
                             {"pditem1", "rpditem2", "付房租"},
                             {"ptrial", "rptrial2", "租金支出"},
                             {"pincome", "rpincome2", "租金支出"},
                             {"passeta", "rpasseta2", "應付帳款"},
                             {"passetb", "rpassetb2", "應付帳款"}}) {
        open(each.window);
        if (each.window == "pditem")
            fill("getkey1", "1101-000");
        if (each.window == "pditem1") {
            fill("pchoice_w1.xbeginno", "1101-000");
            fill("pchoice_w1.xendno", "1101-000");
        }
        // Both balance sheets take one end date; the other windows take a period.
        if (each.window.startsWith("passet"))
            fill("getkey1", "2024.05.31");
        else
            inMay();
        printed.clear();
        const Printed& run = preview();
        EXPECT_EQ(run.layout, each.layout);
        EXPECT_THAT(run.text().toStdString(), testing::HasSubstr(each.shown.toStdString()))
            << each.layout.toStdString();
    }
}

TEST_F(BookWindows, TheHistoryLedgerOfASummaryAccountSumsItsGroupUnderItsOwnSide)
{
    // 2101-000 was carried twice in 2023: its first snapshot is the year's opening.
    sample::addRows(hitems::table, {hitems::itemyear, hitems::itemno, hitems::remaina, hitems::remainb},
                    {{"0112", "2101-000", 0, 300}, {"0112", "2101-001", 0, 50}, {"0112", "2101-000", 0, 999}});
    sample::addRows(hacitem::table,
                    {hacitem::accno, hacitem::accdate, hacitem::line_no, hacitem::itemno, hacitem::pricea,
                     hacitem::priceb, hacitem::memo},
                    {{"A1120201", QDate(2023, 2, 1), 1, "2101-001", 0, 20, "二月賒購"},
                     {"A1120305", QDate(2023, 3, 5), 1, "2101-000", 100, 0, "付貨款"},
                     {"A1120305", QDate(2023, 3, 5), 2, "1101-000", 0, 100, "付貨款"},
                     {"A1110305", QDate(2022, 3, 5), 1, "2101-000", 0, 7, "去年"}});
    open("pditemh");
    click("opkey/總科目");
    fill("getkey2", "2101-000");
    fill("pchoice_x1.xbeginno", "2023.03.01");
    // Leaving the start date sets the snapshot year of the window, so Return is needed before the
    // preview.
    press(Qt::Key_Return);
    fill("pchoice_x1.xendno", "2023.03.31");
    // 300 + 50 opening, 20 brought forward from February; a debit lowers a credit account.
    const Printed& group = preview();
    EXPECT_THAT(textsOf(group.rows, {hacitem::accno, hacitem::itemno, ledger::work::presum}),
                ElementsAre("||370", "A1120305|2101-000|270"));
    EXPECT_EQ(group.variable("lcShort").toText(), "-");
    // Just the group's own debit of 100 counts; the other half of the voucher belongs to 1101-000.
    EXPECT_EQ(group.variable("nTotpricea").toDecimal(), 100);
}

TEST_F(BookWindows, TheFirmsOwnStockAccountsCarryTheStockValuesInTheIncomeStatement)
{
    settings().set(param::periodicInventory, true);
    settings().set(param::editableAccountDefaults, true);
    settings().set(param::openingStockAccount, "5111");
    settings().set(param::closingStockAccount, "5211");
    // The firm's closing account 5211-000 is deliberately not added, so its −90 prints under the
    // name for undefined accounts.
    sample::addRows(items::table, {items::itemno, items::itemname, items::kindno},
                    {{"5111-000", "期初商品", "51"}, {"5210-000", "期末存貨", "51"}});
    // Lines on the usual closing-stock account count as any cost; those on the firm's own give way to the value.
    voucher("A1130507", may(22), {{"5210-000", 7, 0, "其他成本"}, {"1101-000", 0, 7, ""}});
    // Had these 999 counted, the cost of sales would not come to 37.
    voucher("A1130508", may(23), {{"5211-000", 999, 0, "不計"}, {"1101-000", 0, 999, ""}});
    stockValue({2024, 4, 30}, 120);
    stockValue({2024, 5, 31}, 90);
    open("pincome");
    inMay();
    press(Qt::Key_Return);
    // Revenue 950; cost 120 − 90 + 7.
    EXPECT_THAT(textsOf(preview().rows,
                        {ledger::work::itemname, ledger::work::pricea, ledger::work::priceb, ledger::work::pricec}),
                testing::IsSupersetOf({"〔營業成本〕|0|37|3.89", "期初商品|120|0|12.63", "期末存貨|7|0|0.74",
                                       "*** 未  定  義 ***|-90|0|-9.47"}));
}

TEST_F(BookWindows, TheHistoryWindowsReadTheClosedPeriods)
{
    closedMarch2023();
    // A line from 2022 makes 0111 the earliest year in the history and stretches the proposed
    // period across a year's end.
    sample::addRows(hacitem::table,
                    {hacitem::accno, hacitem::accdate, hacitem::indate, hacitem::line_no, hacitem::itemno,
                     hacitem::pricea, hacitem::priceb, hacitem::memo},
                    {{"A1111201", QDate(2022, 12, 1), QDate(2022, 12, 1), 1, "1101-000", 9, 0, "去年"}});

    open("pditemh");
    // The window opens on the year of the earliest history line.
    EXPECT_EQ(text("getkey5"), "0111");
    fill("getkey1", "1101-000");
    click("prvbtn");
    // A ledger opens from the snapshot of one year, so a period that spans two is refused.
    EXPECT_THAT(messages(), ElementsAre("歷史分類帳不可跨年"));
    fill("pchoice_x1.xbeginno", "2023.03.01");
    press(Qt::Key_Return);
    // Leaving the start date changes the snapshot year to that of the date entered.
    EXPECT_EQ(text("getkey5"), "0112");
    fill("pchoice_x1.xendno", "2023.03.31");
    const Printed& history = preview();
    EXPECT_EQ(history.layout, "rpditemH");
    // The snapshot's 400 opens the ledger, and the rent of 30 lowers it to 370.
    EXPECT_THAT(textsOf(history.rows, {acitem::memo, ledger::work::presum}),
                ElementsAre("上日結餘|400", "三月房租|370"));

    open("pacch");
    const Printed& journal = preview();
    EXPECT_EQ(journal.layout, "rpacch");
    EXPECT_EQ(journal.rows.size(), 2);

    open("pdmemo");
    fill("getkey1", "房租");
    const Printed& found = preview();
    EXPECT_EQ(found.layout, "rpdmemo");
    EXPECT_EQ(found.rows.size(), 2);
}

} // namespace
} // namespace zf::test
