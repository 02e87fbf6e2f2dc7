/*
 * Tests the data layer against real database files: structure, field rules, SQL functions,
 * buffered cursors, and transactions shared with other workstations. The fixture adds three
 * customers to the one that the firm starts with, and most tests change them and then compare the
 * whole table with customers(). Other workstations are played by a second connection, in some
 * tests on its own thread, with promises fixing the order of events. The recurring rule is that
 * work is stored completely or not at all, and that a conflict or a failure reaches the caller.
 */
#include "data/cursor.h"
#include "data/structure.h"
#include "schema/databases.h"
#include "support/firm.h"
#include "support/saving_elsewhere.h"

#include <future>
#include <thread>

namespace zf::test {
namespace {

class Data : public FirmTest {
protected:
    // The codes are inserted out of order, so stored order (B, A, C) can be told from sorted
    // order.
    Data()
    {
        for (const char* code : {"B", "A", "C"})
            db().insert(ctm::table, {{ctm::ctmno, code}, {ctm::ctmname, "舊名"}});
    }

    // Gives the rows in stored order, with the fields joined by "|". The first is the firm's own
    // customer 0000.
    static QStringList customers() { return stored(ctm::table, {ctm::ctmno, ctm::ctmname, ctm::tel1}); }
};

TEST_F(Data, EveryDatabaseHasAllItsTablesAndFields)
{
    std::map<QString, size_t> tables;
    for (const Schema& schema : schemas()) {
        tables[schema.nameText()] = schema.tables.size();
        EXPECT_TRUE(hasStructure(db(), schema));
        // Running the view makes the database resolve its tables and fields, so a wrong name shows
        // up as an error text.
        for (const View* view : schema.views)
            EXPECT_EQ(errorOf([view] { Cursor(*view).requery(); }), "") << view->name;
    }
    // The tables of rc are not counted, though its structure was checked above.
    tables.erase("rc");
    EXPECT_EQ(tables, (std::map<QString, size_t>{{"st", 52}, {"ga", 13}, {"sg", 24}, {"cr", 5}, {"cs", 14}}));
    EXPECT_EQ(schemas().front().views.size(), 66u);
    EXPECT_THAT((std::array{ctm::table.fields.size(), goods::table.fields.size(), outp::table.fields.size(),
                            opitem::table.fields.size()}),
                ElementsAre(97, 82, 156, 96));
}

TEST_F(Data, AFieldCutsTextsRoundsNumbersAndRefusesThoseTooWide)
{
    Record row(opitem::table);
    // The unit is cut before the character that no longer fits, and 1.2345 becomes 1.235. A number
    // too wide, as below, is refused, since cutting it would change its value.
    row.set(opitem::unit, "1公斤").set(opitem::tradeqty, 1.2345_d).set(opitem::rem, "備註  ");
    EXPECT_THAT(textsOf({row.shape(), {row}}, {opitem::unit, opitem::tradeqty, opitem::rem}),
                ElementsAre("1公|1.235|備註"));
    EXPECT_NE(errorOf([&] { row.set(opitem::line_no, 123'456'789); }), "");
}

TEST_F(Data, AProductOfThreeIsRoundedOnlyOnce)
{
    // 0.00001 × 0.4 alone rounds to nothing; times 2 it is 0.000008, which rounds up.
    EXPECT_EQ(db().decimal(Sql("SELECT dec_mul(?, ?, ?, 5)", 0.00001_d, 0.4_d, 2_d)), 0.00001_d);
    EXPECT_EQ(db().decimal(Sql("SELECT dec_mul(?, ?, ?, 2)", 1.25_d, 3_d, -1_d)), -3.75_d);
}

TEST_F(Data, ALeanRowReadsWhatARecordWould)
{
    db().update(ctm::table, {{ctm::usecredit, 1234}, {ctm::debtday, 25}}, ctm::ctmno == "A");
    const Sql sql("SELECT ctmno, ctmname, usecredit, debtday, _id FROM ctm WHERE ctmno = 'A'");
    const Record expected = db().queryOne(sql);
    // Counted because the checks inside the callback would pass unnoticed if it were never called.
    int rows = 0;
    db().forEachRow(sql, [&](const Database::Row& row) {
        const Shape& shape = row.shape();
        EXPECT_EQ(row.text(shape.indexOf(ctm::ctmname)), "舊名");
        EXPECT_EQ(row.decimal(shape.indexOf(ctm::usecredit)), 1234);
        EXPECT_EQ(row.integer(shape.indexOf(ctm::debtday)), 25);
        EXPECT_EQ(row.id(), expected.id());
        EXPECT_EQ(row.record().values(), expected.values());
        ++rows;
    });
    EXPECT_EQ(rows, 1);
}

TEST_F(Data, TypedTextIsNeverSqlAndSortsAsBig5)
{
    for (const char* code : {"丁", "x' OR ''='", "乙", "50%"})
        db().insert(ctm::table, {{ctm::ctmno, code}});
    // Pasted into the SQL text, this code would close the quote and change the condition. As a
    // value it matches just its own row.
    EXPECT_EQ(db().count(ctm::table, ctm::ctmno == "x' OR ''='"), 1);
    // The percent sign is searched for literally. As a LIKE wildcard it would match all eight
    // customers.
    EXPECT_EQ(db().count(ctm::table, contains(ctm::ctmno, "%")), 1);
    // Unicode has 丁 first.
    EXPECT_THAT(textsOf(db().select(ctm::table, ctm::ctmno > "y", ctm::ctmno), {ctm::ctmno}), ElementsAre("乙", "丁"));
}

TEST_F(Data, ACursorWritesNothingUntilItIsCommitted)
{
    Cursor rows(views::ctm_uv);
    rows.requery();
    // The view sorts by code, so row 0 is 0000 and row 1 is A, although B was stored first.
    const auto change = [&rows] {
        rows[0].set(ctm::ctmno, "Z");
        rows.remove(1);
        rows.append().set(ctm::ctmno, "D");
    };
    change();
    rows.revert();
    EXPECT_FALSE(rows.isModified());

    // The same changes work again after the revert, so it brought back the removed row too.
    change();
    EXPECT_EQ(db().count(ctm::table, ctm::ctmno == "Z"), 0);
    db().transaction([&] { rows.commit(); });
    EXPECT_THAT(customers(), ElementsAre("Z|門市散客|", "B|舊名|", "C|舊名|", "D||"));
}

TEST_F(Data, AForcedCommitWinsFieldByFieldACheckedOneIsRefusedAndALostRowFailsBoth)
{
    Cursor row(views::ctm_uv, Cursor::Buffering::Row);
    const auto commit = [&row](Conflicts conflicts) { db().transaction([&] { row.commit(conflicts); }); };
    row.seek("A");
    row.set(ctm::ctmname, "這裡");
    otherWorkstation()->update(ctm::table, {{ctm::ctmname, "那裡"}, {ctm::tel1, "02"}}, ctm::ctmno == "A");
    // The refused commit keeps the edit in the cursor, which is why the next line can commit it
    // again without setting the name anew.
    EXPECT_THROW(commit(Conflicts::Refuse), ConflictError);
    // Just the changed field is written: the name becomes 這裡, while the telephone number 02 from
    // the other workstation stays.
    commit(Conflicts::Overwrite);
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|", "B|舊名|", "A|這裡|02", "C|舊名|"));

    row.set(ctm::ctmname, "再改");
    otherWorkstation()->remove(ctm::table, ctm::ctmno == "A");
    // Overwriting needs a row to write to. With A gone, the commit fails rather than inserting it
    // again, and the cursor can still move on to B.
    EXPECT_THROW(commit(Conflicts::Overwrite), ConflictError);
    EXPECT_TRUE(row.next());
    EXPECT_EQ(row[ctm::ctmno], "B");
}

TEST_F(Data, ATransactionOverSeveralFilesIsAllOrNothing)
{
    breakWritesTo(acc::table);
    Cursor rows(views::ctm_uv);
    rows.append().set(ctm::ctmno, "D");
    // The customer is written first, so the failure in the second table has something to undo.
    const auto save = [&rows] {
        db().transaction([&] {
            rows.commit();
            db().insert(acc::table, {{acc::accno, "1"}});
        });
    };
    EXPECT_THROW(save(), DatabaseError);
    EXPECT_FALSE(db().exists(ctm::ctmno, "D"));

    mendWritesTo(acc::table);
    // The rolled back commit must leave the appended row pending in the cursor, or this second try
    // would store no customer.
    save();
    EXPECT_TRUE(db().exists(ctm::ctmno, "D") && db().exists(acc::accno, "1"));
}

TEST_F(Data, AWorkThatLocksOneFileCommitsThereAndMayWriteNowhereElse)
{
    const auto rename = [](const QString& name) { db().update(ctm::table, {{ctm::ctmname, name}}, ctm::ctmno == "A"); };
    db().transactionOn({&ctm::table}, [&] { rename("新名"); });
    // The rename itself is allowed, but the write to a table outside the listed file undoes it
    // too, so A keeps 新名.
    EXPECT_THROW(db().transactionOn({&ctm::table},
                                    [&] {
                                        rename("別名");
                                        db().insert(acc::table, {{acc::accno, "1"}});
                                    }),
                 DatabaseError);
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|", "B|舊名|", "A|新名|", "C|舊名|"));
    EXPECT_FALSE(db().exists(acc::accno, "1"));
}

TEST_F(Data, AWriteWaitsForAnotherWorkstationsLockAndSaysWhere)
{
    QStringList places;
    std::promise<void> toldOfWaiting;
    Database::onWaiting([&](bool waiting, const QString& place) {
        // A promise can be set just once, and a second call would throw. The list is still empty
        // at the first notice because the place is added afterwards.
        if (waiting && places.isEmpty())
            toldOfWaiting.set_value();
        if (waiting)
            places << place;
    });
    std::promise<void> locked;
    std::thread otherWorkstation([&] {
        Database elsewhere(path("data/st.db"), "st");
        elsewhere.transaction([&] {
            elsewhere.execute("UPDATE ctm SET tel1 = '1'");
            locked.set_value();
            // Held until the waiting is told, however slowly a busy machine gets there.
            toldOfWaiting.get_future().wait_for(std::chrono::seconds(20));
        });
    });
    // The update must not start before the other side holds its lock, or there would be nothing to
    // wait for.
    locked.get_future().wait();
    db().update(ctm::table, {{ctm::ctmname, "新名"}}, ctm::ctmno == "A");
    otherWorkstation.join();
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    Database::onWaiting({});

    EXPECT_THAT(places, testing::Contains(QDir::toNativeSeparators(path("data"))));
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|1", "B|舊名|1", "A|新名|1", "C|舊名|1"));
}

TEST_F(Data, AReaderThatWritesWhileAnotherWorkstationCommitsGivesWayInsteadOfWaitingForEver)
{
    std::promise<void> otherLocked;
    std::promise<void> read;
    // Holds the write lock on the customers' file and commits only after the other side has read
    // from it.
    std::thread otherWorkstation([&] {
        Database elsewhere(path("data/st.db"), "st");
        elsewhere.transaction([&] {
            elsewhere.execute("UPDATE ctm SET tel1 = '1'");
            otherLocked.set_value();
            read.get_future().wait();
        });
    });
    otherLocked.get_future().wait();

    // Locks the ledger's file, reads the customers, then writes them: a reader made a writer.
    const auto rename = [&] {
        db().transactionOn({&acc::table}, [&] {
            db().insert(acc::table, {{acc::accno, "1"}});
            db().count(ctm::table);
            // From here the other workstation may commit, but this transaction is still reading
            // its file.
            read.set_value();
            // Gives the other side time to reach its commit. That waits for this reader to finish,
            // while the update below would wait for that writer, so one of them has to give way.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Swallowing the conflict must not rescue the transaction: neither ledger row may be
            // stored, and the caller must still receive the ConflictError.
            try {
                db().update(ctm::table, {{ctm::ctmname, "新名"}}, ctm::ctmno == "A");
            } catch (const ConflictError&) {
                db().insert(acc::table, {{acc::accno, "2"}}); // would be stored alone
            }
        });
    };
    std::promise<std::exception_ptr> failure;
    // Runs on its own thread so that the test can stop waiting. The exception is handed over
    // through the promise, because one that leaves a thread ends the program.
    std::thread saving([&] {
        try {
            rename();
            failure.set_value(nullptr);
        } catch (...) {
            failure.set_value(std::current_exception());
        }
    });
    auto outcome = failure.get_future();
    if (outcome.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "both workstations wait for each other";
        // Joining would block for ever, and destroying a running std::thread ends the program
        // anyway.
        std::abort();
    }
    saving.join();
    otherWorkstation.join();

    EXPECT_THROW(std::rethrow_exception(outcome.get()), ConflictError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(db().exists(acc::accno, "1") || db().exists(acc::accno, "2"));
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|1", "B|舊名|1", "A|舊名|1", "C|舊名|1"));
    // The connection must be usable again after giving way, with no lock or transaction left over.
    db().transaction([&] { db().update(ctm::table, {{ctm::ctmname, "新名"}}, ctm::ctmno == "A"); });
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|1", "B|舊名|1", "A|新名|1", "C|舊名|1"));
}

TEST_F(Data, WritesThatActOnWhatWasReadRunOnlyInATransactionAndNoneInAReading)
{
    const Record a = db().find(ctm::ctmno, "A");
    // These act on a value or record read earlier. Outside a transaction, another workstation
    // could change the row between the reading and the writing.
    const auto writes = std::vector<std::function<void()>>{
        [&] { db().add(ctm::usecredit, 5, ctm::ctmno == "A"); },
        [&] { db().update(ctm::table, a, Record(a).set(ctm::tel1, "02")); },
        [&] { db().remove(ctm::table, a); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(write(), DatabaseError);
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|", "B|舊名|", "A|舊名|", "C|舊名|"));

    db().snapshot([&] {
        EXPECT_THROW(db().insert(ctm::table, {{ctm::ctmno, "D"}}), DatabaseError);
        // Inside a reading even a transaction that merely counts is refused.
        EXPECT_THROW(db().transaction([&] { db().count(ctm::table); }), DatabaseError);
    });

    db().transaction([&] {
        // The record was read before the first write changed the credit, yet the update and the
        // removal after it must still succeed.
        for (const auto& write : writes)
            write();
    });
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|", "B|舊名|", "C|舊名|"));
    EXPECT_EQ(db().count(ctm::table, ctm::usecredit != 0), 0);
}

TEST_F(Data, AReadingOfSomeFilesLetsOtherWorkstationsSaveToTheRestAndReadsNoneOfThem)
{
    // Saves to the customers' file from elsewhere; stored() tells how many of its saves have
    // arrived.
    SavingElsewhere other(path("data/st.db"));
    // Of every file: the save waits until the reading is over.
    db().snapshot([&] {
        db().count(acc::table);
        EXPECT_FALSE(other.savesAtOnce());
    });
    EXPECT_EQ(other.stored(), 1);

    // Locks just the ledger's file, so the save to the customers goes through at once. Reading
    // customers here is an error, because their file is not held still.
    db().snapshotOn({&acc::table}, [&] {
        EXPECT_EQ(db().count(acc::table), 0);
        EXPECT_TRUE(other.savesAtOnce());
        EXPECT_EQ(errorOf([] { db().count(ctm::table); }), R"(讀取了未先鎖定的資料檔 st: SELECT count(*) FROM "ctm")");
    });
    EXPECT_EQ(other.stored(), 2);

    // Inside a transaction it is part of it, and reads what that has written.
    db().transactionOn({&ctm::table}, [&] {
        db().update(ctm::table, {{ctm::ctmname, "新名"}}, ctm::ctmno == "A");
        // The inner list names only the ledger, but the outer transaction holds the customers, so
        // they can be read, including the new name not yet committed.
        db().snapshotOn({&acc::table}, [&] { EXPECT_EQ(db().count(ctm::table, ctm::ctmname == "新名"), 1); });
        EXPECT_TRUE(db().inTransaction());
    });
    EXPECT_THAT(customers(), ElementsAre("0000|門市散客|2", "B|舊名|2", "A|新名|2", "C|舊名|2"));
}

TEST_F(Data, AFailureInsideAnSqlFunctionComesOutAsItWasThrown)
{
    // Close to the largest signed 64-bit number, about 9.22e18, so the square cannot fit.
    const Decimal huge = Decimal::fromStored(9'000'000'000'000'000'000);
    try {
        db().decimal(Sql("SELECT dec_mul(?, ?, 0)", huge, huge));
        ADD_FAILURE() << "the product fits";
    } catch (const DatabaseError& error) {
        ADD_FAILURE() << error.what();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "數值太大,無法計算");
    }
    // The failure must not linger: the next call of the same function succeeds.
    EXPECT_EQ(db().decimal(Sql("SELECT dec_mul(?, ?, 0)", Decimal(2), Decimal(3))), 6);
}

TEST_F(Data, AnUpgradeCarriesRowsOverByNameInStoredOrder)
{
    const Schema& main = schemas().front();
    // Makes the table look outdated in two ways: a field is missing, and there is one that the
    // schema does not know.
    db().execute("ALTER TABLE ctm DROP COLUMN fax1");
    db().execute("ALTER TABLE ctm ADD COLUMN retired TEXT");
    ASSERT_FALSE(hasStructure(db(), main));

    // Throws from the progress callback as soon as the status names ctm, which imitates a failure
    // in the middle of the rebuilding.
    const auto stopMidway = [](const QString& status) {
        if (status.contains("ctm", Qt::CaseInsensitive))
            throw Error("磁碟已滿");
    };
    EXPECT_EQ(errorOf([&] { buildStructure(db(), main, stopMidway); }), "磁碟已滿");
    // The surplus column and all four rows are still there, so the interrupted upgrade left the
    // old table as it was.
    EXPECT_EQ(db().integer("SELECT count(*) FROM ctm WHERE retired IS NULL"), 4);

    buildStructure(db(), main);
    EXPECT_TRUE(hasStructure(db(), main));
    // The missing field comes back empty, and the rows keep their stored order, with B before A.
    EXPECT_THAT(stored(ctm::table, {ctm::ctmno, ctm::ctmname, ctm::fax1}),
                ElementsAre("0000|門市散客|", "B|舊名|", "A|舊名|", "C|舊名|"));
}

} // namespace
} // namespace zf::test
