#include "ledger/posting/posting.h"
#include "sample/subjects.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using namespace ledger::posting;
using sample::addRows;

/// Receipts of May 2024 by C1, whose cheques go to its own notes account, and C2; template 05 debits cash, cheques,
/// discount, returns and prepayment and credits the total to the receivables.
class ReceiptPosting : public WindowTest {
protected:
    ReceiptPosting()
    {
        addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C1", "永豐行"}, {"C2", "大同實業股份有限公司"}});
        addRows(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1, ctmitem::itemno2}, {{"C1", "1131-001", "1121-001"}});
        addRows(cashin::table,
                {cashin::cashino, cashin::datadate, cashin::ctmno, cashin::monthsec, cashin::cashpay, cashin::checkpay,
                 cashin::dispay, cashin::prepay, cashin::backpay, cashin::totpay, cashin::curtype, cashin::accno},
                {{"R01", QDate(2024, 5, 2), "C1", "1305", 1000, 500, 20, 0, 0, 1520, "NTD", ""},
                 {"R02", QDate(2024, 5, 10), "C1", "1306", 300, 0, 0, 0, 0, 300, "NTD", ""},
                 {"R03", QDate(2024, 5, 20), "C2", "1305", 0, 800, 0, 100, 50, 950, "USD", ""},
                 {"R04", QDate(2024, 5, 5), "C2", "1305", 90, 0, 0, 0, 0, 90, "NTD", "A13050009"},
                 {"R05", QDate(2024, 4, 30), "C1", "1304", 70, 0, 0, 0, 0, 70, "NTD", ""}});
        startBatch(member, header);
        header.set(cashiacc::bdate, QDate(2024, 5, 1));
    }

    void loadAndTick(int grouping)
    {
        loadDocuments(member, batch);
        tickAll(member, batch);
        header.set(cashiacc::trantype, grouping);
        buildLines(member, batch);
    }
    QStringList lines() const
    {
        return textsOf(lines_, {cashiac2::line_no, cashiac2::itemno, cashiac2::memo, cashiac2::pricea, cashiac2::priceb,
                                cashiac2::cashino, cashiac2::ctmno, cashiac2::monthsec});
    }
    static QStringList receipts() { return stored(cashin::table, {cashin::cashino, cashin::accno}); }

    const Member& member = receiptMember();
    Record header{cashiacc::table};
    Records documents{cashiac1::table};
    Records lines_{cashiac2::table};
    Built built;
    Batch batch{header, documents, lines_, built};
};

TEST_F(ReceiptPosting, AClerkPostsEachReceiptAsAVoucherOfItsOwn)
{
    open("cashiacc");
    EXPECT_FALSE(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    alt('A');
    EXPECT_EQ(text("tranno"), "E00001");
    EXPECT_EQ(text("modelno"), "05");
    fill("bdate", "2024.05.01");
    click("cmdload");
    EXPECT_THAT(rows({"沖帳序號", "客 戶", "月份", "現  金", "期  票", "折  讓", "沖帳總額", "選取"}, "xbrowse1"),
                ElementsAre("R01|永豐行|1305|1000|500|20|1520|0", "R02|永豐行|1306|300|0|0|300|0",
                            "R03|大同實業股份有限公司|1305|0|800|0|950|0"));
    click("cmdall");
    EXPECT_THAT((QStringList{text("cashtot"), text("checktot"), text("distot"), text("paytot")}),
                ElementsAre("1300", "1300", "20", "2770"));
    clickCell(1, "選取", "xbrowse1");
    EXPECT_EQ(text("paytot"), "2470");
    clickCell(1, "選取", "xbrowse1");

    click("cmdbuild");
    // The customer's own notes account for the cheques; no line for the sources a receipt leaves at zero.
    EXPECT_THAT(rows({"項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("1|1101-000|永豐行  1305-R01|1,000|0", "2|1121-001|永豐行  1305-R01|500|0",
                            "3|4121-000|永豐行  1305-R01|20|0", "4|1131-001|永豐行  1305-R01|0|1,520",
                            "1|1101-000|永豐行  1306-R02|300|0", "2|1131-001|永豐行  1306-R02|0|300",
                            "1|1121-000|大同實業1305-R03|800|0", "2|1131-000|大同實業1305-R03|50|0",
                            "3|2151-000|大同實業1305-R03|100|0", "4|1131-000|大同實業1305-R03|0|950"));
    EXPECT_EQ(text("tpricea"), "2770");

    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tradeno, acc::ctmno, acc::acsource}),
                ElementsAre("A13050001|1520|R01|C1|收沖轉帳", "A13050002|300|R02|C1|收沖轉帳",
                            "A13050003|950|R03|C2|收沖轉帳"));
    EXPECT_THAT(receipts(), ElementsAre("R01|A13050001", "R02|A13050002", "R03|A13050003", "R04|A13050009", "R05|"));
    EXPECT_THAT(stored(cashiacc::table, {cashiacc::tranno, cashiacc::cashtot, cashiacc::paytot}),
                ElementsAre("E00001|1300|2770"));

    // A second load finds nothing left to post.
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    EXPECT_THAT(rows({"沖帳序號"}, "xbrowse1"), ElementsAre());
}

