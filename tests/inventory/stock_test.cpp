/*
 * Checks that the stored stock, the recounts from documents, the movement list, the stock by
 * warehouse and the period summary agree where they should and differ where their rules differ.
 * The fixture clears the stock and builds it anew from a count and a sale, so `goods` and `dgoods`
 * hold what documents explain. Tests add documents through `save`, which uses the document kind,
 * or as bare rows, then run a recount or a query and compare. The last test does the same with a
 * whole sample firm.
 */
#include "count_test.h"
#include "inventory/stock/recount.h"
#include "inventory/stock/stock_reports.h"
#include "purchasing/purchase_documents.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sample/firm.h"
#include "schema/consignment_tables.h"
#include "trade/rules/stock.h"

namespace zf::test {
namespace {

/// Documents of every kind that moves stock, each saved with its effect on `goods` and `dgoods`. Consignment is
/// written as rows, as its windows would leave them.
class StockMovements : public CountTest {
protected:
    // The old stock goes first, since the counts take it as 0. Afterwards A is 100 − 3 = 97 and B
    // is 10, with documents behind both.
    StockMovements()
    {
        db().update(goods::table, {{goods::quantity, 0}}, {});
        db().remove(dgoods::table, Sql());
        count({{"A", "W1", 0, 100}, {"B", "W1", 0, 10}}); // 2024-05-24, like every slip of the firm
        salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 3, 100}}));
    }

    // Saves a one-line document at a price of 10. Day and warehouse go into the header before the
    // save, as the save moves the stock; `kind.is.date` names the date field of the kind in hand.
    static void save(const DocumentKind& kind, const QString& party, QDate day, const QString& warehouse,
                     const QString& goods, Decimal quantity)
    {
        Document document = documentOf(kind, party, {{goods, quantity, 10}});
        document.header.set(kind.is.date, day).set(head::stno, warehouse);
        kind.save(document);
    }

    /// One header and one line; the stock moves by `sign` × quantity in the header's warehouse.
    static void document(const Table& header, const Table& lines, const QString& number, QDate day,
                         const QString& warehouse, const QString& goods, Decimal quantity, int sign,
                         const QString& party = {})
    {
        db().transaction([&] {
            const Field& key = header.fields.front();
            Record head(header);
            head.set(key, number);
            // Tables name their date differently, so whichever of the two fields exists is filled.
            for (const char* name : {"tradedate", "datadate"})
                if (const Field* date = header.find(name))
                    head.set(*date, day);
            head.set(header[outp::stno], warehouse);
            db().insert(header, head);
            Record line(lines);
            line.set(lines.fields.front(), number)
                .set(lines[opitem::goodno], goods)
                .set(lines[opitem::tradeqty], quantity);
            for (const char* name : {"tradedate", "datadate"})
                if (const Field* date = lines.find(name))
                    line.set(*date, day);
            // The party is written to the line alone; a header that needs one must be updated by
            // the caller.
            for (const char* name : {"ctmno", "supno"})
                if (const Field* code = lines.find(name))
                    line.set(*code, party);
            db().insert(lines, line);
            // Sign 0 leaves rows the stock knows nothing of, for slips that must not count or
            // whose effect is itself in question.
            if (sign != 0)
                moveStock(warehouse, goods, quantity * sign);
        });
    }

    static QStringList stockRows() { return warehouseStock() + totalStock(); }
};

