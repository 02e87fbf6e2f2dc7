/*
 * Closes the books through the clstran window and checks the tables afterwards. A closing backs
 * the data up, removes the documents up to a chosen day and writes opening slips in their place:
 * one per warehouse for its stock, and one per partner and currency for what is still open. Two
 * other buttons delete only the sales or only the purchases and carry nothing. The tests share one
 * small year of trade, go through close(), which answers the window's question, and compare
 * stock() before and after, which recounts before it reads.
 */
#include "admin/maintenance/closing.h"
#include "data/file_lock.h"
#include "inventory/stock/recount.h"
#include "sample/subjects.h"
#include "schema/data_folder.h"
#include "schema/tables.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using sample::addRows;

/// A year of trade up to 2023-12-31, and documents of 2024 that the closing keeps.
class BooksClosing : public WindowTest {
protected:
    // What the rows come to: V1 is owed 1000 - 400 = 600 in NTD and 200 in USD, while I3 is
    // settled, as 450 + 50 make up its 500. C1 owes 800.6 - 300 = 500.6 in NTD and 100 in USD,
    // while O3 is settled by 290 + 10. The expected slips of several tests rest on these sums, so
    // a changed amount here has to be followed through all of them.
    BooksClosing()
    {
        addRows(inp::table,
                {inp::tradeno, inp::stno, inp::supno, inp::curtype, inp::exrate, inp::tamount, inp::moneypay,
                 inp::discount, inp::tradedate},
                {{"I1", "W1", "V1", "NTD", 1, 1000, 400, 0, QDate(2023, 3, 1)},
                 {"I2", "W2", "V1", "USD", "30.5", 200, 0, 0, QDate(2023, 6, 1)},
                 {"I3", "W1", "V2", "NTD", 1, 500, 450, 50, QDate(2023, 7, 1)},
                 {"I4", "W1", "V1", "NTD", 1, 300, 0, 0, QDate(2024, 1, 10)}});
        // PX has lost its header: it counts in a blank warehouse.
        addLines(ipitem::table, {{"I1", "A", 10, QDate(2023, 3, 1)},
                                 {"I1", "B", 5, QDate(2023, 3, 1)},
                                 {"I2", "A", 4, QDate(2023, 6, 1)},
                                 {"I2", "B", 1, QDate(2023, 6, 1)},
                                 {"I3", "B", 3, QDate(2023, 7, 1)},
                                 {"I4", "A", 7, QDate(2024, 1, 10)},
                                 {"PX", "C", 2, QDate(2023, 1, 1)}});
        // An open return counts with its whole amount, whatever its moneypay says: J1 gives V2 a
        // balance of -50, not -40, just as R1 takes the full 120 off C2.
        addRows(inpback::table,
                {inpback::tradeno, inpback::stno, inpback::supno, inpback::curtype, inpback::exrate, inpback::tamount,
                 inpback::moneypay, inpback::paymark, inpback::tradedate},
                {{"J1", "W1", "V2", "NTD", 1, 50, 10, 0, QDate(2023, 8, 1)}});
        addLines(ibitem::table, {{"J1", "B", 1, QDate(2023, 8, 1)}});

        // O4 is a consignment sale, whose goods left the warehouse with their placement.
        addRows(outp::table,
                {outp::tradeno, outp::stno, outp::ctmno, outp::curtype, outp::exrate, outp::tamount, outp::moneypay,
                 outp::discount, outp::stmark, outp::tradedate},
                {{"O1", "W1", "C1", "NTD", 1, "800.6", 300, 0, 0, QDate(2023, 4, 1)},
                 {"O2", "W1", "C1", "USD", 31, 100, 0, 0, 0, QDate(2023, 5, 1)},
                 {"O3", "W2", "C2", "NTD", 1, 300, 290, 10, 0, QDate(2023, 9, 1)},
                 {"O4", "W1", "C2", "NTD", 1, 120, 0, 0, 1, QDate(2023, 10, 1)},
                 {"O5", "W1", "C1", "NTD", 1, 90, 0, 0, 0, QDate(2024, 2, 1)}});
        // OX has lost its header: no warehouse can be told, and it counts nowhere.
        addLines(opitem::table, {{"O1", "A", 3, QDate(2023, 4, 1)},
                                 {"O2", "A", 1, QDate(2023, 5, 1)},
                                 {"O3", "A", 2, QDate(2023, 9, 1)},
                                 {"O3", "B", 1, QDate(2023, 9, 1)},
                                 {"O4", "B", 2, QDate(2023, 10, 1)},
                                 {"O5", "A", 1, QDate(2024, 2, 1)},
                                 {"OX", "A", 5, QDate(2023, 2, 1)}});
        // R2 is written off.
        addRows(outback::table,
                {outback::tradeno, outback::stno, outback::ctmno, outback::curtype, outback::exrate, outback::tamount,
                 outback::moneypay, outback::paymark, outback::tradedate},
                {{"R1", "W1", "C2", "NTD", 1, 120, 20, 0, QDate(2023, 11, 1)},
                 {"R2", "W1", "C1", "NTD", 1, 40, 0, 2, QDate(2023, 12, 1)}});
        // R2 is left out of the balances but not out of the stock: its B still comes back into W1.
        // Its line is dated on the closing day itself, which belongs to the closed year.
        addLines(obitem::table, {{"R1", "A", 1, QDate(2023, 11, 1)}, {"R2", "B", 1, QDate(2023, 12, 31)}});

        // One document on either side of the closing day: Q1 goes, and Q2 stays until a closing
        // that reaches into 2024.
        addRows(quot::table, {quot::quotno, quot::datadate}, {{"Q1", QDate(2023, 1, 5)}, {"Q2", QDate(2024, 1, 5)}});
        addRows(qitem::table, {qitem::quotno, qitem::datadate}, {{"Q1", QDate(2023, 1, 5)}, {"Q2", QDate(2024, 1, 5)}});
        // Dated on the last day of the year, so it stays behind if the chosen day is not itself
        // included.
        addRows(prepo::table, {prepo::prepono, prepo::datadate}, {{"E1", QDate(2023, 12, 31)}});
        addRows(poitem::table, {poitem::prepono, poitem::datadate}, {{"E1", QDate(2023, 12, 31)}});
    }

