/*
 * Drives the posting windows, which turn slips, returns, receipts and payments into ledger
 * vouchers, and checks what a save stores or refuses. A batch goes through fixed steps: Alt+A
 * begins it, a date range limits what is loaded, documents are ticked, the build fills the voucher
 * page and F3 numbers and stores the result. A save writes the vouchers, the batch's own tables
 * and the voucher number stamped on the documents, so the tests compare these together, with
 * postingState for the refusals. The last two tests cover the customer accounts kept in `ctmitem`.
 */
#include "ledger/posting/members.h"
#include "sample/subjects.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using sample::addRows;

class PostingWindow : public WindowTest {
protected:
    // Three slips that carry no voucher number yet, with the total equal to amount plus tax. S003
    // is dated 24 May, the end date that a new batch proposes, so a load from 1 May with that end
    // left as it is takes in all three.
    PostingWindow()
    {
        addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C1", "永豐行"}, {"C2", "大同商號"}});
        addRows(outp::table,
                {outp::tradeno, outp::tradedate, outp::ctmno, outp::taxmark, outp::amount, outp::tax, outp::tamount},
                {{"S001", QDate(2024, 5, 2), "C1", 1, 100, 5, 105},
                 {"S002", QDate(2024, 5, 20), "C2", 1, 200, 10, 210},
                 {"S003", QDate(2024, 5, 24), "C1", 1, 1000, 50, 1050}});
    }
};

TEST_F(PostingWindow, AClerkLoadsTicksBuildsAndSavesASalesBatch)
{
    open("outpacc");
    EXPECT_FALSE(isEnabled("cmdload"));
    // Loading is possible once a batch has been begun; the new batch gets its number and template
    // 01 on the page.
    alt('A');
    EXPECT_EQ(text("tranno"), "A00001");
    EXPECT_EQ(text("modelno"), "01");
    fill("bdate", "2024.05.01");
    click("cmdload");
    EXPECT_EQ(focused(), "tradeno");
    // Loaded slips arrive unticked, shown by the 0 in the last column.
    EXPECT_THAT(rows({"銷貨單號", "客 戶", "銷貨總額", "選取"}, "xbrowse1"),
                ElementsAre("S001|永豐行|105|0", "S002|大同商號|210|0", "S003|永豐行|1050|0"));
    clickCell(0, "選取", "xbrowse1");
    clickCell(2, "選取", "xbrowse1");
    // The total follows the ticks: 105 + 1050.
    EXPECT_EQ(text("tamountt"), "1155");

    // Ticking another slip after the build asks for a new build.
    click("cmdbuild");
    EXPECT_EQ(focused(), "memo");
    // A ticked slip gives three lines: its total debited to 1131-000, the untaxed amount credited
    // to 4101-000 and the tax to 2144-000. The item numbers start again at 1 with the next slip.
    EXPECT_THAT(rows({"項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("1|1131-000|永豐行  -S001|105|0", "2|4101-000|永豐行  -S001|0|100",
                            "3|2144-000|永豐行  -S001|0|5", "1|1131-000|永豐行  -S003|1,050|0",
                            "2|4101-000|永豐行  -S003|0|1,000", "3|2144-000|永豐行  -S003|0|50"));
    // Ticks S002, which the built vouchers do not contain, so the save is refused. Unticking it
    // below brings the ticks back to what was built, and the save then goes through without
    // another build.
    clickCell(1, "選取", "xbrowse1");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("單據選取或傳票產生方式已變更,請重新產生傳票"));
    clickCell(1, "選取", "xbrowse1");

    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("tranno"), "A00001");
    EXPECT_FALSE(isEnabled("cmdbuild"));
    // The saved batch keeps its ticked slips and shows the voucher each went to. S002 was loaded
    // but not ticked: it drops out of the batch and its stamp stays empty.
    EXPECT_THAT(rows({"銷貨單號", "傳票編號"}, "xbrowse1"), ElementsAre("S001|A13050001", "S003|A13050002"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::acsource}),
                ElementsAre("A13050001|105|銷貨轉帳", "A13050002|1050|銷貨轉帳"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}),
                ElementsAre("S001|A13050001", "S002|", "S003|A13050002"));

    // The vouchers are the ledger's: the voucher window shows them.
    press(Qt::Key_Escape);
    open("acc");
    EXPECT_EQ(text("accno"), "A13050001");
}

