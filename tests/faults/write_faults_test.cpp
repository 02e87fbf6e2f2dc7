#include "admin/maintenance/backup.h"
#include "admin/maintenance/closing.h"
#include "admin/maintenance/upkeep.h"
#include "core/files.h"
#include "failing_disk.h"
#include "ledger/closing/carry_forward.h"
#include "purchasing/purchase_documents.h"
#include "sales/slips/sales_slip.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "schema/posting_tables.h"
#include "support/stand_ins.h"
#include "support/trading_firm.h"
#include "trade/rules/settlement.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace zf::test {
namespace {

using Failure = FailingDisk::Failure;

/// What a failed operation must leave exactly as it was.
struct State {
    QStringList rows;
    QStringList files;
    bool operator==(const State&) const = default;
};

class WriteFaults : public TradingFirm {
protected:
    /// Every row of every table, read afresh from the files as another workstation would.
    QStringList rowsOfEveryTable() const
    {
        const auto database = openDatabases(path("data"));
        QStringList rows;
        for (const Schema& schema : schemas()) {
            const Sql file = Sql::name(schema.name);
            for (const Record& table : database->query("SELECT name AS [name:text] FROM" + file +
                                                       ".sqlite_master WHERE type = 'table' ORDER BY name")) {
                const QString name = table.at(0).toText();
                // Quoted by SQLite, so that tables without declared types read as well.
                QStringList columns;
                for (const Record& column : database->query(
                         Sql("SELECT name AS [name:text] FROM pragma_table_info(?, ?)", name, schema.nameText())))
                    columns << "quote(" + Sql::name(column.at(0).toText().toStdString()).text() + ")";
                for (const Record& row :
                     database->query(Sql::trusted("SELECT " + columns.join(" || '|' || ") + " AS [row:text]") + "FROM" +
                                     file + "." + Sql::name(name.toStdString()) + "ORDER BY rowid")) {
                    const QString text = schema.nameText() + "." + name + "|" + row.at(0).toText();
                    if (std::ranges::none_of(unchecked,
                                             [&](const QString& rows) { return text.startsWith(rows + "|"); }))
                        rows << text;
                }
            }
        }
        return rows;
    }

    /// The name and content of each file under the folders, sub-folders included.
    QStringList filesUnder(const QStringList& folders) const
    {
        QStringList files;
        for (const QString& folder : folders) {
            QDirIterator each(path(folder), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
            while (each.hasNext()) {
                const QFileInfo file(each.next());
                QFile content(file.filePath());
                const QByteArray hash = file.isDir() || !content.open(QIODevice::ReadOnly)
                                            ? QByteArray("folder")
                                            : QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha1);
                files << QDir(path()).relativeFilePath(file.filePath()) + u' ' + hash.toHex();
            }
        }
        files.sort();
        return files;
    }

    QStringList settingsFiles() const
    {
        QStringList files;
        for (const char* name : {Settings::fileName, Settings::keyFileName})
            files << name + QString(" ") + (QFile::exists(path(name)) ? readFile(path(name)).toHex() : "none");
        return files;
    }

    /// The lines that only one of the two has, marked - and +.
    static std::string changes(const QStringList& before, const QStringList& after)
    {
        QStringList changed;
        for (const QString& line : before)
            if (!after.contains(line))
                changed << "- " + line;
        for (const QString& line : after)
            if (!before.contains(line))
                changed << "+ " + line;
        return changed.join('\n').toStdString();
    }

    State state(const QStringList& folders) const
    {
        return {rowsOfEveryTable(), filesUnder(folders) + settingsFiles()};
    }