    // A goods line in the form that the four item tables have in common.
    struct Line {
        QString number;
        QString goods;
        Value quantity;
        QDate date;
    };
    // The columns are looked up in the given table by ipitem's fields, so any table passed here
    // must have those four. Columns not filled keep their defaults, which is why the line of O5
    // later shows no customer and a rate of 0.
    static void addLines(const Table& table, const std::vector<Line>& lines)
    {
        for (const auto& [number, goods, quantity, date] : lines)
            addRows(table,
                    {table[ipitem::tradeno], table[ipitem::goodno], table[ipitem::tradeqty], table[ipitem::tradedate]},
                    {{number, goods, quantity, date}});
    }

    /// Through the window, answering its question with Yes.
    QStringList close(const QString& button, const QString& until = "2023.12.31")
    {
        // A window left open by an earlier call is used again. After a refusal for a busy data
        // folder it has closed itself, and has to be opened anew.
        if (frontName() != "clstran")
            open("clstran");
        fill("Getkey2", until);
        // Has to come before the click, which asks its question before it returns. Reading the
        // messages afterwards empties them, so each call returns only its own.
        willAnswer(Answer::Yes);
        click(button);
        return messages();
    }

    // Takes the first column as the document number. An item table gives one entry per line, so a
    // slip of two lines appears twice.
    static QStringList numbers(const Table& table) { return stored(table, {table.fields.front()}); }
    // One folder for each closing or deletion that got as far as its backup.
    QStringList backups() const { return QDir(path("bak")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    static QStringList stock()
    {
        // Not a plain read: the recount writes dgoods from the documents first, so the result
        // follows from the slips present now and not from an earlier count.
        db().transaction(recountStock);
        return stored(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity});
    }
};

// The opening slips carry two dates. Those for stock are dated the day the closing runs,
// 2024-05-24, with lines dated the closed day, 2023-12-31; those for balances bear the closed day
// throughout. The account month 1212 is the year 112 cut to two digits, followed by month 12.
TEST_F(BooksClosing, CarriesStockAndOpenBalancesForwardInPlaceOfTheYear)
{
    // Goes by the keyboard instead of close(), to see that the window proposes today's date and
    // that Alt+C does the closing.
    open("clstran");
    EXPECT_EQ(text("Getkey2"), "2024.05.24");
    enter("2023.12.31");
    willAnswer(Answer::Yes);
    alt('C');
    EXPECT_THAT(messages(), ElementsAre("是否做資料結轉處理(Y/N)?", "刪除完畢!請重新進入系統!"));
    EXPECT_THAT(notices(),
                testing::IsSupersetOf({"資料庫離線檢查中,請稍後!", "資料備份中......,請稍後!", "庫存結算處理中.......",
                                       "庫存結算處理中.......W1", "庫存結算處理中.......W2", "應收未收帳處理中.......",
                                       "應付未付帳處理中......."}));

    // Serial numbers: warehouses blank, W1 and W2; then V1 in NTD and in USD, and V2 whose return is still open.
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::stno, inp::supno, inp::curtype, inp::exrate, inp::amount,
                                    inp::tamount, inp::taxmark, inp::tradedate, inp::monthsec}),
                ElementsAre("I4|W1|V1|NTD|1|0|300|0|2024-01-10|", //
                            "B00001||INIT|NTD|1|0|0|0|2024-05-24|", "B00002|W1|INIT|NTD|1|0|0|0|2024-05-24|",
                            "B00003|W2|INIT|NTD|1|0|0|0|2024-05-24|", "B00004||V1|NTD|1|600|600|3|2023-12-31|1212",
                            "B00005||V1|USD|30.5|200|200|3|2023-12-31|1212",
                            "B00006||V2|NTD|1|-50|-50|3|2023-12-31|1212"));
    // W1: A 10 - 3 - 1 + 1, B 5 + 3 - 1 + 1; the consignment sale and the headerless sales line count nowhere.
    // W2 B nets to nothing and keeps its line.
    EXPECT_THAT(stored(ipitem::table, {ipitem::tradeno, ipitem::line_no, ipitem::goodno, ipitem::tradeqty,
                                       ipitem::saleprice, ipitem::supno, ipitem::tradedate}),
                ElementsAre("I4|0|A|7|0||2024-01-10", //
                            "B00001|1|C|2|0|INIT|2023-12-31", "B00002|1|A|7|0|INIT|2023-12-31",
                            "B00002|2|B|8|0|INIT|2023-12-31", "B00003|1|A|2|0|INIT|2023-12-31",
                            "B00003|2|B|0|0|INIT|2023-12-31", "B00004|1|OPENING|1|600|V1|2023-12-31",
                            "B00005|1|OPENING|1|200|V1|2023-12-31", "B00006|1|OPENING|1|-50|V2|2023-12-31"));

    // C1 owes 500.6, rounded to whole dollars, and 100 in USD; R2 is written off. C2's open sale and return cancel
    // out; its paid slip O3 gives nothing.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::curtype, outp::exrate, outp::amount,
                                     outp::tamount, outp::moneypay, outp::taxmark, outp::tradedate, outp::monthsec}),
                ElementsAre("O5|C1|NTD|1|0|90|0|0|2024-02-01|", "S00001|C1|NTD|1|501|501|0|3|2023-12-31|1212",
                            "S00002|C1|USD|31|100|100|0|3|2023-12-31|1212", "S00003|C2|NTD|1|0|0|0|3|2023-12-31|1212"));
    // A balance is carried as one piece of OPENING priced at the whole balance, so quantity times
    // price gives the slip's total. S00003 exists although it comes to 0, because C2 had slips
    // still open: O4 with 120 against R1 with 120.
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::ctmno, opitem::exrate, opitem::line_no, opitem::goodno,
                                       opitem::tradeqty, opitem::saleprice, opitem::tradedate}),
                ElementsAre("O5||0|0|A|1|0|2024-02-01", "S00001|C1|1|1|OPENING|1|501|2023-12-31",
                            "S00002|C1|31|1|OPENING|1|100|2023-12-31", "S00003|C2|1|1|OPENING|1|0|2023-12-31"));

    // Every row of these tables lies in the closed year, and no opening document is written to
    // them, so they end up empty.
    for (const Table* table :
         {&outback::table, &obitem::table, &inpback::table, &ibitem::table, &prepo::table, &poitem::table})
        EXPECT_THAT(numbers(*table), IsEmpty()) << table->nameText().toStdString();
    EXPECT_THAT(numbers(quot::table), ElementsAre("Q2"));
    EXPECT_THAT(numbers(qitem::table), ElementsAre("Q2"));

    // The backup holds the year as it was.
    ASSERT_THAT(backups(), ElementsAre("20240524_103000"));
    const auto backup = openDatabases(path("bak/20240524_103000"));
    // Seven lines as entered: one each for O1, O2, O4, O5 and OX, and two for O3. Any fewer would
    // mean that the backup was made after the deletion.
    EXPECT_EQ(backup->integer("SELECT count(*) FROM opitem"), 7);
    EXPECT_EQ(frontName(), "clstran");
    alt('Z');
    EXPECT_EQ(frontName(), "apphelp");
}