TEST_F(StockMovements, AfterAnyRunOfDocumentsTheRecountChangesNothingAndTheListEndsAtTheStock)
{
    const QDate day = today().addDays(1);
    save(purchases(), "V1", day, "W2", "A", 20);
    save(purchaseReturns(), "V1", day, "W2", "A", 4);
    save(salesReturns(), "C1", day.addDays(1), "W1", "A", 2);
    document(cabinet::table, cabitem::table, "CB1", day.addDays(1), "W1", "A", 6, -1, "C2");
    document(upob::table, upitem::table, "UP1", day.addDays(2), "W1", "A", 1, 1, "C2");
    // Book 16 is the 20 bought less the 4 returned; counting 15 takes 1 away.
    count({{"A", "W2", 16, 15}});
    // A consignment sale's slip draws on the counter, not on the warehouse.
    document(outp::table, opitem::table, "S9", day.addDays(2), "W1", "A", 1, 0, "C2");
    // This mark keeps S9 out of both the recount and the movement list below; without it the
    // recount would take 1 more from A.
    db().update(outp::table, {{outp::stmark, 1}}, outp::tradeno == "S9");

    const QStringList before = stockRows();
    // For A: 97 + 20 − 4 + 2 − 6 + 1 − 1 = 109.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|109", "B|10"));
    db().transaction(recountStock);
    EXPECT_EQ(stockRows(), before);

    const Records all = movementList("A", today(), day.addDays(5), "");
    // Rows run by day, and the labels with a leading blank come first within theirs. Outgoing
    // quantities are negative, so the column adds up to the stock.
    EXPECT_THAT(textsOf(all, {opitem::goodno, opitem::tradedate, opitem::tradeno, dgoods::stno, opitem::tradeqty,
                              TextField{"remark", type::text(50)}}),
                ElementsAre("盤點|2024-05-24|K00001|W1|100|", "盤點|2024-05-24|K00002|W2|-1|",
                            "銷貨|2024-05-24|S00001|W1|-3|永豐行", " 進貨|2024-05-25|B00001|W2|20|南方紡織",
                            "進退|2024-05-25|T00001|W2|-4|南方紡織", " 銷退|2024-05-26|R00001|W1|2|永豐行",
                            "寄售上櫃|2024-05-26|CB1|W1|-6|大同商號", "寄售退回|2024-05-27|UP1|W1|1|大同商號"));
    EXPECT_EQ(all.sum(opitem::tradeqty), 109);

    // What came before the first day folds into one opening row: 100 − 1 − 3 + 20 − 4 = 112, and
    // 112 + 2 − 6 + 1 is again 109.
    const Records later = movementList("A", day.addDays(1), day.addDays(5), "");
    EXPECT_THAT(textsOf(later, {opitem::goodno, opitem::tradeqty}),
                ElementsAre("上期庫存|112", " 銷退|2", "寄售上櫃|-6", "寄售退回|1"));
    // W2 still holds 15, but with no movement in the period not even the opening row appears.
    EXPECT_THAT(textsOf(movementList("A", day.addDays(1), day.addDays(5), "W2"), {opitem::goodno}), IsEmpty());
}

TEST_F(StockMovements, TheMovementListHandsItsLayoutEachLinesOwnColumnsByName)
{
    save(purchases(), "V1", today(), "W2", "A", 20);
    db().update(opitem::table, {{opitem::rem, "急件"}, {opitem::unit, "件"}}, opitem::tradeno == "S00001");
    db().update(ipitem::table, {{ipitem::rem, "補貨"}}, {});
    const Records rows = movementList("A", today(), today(), "");

    // A purchase line has no customer and a count line no price, line number or remark: those stay empty.
    EXPECT_THAT(
        textsOf(rows, {opitem::goodno, opitem::tradeno, opitem::saleprice, opitem::line_no, opitem::ctmno, opitem::rem,
                       opitem::unit, opitem::tradeqty}),
        ElementsAre(" 進貨|B00001|10|1||補貨||20", "盤點|K00001|0|0||||100", "銷貨|S00001|100|1|C1|急件|件|-3"));
    QStringList names;
    for (const Field& field : rows.shape().fields())
        names += field.nameText();
    ASSERT_EQ(names.size(), int(opitem::table.fields.size()) + 3);
    EXPECT_EQ(names.first(), "tradeno");
    // `remark` is not `rem`: the first carries the party's name, the second the line's own remark.
    EXPECT_THAT(names.mid(names.size() - 3), ElementsAre("stno", "remark", "ctmname"));
}

TEST_F(StockMovements, TheRecountDropsPairsWithoutMovementsAndCountsLinesWithoutHeaders)
{
    sample::addRows(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity}, {{"W9", "A", 5}});
    // With no header a purchase line lands in the blank warehouse; Z has no goods row, so it gets
    // no total. The sales line S0 has no header either, yet it is not counted, and A stays at 97.
    sample::addRows(ipitem::table, {ipitem::tradeno, ipitem::goodno, ipitem::tradeqty}, {{"P0", "Z", 3}});
    sample::addRows(opitem::table, {opitem::tradeno, opitem::goodno, opitem::tradeqty}, {{"S0", "A", 50}});
    // A count line names its own warehouse, so it counts without a header: W2 gains 2 and B
    // becomes 12.
    sample::addRows(sgitem::table, {sgitem::tradeno, sgitem::goodno, sgitem::stno, sgitem::tradeqty},
                    {{"K9", "B", "W2", 2}});
    // C has a total but no movement: its row stays and its quantity falls to 0.
    sample::addRows(goods::table, {goods::goodno, goods::quantity}, {{"C", 8}});
    db().transaction(recountStock);
    EXPECT_THAT(stockRows(), ElementsAre("|Z|3", "W1|A|97", "W1|B|10", "W2|B|2", "DISC|0", "A|97", "B|12", "C|0"));
}