    /// Runs `operation` with the first write failing, then the second, and so on until it gets through, for both kinds
    /// of failure, each after `prepare`. Each time it must say so (`failed` reads what it said) and leave the data, the
    /// settings and the files under `folders` as they were.
    void failEachWrite(const std::function<void()>& prepare, const std::function<void()>& operation,
                       const std::function<bool()>& failed, const QStringList& folders = {})
    {
        for (const Failure failure : {Failure::Full, Failure::Broken}) {
            prepare();
            const State before = state(folders);
            // Every write of a short operation, and then more and more sparsely through a long one.
            for (int nth = 1;; nth += 1 + nth / 10) {
                SCOPED_TRACE(QString("write %1 fails%2")
                                 .arg(nth)
                                 .arg(failure == Failure::Full ? ", and all after it" : "")
                                 .toStdString());
                bool madeToFail = false;
                bool saidSo = false;
                beforeEachTry();
                {
                    const FailingDisk disk(path(), nth, failure);
                    operation();
                    madeToFail = disk.failed();
                    saidSo = failed();
                }
                if (!madeToFail || !saidSo)
                    break;
                const State after = state(folders);
                ASSERT_EQ(after.rows, before.rows) << changes(before.rows, after.rows);
                ASSERT_EQ(after.files, before.files) << changes(before.files, after.files);
                ASSERT_LT(nth, 5000) << "the operation never gets through";
            }
            EXPECT_FALSE(failed()) << "it reported a failure with every write let through";
            ASSERT_NE(state(folders), before) << "it did nothing";
        }
    }

    /// Runs before each try, with the disk whole.
    std::function<void()> beforeEachTry = [] {};
    /// Tables, or the beginnings of rows ("st.sqlite_sequence|'stseqno'"), that may change although the operation
    /// failed.
    QStringList unchecked;
    /// What the last operation said; the clerk's answers don't count.
    QStringList said;
    int customers = 0;
    void addCustomer() { db().insert(ctm::table, {{ctm::ctmno, QString("N%1").arg(++customers)}}); }
};

TEST_F(WriteFaults, ASaveThatCannotWriteThrowsAndStoresNothing)
{
    // As in the window, a number that a failed save took stays used.
    unchecked = {"st.stseqno"};
    const Document slip = documentOf(salesSlips(), "C1", {{"A", 3, 100}, {"B", 2, 250}, {"A", 1, 90}});
    std::optional<QString> error;
    failEachWrite([] {},
                  [&] {
                      error.reset();
                      try {
                          salesSlips().save(slip);
                      } catch (const Error& failure) {
                          error = failure.message();
                      }
                  },
                  [&] { return error.has_value(); });
}

TEST_F(WriteFaults, TheSlipWindowSaysSoAndStoresNothing)
{
    // The number that a failed save took is not given again; that is all it leaves.
    unchecked = {"st.stseqno"};
    open("output");
    beforeEachTry = [&] {
        // A slip that could not be saved is given up, unless it failed before its number was taken.
        if (front().mode() != Mode::New) {
            alt('A');
            fill("ctmno", "C1");
            fill("stno", "W1");
            press(Qt::Key_F6);
            enter("", "A", "3");
        }
    };
    failEachWrite([&] { willAnswer(Answer::No); },
                  [&] {
                      press(Qt::Key_F3);
                      said = messages();
                  },
                  [&] { return !said.isEmpty() && !said.contains("存檔完成,是否繼續"); });
    EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(db().count(outp::table), 2);
}

TEST_F(WriteFaults, AWriteOffThatCannotWriteThrowsAndMovesNoBalance)
{
    const QString slip = salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 3, 100}}));
    WriteOff receipt = blankWriteOff(receipts());
    Decimal paid = 100;
    receipt.header.set(cashin::cashino, "R1")
        .set(cashin::datadate, today())
        .set(cashin::ctmno, "C1")
        .set(cashin::cashpay, paid)
        .set(cashin::totpay, paid);
    receipt.settled.append().set(cashtra::tradeno, slip).set(cashtra::tpay, paid);
    db().transaction([&] { writeWriteOff(receipts(), completed(receipt)); });

    // Each time an edit, which takes back what the stored one settled before it settles anew.
    std::optional<QString> error;
    failEachWrite(
        [&] {
            paid += 50;
            receipt = readWriteOff(receipts(), "R1");
            receipt.header.set(cashin::cashpay, paid).set(cashin::totpay, paid);
            receipt.settled[0].set(cashtra::tpay, paid);
        },
        [&] {
            error.reset();
            try {
                db().transaction([&] { writeWriteOff(receipts(), completed(receipt)); });
            } catch (const Error& failure) {
                error = failure.message();
            }
        },
        [&] { return error.has_value(); });
}

class BackupFaults : public WriteFaults {
protected:
    BackupFaults()
    {
        addCustomer();
        runCopy(backUpFolder, "data", "bak");
    }