TEST_F(PostingWindow, ASlipChangedOnAnotherWorkstationSinceTheLoadIsNamedAndPostedOnlyOnceLoadedAgain)
{
    // Runs a new batch up to the point before the save, with all loaded slips ticked. It begins
    // with Alt+A, so the window must not be in the middle of another batch.
    const auto loadAndBuild = [this] {
        alt('A');
        fill("bdate", "2024.05.01");
        click("cmdload");
        click("cmdall");
        click("cmdbuild");
    };
    open("outpacc");
    loadAndBuild();
    // Changes S003 in the database after the build, so the voucher page still holds 1050 while the
    // stored slip says 2100. Saving would post the old amount.
    otherWorkstation()->update(outp::table, {{outp::amount, 2000}, {outp::tax, 100}, {outp::tamount, 2100}},
                               outp::tradeno == "S003");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(notices(), testing::Contains("銷貨單 S003 已被其他工作站修改,請重新讀入"));
    // This refusal ends the batch: the window is back to browsing, nothing is stored for any of
    // the three slips, and the clerk has to begin, load and build again.
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_EQ(db().count(outpacc::table), 0);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}), ElementsAre("S001|", "S002|", "S003|"));

    loadAndBuild();
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // S003 is posted with the amounts of the second load, 2000 + 100.
    EXPECT_THAT(stored(acc::table, {acc::tradeno, acc::tpricea, acc::tpriceb}),
                ElementsAre("S001|105|105", "S002|210|210", "S003|2100|2100"));
}

TEST_F(PostingWindow, UnderTypedVoucherNumbersASaveTakesNothingAndTheBatchStaysNew)
{
    // With this setting the clerk types voucher numbers, and a posting has no place to type them.
    settings().set(param::voucherNumbering, '1');
    open("outpacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    clickCell(0, "選取", "xbrowse1");
    click("cmdbuild");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("傳票編號設為自行輸入,轉帳無法編號"));
    // Unlike a slip changed elsewhere, this refusal keeps the batch open with its lines, so the
    // next F3 needs neither a load nor a build.
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_TRUE(isEnabled("cmdbuild"));
    EXPECT_TRUE(isEnabled("cmdload"));
    EXPECT_THAT(stored(acc::table, {acc::accno}), IsEmpty());
    EXPECT_THAT(stored(outpacc::table, {outpacc::tranno}), IsEmpty());
    EXPECT_THAT(stored(outp::table, {outp::accno}), ElementsAre("", "", ""));
    // No batch number was taken either.
    settings().set(param::voucherNumbering, '0');
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // A00001 is still the first number, so the refused save did not use up a batch number.
    EXPECT_THAT(stored(outpacc::table, {outpacc::tranno}), ElementsAre("A00001"));
}

TEST_F(PostingWindow, SlipsPostedOnTheirOwnDatesAreNumberedInTheirMonthsAndEveryLineTakesItsVouchersDate)
{
    settings().set(param::postOnDocumentDate, true);
    // The highest slip number has the earliest date, which tells the two orders apart: the page
    // puts S004 first by date, while the numbers are given out by slip. S001 to S003 take
    // A13050001 to A13050003, and S004 takes A13040001 from April's counter.
    addRows(outp::table,
            {outp::tradeno, outp::tradedate, outp::ctmno, outp::taxmark, outp::amount, outp::tax, outp::tamount},
            {{"S004", QDate(2024, 4, 30), "C2", 1, 60, 3, 63}});
    open("outpacc");
    alt('A');
    fill("bdate", "2024.04.01");
    click("cmdload");
    click("cmdall");
    click("cmdbuild");
    EXPECT_THAT(rows({"傳票日期", "項次"}, "xbrowse2"),
                ElementsAre("2024.04.30|1", "2024.04.30|2", "2024.04.30|3", "2024.05.02|1", "2024.05.02|2",
                            "2024.05.02|3", "2024.05.20|1", "2024.05.20|2", "2024.05.20|3", "2024.05.24|1",
                            "2024.05.24|2", "2024.05.24|3"));
    // A line of S001 moved into April stays in its voucher's month.
    fillCell(4, "傳票日期", "2024.04.10", "xbrowse2");
    // Clicking another cell leaves the date, so that the typed value is taken. Rows count from 0
    // and S004 fills rows 0 to 2, so row 4 is the second line of S001.
    clickCell(5, "摘     要", "xbrowse2");
    EXPECT_EQ(cell(4, "傳票日期", "xbrowse2"), "2024.04.10");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));

    // In ascending slip number, each from the counter of its own month.
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::accdate, acc::tpricea, acc::tradeno}),
                ElementsAre("A13050001|2024-05-02|105|S001", "A13050002|2024-05-20|210|S002",
                            "A13050003|2024-05-24|1050|S003", "A13040001|2024-04-30|63|S004"));
    // The typed 10 April does not reach the ledger: the three lines carry the voucher's date of 2
    // May, and so do the batch's own lines below.
    EXPECT_THAT(textsOf(db().select(acitem::table, acitem::accno == "A13050001"), {acitem::accno, acitem::accdate}),
                ElementsAre("A13050001|2024-05-02", "A13050001|2024-05-02", "A13050001|2024-05-02"));
    EXPECT_THAT(
        textsOf(db().select(outpacc2::table, outpacc2::accno == "A13050001"), {outpacc2::accno, outpacc2::accdate}),
        ElementsAre("A13050001|2024-05-02", "A13050001|2024-05-02", "A13050001|2024-05-02"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}),
                ElementsAre("S001|A13050001", "S002|A13050002", "S003|A13050003", "S004|A13040001"));
}