// A value of the numbering setting with the numbers that the opening slips should get under it.
struct Scheme {
    const char* flag;
    /// The first and the last number of each kind.
    const char* purchases[2];
    const char* sales[2];
};

class ClosingNumbers : public BooksClosing, public testing::WithParamInterface<Scheme> {};

// The numbers read as follows. Scheme 0 is the head letter and a running number of five digits.
// Scheme 2 is 0112 12 31 01: year, month, day and two digits. Scheme 3 is T 12 12 0001: head
// letter, short year, month and four digits. Scheme 4, for sales, is 112 12 31 001: year, month,
// day and three digits.
TEST_P(ClosingNumbers, FollowTheSchemeOfTheirKind)
{
    const Scheme& scheme = GetParam();
    settings().set(param::purchaseNumbering, QString(scheme.flag));
    settings().set(param::slipNumbering, QString(scheme.flag));
    settings().set(param::purchaseHead, QString("P"));
    settings().set(param::slipHead, QString("T"));
    EXPECT_THAT(close("執行結轉"), ElementsAre("是否做資料結轉處理(Y/N)?", "刪除完畢!請重新進入系統!"));
    using testing::_;
    // Six purchases in each scheme, three for the warehouses and three for the balances, numbered
    // in one run; the sales have three balances and no stock.
    EXPECT_THAT(numbers(inp::table), ElementsAre("I4", scheme.purchases[0], _, _, _, _, scheme.purchases[1]));
    EXPECT_THAT(numbers(outp::table), ElementsAre("O5", scheme.sales[0], _, scheme.sales[1]));
}