    void runCopy(void (*copy)(const QString&, const QString&), const QString& from, const QString& to)
    {
        willAnswer(Answer::Yes);
        copy(from, to);
        said = messages();
    }
    /// Whether it said that it could not write, rather than that it was done.
    bool saidNotWritten(const QString& done) const
    {
        if (said.size() != 2 || said[1] == done)
            return false;
        EXPECT_THAT(said[1], HasText("請確認權限或磁碟空間是否足夠"));
        return true;
    }
};

TEST_F(BackupFaults, ABackupThatCannotWriteLeavesTheEarlierOneWhole)
{
    failEachWrite([&] { addCustomer(); }, [&] { runCopy(backUpFolder, "data", "bak"); },
                  [&] { return saidNotWritten("資料庫備份完成，請重新進入系統"); }, {"bak"});
}

TEST_F(BackupFaults, ARestoreThatCannotWriteLeavesDataSettingsAndBackupAlone)
{
    failEachWrite(
        [&] {
            addCustomer();
            settings().update([&](Settings& s) { s.set(setting::companyName, QString::number(customers)); });
        },
        [&] { runCopy(restoreFolder, "bak", "data"); },
        [&] { return saidNotWritten("資料庫還原成功，請重新進入系統"); }, {"bak"});
}

TEST_F(BackupFaults, AWeekdayBackupThatCannotWriteLeavesThatDaysEarlierOneWhole)
{
    settings().set(setting::backupFolder, "ZF\\");
    willAnswer(Answer::Yes);
    ASSERT_TRUE(backUpWeekday());
    ASSERT_THAT(messages(), ElementsAre("備份目錄不存,產生備份目錄C:\\ZF\\ERP", "備份完成,請離開系統,重新進入!"));
    notices();
    ASSERT_TRUE(QFile::exists(path("drives/c/ZF/ERP/" + QString::number(today().dayOfWeek()) + "/data/st.db")));

    failEachWrite([&] { addCustomer(); },
                  [&] {
                      EXPECT_TRUE(backUpWeekday()) << "the program is to end either way";
                      said = messages();
                      notices();
                  },
                  [&] {
                      if (said == QStringList{"備份完成,請離開系統,重新進入!"})
                          return false;
                      EXPECT_THAT(said.join(u'|'), HasText("請確認權限或磁碟空間是否足夠"));
                      return true;
                  },
                  {"drives"});
}

TEST_F(WriteFaults, AStructureUpdateThatCannotWriteThrowsAndLeavesTheDataAsItWas)
{
    std::optional<QString> error;
    failEachWrite([] { db().execute("ALTER TABLE ctm DROP COLUMN tel2"); },
                  [&] {
                      error.reset();
                      try {
                          updateStructure("bak\\", [](int, int) {});
                      } catch (const Error& failure) {
                          error = failure.message();
                      }
                      notices();
                  },
                  [&] { return error.has_value(); });
}

TEST_F(WriteFaults, AClosingThatCannotWriteSaysSoAndChangesNothing)
{
    // Its numbers are taken inside its transaction, and so go back with the rest.
    failEachWrite(
        [] {
            salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 3, 100}}));
            purchases().save(documentOf(purchases(), "V1", {{"B", 2, 200}}));
        },
        [&] {
            willAnswer(Answer::Yes);
            closeBooks(Closing::CarryForward, today());
            said = messages();
            notices();
        },
        [&] { return said.value(1) != "刪除完畢!請重新進入系統!"; });
}