TEST_F(PostingWindow, UnderDailyNumbersSlipsShareEachDaysCounterWithTheCashVouchers)
{
    settings().set(param::voucherNumbering, '3');
    settings().set(param::postOnDocumentDate, true);
    // Gives 24 May two slips, S003 and S005, on the same day as the cash voucher.
    addRows(outp::table,
            {outp::tradeno, outp::tradedate, outp::ctmno, outp::taxmark, outp::amount, outp::tax, outp::tamount},
            {{"S005", QDate(2024, 5, 24), "C2", 1, 20, 1, 21}});
    // A cash voucher of the working day first.
    open("cashacc");
    alt('A');
    // An empty date leaves the working day, 24 May, as the number 1305240001 shows.
    enter("");
    press(Qt::Key_F6);
    enter("", "1201", "收", "", "9");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("accno"), "1305240001");
    press(Qt::Key_Escape);

    open("outpacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    click("cmdall");
    click("cmdbuild");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // The cash voucher has taken 0001 of 24 May, so S003 continues with 0002 and S005 with 0003.
    // S001 and S002 are alone on their days and get 0001.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}),
                ElementsAre("S001|1305020001", "S002|1305200001", "S003|1305240002", "S005|1305240003"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::accdate}),
                ElementsAre("1305240001|2024-05-24", "1305020001|2024-05-02", "1305200001|2024-05-20",
                            "1305240002|2024-05-24", "1305240003|2024-05-24"));
}

/// What a refused save leaves as it was, in all six postings: the counters, the batches, the vouchers and the
/// documents' stamps.
QStringList postingState()
{
    // Counters and stamps are compared by value, the voucher and batch tables by their number of
    // rows. Taken before and after a refused F3, the two lists have to be equal.
    QStringList state = stored(seqno::table, {seqno::seqno});
    for (const Table* table : {&acc::table, &acitem::table})
        state << QString::number(db().count(*table));
    // A member brings together the tables and fields of one kind of posting, so one loop covers
    // the six windows.
    for (const ledger::posting::Member* member :
         {&ledger::posting::salesMember(), &ledger::posting::salesReturnMember(), &ledger::posting::receiptMember(),
          &ledger::posting::purchaseMember(), &ledger::posting::purchaseReturnMember(),
          &ledger::posting::paymentMember()}) {
        state += stored(tseqno::table, {member->counter}) + stored(*member->stored, {member->documentVoucher});
        for (const Table* table : {member->header, member->documents, member->lines})
            state << QString::number(db().count(*table));
    }
    return state;
}