TEST_F(StockMovements, TheConsignmentRecountKeepsEveryCounterRow)
{
    // C1 has no document for B, so its row falls to 0 but is kept, unlike a warehouse row in the
    // stock recount.
    sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty}, {{"C1", "B", 9}, {"C2", "A", 1}});
    document(cabinet::table, cabitem::table, "CB1", today(), "W1", "A", 6, 0);
    // `document` leaves the header without a customer, and this recount takes the customer from
    // the header.
    db().update(cabinet::table, {{cabinet::ctmno, "C2"}}, {});
    sample::addRows(upoi::table, {upoi::upno, upoi::ctmno}, {{"U1", "C2"}});
    sample::addRows(upoitem::table, {upoitem::upno, upoitem::goodno, upoitem::tradeqty}, {{"U1", "A", 2}});
    sample::addRows(upitem::table, {upitem::upno, upitem::goodno, upitem::tradeqty}, {{"R1", "A", 1}});
    db().transaction(recountConsignmentStock);
    // C2 ends at 6 − 2 = 4, whatever was stored before. R1 has no header, so its 1 is taken from a
    // blank customer.
    EXPECT_THAT(stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty}),
                ElementsAre("C1|B|0", "C2|A|4", "|A|-1"));
}

TEST_F(StockMovements, StockByWarehouseIsReadOrRecountedFromTheSlipsAndPurchases)
{
    save(purchases(), "V1", today().addDays(1), "W2", "A", 24);
    document(outp::table, opitem::table, "S9", today(), "W1", "B", 1, 0);
    db().update(outp::table, {{outp::stmark, 1}}, outp::tradeno == "S9");
    db().update(goods::table, {{goods::pquan1, 12}, {goods::punit1, "打"}, {goods::stopmark, 1}}, goods::goodno == "A");
    const auto stock = [](WarehouseStock asked) {
        asked.firstGoods = "A";
        asked.lastGoods = "Z";
        asked.firstWarehouse = "W1";
        asked.lastWarehouse = "W9";
        return textsOf(stockByWarehouse(asked), {dgoods::stno, dgoods::goodno, goods::quantity, goods::gwunit});
    };
    EXPECT_THAT(stock({.dropsZero = true}), ElementsAre("W1|A|97|雙", "W2|A|24|雙", "W1|B|10|條"));
    // Without `dropsZero` the stopped A is left out, although it has stock.
    EXPECT_THAT(stock({}), ElementsAre("W1|B|10|條"));
    // 97 ÷ 12 = 8.083 and 24 ÷ 12 = 2; B gets no line in the large unit.
    EXPECT_THAT(stock({.unit = UnitKind::Large, .dropsZero = true}), ElementsAre("W1|A|8.083|打", "W2|A|2|打"));
    // With a day given, the stored stock is set aside and rebuilt from slips and purchases: the
    // counts are missing, so A is −3, and S9 counts despite its mark, so B is −1. The purchase
    // enters a day later.
    EXPECT_THAT(stock({.dropsZero = true, .recountedUntil = today()}), ElementsAre("W1|A|-3|雙", "W1|B|-1|條"));
    EXPECT_THAT(stock({.dropsZero = true, .recountedUntil = today().addDays(1)}),
                ElementsAre("W1|A|-3|雙", "W2|A|24|雙", "W1|B|-1|條"));
}