TEST_F(WriteFaults, ACarryForwardThatCannotWriteLeavesTheLedgerAsItWas)
{
    const auto line = [](const QString& voucher, QDate date, const QString& account, Decimal debit, Decimal credit) {
        db().insert(acitem::table, {{acitem::accno, voucher},
                                    {acitem::accdate, date},
                                    {acitem::itemno, account},
                                    {acitem::pricea, debit},
                                    {acitem::priceb, credit}});
    };
    const ledger::CarryPeriod period{.from = {2024, 3, 1},
                                     .to = {2024, 3, 31},
                                     .stock = ledger::StockValues{.opening = 120, .closing = 90},
                                     .accounts = ledger::ClosingAccounts::fromSettings(),
                                     .snapshotYear = "0113"};
    std::optional<QString> error;
    failEachWrite(
        [&] {
            for (const Table* table : {&acc::table, &acitem::table, &hacc::table, &hacitem::table, &hitems::table,
                                       &htotst::table, &cashacc::table, &cacitem::table, &totst::table})
                db().remove(*table, Sql());
            db().update(items::table, {{items::remaina, Decimal()}, {items::remainb, Decimal()}}, Sql());
            for (const auto& [voucher, day] : {std::pair{"A1", 5}, {"A2", 20}, {"A3", 40}}) {
                const QDate date = QDate(2024, 3, 1).addDays(day);
                db().insert(acc::table, {{acc::accno, voucher}, {acc::accdate, date}});
                line(voucher, date, "1101-000", 100, 0);
                line(voucher, date, "4101-000", 0, 100);
                line(voucher, date, "1109-001", 0, 0);
            }
            db().insert(cashacc::table, {{cashacc::accno, "C1"}, {cashacc::accdate, QDate(2024, 3, 2)}});
            db().insert(totst::table, {{totst::datadate, QDate(2024, 2, 29)}, {totst::stvalue, 120}});
        },
        [&] {
            error.reset();
            try {
                if (const QString refused = ledger::carryForward(period); !refused.isEmpty())
                    error = refused;
            } catch (const Error& failure) {
                error = failure.message();
            }
        },
        [&] { return error.has_value(); });
}

TEST_F(WriteFaults, AVoucherThatCannotWriteSaysSoAndStoresNothing)
{
    // The number that a failed save took stays used.
    unchecked = {"ga.seqno", "ga.sqlite_sequence|'seqno'"};
    open("acc");
    beforeEachTry = [&] {
        if (front().mode() != Mode::New) {
            alt('A');
            enter("");
            press(Qt::Key_F6);
            enter("", "1101", "現銷", "300", "");
            enter("", "4101", "現銷", "", "300");
        }
    };
    failEachWrite([&] { willAnswer(Answer::No); },
                  [&] {
                      press(Qt::Key_F3);
                      said = messages();
                  },
                  [&] { return !said.isEmpty() && !said.contains("存檔完成,是否繼續"); });
    EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
}

// The cash voucher and its mirror among the vouchers go together or not at all.
TEST_F(WriteFaults, ACashVoucherThatCannotWriteSaysSoAndStoresNeitherItNorItsMirror)
{
    unchecked = {"ga.seqno", "ga.sqlite_sequence|'seqno'"};
    open("cashacc");
    beforeEachTry = [&] {
        if (front().mode() != Mode::New) {
            alt('A');
            enter("");
            press(Qt::Key_F6);
            enter("", "5121", "進貨", "300", "");
        }
    };
    failEachWrite([&] { willAnswer(Answer::No); },
                  [&] {
                      press(Qt::Key_F3);
                      said = messages();
                  },
                  [&] { return !said.isEmpty() && !said.contains("存檔完成,是否繼續"); });
    EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(db().count(acc::table), db().count(cashacc::table));
}

// A consignment sale writes its own document at the counter and a sales slip in the trade's file.
TEST_F(WriteFaults, AConsignmentSaleThatCannotWriteSaysSoAndStoresNeitherItNorItsSlip)
{
    unchecked = {"st.stseqno", "cs.csseqno", "cs.upoiseqno"};
    const auto start = [this](const QString& window, const QString& quantityColumn, const QString& quantity) {
        open(window);
        alt('A');
        fill("ctmno", "C1");
        fill("stno", "W1");
        clickCell(0, "貨品代號");
        fillCell(0, "貨品代號", "A");
        fillCell(0, quantityColumn, quantity);
    };
    start("cabinet", "寄櫃數量", "10");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    ASSERT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    press(Qt::Key_Escape);

    open("upoi");
    beforeEachTry = [&] {
        if (front().mode() != Mode::New)
            start("upoi", "數量", "4");
    };
    failEachWrite([&] { willAnswer(Answer::No); },
                  [&] {
                      press(Qt::Key_F3);
                      said = messages();
                  },
                  [&] { return !said.isEmpty() && !said.contains("存檔完成,是否繼續"); });
    EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
}