TEST_F(PostingWindow, AVoucherThatWouldBeDatedOnNoDayIsRefusedBeforeAnythingIsTakenAndIsSavedOnceDated)
{
    // The second document of each kind is the one that the cases give a bad date; it starts on 20
    // May, the day that the end of the loop puts back.
    addRows(outback::table,
            {outback::tradeno, outback::tradedate, outback::ctmno, outback::amount, outback::tax, outback::tamount},
            {{"R01", QDate(2024, 5, 3), "C1", 100, 5, 105}, {"R02", QDate(2024, 5, 20), "C2", 40, 2, 42}});
    addRows(inp::table, {inp::tradeno, inp::tradedate, inp::amount, inp::tax, inp::tamount},
            {{"P01", QDate(2024, 5, 3), 1000, 50, 1050}, {"P02", QDate(2024, 5, 20), 200, 10, 210}});
    struct Case {
        std::string name;
        QString window;
        bool onDocumentDate;
        /// The document stored with this date, empty or a day that does not exist; then, mended, the document of the
        /// voucher that the typed date dates.
        const Table* table;
        QString number;
        QString storedDate;
        // Start of the range to load. It has to reach the misdated document: empty for one without
        // a date, 1 February for one dated 30 February.
        QString from;
        // Cleared before the build, so the lines are built without a date.
        bool clearTransferDate;
        /// The voucher line whose date the clerk clears.
        int clearedLine;
        QString message;
        /// The voucher line whose date is refused and then typed; none for the transfer date.
        int refusedLine;
    };
    // The documents page in date order, an empty date and 30 February first; each gives three lines.
    const std::vector<Case> cases{
        {"transfer date emptied", "outpacc", false, nullptr, "S002", {}, "2024.05.01", true, -1, "傳票日期未輸入", -1},
        {"voucher date cleared", "outpacc", false, nullptr, "S002", {}, "2024.05.01", false, 3, "傳票日期未輸入", 3},
        {"slip without a date", "outpacc", true, &outp::table, "S002", "", "", false, -1,
         "銷貨單 S002 的日期未輸入或不正確", 0},
        {"slip of 30 February", "outpacc", true, &outp::table, "S002", "2024-02-30", "2024.02.01", false, -1,
         "銷貨單 S002 的日期未輸入或不正確", 0},
        {"return without a date", "outbacc", true, &outback::table, "R02", "", "", false, -1,
         "銷退單 R02 的日期未輸入或不正確", 0},
        {"return of 30 February", "outbacc", true, &outback::table, "R02", "2024-02-30", "2024.02.01", false, -1,
         "銷退單 R02 的日期未輸入或不正確", 0},
        {"purchase of 30 February", "inpacc", true, &inp::table, "P02", "2024-02-30", "2024.02.01", false, -1,
         "進貨單 P02 的日期未輸入或不正確", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        settings().set(param::postOnDocumentDate, each.onDocumentDate);
        // Writes the date as text through SQL, because a QDate cannot hold 30 February. Cases
        // without a table change no document; their number then just names the voucher to look
        // for.
        const auto storeDate = [&](const QString& date) {
            if (each.table)
                db().execute("UPDATE" + Sql(*each.table) +
                             Sql("SET tradedate = ? WHERE tradeno = ?", date, each.number));
        };
        storeDate(each.storedDate);
        open(each.window);
        alt('A');
        if (each.clearTransferDate)
            fill("datadate", "");
        fill("bdate", each.from);
        click("cmdload");
        click("cmdall");
        click("cmdbuild");
        if (each.clearedLine >= 0) {
            fillCell(each.clearedLine, "傳票日期", "", "xbrowse2");
            clickCell(each.clearedLine + 1, "摘     要", "xbrowse2");
        }
        // Taken after the build, so that a difference can come only from the refused save.
        const QStringList before = postingState();
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre(each.message));
        // An empty transfer date sends the clerk to that field, a voucher without a day to the
        // date cell of its line.
        EXPECT_EQ(focused(), each.refusedLine < 0 ? "datadate" : "accdate");
        EXPECT_EQ(front().mode(), Mode::New);
        EXPECT_EQ(postingState(), before) << "no number taken, nothing written";
        // Dating the batch again means building it again.
        EXPECT_TRUE(isEnabled("cmdbuild"));

        // The refusal leaves the clerk where the date goes.
        type("2024.05.21");
        press(Qt::Key_Return);
        // The lines were built while the transfer date was empty, and a new build gives them the
        // date. A date typed into a voucher line is already where the save looks for it.
        if (each.refusedLine < 0)
            click("cmdbuild");
        else
            EXPECT_EQ(cell(each.refusedLine, "傳票日期", "xbrowse2"), "2024.05.21");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        // For a misdated document the typed 21 May dates its voucher too, in place of the
        // document's own bad date.
        EXPECT_THAT(stored(acc::table, {acc::tradeno, acc::accdate}), testing::Contains(each.number + "|2024-05-21"));
        press(Qt::Key_Escape);

        // The next case starts from documents not posted yet.
        db().remove(acc::table, Sql());
        // A stamped document is not loaded again, so the stamps go in all three tables, whichever
        // window the case used.
        for (const Table* table : {&outp::table, &outback::table, &inp::table})
            db().execute("UPDATE" + Sql(*table) + "SET accno = ''");
        // The misdated document gets its proper day back; a case without a table has nothing to
        // restore.
        storeDate("2024-05-20");
    }
}

TEST_F(PostingWindow, ASlipWithoutADateIsPostedOnTheTransferDateWhenSlipsAreMerged)
{
    settings().set(param::postOnDocumentDate, true);
    // Without a date S002 sorts before the other two. That makes it the earliest slip, whose
    // number the voucher for all carries.
    db().update(outp::table, {{outp::tradedate, QDate()}}, outp::tradeno == "S002");
    // The earliest slip names the voucher of all; one voucher for each customer, in their order.
    const std::vector<std::pair<QString, QStringList>> groupings{{"合併所有", {"2024-05-24|S002"}},
                                                                 {"合併客戶", {"2024-05-24|S001", "2024-05-24|S002"}}};
    for (const auto& [grouping, vouchers] : groupings) {
        SCOPED_TRACE(grouping.toStdString());
        db().remove(acc::table, Sql());
        db().execute("UPDATE outp SET accno = ''");
        open("outpacc");
        alt('A');
        // The proposed start date is cleared, as a range with a start would pass over the slip
        // without a date.
        fill("bdate", "");
        click("cmdload");
        click("cmdall");
        click("trantype/" + grouping);
        click("cmdbuild");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        // The rule to post on document dates is on, yet merged vouchers carry the transfer date,
        // 24 May. That is why the missing date of S002 does not stop the save.
        EXPECT_EQ(stored(acc::table, {acc::accdate, acc::tradeno}), vouchers);
        press(Qt::Key_Escape);
    }
}

