#include "purchasing/purchase_test.h"
#include "trade/rules/settlement.h"

namespace zf::test {
namespace {

using PurchaseRules = PurchaseTest;

TEST_F(PurchaseRules, APurchaseAveragesItsValueWithoutTaxAndInTheHomeCurrencyIntoTheCost)
{
    struct Case {
        Decimal onHand, cost;
        Line line;
        TaxKind kind;
        Decimal rate;
        QString expected;
    };
    const Case cases[] = {
        {10, 10, {"A", 10, 12}, TaxKind::Added, 1, "11|20"},
        {10, 10, {"A", 10, 12}, TaxKind::Included, 1, "10.7143|20"},
        {10, 10, {"A", 10, 2}, TaxKind::Added, 30, "35|20"},
        {10, 10, {"A", 10, 2.1_d}, TaxKind::Included, 30, "35|20"},
        {10, 10, {"A", 10, 12}, TaxKind::Added, 0, "11|20"},
        // Stock that stays below nothing, or is worth less than nothing, keeps its cost.
        {-5, 10, {"A", 3, 20}, TaxKind::Added, 1, "10|-2"},
        {-5, 10, {"A", 5, 20}, TaxKind::Added, 1, "10|0"},
        {0, 7, {"A", 4, 25}, TaxKind::Exempt, 1, "25|4"},
        // An average that rounds to nothing is no cost.
        {0, 7, {"A", 3, 0}, TaxKind::Added, 1, "7|3"},
    };
    for (const Case& given : cases) {
        holdA(given.onHand, given.cost);
        buy({given.line}, given.kind, given.rate);
        EXPECT_EQ(textsOf(db().select(goods::table, goods::goodno == "A"), {goods::cost, goods::quantity}).front(),
                  given.expected);
    }
}

TEST_F(PurchaseRules, TwoLinesOfTheSameGoodsAreAveragedOneAfterTheOther)
{
    holdA(10, 10);
    buy({{"A", 10, 20}, {"A", 20, 5}});
    // 15 after the first line, then (20 × 15 + 100) / 40.
    EXPECT_EQ(costOf("A"), "10");
    EXPECT_EQ(db().find(goods::goodno, "A")[goods::lastin], today());
}

TEST_F(PurchaseRules, ASavedAgainPurchaseKeepsTheCostWhenTheRestoreIsOn)
{
    settings().set(param::restoreAverageCost, true);
    // The average was rounded, so the cost comes back only as near as that allows.
    for (const auto& [kind, rate, price, before] : {std::tuple{TaxKind::Added, 1, 12, "10"},
                                                    {TaxKind::Included, 1, 12, "10"},
                                                    {TaxKind::Included, 30, 2, "9.9999"}}) {
        holdA(10, 10);
        const QString number = buy({{"A", 10, price}}, kind, rate);
        const QString cost = costOf("A");
        resave(purchases(), number);
        resave(purchases(), number);
        EXPECT_EQ(costOf("A"), cost);
        EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|20", "B|10"));
        db().transaction([&] { purchases().erase(purchases().read(number).header); });
        EXPECT_EQ(costOf("A"), before);
    }
}

TEST_F(PurchaseRules, TheRestoreKeepsTheCostWhereNothingOrLessThanNothingWouldRemain)
{
    settings().set(param::restoreAverageCost, true);
    holdA(0, 0);
    const QString first = buy({{"A", 4, 25}});
    db().transaction([&] { purchases().erase(purchases().read(first).header); });
    EXPECT_EQ(costOf("A"), "25");

    holdA(10, 10);
    const QString second = buy({{"A", 10, 12}});
    holdA(20, 1);
    db().transaction([&] { purchases().erase(purchases().read(second).header); });
    EXPECT_EQ(costOf("A"), "1");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|10", "B|10"));
}

TEST_F(PurchaseRules, WithoutTheRestoreAnEditMovesOnlyStock)
{
    holdA(10, 10);
    const QString number = buy({{"A", 10, 12}});
    Document purchase = purchases().read(number);
    purchase.lines[0].set(line::saleprice, 100).set(line::tradeqty, 4);
    purchase.header.set(inp::stno, "W2");
    purchases().save(purchase);
    EXPECT_EQ(costOf("A"), "11");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|14", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|4"));
}

TEST_F(PurchaseRules, AnEditKeepsTheOpenRestOfAPurchaseThatPaymentsTouched)
{
    const QString paid = buy({{"A", 10, 100}}), fresh = buy({{"A", 1, 100}});
    db().transaction([&] { settle(inp::table, paid, 500, 0); });
    for (const QString& number : {paid, fresh}) {
        Document purchase = purchases().read(number);
        purchase.lines[0].add(line::tradeqty, 10);
        purchases().save(purchase);
    }

    const Record edited = purchases().read(paid).header;
    EXPECT_EQ(edited[inp::tamount], 2100);
    EXPECT_EQ(edited[inp::unpay], 1600);
    EXPECT_EQ(edited[inp::clsmark], "N");
    const Record untouched = purchases().read(fresh).header;
    EXPECT_EQ(untouched[inp::unpay], 0);
    EXPECT_EQ(untouched[inp::clsmark], "");
}