TEST_F(WriteFaults, AnInvoiceRangeThatCannotBeRegisteredSaysSoAndChangesNothing)
{
    unchecked = {"ga.seqno", "ga.sqlite_sequence|'seqno'"};
    beforeEachTry = [&] {
        if (frontName() != "recpadd") {
            open("recpall", {.key = "M01"});
            click("buybtn");
        }
    };
    // Each kind of failure registers a range of its own: the same numbers twice in a period are refused.
    int kind = 0;
    failEachWrite([&] { ++kind; },
                  [&] {
                      fill("getkey1", "AB");
                      fill("getkey2", QString::number(kind * 1000 + 101));
                      fill("getkey3", QString::number(kind * 1000 + 200));
                      click("okbtn");
                      said = messages();
                  },
                  [&] { return !said.isEmpty() && !said.value(0).startsWith("新增購買發票序號"); });
    // Each failed try used up the number it took.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("新增購買發票序號:V000")) << said[0].toStdString();
}

/// One step of a save, by the table that it writes: its rows as rowsOfEveryTable() gives them begin so.
struct FailurePoint {
    const char* step;
    const Table* table;
    const char* rows;
};

/// Those rows among `rows`.
QStringList rowsAt(const QStringList& rows, const FailurePoint& point)
{
    QStringList at;
    for (const QString& row : rows) {
        if (row.startsWith(QString(point.rows) + "|"))
            at << row;
    }
    return at;
}

/// The till of W1, selling to C2 with a uniform invoice for each sale from the range in use.
class TillFaults : public WriteFaults {
protected:
    TillFaults()
    {
        sample::addRows(goods::table, {goods::goodno, goods::goodname}, {{"DISC", "全單折扣"}});
        settings().set(param::discountGoods, "DISC");
        settings().set(param::cashierWarehouse, "W1");
        settings().set(param::cashierCustomer, "C2");
        settings().set(param::checkoutOutput, '2');
        settings().set(param::invoiceRangeInUse, "V00001");
        sample::addRows(recpseq::table,
                        {recpseq::tradeno, recpseq::rphead2, recpseq::init2, recpseq::final2, recpseq::nowcount2},
                        {{"V00001", "AB", "00000001", "00000999", "00000000"}});
        // The slip and receipt numbers are taken before the save, and stay used whatever it does.
        unchecked = {"st.stseqno"};
        open("outputm");
    }

    void ringUp()
    {
        if (frontName() != "outputm")
            open("outputm");
        enter("A", "B");
    }

    /// 65 of the sale on C2's account and the rest in cash, with change. A sale whose save failed, or that could not
    /// have its receipt number, is kept as it stands, and 結帳 stores it without asking for the payment again; one that
    /// failed before is checked out again.
    void checkOut()
    {
        click("結帳");
        if (frontName() == "payform") {
            fill("簽帳金額", "65");
            fill("收現金額", "400");
            press(Qt::Key_F3);
        }
        said = messages();
    }

    /// The invoice number that a checkout takes stays used once the invoice has printed, whatever the save does.
    static QStringList withoutInvoiceCounter(const QStringList& rows)
    {
        QStringList kept;
        for (const QString& row : rows) {
            if (!row.startsWith("st.recpseq|"))
                kept << row;
        }
        return kept;
    }

    RecordingSerialPorts ports;
};