TEST_F(PostingWindow, ABatchWhoseTransferDateIsEmptyIsRefusedBeforeAnythingIsTakenAndOnceDatedKeepsItsVouchersDates)
{
    // Documents for the six windows: returns, receipts, purchases, purchase returns and payments
    // beside the fixture's slips.
    addRows(outback::table,
            {outback::tradeno, outback::tradedate, outback::ctmno, outback::amount, outback::tax, outback::tamount},
            {{"R01", QDate(2024, 5, 3), "C1", 100, 5, 105}, {"R02", QDate(2024, 5, 20), "C2", 40, 2, 42}});
    addRows(cashin::table,
            {cashin::cashino, cashin::datadate, cashin::ctmno, cashin::monthsec, cashin::cashpay, cashin::totpay},
            {{"I01", QDate(2024, 5, 6), "C1", "1305", 300, 300}, {"I02", QDate(2024, 5, 9), "C2", "1305", 100, 100}});
    addRows(inp::table, {inp::tradeno, inp::tradedate, inp::amount, inp::tax, inp::tamount},
            {{"P01", QDate(2024, 5, 3), 1000, 50, 1050}, {"P02", QDate(2024, 5, 20), 200, 10, 210}});
    addRows(inpback::table, {inpback::tradeno, inpback::tradedate, inpback::amount, inpback::tax, inpback::tamount},
            {{"D01", QDate(2024, 5, 12), 200, 10, 210}});
    addRows(cashout::table, {cashout::cashino, cashout::datadate, cashout::monthsec, cashout::cashpay, cashout::totpay},
            {{"F01", QDate(2024, 5, 6), "1305", 500, 500}});
    struct Case {
        std::string name;
        QString window;
        bool onDocumentDate;
        QString grouping;
        /// Cleared before the build, so that the vouchers take their documents' dates; otherwise cleared after it,
        /// the lines keeping the 22nd that they were built with.
        bool clearedBeforeBuild;
        // The window's table of batches, read for the stored transfer date and emptied after the
        // case.
        const Table* batches;
        /// Once the 21st is typed as the transfer date: each voucher on the date its lines show.
        QStringList vouchers;
    };
    const QStringList bySlip{"2024-05-02|S001", "2024-05-20|S002", "2024-05-24|S003"};
    // The first six cases cross three ways of grouping slips with both date rules. The others
    // clear the date before the build or go through the remaining windows.
    const std::vector<Case> cases{
        {"slips, each, by the transfer date",
         "outpacc",
         false,
         "依單據別",
         false,
         &outpacc::table,
         {"2024-05-22|S001", "2024-05-22|S002", "2024-05-22|S003"}},
        {"slips, all, by the transfer date", "outpacc", false, "合併所有", false, &outpacc::table, {"2024-05-22|S001"}},
        {"slips, by customer, by the transfer date",
         "outpacc",
         false,
         "合併客戶",
         false,
         &outpacc::table,
         {"2024-05-22|S001", "2024-05-22|S002"}},
        {"slips, each, by their own dates", "outpacc", true, "依單據別", false, &outpacc::table, bySlip},
        {"slips, all, by their own dates", "outpacc", true, "合併所有", false, &outpacc::table, {"2024-05-22|S001"}},
        {"slips, by customer, by their own dates",
         "outpacc",
         true,
         "合併客戶",
         false,
         &outpacc::table,
         {"2024-05-22|S001", "2024-05-22|S002"}},
        {"slips, each, by their own dates, cleared first", "outpacc", true, "依單據別", true, &outpacc::table, bySlip},
        {"returns, each, by their own dates, cleared first",
         "outbacc",
         true,
         "依單據別",
         true,
         &outbacc::table,
         {"2024-05-03|R01", "2024-05-20|R02"}},
        {"receipts, by customer and month",
         "cashiacc",
         true,
         "合併客戶+帳款月份",
         false,
         &cashiacc::table,
         {"2024-05-22|I01", "2024-05-22|I02"}},
        {"purchases, all", "inpacc", false, "合併所有", false, &inpacc::table, {"2024-05-22|P01"}},
        {"purchase returns, each, by their own dates, cleared first",
         "inpbacc",
         true,
         "依單據別",
         true,
         &inpbacc::table,
         {"2024-05-12|D01"}},
        {"payments, each, by the transfer date",
         "cashoacc",
         false,
         "依單據別",
         false,
         &cashoacc::table,
         {"2024-05-22|F01"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        settings().set(param::postOnDocumentDate, each.onDocumentDate);
        open(each.window);
        alt('A');
        // The 22nd differs from the proposed 24th and from the 21st typed later, so a stored date
        // tells which step it came from.
        fill("datadate", each.clearedBeforeBuild ? "" : "2024.05.22");
        fill("bdate", "2024.05.01");
        click("cmdload");
        click("cmdall");
        click("trantype/" + each.grouping);
        click("cmdbuild");
        // Lines already built keep the 22nd; the batch alone is left without a date.
        if (!each.clearedBeforeBuild)
            fill("datadate", "");
        const QStringList before = postingState();
        press(Qt::Key_F3);
        // The vouchers have their dates here, so the message asks for the date of the transfer,
        // not for that of a voucher.
        EXPECT_THAT(messages(), ElementsAre("轉帳日期未輸入"));
        EXPECT_EQ(focused(), "datadate");
        EXPECT_EQ(front().mode(), Mode::New);
        EXPECT_EQ(postingState(), before) << "no number taken, nothing written";

        type("2024.05.21");
        press(Qt::Key_Return);
        willAnswer(Answer::No);
        // Saved without another build: typing the missing date changes the batch and leaves the
        // built lines as they are.
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        // The 21st appears on no voucher. They keep the 22nd from the build or the day of their
        // own document, while the batch below is stored with the 21st.
        EXPECT_EQ(stored(acc::table, {acc::accdate, acc::tradeno}), each.vouchers);
        // The batch tables share this column name, so outpacc's field picks the column in
        // whichever table the case uses.
        EXPECT_THAT(stored(*each.batches, {(*each.batches)[outpacc::datadate]}), ElementsAre("2024-05-21"));
        press(Qt::Key_Escape);

        // The next case starts from documents not posted yet.
        for (const Table* table : {&acc::table, each.batches})
            db().remove(*table, Sql());
        // Loading passes over stamped documents, so the stamps are emptied in the tables of all
        // six kinds before the next window is tried.
        for (const Table* table :
             {&outp::table, &outback::table, &cashin::table, &inp::table, &inpback::table, &cashout::table})
            db().execute("UPDATE" + Sql(*table) + "SET accno = ''");
    }
}

TEST_F(PostingWindow, AVoucherOfNoDayIsRefusedAtWhatLeftItUndatedThoughTheRuleChangedBetweenTheBuildAndTheSave)
{
    struct Case {
        std::string name;
        // The rule in force at the build. It is reversed before the save, which must still blame
        // the date that was missing when the lines were built.
        bool onDocumentDateAtBuild;
        bool clearTransferDate;
        QString slipDate;
        QString message;
        QString focused;
        /// S002's voucher once the date is typed where the refusal left the clerk, and, for the transfer date, the
        /// lines built again under the rule as it is now.
        QString saved;
    };
    const std::vector<Case> cases{
        {"the transfer date", false, true, "2024-05-20", "傳票日期未輸入", "datadate", "S002|2024-05-20"},
        {"the slip's own date", true, false, "", "銷貨單 S002 的日期未輸入或不正確", "accdate", "S002|2024-05-21"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // An empty text gives an invalid QDate, which stores the slip without a date.
        db().update(outp::table, {{outp::tradedate, QDate::fromString(each.slipDate, Qt::ISODate)}},
                    outp::tradeno == "S002");
        settings().set(param::postOnDocumentDate, each.onDocumentDateAtBuild);
        open("outpacc");
        alt('A');
        if (each.clearTransferDate)
            fill("datadate", "");
        // An empty start lets the slip without a date be loaded as well.
        fill("bdate", "");
        click("cmdload");
        click("cmdall");
        click("cmdbuild");
        // From here on the setting no longer matches the built lines. In the first case it points
        // to the slips' own dates although the empty transfer date is at fault; in the second it
        // is the other way round.
        settings().set(param::postOnDocumentDate, !each.onDocumentDateAtBuild);
        const QStringList before = postingState();
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre(each.message));
        EXPECT_EQ(focused(), each.focused);
        EXPECT_EQ(postingState(), before) << "no number taken, nothing written";

        type("2024.05.21");
        press(Qt::Key_Return);
        // The new build follows the rule as it is now, by document date, so S002 is saved on its
        // own 20 May and not on the typed 21st. In the other case the 21st was typed into the line
        // itself.
        if (each.focused == "datadate")
            click("cmdbuild");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        EXPECT_THAT(stored(acc::table, {acc::tradeno, acc::accdate}), testing::Contains(each.saved));
        press(Qt::Key_Escape);
        db().remove(acc::table, Sql());
        db().execute("UPDATE outp SET accno = ''");
    }
}

TEST_F(PostingWindow, OneVoucherForAllHasTheSumsOfItsLinesThoughThePageShowsWholeUnits)
{
    // Cents on one slip are enough to tell sums from rounded figures: 100.4 + 200 + 1000 = 1300.4,
    // with tax 5.02 + 10 + 50 = 65.02 and a total of 1365.42.
    db().update(outp::table, {{outp::amount, 100.4_d}, {outp::tax, 5.02_d}, {outp::tamount, 105.42_d}},
                outp::tradeno == "S001");
    open("outpacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    click("cmdall");
    click("trantype/合併所有");
    click("cmdbuild");
    // The earliest slip's customer and number; the transfer date.
    EXPECT_THAT(rows({"傳票日期", "項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("2024.05.24|1|1131-000|永豐行  -S001|1,365|0",
                            "2024.05.24|2|4101-000|永豐行  -S001|0|1,300", "2024.05.24|3|2144-000|永豐行  -S001|0|65"));
    // The page shows 1,365, while the voucher is stored with 1365.42. Building the voucher from
    // the displayed figures would lose the cents.
    EXPECT_EQ(text("tpricea"), "1,365");
    EXPECT_EQ(text("tpriceb"), "1,365");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));

    EXPECT_THAT(
        stored(acc::table, {acc::accno, acc::accdate, acc::tpricea, acc::tpriceb, acc::memo, acc::tradeno, acc::ctmno}),
        ElementsAre("A13050001|2024-05-24|1365.42|1365.42|永豐行  -S001|S001|C1"));
    EXPECT_THAT(stored(acitem::table, {acitem::line_no, acitem::pricea, acitem::priceb, acitem::tradeno}),
                ElementsAre("1|1365.42|0|S001", "2|0|1300.4|S001", "3|0|65.02|S001"));
    // The batch row stores its debit total in whole units, 1365, but the untaxed amount with its
    // decimals.
    EXPECT_THAT(stored(outpacc::table, {outpacc::tranno, outpacc::trantype, outpacc::tpricea, outpacc::amountt}),
                ElementsAre("A00001|2|1365|1300.4"));
    // The three slips share the one voucher, so they are stamped with the same number.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}),
                ElementsAre("S001|A13050001", "S002|A13050001", "S003|A13050001"));
}

TEST_F(PostingWindow, AnEmptyBatchTakesATypedSlipInTheBlankRowItsPageGives)
{
    open("outpacc");
    alt('A');
    // Clicking into the empty page gives it a row to type in. No range is loaded in this test;
    // entering a slip number fetches that slip's date, customer and amounts.
    clickCell(0, "銷貨單號", "xbrowse1");
    EXPECT_THAT(rows({"銷貨單號", "銷貨總額"}, "xbrowse1"), ElementsAre("|0"));
    enter("S003");
    EXPECT_THAT(rows({"銷貨單號", "銷貨日期", "客 戶", "未稅金額", "稅 金", "銷貨總額"}, "xbrowse1"),
                ElementsAre("S003|2024.05.24|永豐行|1000|50|1050"));
    // A typed slip has to be ticked like a loaded one before it counts in the total and the build.
    clickCell(0, "選取", "xbrowse1");
    EXPECT_EQ(text("tamountt"), "1050");

    click("cmdbuild");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}), ElementsAre("S001|", "S002|", "S003|A13050001"));
}