TEST_F(StockMovements, TheRecountIsDatedByTheSlipAndTheMovementListByItsLine)
{
    document(outp::table, opitem::table, "S9", today().addDays(1), "W3", "A", 2, 0);
    // `document` gives header and line the same day; moving the line back a day shows which of the
    // two each query goes by.
    db().update(opitem::table, {{opitem::tradedate, today()}}, opitem::tradeno == "S9");
    const auto recounted = [](QDate until) {
        return textsOf(stockByWarehouse({.firstGoods = "A",
                                         .lastGoods = "A",
                                         .firstWarehouse = "W3",
                                         .lastWarehouse = "W3",
                                         .dropsZero = true,
                                         .recountedUntil = until}),
                       {dgoods::stno, goods::quantity});
    };
    EXPECT_THAT(recounted(today()), IsEmpty());
    EXPECT_THAT(recounted(today().addDays(1)), ElementsAre("W3|-2"));
    EXPECT_THAT(textsOf(movementList("A", today(), today(), "W3"), {opitem::goodno, opitem::tradeqty}),
                ElementsAre("銷貨|-2"));
    EXPECT_THAT(movementList("A", today().addDays(1), today().addDays(1), "W3"), IsEmpty());
}

TEST_F(StockMovements, TheRecountedStockCarriesTheColumnsAndScalesOfItsTable)
{
    save(purchases(), "V1", today(), "W3", "A", 58);
    db().update(goods::table, {{goods::pquan1, 12}, {goods::punit1, "打"}}, goods::goodno == "A");
    const Records rows = stockByWarehouse({.firstGoods = "A",
                                           .lastGoods = "A",
                                           .firstWarehouse = "W3",
                                           .lastWarehouse = "W3",
                                           .unit = UnitKind::Large,
                                           .recountedUntil = today()});
    // The base quantity keeps the 58 single units while the converted one carries four decimals,
    // 58 ÷ 12 = 4.8333; the stored stock in the test of stock by warehouse gives three.
    const DecimalField baseQuantity{"tradeqty", type::decimal(13, 4)};
    EXPECT_THAT(textsOf(rows, {dgoods::stno, baseQuantity, goods::quantity, goods::gwunit}),
                ElementsAre("W3|58|4.8333|打"));
    QStringList columns;
    for (const Field& field : rows.shape().fields())
        columns << field.nameText();
    EXPECT_EQ(columns.join(u' '), "tgitemno tcolor tsize stno tradeqty quantity tradeqty1 mopqty inpqty tradedate "
                                  "goodname stocks size1 model gwunit listprice unit kindno pquan2 punit2 punit1 "
                                  "pquan1 supno stopmark gw goodno");
}

TEST_F(StockMovements, TheSummaryOpensWithEarlierLinesAndClosesWithThePeriods)
{
    const QDate next = today().addDays(1);
    save(purchases(), "V1", next, "W2", "A", 20);
    save(purchaseReturns(), "V1", next, "W2", "A", 4);
    save(salesReturns(), "C1", next, "W1", "A", 2);
    save(purchases(), "V1", next.addDays(9), "W1", "B", 1);
    document(outp::table, opitem::table, "S3", next, "W1", "A", -1, -1); // A sale taken back by a line of its own
    const auto summary = [next](ZeroRows zeroRows) {
        return textsOf(movementSummary(next, next.addDays(1), Sql(), zeroRows),
                       {opitem::goodno, DecimalField{"tradeqty", type::decimal(14, 4)},
                        DecimalField{"qty1", type::decimal(14, 4)}, DecimalField{"qty2", type::decimal(14, 4)},
                        DecimalField{"qty3", type::decimal(14, 4)}, DecimalField{"qty4", type::decimal(14, 4)},
                        DecimalField{"qty5", type::decimal(14, 4)}});
    };
    // Opening, sales, sales returns, purchases, purchase returns, closing: −3 + 1 + 2 + 20 − 4 =
    // 16. The sale of −1 adds one back, and the count of 100 is not in the opening.
    EXPECT_THAT(summary(ZeroRows::Shown), ElementsAre("A|-3|-1|2|20|4|16"));
    // A zero sale is enough to give B a row, with zeros throughout, which `AllZeroDropped` then
    // takes out.
    document(outp::table, opitem::table, "S2", today(), "W1", "B", 0, 0);
    EXPECT_THAT(summary(ZeroRows::Shown), ElementsAre("A|-3|-1|2|20|4|16", "B|0|0|0|0|0|0"));
    EXPECT_THAT(summary(ZeroRows::AllZeroDropped), ElementsAre("A|-3|-1|2|20|4|16"));

    const Records rows = movementSummary(next, next, Sql(), ZeroRows::Shown);
    QStringList columns;
    for (const Field& field : rows.shape().fields())
        columns << field.nameText();
    EXPECT_EQ(columns.join(u' '), "tgitemno tcolor tsize tradeqty qty1 qty2 qty3 qty4 qty5 gmark goodno");
}