TEST_F(ReceiptPosting, TheBatchTickTakesEveryRowToTheOppositeOfTheFirst)
{
    open("cashiacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    const auto ticksAndTotal = [] {
        return rows({"選取"}, "xbrowse1").join(u',') + "|" + text("cashtot") + "|" + text("paytot");
    };
    clickCell(0, "選取", "xbrowse1");
    EXPECT_EQ(ticksAndTotal(), "1,0,0|1000|1520");
    click("cmdall");
    EXPECT_EQ(ticksAndTotal(), "0,0,0|0|0");
    clickCell(2, "選取", "xbrowse1");
    EXPECT_EQ(ticksAndTotal(), "0,0,1|0|950");
    click("cmdall");
    EXPECT_EQ(ticksAndTotal(), "1,1,1|1300|2770");
}

TEST_F(ReceiptPosting, TheQueryListsTheBatchesOfExactlyThatCustomerWithoutNames)
{
    addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C10", "永和行"}});
    addRows(cashiacc::table, {cashiacc::tranno, cashiacc::datadate, cashiacc::ctmno, cashiacc::paytot},
            {{"E00001", QDate(2024, 5, 3), "C1", 100},
             {"E00002", QDate(2024, 5, 4), "C10", 200},
             {"E00003", QDate(2024, 5, 5), "C1", 300}});
    open("cashiacc");
    click("seabtn");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("getkey2", "C1");
    click("okbtn");
    EXPECT_THAT(rows({"轉帳單號"}), ElementsAre("E00001", "E00003"));
    EXPECT_FALSE(headings().join(u'|').contains("客戶名稱"));
    doubleClickCell(1, "轉帳單號");
    EXPECT_EQ(text("tranno"), "E00003");
}

TEST_F(ReceiptPosting, ABuildAgainReplacesTheLinesChangedByHandAndTheSaveKeepsWhatTheClerkTyped)
{
    open("cashiacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    clickCell(1, "選取", "xbrowse1");
    click("cmdbuild");
    const QStringList built{"1|1101-000|永豐行  1306-R02|300|0", "2|1131-001|永豐行  1306-R02|0|300"};
    const QStringList columns{"項次", "科目代號", "摘     要", "借方金額", "貸方金額"};
    EXPECT_THAT(rows(columns, "xbrowse2"), testing::ElementsAreArray(built));
    fillCell(0, "摘     要", "手改", "xbrowse2");
    fillCell(1, "貸方金額", "299", "xbrowse2");
    click("cmdbuild");
    EXPECT_THAT(rows(columns, "xbrowse2"), testing::ElementsAreArray(built));

    // The voucher's summary is that of its first line as the clerk left it.
    fillCell(0, "摘     要", "R02 現金收款", "xbrowse2");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::memo, acc::tpricea, acc::tpriceb}),
                ElementsAre("A13050001|R02 現金收款|300|300"));
    EXPECT_THAT(stored(acitem::table, {acitem::line_no, acitem::memo, acitem::tradeno}),
                ElementsAre("1|R02 現金收款|R02", "2|永豐行  1306-R02|R02"));
}