// In Republic years, 112. Monthly purchases take the letter B whatever their head letter, and a purchase knows no
// scheme beyond monthly.
INSTANTIATE_TEST_SUITE_P(, ClosingNumbers,
                         testing::Values(Scheme{"0", {"P00001", "P00006"}, {"T00001", "T00003"}},
                                         Scheme{"2", {"0112123101", "0112123106"}, {"0112123101", "0112123103"}},
                                         Scheme{"3", {"B12120001", "B12120006"}, {"T12120001", "T12120003"}},
                                         Scheme{"4", {"B12120001", "B12120006"}, {"1121231001", "1121231003"}}));

TEST_F(BooksClosing, WritesTheAccountMonthAsStatementsDo)
{
    // Writes the year with four digits, so that 1212 becomes 011212. O5, which the closing keeps,
    // is not given an account month.
    settings().set(param::longAccountMonth, true);
    close("執行結轉");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::monthsec}),
                ElementsAre("O5|", "S00001|011212", "S00002|011212", "S00003|011212"));
}

TEST_F(BooksClosing, RefusesTypedNumbersAndABusyDataFolder)
{
    // Scheme 1 has the user type each number, so the closing could not number its opening slips.
    // It refuses before it asks anything, hence a single message for each click.
    settings().set(param::purchaseNumbering, QString("1"));
    open("clstran");
    click("執行結轉");
    EXPECT_THAT(messages(), ElementsAre(HasText("進貨單號為自行輸入")));
    // The window stays open while the settings change, so they have to be read at the click and
    // not when the window opens.
    settings().set(param::purchaseNumbering, QString("0"));
    settings().set(param::slipNumbering, QString("1"));
    click("執行結轉");
    EXPECT_THAT(messages(), ElementsAre(HasText("銷貨單號為自行輸入")));
    settings().set(param::slipNumbering, QString("0"));

    const QStringList before = numbers(opitem::table);
    {
        // Held only within this block, so that the attempt further down meets a free data folder.
        const Presence otherProgram(path("data"));
        EXPECT_THAT(close("銷貨刪除"),
                    ElementsAre("是否做銷貨單資料刪除(Y/N)?", "資料庫:ST使用中,請離線後,確認無使用者正在使用"));
        // The question was answered with Yes before the folder proved busy, and the window is gone
        // afterwards. Even so, no backup has been made and no line deleted.
        EXPECT_EQ(frontName(), "");
    }
    EXPECT_THAT(backups(), IsEmpty());
    EXPECT_EQ(numbers(opitem::table), before);

    open("clstran");
    willAnswer(Answer::No);
    click("執行結轉");
    EXPECT_THAT(messages(), ElementsAre("是否做資料結轉處理(Y/N)?"));
    EXPECT_EQ(numbers(opitem::table), before);
    EXPECT_THAT(backups(), IsEmpty());
}

