/*
 * Drives the import window `accin` and the purge window `accdel` as a clerk would, then reads the
 * tables to see what was replaced, kept or removed. An import needs a second ledger, so a test
 * stores rows here, copies the database file with keepLedgerIn, changes this ledger and then has
 * import() type the copy's folder. The copy has to come before the changes, or both sides would
 * hold the same rows. The purge test works on the history tables and needs no second ledger.
 */
#include "data/file_lock.h"
#include "support/clerk.h"

#include <QDir>
#include <QFile>

namespace zf::test {
namespace {

class LedgerUpkeep : public WindowTest {
protected:
    static QStringList vouchers() { return stored(acc::table, {acc::accno, acc::memo}); }
    static QStringList voucherLines() { return stored(acitem::table, {acitem::accno, acitem::itemno, acitem::pricea}); }

    // Stores a balanced voucher: 9 debited to 1101-000 and 9 credited to 1201-000. The tests count
    // on these two lines for a number, so three vouchers make 6 in voucherLines().
    static void storeVoucher(const QString& number, const QString& memo)
    {
        const QDate day(2024, 5, 24);
        db().insert(
            acc::table,
            {{acc::accno, number}, {acc::accdate, day}, {acc::memo, memo}, {acc::tpricea, 9}, {acc::tpriceb, 9}});
        for (const auto& [account, debit, credit] : {std::tuple{"1101-000", 9, 0}, {"1201-000", 0, 9}})
            db().insert(acitem::table, {{acitem::accno, number},
                                        {acitem::accdate, day},
                                        {acitem::itemno, account},
                                        {acitem::pricea, debit},
                                        {acitem::priceb, credit}});
    }

    /// Another installation's ledger, copied from this one's as it stands now.
    void keepLedgerIn(const QString& folder) const
    {
        // QFile::copy neither creates directories nor overwrites a file, so the folder is made
        // first, and a test has to pick a new folder name for each copy.
        QDir().mkpath(path(folder));
        ASSERT_TRUE(QFile::copy(path("data/ga.db"), path(folder + "/ga.db")));
    }

    void import(const QString& folder)
    {
        open("accin");
        fill("getkey1", folder);
        click("okbtn");
    }
};

TEST_F(LedgerUpkeep, AnImportReplacesTheVouchersTheChartAndTheCountersOfAnotherFolder)
{
    for (const char* number : {"T1", "T2", "T3"})
        storeVoucher(number, "他們的");
    db().insert(items::table, {{items::itemno, "9101-000"}, {items::itemname, "他們的科目"}});
    db().execute(Sql("UPDATE seqno SET chkstockno = 'K9'"));
    keepLedgerIn("other");

    db().remove(acc::table, Sql());
    db().remove(acitem::table, Sql());
    db().remove(items::table, items::itemno == "9101-000");
    db().execute(Sql("UPDATE seqno SET chkstockno = ''"));
    storeVoucher("O1", "我們的");
    // Stored after the copy was taken, so the other ledger has no such row; its survival shows
    // that the import leaves cashacc alone.
    db().insert(cashacc::table, {{cashacc::accno, "C1"}});

    import("OTHER\\");
    // Typed in capitals and with a trailing backslash, the name still finds the folder `other`.
    EXPECT_THAT(messages(), ElementsAre("匯入存檔成功,請重新進入系統!"));
    EXPECT_EQ(frontName(), "");
    EXPECT_THAT(vouchers(), ElementsAre("T1|他們的", "T2|他們的", "T3|他們的"));
    EXPECT_EQ(voucherLines().size(), 6);
    EXPECT_THAT(stored(items::table, {items::itemno}), testing::Contains("9101-000"));
    EXPECT_THAT(stored(seqno::table, {seqno::chkstockno}), ElementsAre("K9"));
    EXPECT_THAT(stored(cashacc::table, {cashacc::accno}), ElementsAre("C1"));
}

TEST_F(LedgerUpkeep, AnImportThatCannotTakeEverythingTakesNothing)
{
    keepLedgerIn("other");
    {
        // The inner scope ends this connection to the copied file before an import is pointed at
        // it.
        Database other(path("other/ga.db"), "ga");
        other.execute(Sql("DROP TABLE seqno"));
    }
    keepLedgerIn("whole");
    storeVoucher("O1", "我們的");

    const std::vector<std::pair<QString, QString>> refusals{
        {"data\\", "不可匯入本系統自己的資料"},
        {"other\\", "匯入資料缺少資料表 seqno"},
        {"", "請輸入匯入檔案路徑"},
        {"nowhere\\", "找不到資料檔 " + QDir::toNativeSeparators(path("nowhere/ga.db"))},
    };
    for (const auto& [folder, message] : refusals) {
        import(folder);
        EXPECT_THAT(messages(), ElementsAre(message)) << folder.toStdString();
        press(Qt::Key_Escape);
    }
    {
        // `whole` still has its seqno table, so what stops this import is the Presence held on the
        // data folder until the scope ends.
        const Presence anotherProgram(path("data"));
        import("whole\\");
        EXPECT_THAT(messages(), ElementsAre("檔案使用中(acc)"));
    }
    EXPECT_THAT(vouchers(), ElementsAre("O1|我們的"));
    EXPECT_EQ(voucherLines().size(), 2);
}

TEST_F(LedgerUpkeep, APurgeRemovesTheHistoryOfItsDatesEachRowByItsOwnDate)
{
    for (const auto& [number, day] :
         {std::pair{"H1", QDate(2023, 1, 1)}, {"H2", {2023, 6, 30}}, {"H3", {2023, 12, 31}}}) {
        db().insert(hacc::table, {{hacc::accno, number}, {hacc::accdate, day}});
        db().insert(hacitem::table, {{hacitem::accno, number}, {hacitem::accdate, day}});
    }
    // Dated a day after its voucher H2 of 30 June: a purge up to that day must leave this line,
    // while a purge by voucher number would take it.
    db().insert(hacitem::table, {{hacitem::accno, "H2"}, {hacitem::accdate, QDate(2023, 7, 1)}});
    db().insert(hitems::table, {{hitems::itemyear, "0112"}, {hitems::itemno, "1101-000"}});
    const auto history = [] {
        return std::pair{stored(hacc::table, {hacc::accno}),
                         stored(hacitem::table, {hacitem::accno, hacitem::accdate})};
    };

    open("accdel");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "2023.01.01");
    EXPECT_EQ(text("pchoice_x1.xendno"), "2023.12.31");
    // A span after its end removes nothing, and says the same.
    fill("pchoice_x1.xbeginno", "2023.07.01");
    fill("pchoice_x1.xendno", "2023.06.30");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("資料已刪除完畢"));
    EXPECT_EQ(history().first.size(), 3);

    // The end is still 30 June from the reversed span above, so this span is a single day and
    // takes H2 with its line of that day.
    fill("pchoice_x1.xbeginno", "2023.06.30");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("資料已刪除完畢"));
    EXPECT_THAT(history().first, ElementsAre("H1", "H3"));
    EXPECT_THAT(history().second, ElementsAre("H1|2023-01-01", "H3|2023-12-31", "H2|2023-07-01"));

    fill("pchoice_x1.xbeginno", "2023.01.01");
    fill("pchoice_x1.xendno", "2023.12.31");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("資料已刪除完畢"));
    EXPECT_THAT(history().first, IsEmpty());
    EXPECT_THAT(history().second, IsEmpty());
    EXPECT_THAT(stored(hitems::table, {hitems::itemyear}), ElementsAre("0112"));
}

} // namespace
} // namespace zf::test