TEST_F(TillFaults, ACheckoutThatCannotWriteOneOfItsStepsSaysSoAndStoresNothing)
{
    const FailurePoint points[]{
        {"the invoice number", &recpseq::table, "st.recpseq"},
        {"the slip", &outp::table, "st.outp"},
        {"its lines", &opitem::table, "st.opitem"},
        {"the goods' stock", &goods::table, "st.goods"},
        {"the warehouse's stock", &dgoods::table, "st.dgoods"},
        {"the receipt", &cashin::table, "st.cashin"},
        {"what it settles", &cashtra::table, "st.cashtra"},
        {"the customer's usecredit", &ctm::table, "st.ctm"},
    };
    for (const FailurePoint& point : points) {
        SCOPED_TRACE(point.step);
        ringUp();
        const QStringList before = rowsOfEveryTable();
        breakWritesTo(*point.table);
        checkOut();
        mendWritesTo(*point.table);
        const QStringList after = rowsOfEveryTable();
        if (point.table == &recpseq::table) {
            // Refused by the database before anything was stored; the cashier checks out again.
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said[0].startsWith("資料庫錯誤")) << said[0].toStdString();
            ASSERT_EQ(after, before) << changes(before, after);
        } else {
            EXPECT_THAT(said, ElementsAre("存檔不成功,請重存!"));
            ASSERT_EQ(withoutInvoiceCounter(after), withoutInvoiceCounter(before))
                << changes(withoutInvoiceCounter(before), withoutInvoiceCounter(after));
        }

        // The sale stayed on screen, and this time it is stored through that step.
        checkOut();
        EXPECT_THAT(said, IsEmpty());
        EXPECT_EQ(text("items"), "0");
        EXPECT_NE(rowsAt(rowsOfEveryTable(), point), rowsAt(before, point)) << "the save does not write there";
    }
    EXPECT_EQ(db().count(outp::table), std::ssize(points));
}

TEST_F(TillFaults, ACheckoutOnAFailingDiskSaysSoAndStoresNothing)
{
    unchecked << "st.recpseq";
    beforeEachTry = [&] {
        // A stored sale leaves an empty one on screen; a failed one stays.
        if (text("items") == "0")
            ringUp();
    };
    failEachWrite([] {}, [&] { checkOut(); }, [&] { return !said.isEmpty(); });
}

/// The sales slips' posting window with today's slips of C1 and C2 to post.
class PostingFaults : public WriteFaults {
protected:
    PostingFaults()
    {
        // The batch's transfer number and its vouchers' numbers are taken before its transaction.
        unchecked = {"sg.tseqno", "ga.seqno", "ga.sqlite_sequence|'seqno'"};
        open("outpacc");
    }

    static void addSlips()
    {
        salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 3, 100}}));
        salesSlips().save(documentOf(salesSlips(), "C2", {{"B", 1, 250}}));
    }

    /// A new batch of today's unposted slips, each ticked and its voucher built.
    void buildBatch()
    {
        alt('A');
        click("cmdload");
        click("cmdall");
        click("cmdbuild");
    }

    /// "存檔完成,是否繼續" is to be answered beforehand.
    void save()
    {
        press(Qt::Key_F3);
        said = messages();
    }
};

TEST_F(PostingFaults, ABatchThatCannotWriteOneOfItsStepsSaysSoAndPostsNothing)
{
    const FailurePoint points[]{
        {"the batch", &outpacc::table, "sg.outpacc"},         {"its documents", &outpacc1::table, "sg.outpacc1"},
        {"its lines", &outpacc2::table, "sg.outpacc2"},       {"the voucher", &acc::table, "ga.acc"},
        {"the voucher's lines", &acitem::table, "ga.acitem"}, {"the stamps on the slips", &outp::table, "st.outp"},
    };
    for (const FailurePoint& point : points) {
        SCOPED_TRACE(point.step);
        addSlips();
        const QStringList before = rowsOfEveryTable();
        buildBatch();
        breakWritesTo(*point.table);
        save();
        mendWritesTo(*point.table);
        EXPECT_THAT(said, ElementsAre("存檔不成功,請重存!"));
        const QStringList after = rowsOfEveryTable();
        ASSERT_EQ(after, before) << changes(before, after);

        // The clerk builds the batch again, and this time it is saved.
        buildBatch();
        willAnswer(Answer::No);
        save();
        EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
        EXPECT_NE(rowsAt(rowsOfEveryTable(), point), rowsAt(before, point)) << "the save does not write there";
    }
    EXPECT_EQ(db().count(outp::table, outp::accno == QString()), 0);
}

TEST_F(PostingFaults, ABatchOnAFailingDiskSaysSoAndPostsNothing)
{
    beforeEachTry = [&] { buildBatch(); };
    failEachWrite(
        [this] {
            addSlips();
            willAnswer(Answer::No);
        },
        [&] { save(); }, [&] { return !said.contains("存檔完成,是否繼續"); });
    EXPECT_THAT(said, ElementsAre("存檔完成,是否繼續"));
}

} // namespace
} // namespace zf::test