TEST_F(PostingWindow, TheVoucherPageOfABatchWithoutLinesGivesABlankLineThatTheSaveDrops)
{
    open("outpacc");
    alt('A');
    // As on the slip page, the click gives a blank line, here with item number 0 and no amounts.
    clickCell(0, "摘     要", "xbrowse2");
    EXPECT_THAT(rows({"項次", "借方金額", "貸方金額"}, "xbrowse2"), ElementsAre("0|0|0"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // The save succeeds, but the blank line becomes neither a line of the batch nor a voucher.
    EXPECT_EQ(db().count(outpacc2::table, Sql("1")), 0);
    EXPECT_EQ(db().count(acc::table, Sql("1")), 0);
}

TEST_F(PostingWindow, AnUndoneBatchTakesNothingAndADeletedOneLeavesItsVouchersAndSlipsPosted)
{
    // Expects a batch already begun, because the test looks at its number before loading.
    const auto loadTickAndBuild = [this] {
        fill("bdate", "2024.05.01");
        click("cmdload");
        click("cmdall");
        click("cmdbuild");
    };
    open("outpacc");
    alt('A');
    loadTickAndBuild();
    // Undoes the new batch after its build, when the lines exist on the page but nothing has been
    // stored.
    alt('U');
    EXPECT_FALSE(isEnabled("cmdload"));
    EXPECT_FALSE(isEnabled("cmdbuild"));
    EXPECT_EQ(db().count(outpacc::table, Sql("1")), 0);
    // The counter has not moved: the number shown in a new batch is used up by the save, so the
    // next Alt+A offers A00001 again.
    EXPECT_EQ(db().first(tseqno::table)[tseqno::outpseqno], "");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}), ElementsAre("S001|", "S002|", "S003|"));

    alt('A');
    EXPECT_EQ(text("tranno"), "A00001");
    loadTickAndBuild();
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));

    // Deleting asks first, so the answer has to be waiting before Alt+D.
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    // The batch goes from its three tables, header, slips and voucher lines, while the ledger's
    // vouchers and the stamps on the slips stay.
    EXPECT_EQ(db().count(outpacc::table, Sql("1")), 0);
    EXPECT_EQ(db().count(outpacc1::table, Sql("1")), 0);
    EXPECT_EQ(db().count(outpacc2::table, Sql("1")), 0);
    // Three slips of three lines each stay posted in the ledger.
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea}),
                ElementsAre("A13050001|105", "A13050002|210", "A13050003|1050"));
    EXPECT_EQ(db().count(acitem::table, Sql("1")), 9);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::accno}),
                ElementsAre("S001|A13050001", "S002|A13050002", "S003|A13050003"));

    // Its number stays used, and none of its slips is loaded again.
    alt('A');
    // The counter is not turned back by the deletion.
    EXPECT_EQ(text("tranno"), "A00002");
    fill("bdate", "2024.05.01");
    click("cmdload");
    // The slips still carry their voucher numbers, and stamped slips are not loaded, so they
    // cannot be posted twice.
    EXPECT_THAT(rows({"銷貨單號"}, "xbrowse1"), testing::IsEmpty());
}