TEST_F(ReceiptPosting, AReceiptTypedIntoAnEmptyBatchIsConvertedWithItsPrepaymentAndReturns)
{
    settings().set(param::postConvertsCurrency, true);
    db().update(cashin::table, {{cashin::exrate, 30.25_d}}, cashin::cashino == "R03");
    open("cashiacc");
    alt('A');
    clickCell(0, "沖帳序號", "xbrowse1");
    enter("R03");
    EXPECT_THAT(rows({"沖帳序號", "客 戶", "月份", "期  票", "沖帳總額", "選取", "幣別"}, "xbrowse1"),
                ElementsAre("R03|大同實業股份有限公司|1305|800|950|0|USD"));
    clickCell(0, "選取", "xbrowse1");
    click("cmdbuild");
    // 800, 100 and 50 at 30.25; the returns' 1512.5 rounds to 1513.
    EXPECT_THAT(rows({"科目代號", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("1121-000|24,200|0", "1131-000|1,513|0", "2151-000|3,025|0", "1131-000|0|28,738"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tpriceb, acc::tradeno}),
                ElementsAre("A13050001|28738|28738|R03"));
}

TEST_F(ReceiptPosting, CodesNotOnFileAreRefusedInTheHeaderAndAnEmptyLoadSaysNothing)
{
    open("cashiacc");
    alt('A');
    fill("modelno", "99");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "modelno");
    fill("modelno", "05");
    fill("ctmno", "C9");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "ctmno");
    fill("ctmno", "C2");
    press(Qt::Key_Return);
    EXPECT_EQ(text("getkey3"), "大同實業股份有限公司");

    // C2's only receipt of 5 May is posted already.
    fill("bdate", "2024.05.05");
    fill("edate", "2024.05.05");
    click("cmdload");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(rows({"沖帳序號"}, "xbrowse1"), IsEmpty());
}

TEST_F(ReceiptPosting, ANewBatchListsItsReceiptsByDateAndAStoredOneByNumber)
{
    db().update(cashin::table, {{cashin::datadate, QDate(2024, 5, 23)}}, cashin::cashino == "R01");
    open("cashiacc");
    alt('A');
    EXPECT_EQ(text("getmonth"), "");
    fill("bdate", "2024.05.01");
    click("cmdload");
    EXPECT_THAT(rows({"沖帳序號", "沖帳日期"}, "xbrowse1"),
                ElementsAre("R02|2024.05.10", "R03|2024.05.20", "R01|2024.05.23"));
    click("cmdall");
    click("cmdbuild");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(rows({"沖帳序號", "傳票編號"}, "xbrowse1"),
                ElementsAre("R01|A13050001", "R02|A13050002", "R03|A13050003"));
}