TEST_F(PurchaseRules, LinesAreRenumberedAndTheirTaxesAddUpToTheHeaders)
{
    settings().set(param::amountDecimals, '2');
    struct Case {
        std::vector<Line> lines;
        TaxKind kind;
        QString header;
        QStringList lineTaxes;
    };
    const Case cases[] = {
        {{{"A", 1, 105}, {"B", 1, 95}}, TaxKind::Added, "200|10|210|0", {"5.25", "4.75"}},
        {{{"A", 1, 33.33_d}, {"B", 1, 33.33_d}}, TaxKind::Added, "66.66|3|69.66|0", {"1.33", "1.67"}},
        {{{"A", 1, 0}, {"A", 1, 105}, {"B", 1, 105}}, TaxKind::Included, "210|0|210|10", {"0", "5", "5"}},
        {{{"A", 1, 105}}, TaxKind::Exempt, "105|0|105|0", {"0"}},
    };
    for (const Case& given : cases) {
        Document purchase = documentOf(purchases(), "V1", given.lines);
        purchase.header.set(inp::taxmark, static_cast<int>(given.kind));
        purchases().complete(purchase.header, purchase.lines);
        EXPECT_THAT(
            textsOf({purchase.header.shape(), {purchase.header}}, {inp::amount, inp::tax, inp::tamount, inp::tax2}),
            ElementsAre(given.header));
        EXPECT_EQ(textsOf(purchase.lines, {ipitem::taxamt}), given.lineTaxes);
    }

    Document purchase = documentOf(purchases(), "V1", {{"A", 1, 1}, {"", 5, 1}, {"B", 0, 1}, {"B", 2, 1}});
    purchase.lines[0].set(line::line_no, 5);
    purchases().save(purchase);
    EXPECT_THAT(stored(ipitem::table, {ipitem::line_no, ipitem::goodno, ipitem::supno}),
                ElementsAre("1|B|V1", "2|A|V1"));
}

TEST_F(PurchaseRules, AFirstTaxKindOfThreeGivesKindFourWhichIsTaxedLikeNone)
{
    settings().set(param::defaultTaxKind, '3');
    for (const DocumentKind* kind : {&purchases(), &purchaseReturns(), &requisitions()}) {
        const Document document = documentOf(*kind, "V1", {{"A", 1, 100}});
        EXPECT_EQ(document.header[head::taxmark], 4);
        const QString number = kind->save(document);
        const Document stored = kind->read(number);
        EXPECT_EQ(stored.header[head::tamount], 100);
        EXPECT_EQ(stored.lines[0][line::taxamt], 0);
    }
}

TEST_F(PurchaseRules, EachNumberingSchemeGivesItsNumber)
{
    for (const auto& [scheme, purchase, purchaseReturn] : {std::tuple{'0', "B00001", "T00001"},
                                                           {'2', "0113052401", "0113052401"},
                                                           {'3', "B13050001", "T13050001"},
                                                           {'4', "B13050002", "T13050002"}}) {
        settings().set(param::purchaseNumbering, scheme);
        settings().set(param::purchaseReturnNumbering, scheme);
        settings().set(param::purchaseHead, "P");
        EXPECT_EQ(buy({{"A", 1, 1}}), scheme == '0' ? "P00001" : purchase);
        EXPECT_EQ(purchaseReturns().save(documentOf(purchaseReturns(), "V1", {{"A", 1, 1}})), purchaseReturn);
    }
}

TEST_F(PurchaseRules, AReturnTakesStockOutKeepsItsLineNumbersAndLeavesTheCost)
{
    Document given = documentOf(purchaseReturns(), "V1", {{"A", 3, 70}, {"B", 1, 1}, {"B", 2, 1}});
    given.lines[0].set(line::line_no, 1.5_d);
    given.lines[1].set(line::line_no, 0);
    const QString number = purchaseReturns().save(given);
    EXPECT_THAT(stored(ibitem::table, {ibitem::line_no, ibitem::goodno}), ElementsAre("1.5|A", "3|B"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|97", "B|8"));
    EXPECT_EQ(costOf("A"), "60");

    resave(purchaseReturns(), number);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|97", "W1|B|8"));
    Document moved = purchaseReturns().read(number);
    moved.header.set(inpback::stno, "W2");
    purchaseReturns().save(moved);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|-3", "W2|B|-2"));
    db().transaction([&] { purchaseReturns().erase(purchaseReturns().read(number).header); });
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_FALSE(db().exists(inpback::table) || db().exists(ibitem::table));
}

TEST_F(PurchaseRules, AReturnsStoredRateOfNothingTaxesTheHeaderAtFiveAndTheLinesNotAtAll)
{
    Document given = documentOf(purchaseReturns(), "V1", {{"A", 1, 0}, {"A", 2, 50}});
    given.header.set(inpback::taxrate, 0);
    purchaseReturns().save(given);
    EXPECT_THAT(stored(inpback::table, {inpback::amount, inpback::tax, inpback::tamount}), ElementsAre("100|5|105"));
    EXPECT_THAT(stored(ibitem::table, {ibitem::taxamt, ibitem::taxrate}), ElementsAre("0|0", "5|0"));
}

TEST_F(PurchaseRules, ARequisitionMovesNothingAndKeepsItsLinesInOrder)
{
    const QString number =
        requisitions().save(documentOf(requisitions(), "V1", {{"B", 2, 1}, {"A", 1, 5}, {"B", 2, 1}}));
    EXPECT_EQ(number, "E00001");
    EXPECT_THAT(stored(poitem::table, {poitem::prepono, poitem::goodno, poitem::supno}),
                ElementsAre("E00001|B|V1", "E00001|A|V1", "E00001|B|V1"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(stored(prepo::table, {prepo::amount, prepo::tax, prepo::tamount}), ElementsAre("9|0|9"));
}

} // namespace
} // namespace zf::test
