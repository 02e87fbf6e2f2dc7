#include "purchasing/purchase_test.h"
#include "support/print_previews.h"

namespace zf::test {
namespace {

using testing::Contains;

using PurchasePrint = PrintPreviews<PurchaseTest>;

TEST_F(PurchasePrint, TheParametersChooseTheLayoutAndTheLastPageIsFilled)
{
    const QString purchase = buy({{"A", 3, 100}, {"B", 1, 250}});
    const QString purchaseReturn = purchaseReturns().save(documentOf(purchaseReturns(), "V1", {{"A", 1, 100}}));
    for (const auto& [layout, slip, back] : {std::tuple{'0', "rpinpfmt2", "rpibpfmt"},
                                             {'1', "rpinpfmta5", "rpibpfmta5"},
                                             {'2', "rpinpfmt300", "rpibpfmt300"}}) {
        settings().set(param::purchaseLayout, layout);
        settings().set(param::purchaseReturnLayout, layout);
        const Printed& bought = preview("pinput", purchase);
        EXPECT_EQ(bought.layout, slip);
        EXPECT_EQ(bought.rows.size(), 10);
        EXPECT_EQ(bought.rows[2][ipitem::goodno], "***以下空白***");
        EXPECT_THAT(bought.text(), HasText("578"));
        EXPECT_EQ(preview("pinpback", purchaseReturn).layout, back);
    }
    EXPECT_THAT(printed.last().lines(), Contains("1|A|棉襪|1|雙|100.0000|100"));
}

TEST_F(PurchasePrint, TheTotalInCapitalsWritesTheZeroBetweenItsDigits)
{
    // 14,290 and 715 of tax.
    const QString purchase = buy({{"A", 1, 14290}});
    const QString purchaseReturn = purchaseReturns().save(documentOf(purchaseReturns(), "V1", {{"A", 1, 10000}}));
    EXPECT_EQ(preview("pinput", purchase).variable("cCapprice").toText(), "壹萬伍仟零伍圓整");
    EXPECT_EQ(preview("pinpcolor", purchase).variable("cCapprice").toText(), "壹萬伍仟零伍圓整");
    EXPECT_EQ(preview("pinpback", purchaseReturn).variable("cCapprice").toText(), "壹萬零伍佰圓整");
}

TEST_F(PurchasePrint, ThePrintButtonOpensTheListOrTheMatrixByParameter)
{
    buy({{"A", 1, 1}});
    for (const auto& [byColour, window] : {std::pair{false, "pinput"}, {true, "pinpcolor"}}) {
        settings().set(param::printPurchaseByColour, byColour);
        open("input");
        alt('P');
        EXPECT_EQ(frontName(), window);
        EXPECT_EQ(text("fgetkey1"), "B00001");
        press(Qt::Key_Escape);
        alt('C');
    }
}

TEST_F(PurchasePrint, TheMatrixGroupsByItemColourAndPriceAtThePrintsSeparator)
{
    settings().set(param::codeSeparator, "/");
    settings().set(param::printedCodeSeparator, "0");
    const QString number = buy({{"A/RD/S", 2, 10}, {"A/RD/M", 3, 10}, {"A/BL/S", 1, 10}, {"A/RD/S", 1, 12}});
    const Printed& grid = preview("pinpcolor", number);
    EXPECT_EQ(grid.layout, "rpinp");
    EXPECT_THAT(textsOf(grid.rows, {Field(TextField{"citemno", type::text(31)}), ipitem::saleprice,
                                    Field(DecimalField{"sizeq1", type::decimal()}),
                                    Field(DecimalField{"sizeq2", type::decimal()}), ipitem::tradeqty}),
                ElementsAre("A/BL|10|0|1|1", "A/RD|10|3|2|5", "A/RD|12|0|1|1"));
    EXPECT_EQ(grid.variable("lcFs1"), Value("M"));
    EXPECT_EQ(grid.variable("nTotm1"), Value(72));
    // The tax stands between the amount and the total, so that the footer adds up.
    EXPECT_THAT(grid.lines(), Contains(HasText("營 業 稅|4")));
    EXPECT_THAT(grid.lines(), Contains(HasText("總    計|76")));

    const Printed& unpriced = preview("pinpcolor", number, true);
    EXPECT_EQ(unpriced.variable("nTotm1"), Value(0));
    EXPECT_EQ(unpriced.variable("cCapprice"), Value(""));
    EXPECT_FALSE(unpriced.text().contains("72"));
}

TEST_F(PurchasePrint, ARequisitionPrintsItsLinesInTheirOrder)
{
    const QString number = requisitions().save(documentOf(requisitions(), "V1", {{"B", 2, 10}, {"A", 1, 60}}));
    const Printed& requisition = preview("pprepo", number);
    EXPECT_EQ(requisition.layout, "rpprepo");
    EXPECT_EQ(requisition.variable("cSupname"), Value("南方紡織"));
    EXPECT_THAT(textsOf(requisition.rows, {poitem::goodno}), ElementsAre("B", "A"));
    EXPECT_THAT(requisition.text(), HasText("84"));
}

} // namespace
} // namespace zf::test