TEST_F(PostingWindow, TheCalendarButtonsSetTheirDatesInANewBatchOnly)
{
    open("outpacc");
    // Outside a new batch the button is off, so a date cannot be changed through the calendar
    // while browsing.
    EXPECT_FALSE(isEnabled("getkey4_calendar"));
    alt('A');
    click("getkey4_calendar");
    EXPECT_EQ(frontName(), "appcalendar");
    // One day back, from 24 to 23 May. The end date next to it must stay at the 24th.
    press(Qt::Key_Left);
    click("okbtn");
    EXPECT_EQ(text("bdate"), "2024.05.23");
    EXPECT_EQ(text("edate"), "2024.05.24");
    click("getkey1_calendar");
    // One week back, from 24 to 17 May.
    press(Qt::Key_Up);
    click("okbtn");
    EXPECT_EQ(text("datadate"), "2024.05.17");
}

TEST_F(PostingWindow, CustomerAccountsAreKeptInOneGridAndARowWithoutACustomerIsDropped)
{
    addRows(items::table, {items::itemno, items::itemname},
            {{"1131-001", "應收帳款-永豐"}, {"1121-001", "應收票據-永豐"}});
    open("ctmitem");
    EXPECT_FALSE(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    alt('E');
    // Codes are typed without the hyphen and shown with it, 1131001 as 1131-001. Completing a row
    // opens a blank one below.
    enter("C1", "1131001", "1121001");
    enter("", "1131001", "");
    EXPECT_THAT(rows({"客戶代號", "客戶名稱", "應收帳款科目"}), ElementsAre("C1|永豐行|1131-001", "||1131-001", "||"));
    click("savebtn");
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    // The second row had an account but no customer to belong to; it is visible in the grid until
    // the save leaves it out.
    EXPECT_THAT(stored(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1, ctmitem::itemno2}),
                ElementsAre("C1|1131-001|1121-001"));
}