TEST_F(ReceiptPosting, AFailedSaveInTheWindowEndsInBrowseModeAndItsNumbersStayTaken)
{
    open("cashiacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    clickCell(1, "選取", "xbrowse1");
    click("cmdbuild");
    breakWritesTo(cashin::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_FALSE(isEnabled("cmdload"));
    EXPECT_FALSE(isEnabled("cmdbuild"));
    EXPECT_EQ(db().count(cashiacc::table), 0);
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_THAT(receipts(), ElementsAre("R01|", "R02|", "R03|", "R04|A13050009", "R05|"));
    mendWritesTo(cashin::table);

    alt('A');
    EXPECT_EQ(text("tranno"), "E00002");
    fill("bdate", "2024.05.01");
    click("cmdload");
    clickCell(1, "選取", "xbrowse1");
    click("cmdbuild");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(receipts(), testing::Contains("R02|A13050002"));
}

TEST_F(ReceiptPosting, AMonthSelectsTheReceiptsOfExactlyThatMonth)
{
    for (const auto& [month, loaded] : {std::pair{"1305", QStringList{"R01", "R03"}},
                                        {"13", QStringList{}},
                                        {"", QStringList{"R01", "R02", "R03"}}}) {
        header.set(cashiacc::monthsec, month);
        loadDocuments(member, batch);
        EXPECT_EQ(textsOf(documents, {cashiac1::cashino}), loaded) << month;
    }
    header.set(cashiacc::monthsec, "").set(cashiacc::ctmno, "C2");
    loadDocuments(member, batch);
    EXPECT_THAT(textsOf(documents, {cashiac1::cashino, cashiac1::tranmark}), ElementsAre("R03|F"));
}

TEST_F(ReceiptPosting, GroupingThreeMakesOneVoucherForEachCustomerAndWholeMonth)
{
    // Four-digit-year months are kept whole, so two months of one year stay apart.
    db().update(cashin::table, {{cashin::monthsec, "202405"}}, cashin::monthsec == "1305");
    db().update(cashin::table, {{cashin::monthsec, "202406"}}, cashin::monthsec == "1306");
    addRows(cashin::table,
            {cashin::cashino, cashin::datadate, cashin::ctmno, cashin::monthsec, cashin::cashpay, cashin::totpay},
            {{"R06", QDate(2024, 5, 15), "C1", "202405", 200, 200}});
    db().update(modeli::table, {{modeli::remark, "收款"}}, modeli::modelno == "05" && modeli::line_no == 1);
    loadAndTick(3);
    // The remark keeps its ten places, blanks included.
    const QString blank(10, ' ');
    EXPECT_THAT(lines(), ElementsAre("1|1101-000|收款      永豐行  202405-R01|1200|0|R01|C1|202405",
                                     "2|1121-001|" + blank + "永豐行  202405-R01|500|0|R01|C1|202405",
                                     "3|4121-000|" + blank + "永豐行  202405-R01|20|0|R01|C1|202405",
                                     "4|1131-001|" + blank + "永豐行  202405-R01|0|1720|R01|C1|202405",
                                     "1|1101-000|收款      永豐行  202406-R02|300|0|R02|C1|202406",
                                     "2|1131-001|" + blank + "永豐行  202406-R02|0|300|R02|C1|202406",
                                     "1|1121-000|" + blank + "大同實業202405-R03|800|0|R03|C2|202405",
                                     "2|1131-000|" + blank + "大同實業202405-R03|50|0|R03|C2|202405",
                                     "3|2151-000|" + blank + "大同實業202405-R03|100|0|R03|C2|202405",
                                     "4|1131-000|" + blank + "大同實業202405-R03|0|950|R03|C2|202405"));

    EXPECT_EQ(saveBatch(member, batch), "E00001");
    EXPECT_THAT(receipts(), ElementsAre("R01|A13050001", "R02|A13050002", "R03|A13050003", "R04|A13050009", "R05|",
                                        "R06|A13050001"));
    EXPECT_THAT(stored(acitem::table, {acitem::accno, acitem::line_no, acitem::tradeno}),
                testing::Contains("A13050001|4|R01"));
}

TEST_F(ReceiptPosting, AConvertedGroupRoundsEachReceiptAtItsOwnRateBeforeTheSums)
{
    settings().set(param::postConvertsCurrency, true);
    db().update(cashin::table, {{cashin::exrate, 30.25_d}}, cashin::cashino == "R03");
    addRows(cashin::table,
            {cashin::cashino, cashin::datadate, cashin::ctmno, cashin::monthsec, cashin::cashpay, cashin::totpay,
             cashin::curtype, cashin::exrate},
            {{"R07", QDate(2024, 5, 21), "C2", "1305", 10.5_d, 10.5_d, "USD", 30.4_d}});
    header.set(cashiacc::ctmno, "C2");
    loadAndTick(3);
    // R03: cheques 24200, prepayment 3025, returns 1512.5 to 1513; R07: cash 319.2 to 319. The total is their sum.
    const QString memo = QString(10, u' ') + "大同實業1305-R03";
    EXPECT_THAT(lines(),
                ElementsAre("1|1101-000|" + memo + "|319|0|R03|C2|1305", "2|1121-000|" + memo + "|24200|0|R03|C2|1305",
                            "3|1131-000|" + memo + "|1513|0|R03|C2|1305", "4|2151-000|" + memo + "|3025|0|R03|C2|1305",
                            "5|1131-000|" + memo + "|0|29057|R03|C2|1305"));
    EXPECT_EQ(saveBatch(member, batch), "E00001");
    EXPECT_THAT(receipts(), testing::IsSupersetOf({"R03|A13050001", "R07|A13050001"}));
}

TEST_F(ReceiptPosting, GroupingTwoAndAConvertedGroupingOne)
{
    loadAndTick(2);
    // All on the earliest receipt's customer; no month.
    EXPECT_THAT(lines(),
                ElementsAre("1|1101-000|永豐行  -R01|1300|0|R01|C1|", "2|1121-001|永豐行  -R01|1300|0|R01|C1|",
                            "3|4121-000|永豐行  -R01|20|0|R01|C1|", "4|1131-001|永豐行  -R01|50|0|R01|C1|",
                            "5|2151-000|永豐行  -R01|100|0|R01|C1|", "6|1131-001|永豐行  -R01|0|2770|R01|C1|"));

    // A rate of 0 counts as 1; the total is what the converted parts add up to.
    settings().set(param::postConvertsCurrency, true);
    db().update(cashin::table, {{cashin::exrate, 30.5_d}}, cashin::cashino == "R01");
    loadAndTick(1);
    EXPECT_THAT(lines().first(4), ElementsAre("1|1101-000|永豐行  1305-R01        NTD    30.5000|30500|0|R01|C1|1305",
                                              "2|1121-001|永豐行  1305-R01        NTD    30.5000|15250|0|R01|C1|1305",
                                              "3|4121-000|永豐行  1305-R01        NTD    30.5000|610|0|R01|C1|1305",
                                              "4|1131-001|永豐行  1305-R01        NTD    30.5000|0|46360|R01|C1|1305"));
    EXPECT_EQ(lines_.back()[cashiac2::memo], "大同實業1305-R03        USD     1.0000");
}

TEST_F(ReceiptPosting, TheTotalWithoutCashAndThePartysNotesAccountAndAVoucherForEachReceiptInNumberOrder)
{
    // Source 1 carries nothing for a receipt.
    db().remove(modeli::table, modeli::modelno == "05");
    addRows(
        modeli::table, {modeli::modelno, modeli::line_no, modeli::itemno, modeli::dbno1, modeli::dbno2, modeli::smark},
        {{"05", 1, "1121-000", 21, 0, true}, {"05", 2, "1101-000", 4, 1, false}, {"05", 3, "1131-000", 0, 3, true}});
    // R01 is loaded last.
    db().update(cashin::table, {{cashin::datadate, QDate(2024, 5, 23)}}, cashin::cashino == "R01");
    loadAndTick(1);
    EXPECT_THAT(textsOf(documents, {cashiac1::cashino}), ElementsAre("R02", "R03", "R01"));
    // R02 was paid in cash only, so its total without cash writes no line; C1's cheques go to its notes account.
    EXPECT_THAT(
        textsOf(lines_, {cashiac2::cashino, cashiac2::line_no, cashiac2::itemno, cashiac2::pricea, cashiac2::priceb}),
        ElementsAre("R02|1|1101-000|300|0", "R02|2|1131-001|0|300", "R03|1|1121-000|950|0", "R03|2|1131-000|0|950",
                    "R01|1|1121-001|520|0", "R01|2|1101-000|1000|0", "R01|3|1131-001|0|1520"));
    EXPECT_EQ(header[cashiacc::tpricea], 2770);
    EXPECT_EQ(header[cashiacc::tpriceb], 2770);

    // Numbered in the order of the receipt numbers, not of the page.
    saveBatch(member, batch);
    EXPECT_THAT(receipts(), ElementsAre("R01|A13050001", "R02|A13050002", "R03|A13050003", "R04|A13050009", "R05|"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::accdate, acc::tpricea, acc::memo}),
                ElementsAre("A13050001|2024-05-24|1520|永豐行  1305-R01", "A13050002|2024-05-24|300|永豐行  1306-R02",
                            "A13050003|2024-05-24|950|大同實業1305-R03"));
}

TEST_F(ReceiptPosting, ATypedReceiptTakesItsPrepaymentAndReturnsSoItsVoucherBalances)
{
    loadDocuments(member, batch);
    EXPECT_EQ(typeDocument(member, batch, 0, "R04"), "S此沖帳單已轉過傳票A13050009,請重新輸入");
    EXPECT_EQ(documents[0][cashiac1::cashino], "");
    EXPECT_EQ(typeDocument(member, batch, 0, "R03"), "S此單據已在本批資料中,請重新輸入");
    EXPECT_EQ(typeDocument(member, batch, 2, "R05"), "");
    EXPECT_THAT(textsOf(documents, {cashiac1::cashino, cashiac1::datadate, cashiac1::monthsec, cashiac1::totpay}),
                ElementsAre("|||0", "R02|2024-05-10|1306|300", "R05|2024-04-30|1304|70"));
    EXPECT_EQ(typeDocument(member, batch, 0, "R05"), "S此單據已在本批資料中,請重新輸入");
    documents.remove(2);
    EXPECT_EQ(typeDocument(member, batch, 0, "R03"), "");
    documents.remove(1);
    tickAll(member, batch);
    buildLines(member, batch);
    EXPECT_EQ(header[cashiacc::tpricea], 950);
    EXPECT_EQ(header[cashiacc::tpriceb], 950);
}

TEST_F(ReceiptPosting, AReceiptWhoseVoucherKeepsNoLineStaysUnpostedInTheBatch)
{
    loadAndTick(1);
    for (Record& line : lines_) {
        if (line[cashiac2::cashino] == "R02")
            line.set(cashiac2::pricea, 0).set(cashiac2::priceb, 0);
    }
    saveBatch(member, batch);
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tradeno}), ElementsAre("A13050001|R01", "A13050002|R03"));
    EXPECT_THAT(receipts(), ElementsAre("R01|A13050001", "R02|", "R03|A13050002", "R04|A13050009", "R05|"));
    EXPECT_THAT(stored(cashiac1::table, {cashiac1::cashino, cashiac1::accno}),
                ElementsAre("R01|A13050001", "R02|", "R03|A13050002"));
}

TEST_F(ReceiptPosting, AFailedSaveLeavesEveryReceiptUnposted)
{
    loadAndTick(1);
    breakWritesTo(cashin::table);
    EXPECT_THROW(saveBatch(member, batch), Error);
    mendWritesTo(cashin::table);
    EXPECT_THAT(receipts(), ElementsAre("R01|", "R02|", "R03|", "R04|A13050009", "R05|"));
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_EQ(db().count(acitem::table), 0);
    EXPECT_EQ(db().count(cashiacc::table), 0);
    EXPECT_EQ(db().count(cashiac2::table), 0);
}

} // namespace
} // namespace zf::test