TEST_F(BooksClosing, LeavesTheStockOfRealGoodsAsTheRecountFindsIt)
{
    const QStringList before = stock();
    close("執行結轉");
    // Each opening sales slip counts its goods one down, each opening purchase one up: 3 - 3 in a blank warehouse.
    QStringList after = before;
    // Rows sort by warehouse and then by goods, so OPENING in the blank warehouse comes right
    // after C. The assertion that follows makes sure that C is indeed the first row.
    after.insert(1, "|OPENING|0");
    ASSERT_EQ(before.value(0), "|C|2");
    EXPECT_EQ(stock(), after);
}

TEST_F(BooksClosing, ContinuesAWarehouseOfMoreGoodsThanASlipCanNumberOnAnotherSlip)
{
    // The warehouses blank, W1 and W2 take B00001 to B00003, so W3 begins at B00004.
    addRows(inp::table, {inp::tradeno, inp::stno, inp::tradedate}, {{"I9", "W3", QDate(2023, 1, 2)}});
    std::vector<Line> many;
    // Zero-padded to four digits, so that the order of the texts is the order of the numbers and
    // min(goodno) finds the first goods of a slip.
    for (int goods = 1; goods <= 1000; ++goods)
        many.push_back({"I9", QString("G%1").arg(goods, 4, 10, QChar(u'0')), 1, QDate(2023, 1, 2)});
    addLines(ipitem::table, many);
    close("執行結轉");
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::stno}), testing::IsSupersetOf({"B00004|W3", "B00005|W3"}));
    QStringList slips;
    for (const Record& slip : db().query("SELECT tradeno, count(*) AS [lines:integer], max(line_no) AS [last:decimal], "
                                         "min(goodno) AS goodno FROM ipitem WHERE tradeno IN ('B00004', 'B00005') "
                                         "GROUP BY tradeno ORDER BY tradeno"))
        slips << QStringList{slip.at(0).toText(), slip.at(1).toText(), slip.at(2).toText(), slip.at(3).toText()}.join(
            u'|');
    EXPECT_THAT(slips, ElementsAre("B00004|999|999|G0001", "B00005|1|1|G1000"));
}