TEST_F(StockMovements, TheRecountWindowRebuildsTheStockAndSaysSo)
{
    db().update(dgoods::table, {{dgoods::quantity, 1}}, {});
    open("chkqty");
    EXPECT_TRUE(isEnabled("Scmdbtn3"));
    click("Scmdbtn1");
    EXPECT_THAT(notices(), testing::Contains("重新計算庫存,請耐心等待.."));
    EXPECT_THAT(messages(), ElementsAre("更新完成"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|97", "W1|B|10"));

    breakWritesTo(cgoods::table);
    // Gives the consignment recount a row to write, so that it runs into the broken table.
    sample::addRows(upoitem::table, {upoitem::upno, upoitem::goodno, upoitem::tradeqty}, {{"U1", "A", 2}});
    click("Scmdbtn4");
    EXPECT_THAT(notices(), testing::Contains("正在比對庫存資料..."));
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
}

TEST_F(StockMovements, TheRecountWindowTakesTheReturnsWarehouseFromItsHeaderAndLeavesBothTablesOnAFailure)
{
    // Without headers: a purchase return of 2 A and a sales return of 1 A, a placement of 4 B and its return.
    sample::addRows(ibitem::table, {ibitem::tradeno, ibitem::goodno, ibitem::tradeqty}, {{"J0", "A", 2}});
    sample::addRows(obitem::table, {obitem::tradeno, obitem::goodno, obitem::tradeqty}, {{"R0", "A", 1}});
    // Placement and return cancel out, but the pair has had movements, so its row stays where one
    // without movements would be dropped.
    sample::addRows(cabitem::table, {cabitem::cabino, cabitem::goodno, cabitem::tradeqty}, {{"CB0", "B", 4}});
    sample::addRows(upitem::table, {upitem::upno, upitem::goodno, upitem::tradeqty}, {{"U0", "B", 4}});
    // A counter's return enters the warehouse of its header, not the one its line names.
    sample::addRows(upob::table, {upob::upno, upob::stno}, {{"U1", "W2"}});
    sample::addRows(upitem::table, {upitem::upno, upitem::goodno, upitem::tradeqty, upitem::stno},
                    {{"U1", "A", 3, "W9"}});
    const QStringList before = stockRows();

    open("chkqty");
    // A failed write to the totals must leave the warehouse rows untouched as well, so both tables
    // are compared.
    breakWritesTo(goods::table);
    click("Scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_EQ(stockRows(), before);

    mendWritesTo(goods::table);
    click("Scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("更新完成"));
    // Blank: A - 2 + 1, B - 4 + 4 kept at 0. A 97 - 1 + 3 in all.
    EXPECT_THAT(stockRows(), ElementsAre("|A|-1", "|B|0", "W1|A|97", "W1|B|10", "W2|A|3", "DISC|0", "A|99", "B|10"));
}

using SampleFirm = FirmTest;

TEST_F(SampleFirm, TheRecountAndTheMovementListAgreeWithWhatItsDocumentsMoved)
{
    sample::makeFirm();
    sample::addDocuments();
    const auto stock = [] {
        QStringList rows = stored(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity});
        // Sorted because the recount may write these rows in another order, which is no difference
        // in stock.
        rows.sort();
        return rows + stored(goods::table, {goods::goodno, goods::quantity});
    };
    const QStringList before = stock();
    db().transaction(recountStock);
    EXPECT_EQ(stock(), before);

    for (const Record& goods : db().select(goods::table)) {
        // The sum takes in the opening row, so older movements count too. Goods with stock need a
        // movement within the year, as a list without one stays empty.
        const Records list = movementList(goods[goods::goodno], sample::today().addYears(-1), sample::today(), "");
        EXPECT_EQ(list.sum(opitem::tradeqty), goods[goods::quantity]) << goods[goods::goodno].toStdString();
    }
}

} // namespace
} // namespace zf::test