TEST_F(PostingWindow, CustomerAccountsRefuseCodesNotOnFileAndAFailedSaveKeepsWhatWasStored)
{
    addRows(items::table, {items::itemno, items::itemname}, {{"1131-001", "應收帳款-永豐"}});
    addRows(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1}, {{"C2", "1131-000"}});
    open("ctmitem");
    alt('E');
    // Overwrites the customer of the row stored as C2, so that the failed save further down has an
    // existing row it could have damaged.
    fillCell(0, "客戶代號", "C9");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    // A refused code keeps the focus in its cell. The same holds for the account below, and the
    // next entry goes into the cell at fault.
    EXPECT_EQ(focused(), "ctmno");
    fillCell(0, "客戶代號", "C1");
    press(Qt::Key_Return);
    type("9999001");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "itemno1");
    fillCell(0, "應收帳款科目", "1131001");

    // From here on writes to this table fail, so the save breaks down although the codes in the
    // grid are valid.
    breakWritesTo(ctmitem::table);
    click("savebtn");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請重存!"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    // The grid goes back to the stored row, and C1 with its account is gone. The table still holds
    // C2 as well, so a save that replaces rows must not leave them half replaced.
    EXPECT_THAT(rows({"客戶代號", "應收帳款科目"}), ElementsAre("C2|1131-000"));
    EXPECT_THAT(stored(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1}), ElementsAre("C2|1131-000"));
}

} // namespace
} // namespace zf::test