TEST_F(BooksClosing, BeforeTheFirstDocumentOnlyTheBackupIsMade)
{
    // The numbers in all twelve tables that a closing may touch.
    const auto everything = [] {
        QStringList rows;
        for (const Table* table :
             {&inp::table, &ipitem::table, &outp::table, &opitem::table, &outback::table, &obitem::table,
              &inpback::table, &ibitem::table, &prepo::table, &poitem::table, &quot::table, &qitem::table})
            rows << numbers(*table);
        return rows;
    };
    const QStringList before = everything();
    // The earliest row is PX of 2023-01-01, so there is nothing to delete or to carry. No opening
    // slip is written, not even an empty one, but the closing still reports success.
    EXPECT_THAT(close("執行結轉", "2022.12.31"), ElementsAre("是否做資料結轉處理(Y/N)?", "刪除完畢!請重新進入系統!"));
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(backups(), testing::SizeIs(1));
}

// The next year's closing carries the first one's opening documents on like any others. The opening-stock headers of
// the first are dated the day it ran, so they stay, without their lines.
TEST_F(BooksClosing, ASecondYearCarriesTheFirstYearsOpeningDocumentsOn)
{
    close("執行結轉");
    // Taken between the two closings, so it already holds the row of OPENING with quantity 0.
    const QStringList before = stock();
    // Reaches past I4, O5 and Q2, which the first closing had kept. Numbering goes on from what is
    // stored: B00007 follows B00006, and S00004 follows S00003.
    EXPECT_THAT(close("執行結轉", "2024.03.31"), ElementsAre("是否做資料結轉處理(Y/N)?", "刪除完畢!請重新進入系統!"));

    // Stock: W1 A 7 carried + 7 bought in January - 1 sold in February; the blank warehouse's opening goods were
    // bought three times and sold three times. Then V1 owes 300 + 600 in NTD and 200 in USD, and V2 is owed 50.
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::stno, inp::supno, inp::curtype, inp::exrate, inp::tamount,
                                    inp::tradedate, inp::monthsec}),
                ElementsAre("B00001||INIT|NTD|1|0|2024-05-24|", "B00002|W1|INIT|NTD|1|0|2024-05-24|",
                            "B00003|W2|INIT|NTD|1|0|2024-05-24|", "B00007||INIT|NTD|1|0|2024-05-24|",
                            "B00008|W1|INIT|NTD|1|0|2024-05-24|", "B00009|W2|INIT|NTD|1|0|2024-05-24|",
                            "B00010||V1|NTD|1|900|2024-03-31|1303", "B00011||V1|USD|30.5|200|2024-03-31|1303",
                            "B00012||V2|NTD|1|-50|2024-03-31|1303"));
    // The lines of B00001 to B00003 were dated 2023-12-31 and are gone, their stock having moved
    // to B00007 to B00009. OPENING is now carried like any other goods, with 3 - 3 = 0 in the
    // blank warehouse.
    EXPECT_THAT(stored(ipitem::table, {ipitem::tradeno, ipitem::line_no, ipitem::goodno, ipitem::tradeqty,
                                       ipitem::saleprice, ipitem::tradedate}),
                ElementsAre("B00007|1|C|2|0|2024-03-31", "B00007|2|OPENING|0|0|2024-03-31",
                            "B00008|1|A|13|0|2024-03-31", "B00008|2|B|8|0|2024-03-31", "B00009|1|A|2|0|2024-03-31",
                            "B00009|2|B|0|0|2024-03-31", "B00010|1|OPENING|1|900|2024-03-31",
                            "B00011|1|OPENING|1|200|2024-03-31", "B00012|1|OPENING|1|-50|2024-03-31"));
    // C1 owes February's 90 besides the 501 carried, at the rate of February's slip; C2's slip of 0 is not open.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::curtype, outp::exrate, outp::tamount,
                                     outp::tradedate, outp::monthsec}),
                ElementsAre("S00004|C1|NTD|1|591|2024-03-31|1303", "S00005|C1|USD|31|100|2024-03-31|1303"));
    // C1 comes to 501 + 90 = 591. C2 gets no slip this time: a slip of 0 is not open, unlike the
    // sale and return that cancelled out a year before.
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::goodno, opitem::tradeqty, opitem::saleprice}),
                ElementsAre("S00004|OPENING|1|591", "S00005|OPENING|1|100"));
    EXPECT_THAT(numbers(quot::table), IsEmpty());

    // Three opening purchases up and two opening sales down leave one of the opening goods; real goods stay.
    QStringList after = before;
    // The carried 0, plus one for each of B00010 to B00012, minus one for each of S00004 and
    // S00005, makes 1.
    after.replace(after.indexOf("|OPENING|0"), "|OPENING|1");
    EXPECT_EQ(stock(), after);
}

TEST_F(BooksClosing, DeletesOneSideOfTradeAndCarriesNothing)
{
    // The chosen day is that of O4, which still goes, as does the line of OX that has no header.
    // The returns R1 and R2 are later and stay, and so do the purchases.
    EXPECT_THAT(close("銷貨刪除", "2023.10.01"), ElementsAre("是否做銷貨單資料刪除(Y/N)?", "刪除完畢!請重新進入系統!"));
    EXPECT_THAT(numbers(outp::table), ElementsAre("O5"));
    EXPECT_THAT(numbers(opitem::table), ElementsAre("O5"));
    EXPECT_THAT(numbers(outback::table), ElementsAre("R1", "R2"));
    EXPECT_THAT(numbers(obitem::table), ElementsAre("R1", "R2"));
    EXPECT_THAT(numbers(inp::table), ElementsAre("I1", "I2", "I3", "I4"));

    EXPECT_THAT(close("進貨刪除"), ElementsAre("是否做進貨資料山除處理(Y/N)?", "刪除完畢!請重新進入系統!"));
    EXPECT_THAT(numbers(inp::table), ElementsAre("I4"));
    EXPECT_THAT(numbers(ipitem::table), ElementsAre("I4"));
    EXPECT_THAT(numbers(inpback::table), IsEmpty());
    EXPECT_THAT(numbers(ibitem::table), IsEmpty());
    EXPECT_THAT(numbers(outp::table), ElementsAre("O5"));
    // Quotations belong to neither side of trade, so both deletions pass them by.
    EXPECT_THAT(numbers(quot::table), ElementsAre("Q1", "Q2"));
    EXPECT_EQ(backups().size(), 2);
}

TEST_F(BooksClosing, AFailedWriteChangesNothingAndSaysWhichTablesWereWritten)
{
    const QStringList before = numbers(opitem::table);
    // Makes the write fail partway, after other tables have already been written in the same run.
    breakWritesTo(outback::table);
    // One digit for each table in the order of writing, 1 where the write was done: here the first
    // four of ten. In the sales deletion below it is two of four.
    EXPECT_THAT(close("執行結轉"), ElementsAre("是否做資料結轉處理(Y/N)?", "存檔不成功!請重存!(1111000000)"));
    EXPECT_EQ(numbers(opitem::table), before);
    EXPECT_THAT(numbers(inp::table), ElementsAre("I1", "I2", "I3", "I4"));

    EXPECT_THAT(close("銷貨刪除"), ElementsAre("是否做銷貨單資料刪除(Y/N)?", "刪除不成功!請重存!(1100)"));
    EXPECT_EQ(numbers(opitem::table), before);
    // The numbers went back with the rest.
    mendWritesTo(outback::table);
    close("執行結轉");
    // Counting starts at S00001 again: the numbers drawn by the failed closing were rolled back
    // along with its slips.
    EXPECT_THAT(numbers(outp::table), ElementsAre("O5", "S00001", "S00002", "S00003"));
}

} // namespace
} // namespace zf::test
